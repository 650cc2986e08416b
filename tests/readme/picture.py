#!/usr/bin/python3
"""The README's picture of the game (docs/screenshot.png): taking it, and
checking that it still shows what the program shows.

    PYTHONPATH=tests picture.py take PROGRAM OUTPUT.png    (tools/screenshot.sh runs this)
    PYTHONPATH=tests picture.py check PROGRAM PICTURE.png  (a test)

The picture is a two-player game that X has won on the diagonal, its line
green, the end-of-game message closed, taken with the window manager's frame
on a private desktop (tests/outside/desktop.py) in the DejaVu fonts alone, so
that other fonts on the machine cannot change it.

The check takes the picture anew and compares it with the given one: the
window's size; where each of the nine cells is and its size; in each cell,
its colour and its mark (the pixels that stand out strongly from the cell's
colour, by their box and their number); and everywhere else, the title bar
with the window's icon included, the pixels that differ strongly. It allows
what a library update may change without a change of the game: the shading
at the edges of letters, and a few stray pixels.
"""

import os
import struct
import sys
import tempfile
import time
import zlib
from collections import Counter

# The package of the tests from outside (tests/, on the PYTHONPATH that CTest
# and tools/screenshot.sh give), whose desktop this borrows.
from outside.children import wait_until
from outside.desktop import Desktop, Game
from outside.screen import fake_keys, write_png
from outside.values import GREEN, LIGHT

HERE = os.path.dirname(os.path.abspath(__file__))

FONTS = os.path.join(HERE, "only-dejavu.conf")
# X takes cells 0, 4 and 8, O takes 1 and 2: X wins on the diagonal.
MOVES = (0, 1, 4, 2, 8)
LINE = (0, 4, 8)

# A pixel "stands out" from another when its channels differ by more than
# this much in all (a letter's core against its ground; its shaded edges
# mostly do not).
STRONG = 150
# A mark may gain or lose this share of its strong pixels, and its box a
# pixel on each side, with a change in how letters are shaded.
MARK_SHARE = 0.10
MARK_BOX = 1
# Of the window's other pixels this share (a few dozen) may differ strongly.
OTHER_SHARE = 0.0001


# ---- taking the picture ----

def take(program, output):
    if not os.path.exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"):
        sys.exit("the picture is taken in the DejaVu fonts: install fonts-dejavu-core")
    # Before the desktop starts, so that its window manager draws the title
    # in the same fonts.
    os.environ["FONTCONFIG_FILE"] = FONTS
    desktop = Desktop()
    try:
        game = Game(desktop, os.path.abspath(program))
        try:
            play(desktop, game)
            (x, y, width, height), _ = desktop.outer_geometry(game.window)
            rows = settled(lambda: desktop.grab(x, y, width, height))
        finally:
            game.kill()
    finally:
        desktop.stop()
    write_png(output, rows)


def play(desktop, game):
    game.click(game.new_game)
    wait_until(lambda: game.board_colours() == [LIGHT] * 9, what="a new game")
    for move, cell in enumerate(MOVES):
        game.click_cell(cell)
        mark = "XO"[move % 2]
        wait_until(lambda: game.mark(cell) == mark, what="%s in cell %d" % (mark, cell))
    wait_until(game.message_box, what="the end-of-game message")
    # The window manager has given the message the focus; a key closes it
    # without moving the pointer onto the window.
    fake_keys(desktop.x, ["Return"])
    wait_until(lambda: game.message_box() is None, what="the message to close")
    expected = [GREEN if cell in LINE else LIGHT for cell in range(9)]
    wait_until(lambda: game.board_colours() == expected, what="the green line")
    # The pointer goes where it is over nothing of the window's.
    (x, y, width, height), _ = desktop.outer_geometry(game.window)
    screen = desktop.root.get_geometry()
    from Xlib import X
    from Xlib.ext import xtest
    xtest.fake_input(desktop.x, X.MotionNotify, x=min(x + width + 10, screen.width - 1),
                     y=min(y + height + 10, screen.height - 1))
    desktop.x.sync()


def settled(grab, timeout=5.0):
    """A grab that the next one, a moment later, repeats: the window has
    finished painting."""
    deadline = time.monotonic() + timeout
    rows = grab()
    while True:
        time.sleep(0.2)
        again = grab()
        if again == rows or time.monotonic() > deadline:
            return again
        rows = again


# ---- reading a PNG (8-bit RGB or RGBA, as this and ImageMagick write them) ----

def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + " is not a PNG file")
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("%s: only 8-bit RGB or RGBA PNG files are read" % path)
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous,
                        channels)
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return rows


def unfilter(kind, line, previous, step):
    for i in range(len(line)):
        left = line[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        if kind == 1:
            line[i] = (line[i] + left) & 0xFF
        elif kind == 2:
            line[i] = (line[i] + up) & 0xFF
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 0xFF
        elif kind == 4:
            guess = left + up - corner
            nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                          (abs(guess - corner), 2, corner))[2]
            line[i] = (line[i] + nearest) & 0xFF
    return line


# ---- comparing two pictures of the won game ----

def differs(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) > STRONG


def runs(flags):
    """(start, end) of each run of true values, end exclusive."""
    found, start = [], None
    for i, flag in enumerate(flags + [False]):
        if flag and start is None:
            start = i
        elif not flag and start is not None:
            found.append((start, i))
            start = None
    return found


def cells(rows):
    """The nine cells as (left, top, right, bottom), row by row, from the
    winning line: its three green cells stand on the diagonal, so their
    columns and rows are the board's."""
    green = [[p == GREEN for p in row] for row in rows]
    columns = runs([any(row[x] for row in green) for x in range(len(rows[0]))])
    lines = runs([any(row) for row in green])
    if len(columns) != 3 or len(lines) != 3:
        return None
    return [(columns[c][0], lines[r][0], columns[c][1], lines[r][1])
            for r in range(3) for c in range(3)]


def mark(rows, cell, inset=4):
    """A cell's colour and its mark: the box and number of its pixels that
    stand out strongly from that colour, inside the button's rounded edge."""
    left, top, right, bottom = cell[0] + inset, cell[1] + inset, cell[2] - inset, cell[3] - inset
    ground = Counter(p for row in rows[top:bottom] for p in row[left:right]).most_common(1)[0][0]
    ink = [(x, y) for y in range(top, bottom) for x in range(left, right)
           if differs(rows[y][x], ground)]
    if not ink:
        return ground, None, 0
    xs, ys = [x for x, _ in ink], [y for _, y in ink]
    return ground, (min(xs), min(ys), max(xs), max(ys)), len(ink)


def compare(now, then):
    """What differs between the picture taken now and the committed one,
    as a list of lines; empty when they match."""
    size_now, size_then = (len(now[0]), len(now)), (len(then[0]), len(then))
    if size_now != size_then:
        return ["the window is %dx%d, the picture %dx%d" % (size_now + size_then)]
    problems = []
    cells_now, cells_then = cells(now), cells(then)
    if cells_now is None or cells_then is None:
        return ["no green diagonal of three cells found in the %s"
                % ("program's window" if cells_now is None else "picture")]
    for number, (a, b) in enumerate(zip(cells_now, cells_then)):
        if a != b:
            problems.append("cell %d is at %s, %dx%d, in the window, at %s, %dx%d, in the "
                            "picture" % (number, a[:2], a[2] - a[0], a[3] - a[1], b[:2],
                                         b[2] - b[0], b[3] - b[1]))
            continue
        ground_now, box_now, ink_now = mark(now, a)
        ground_then, box_then, ink_then = mark(then, b)
        if ground_now != ground_then:
            problems.append("cell %d is %s in the window, %s in the picture"
                            % (number, ground_now, ground_then))
        elif (box_now is None) != (box_then is None) or abs(ink_now - ink_then) > \
                MARK_SHARE * max(ink_now, ink_then) or (box_now and any(
                    abs(p - q) > MARK_BOX for p, q in zip(box_now, box_then))):
            problems.append("cell %d's mark is %d pixels in %s in the window, %d in %s in the "
                            "picture" % (number, ink_now, box_now, ink_then, box_then))
    others = [(x, y) for y in range(len(now)) for x in range(len(now[0]))
              if not any(c[0] <= x < c[2] and c[1] <= y < c[3] for c in cells_now)]
    different = sum(1 for x, y in others if differs(now[y][x], then[y][x]))
    if different > OTHER_SHARE * len(others):
        problems.append("%d of the window's other %d pixels differ strongly (at most %d may)"
                        % (different, len(others), int(OTHER_SHARE * len(others))))
    return problems


def check(program, picture):
    with tempfile.TemporaryDirectory(prefix="tictactoe-picture-") as scratch:
        taken = os.path.join(scratch, "now.png")
        take(program, taken)
        now = read_png(taken)
        then = read_png(picture)
        problems = compare(now, then)
        if problems:
            kept = os.environ.get("PICTURE_NOW")
            if kept:  # for a look at what the program shows now
                os.replace(taken, kept)
    if problems:
        print("FAIL: %s no longer shows what the program shows:" % picture)
        for line in problems:
            print("  " + line)
        print("Retake it with tools/screenshot.sh and commit it.")
        return 1
    (left, top, right, bottom) = cells(now)[0]
    print("%s matches the program: window %dx%d, cells %dx%d, the same colours and marks"
          % (picture, len(now[0]), len(now), right - left, bottom - top))
    return 0


def main():
    command, program, path = sys.argv[1:4]
    if command == "take":
        take(program, path)
        return 0
    return check(program, path)


if __name__ == "__main__":
    sys.exit(main())
