"""Writes every wire sample as one packet file: the corpus that the fuzzer starts from."""

import json
import sys
from pathlib import Path

REPLY_HEAD = b"\0\3\0\0\0\1\0\x0b/1/onResult\0\4null\0\0\0\0\x11"

samples, corpus = map(Path, sys.argv[1:])
corpus.mkdir(parents=True, exist_ok=True)
for file in samples.glob("*.json"):
    for sample in json.loads(file.read_text(encoding="utf-8")):
        is_value = file.stem == "values" or sample["name"].startswith("value/")
        name = f"{file.stem}-{sample['name'].replace('/', '-')}"
        (corpus / name).write_bytes((REPLY_HEAD if is_value else b"") + bytes.fromhex(sample["hex"]))
