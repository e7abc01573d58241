"""Rasterises SVG through a cache of PNG files that are named after what they were made from."""

import hashlib
import struct
import subprocess
import threading
import zlib

from drawing import SourceError

PNG_HEADER_SIZE = 33


class Rasteriser:
    """Safe to call from several threads."""

    def __init__(self, cache):
        self._cache = cache
        self._used = set()
        cache.mkdir(parents=True, exist_ok=True)

    def render(self, svg, width, height, source):
        """The PNG file of `svg`, which may show earlier results by their bare file names."""
        key = hashlib.sha256(f"{width}x{height} {svg}".encode()).hexdigest()[:32]
        png = self._cache / f"{key}.png"
        self._used.add(png)
        if not png.exists():
            scratch = self._cache / f"{key}-{threading.get_ident()}.svg"
            scratch.write_text(svg, "utf-8")
            run = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), scratch],
                                 capture_output=True, check=False)
            if run.returncode != 0:
                raise SourceError(source, run.stderr.decode().strip())
            scratch.write_bytes(run.stdout)
            scratch.replace(png)
        return png

    def drop_unused(self):
        for path in set(self._cache.iterdir()) - self._used:
            path.unlink()


def with_scale(png, scale):
    """PNG data with the text chunk that says how many pixels make one logical unit."""
    if scale == 1:
        return png
    chunk = f"tEXtscale\0{scale:g}".encode()
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:PNG_HEADER_SIZE] + framed + png[PNG_HEADER_SIZE:]
