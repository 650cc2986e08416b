"""Real input and screenshots on an X display (python3-xlib): key presses and
pointer buttons through XTEST, and the pixels of the screen."""

import struct
import time
import zlib


def fake_button(x_display, button=1):
    """Presses and releases a pointer button where the pointer is."""
    from Xlib import X
    from Xlib.ext import xtest
    xtest.fake_input(x_display, X.ButtonPress, button)
    x_display.sync()
    time.sleep(0.02)
    xtest.fake_input(x_display, X.ButtonRelease, button)
    x_display.sync()


def fake_keys(x_display, names, gap=0.01):
    """Presses the keys in order, then releases them in reverse: ("Alt_L", "g")."""
    from Xlib import X, XK
    from Xlib.ext import xtest
    codes = [x_display.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
    for kind, order in ((X.KeyPress, codes), (X.KeyRelease, reversed(codes))):
        for code in order:
            xtest.fake_input(x_display, kind, code)
            x_display.sync()
            time.sleep(gap)


def grab_rows(root, x, y, width, height):
    """The pixels of a screen rectangle, as rows of (red, green, blue)."""
    from Xlib import X
    data = root.get_image(int(x), int(y), int(width), int(height), X.ZPixmap, 0xFFFFFFFF).data
    return [[(data[i + 2], data[i + 1], data[i])
             for i in range(row * width * 4, (row + 1) * width * 4, 4)]
            for row in range(height)]


def corner_colour(pixel, left, top, right, bottom):
    """The one colour of a rectangle's four corner pixels (right and bottom
    exclusive), or None if they differ, as while a button is being repainted;
    pixel(x, y) reads the screen."""
    corners = {pixel(x, y) for x in (left, right - 1) for y in (top, bottom - 1)}
    return corners.pop() if len(corners) == 1 else None


def write_png(path, rows):
    """Writes rows of (red, green, blue) as a PNG file."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
