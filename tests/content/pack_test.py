"""Runs the packer over small folders of sources."""

import itertools
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "content"


class PackTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        shutil.copytree(CONTENT / "shared", self.folder / "shared")
        (self.folder / "pictures/uia").mkdir(parents=True)

    def pack(self, source, out="out"):
        (self.folder / "pictures/uia/sample.svg").write_text(source, "utf-8")
        command = [sys.executable, CONTENT / "tools/pack.py", "--content", self.folder, "--out", self.folder / out]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_a_bad_source_is_named_with_the_reason(self):
        cases = {
            '<svg width="8" height="8">': "no element found",
            "<svg/>": "needs a width",
            '<svg width="8" height="8" data-slice="4 1 4 1"/>': "leaves no middle",
            '<svg width="8" height="8"><part is="absent"/></svg>': "no template 'absent'",
            '<svg width="8" height="8"><rect fill="url(#absent)"/></svg>': "id 'absent'",
            '<svg width="{{absent}}" height="8"/>': "'absent' is not defined",
            '<svg width="8" height="8"><variant name="a"/><variant name="a"/></svg>': "also drawn by",
        }
        for source, reason in cases.items():
            with self.subTest(reason):
                run = self.pack(source)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("sample.svg", run.stderr)
                self.assertIn(reason, run.stderr)

    def test_a_bad_score_is_named_with_the_reason(self):
        cases = {
            "level=-20\nkazoo | A4": "'kazoo' is none of the instruments",
            "level=-20\nblock | H4": "'H4'",
            "level=-20\nblock glide=2 | A4": "'glide'",
            "loop=8\nblock | A4:3": "does not have four beats",
        }
        (self.folder / "sounds").mkdir()
        for score, reason in cases.items():
            with self.subTest(reason):
                (self.folder / "sounds/sample.score").write_text(score, "utf-8")
                run = self.pack('<svg width="8" height="8"/>')
                self.assertNotEqual(run.returncode, 0)
                self.assertIn("sample.score", run.stderr)
                self.assertIn(reason, run.stderr)

    def test_an_atlas_keeps_its_pictures_apart_and_is_the_same_every_time(self):
        source = ('<svg width="{{20 + frame * 14 % 90}}" height="{{20 + frame * 22 % 70}}">'
                  '<frames count="24"/><circle r="{{frame}}"/></svg>')
        for out in ("first", "second"):
            self.assertEqual(self.pack(source, out).stderr, "")
        first, second = (self.folder / out / "assets/atlas" for out in ("first", "second"))
        for name in ("uia.png", "uia.xml"):
            self.assertEqual((first / name).read_bytes(), (second / name).read_bytes())

        boxes = [[int(entry.get(key)) for key in ("x", "y", "width", "height")]
                 for entry in ET.parse(first / "uia.xml").getroot()]
        self.assertEqual(len(boxes), 24)
        for (x, y, width, height), (left, top, across, down) in itertools.combinations(boxes, 2):
            gap = max(left - x - width, x - left - across, top - y - height, y - top - down)
            self.assertGreaterEqual(gap, 2)


if __name__ == "__main__":
    unittest.main()
