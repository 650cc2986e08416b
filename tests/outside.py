"""Helpers of the tests that start the built program and watch it from
outside (tests/e2e, tests/windows, the Wayland test): the texts the game
shows, the children they start, the pipes those report on, waiting for what
the program shows, and real input and screenshots on an X display
(python3-xlib)."""

import ctypes
import os
import signal
import struct
import subprocess
import time
import zlib


# ---- what the game shows, as a player reads it ----

MAIN_TITLE = "Tic Tac Toe"
MESSAGE_TITLE = "TicTacToe"
ABOUT_TITLE = "About Tic Tac Toe"

START_LINE = " Current: Player 1 (X) "  # at the start of a game
X_LINE = " Current: Player 1 (X)  "     # on X's later turns
O_LINE = " Current: Player 2 (O)  "
COMPUTER_LINE = " Current: Player 2 (O) (Computer) "
FIRST_SCORE = "Score: Player X = 0  ||  Player O = 0  ||  Ties = 0"

X_WINS = "Congratulations, Player 1 (X) has won!"
COMPUTER_WINS = "Oh no! The Computer (O) has won!"
DRAW = "Sorry, the game is over as a draw!"


def two_player_score(x, o, ties):
    """The score line after a game, with two players."""
    return "Score: Player X = %d  ||  Player O  = %d  ||  Ties = %d" % (x, o, ties)


def computer_score(x, o, ties):
    """The score line against the computer."""
    return "Score: Player X = %d  ||  Player O (Computer) = %d  ||  Ties = %d" % (x, o, ties)


# ---- the children a test starts ----

def die_with_parent():
    """Makes a child process get SIGTERM when this test process dies, even
    when it is killed, so that nothing of the test's desktop is left behind."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def stop_processes(processes):
    """Ends the children, the last started first, each given five seconds."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()


def wait_until(condition, timeout=10.0, what="condition", interval=0.02):
    """Polls condition until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


def read_line(read_end, write_end, what):
    """Reads the one line that a child process writes into a pipe (Xvfb's
    display number, the bus's address)."""
    os.close(write_end)
    line = b""
    while not line.endswith(b"\n"):
        chunk = os.read(read_end, 256)
        if not chunk:
            raise RuntimeError(what + " did not start")
        line += chunk
    os.close(read_end)
    return line.decode().strip()


def start_xvfb(processes, screen):
    """Starts a private Xvfb with a screen of "WIDTHxHEIGHT" at 24 bits, adds
    it to processes and returns its display number."""
    read_end, write_end = os.pipe()
    processes.append(subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=die_with_parent))
    return read_line(read_end, write_end, "Xvfb")


# ---- an X display: real input through XTEST, and its pixels ----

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
