"""The committed pictures of the application icon, as a desktop finds them:
a PNG of 8-bit RGBA at its own size in every hicolor folder, named by the
application's id, and the SVG source they are made from.

Usage: python3 -m outside.icons_test PATH-TO-data/icons/hicolor [unittest options]
"""

import os
import struct
import sys
import unittest

from outside.values import APP_ID, ICON_SIZES

ICONS = None

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGBA = 6  # the PNG colour type


def png_header(path):
    """(width, height, bit depth, colour type) from a PNG's IHDR chunk."""
    with open(path, "rb") as f:
        head = f.read(26)
    if head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">IIBB", head[16:26])


class Icon(unittest.TestCase):
    def test_every_size_is_an_rgba_png_of_that_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = os.path.join(ICONS, "%dx%d" % (size, size), "apps", APP_ID + ".png")
                self.assertEqual(png_header(path), (size, size, 8, RGBA), path)

    def test_svg_source(self):
        with open(os.path.join(ICONS, "scalable", "apps", APP_ID + ".svg"), encoding="utf-8") as f:
            self.assertIn("<svg", f.read())


if __name__ == "__main__":
    ICONS = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
