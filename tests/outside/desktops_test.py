"""The built game on desktops other than the suite's own, seen from outside.

Usage: python3 -m outside.desktops_test PATH-TO-tictactoe [unittest options]

One private display is used throughout, its window manager replaced between
tests: openbox, xfwm4 and none at all. On each the game, started with
arguments it has no use for, must start without a word, open centred, and
show the same About box, centred and with every
text whole, however often and however it is opened and closed. With larger
text and with other fonts the window must show every text whole at its
minimum size. Texts are checked by the screen extents of their characters
(AT-SPI), which show a text that a label wrapped or cut off; the marks on
the board, which AT-SPI does not expose as text, by their pixels.
"""

import os
import sys
import time
import unittest

from outside.desktop import (OPENBOX, XFWM4, Atspi, Desktop, Game, collect, extents, text_of,
                            wait_until)
from outside.values import ABOUT_TITLE, COMPUTER_LINE, MAIN_TITLE

PROGRAM = None
desktop = None

# Large enough for the window at twice the normal text size.
SCREEN = (2048, 1536)

# GTK aborts at the first warning or critical message it would print.
STRICT = ["--g-fatal-warnings"]
# Arguments the game ignores, as it ignores any.
IGNORED_ARGUMENTS = ["--help", "-x", "no such file.txt", "--version"]

WINDOW_MANAGERS = [("openbox", OPENBOX), ("xfwm4", XFWM4), ("no window manager", None)]


def setUpModule():
    global desktop
    desktop = Desktop(screen="%dx%d" % SCREEN)
    # The first GTK program on a new display loads and caches the GL drivers,
    # which makes it much slower than the rest.
    Game(desktop, PROGRAM).kill()


def tearDownModule():
    if desktop:
        desktop.stop()


# ---- what the screen shows ----

def client_rect(window):
    """(x, y, width, height) of a top-level window inside its frame."""
    geometry = window.get_geometry()
    origin = window.translate_coords(desktop.root, 0, 0)
    return -origin.x, -origin.y, geometry.width, geometry.height


def centred(size):
    """Where a window of this size stands when centred on the screen."""
    return (SCREEN[0] - size[0]) // 2, (SCREEN[1] - size[1]) // 2


def inside(box, area, margin=0):
    x, y, width, height = box
    ax, ay, aw, ah = area
    return (x >= ax + margin and y >= ay + margin
            and x + width <= ax + aw - margin and y + height <= ay + ah - margin)


def glyphs(accessible):
    """The screen box of every character of a text but its line breaks."""
    text = text_of(accessible)
    boxes = []
    for i, char in enumerate(text):
        if char != "\n":
            box = Atspi.Text.get_character_extents(accessible, i, Atspi.CoordType.SCREEN)
            boxes.append((box.x, box.y, box.width, box.height))
    return boxes


def text_faults(accessible, area):
    """What keeps a text from being seen whole: characters outside its own
    box or outside the area that shows it, or more lines than it has (a
    wrapped label keeps its size and hides the lines it adds)."""
    text = text_of(accessible)
    boxes = glyphs(accessible)
    faults = []
    if any(width <= 0 or height <= 0 for _, _, width, height in boxes):
        faults.append("characters without extents")
    if not all(inside(box, extents(accessible)) for box in boxes):
        faults.append("characters outside its box %s" % (extents(accessible),))
    if not all(inside(box, area) for box in boxes):
        faults.append("characters outside the window's area %s" % (area,))
    lines = len({y for _, y, _, _ in boxes})
    if lines != text.count("\n") + 1:
        faults.append("%d lines for %d" % (lines, text.count("\n") + 1))
    return ["%r: %s" % (text, fault) for fault in faults]


def labels(frame):
    found = {}
    collect(frame, found)
    return [label for label in found.get("label", []) if text_of(label)]


def ink_box(box):
    """The bounding box of the dark pixels (text, marks) in a screen box."""
    x, y, width, height = box
    rows = desktop.grab(x, y, width, height)
    dark = [(px, py) for py, row in enumerate(rows) for px, pixel in enumerate(row)
            if sum(pixel) < 300]
    if not dark:
        return None
    left = min(px for px, _ in dark)
    top = min(py for _, py in dark)
    return (x + left, y + top, max(px for px, _ in dark) - left + 1,
            max(py for _, py in dark) - top + 1)


def assert_marks_whole(test, game, marks):
    """Each mark, {cell: mark}, is painted whole inside its cell."""
    for cell, mark in marks.items():
        box = extents(game.cells[cell])
        ink = wait_until(lambda: ink_box(box), what="the %s painted" % mark)
        test.assertTrue(inside(ink, box, margin=3),
                        "the %s in cell %d is cut: ink %s in %s" % (mark, cell, ink, box))


def settled(measure, what):
    """Measures until two measurements a moment apart agree, and returns it."""
    def same_twice():
        first = measure()
        time.sleep(0.1)
        return first if first == measure() else None
    return wait_until(same_twice, what=what)


def ask_to_delete(window):
    """Sends a window the close request that a window manager sends when its
    close box is clicked."""
    from Xlib import X, protocol
    event = protocol.event.ClientMessage(
        window=window, client_type=desktop.atom("WM_PROTOCOLS"),
        data=(32, [desktop.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    desktop.x.sync()


def point_at(window):
    """Moves the pointer over a window: without a window manager the keys go
    to the window under the pointer."""
    from Xlib import X
    from Xlib.ext import xtest
    x, y, width, height = client_rect(window)
    xtest.fake_input(desktop.x, X.MotionNotify, x=x + width // 2, y=y + height // 2)
    desktop.x.sync()
    time.sleep(0.05)


class DesktopTestCase(unittest.TestCase):
    def start(self, args=(), env=None):
        game = Game(desktop, PROGRAM, list(STRICT) + list(args), env)
        self.addCleanup(game.kill)
        return game

    def assert_silent(self, game):
        self.assertIsNone(game.process.poll(), "the game ended")
        self.assertEqual(game.printed(), "", "the game printed something")


class OnEveryDesktop(DesktopTestCase):
    """The start, the main window and the About box under each window manager."""

    def test_starts_silently_centred_and_shows_the_same_about_box_each_time(self):
        for name, manager in WINDOW_MANAGERS:
            with self.subTest(name):
                desktop.use_window_manager(manager)
                self.check_desktop(manager)

    def check_desktop(self, manager):
        game = self.start(IGNORED_ARGUMENTS)
        (x, y, width, height), _ = desktop.outer_geometry(game.window)
        # Before it is on screen the window cannot know the frame that the
        # window manager will draw around it; it is centred with its frame,
        # or, as GTK centres its windows, for its size without it.
        with self.subTest("the main window"):
            self.assertIn((x, y),
                          [centred((width, height)), centred(client_rect(game.window)[2:])],
                          "the main window is not centred")
        game.click(game.new_game)
        wait_until(lambda: all(game.enabled_cells()), what="a new game")
        game.click_cell(4)
        wait_until(lambda: game.labels() == "....X....", what="X on the centre")
        before = game.view()

        boxes = []
        # Each way of opening meets each way of closing.
        for opening, (by_keys, by_escape) in enumerate(
                [(False, False), (True, True), (False, True), (True, False)]):
            self.open_about(game, by_keys, manager)
            window = wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
            frame = wait_until(lambda: game._frame(ABOUT_TITLE), what="the About box on AT-SPI")
            box = settled(lambda: self.about_box(window, frame), "the About box to settle")
            outer, area, faults, _ = box
            with self.subTest(opening=opening, by_keys=by_keys):
                self.assertEqual(outer[:2], centred(outer[2:]), "the About box is not centred")
            with self.subTest(opening=opening, by_keys=by_keys, texts="whole"):
                self.assertEqual(faults, [])
            boxes.append(box)
            self.close_about(game, window, by_escape, manager)
            wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the box closed")
            try:  # what the box covered may still be being painted again
                wait_until(lambda: game.view() == before, timeout=2, what="the game as it was")
            except AssertionError:
                self.assertEqual(game.view(), before)

        # Every box is the same box, its texts where the first one had them.
        self.assertEqual(boxes[1:], boxes[:1] * 3)
        self.assertEqual(game.titles(), [MAIN_TITLE])
        self.assert_silent(game)

    def open_about(self, game, by_keys, manager):
        if not by_keys:
            game.choose("About")
            return
        if manager is None:
            point_at(game.window)
        desktop.keys("Alt_L", "g")
        wait_until(lambda: game._open_item("About"), what="the menu open")
        desktop.keys("a")

    def close_about(self, game, window, by_escape, manager):
        if by_escape:
            if manager is None:
                point_at(window)
            desktop.keys("Escape")
        elif manager == OPENBOX:
            desktop.click(*desktop.close_box(window))
        elif manager is not None:
            desktop.ask_to_close(window)  # the window manager's own close
        else:
            ask_to_delete(window)

    @staticmethod
    def about_box(window, frame):
        """The box's outer and inner rectangles, what keeps its texts from
        being whole, and where its texts and their characters stand within
        it."""
        (outer, _) = desktop.outer_geometry(window)
        area = client_rect(window)
        texts = labels(frame)
        faults = [fault for label in texts for fault in text_faults(label, area)]

        def within(box):
            return (box[0] - area[0], box[1] - area[1], box[2], box[3])
        layout = [(text_of(label), within(extents(label)), [within(g) for g in glyphs(label)])
                  for label in texts]
        return outer, area[2:], faults, layout


# The cases of larger text and other fonts: the desktop's text scaling, and a
# machine with only the Liberation fonts.
def liberation_only():
    folder = os.path.join(desktop.home, "fontconfig")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "fonts.conf")
    with open(path, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">\n'
                "<fontconfig>\n"
                "  <dir>/usr/share/fonts/truetype/liberation2</dir>\n"
                "  <cachedir>%s</cachedir>\n"
                '  <include ignore_missing="yes">/etc/fonts/conf.d</include>\n'
                "</fontconfig>\n" % os.path.join(folder, "cache"))
    return {"FONTCONFIG_FILE": path}


def faults_once_laid_out(faults):
    """The faults that the function finds in a window's texts once none are
    left, or once five seconds have passed: a busy machine may lay a text out
    again a while after its window has opened (as when fontconfig has just
    made its cache), and only a fault that stays is one a player sees."""
    try:
        wait_until(lambda: not faults(), timeout=5, what="")
    except AssertionError:
        pass
    return faults()


class LargeTextAndOtherFonts(DesktopTestCase):
    """The window at its minimum size shows every text whole."""

    @classmethod
    def setUpClass(cls):
        desktop.use_window_manager(OPENBOX)

    def test_every_text_whole_at_the_minimum_size(self):
        self.assertTrue(os.path.isdir("/usr/share/fonts/truetype/liberation2"),
                        "the Liberation fonts (fonts-liberation2) are not installed")
        cases = [("text scaling 1.25", {"GDK_DPI_SCALE": "1.25"}),
                 ("text scaling 1.5", {"GDK_DPI_SCALE": "1.5"}),
                 ("text scaling 2.0", {"GDK_DPI_SCALE": "2.0"}),
                 ("only the Liberation fonts", liberation_only()),
                 ("only the Liberation fonts, text scaling 1.5",
                  dict(liberation_only(), GDK_DPI_SCALE="1.5"))]
        for name, env in cases:
            with self.subTest(name):
                self.check_window(self.start(env=env))

    def check_window(self, game):
        # With larger text the window grows as it is shown and is centred
        # again: it is measured once it stands still, and its texts once
        # they have been laid out in it.
        area = settled(lambda: client_rect(game.window), "the window to settle")
        (_, _, width, height), _ = desktop.outer_geometry(game.window)
        hints = game.window.get_wm_normal_hints()
        self.assertEqual((hints.min_width, hints.min_height), area[2:],
                         "the window does not open at its minimum size")
        self.assertGreaterEqual(width, 580)
        self.assertGreaterEqual(height, 640)
        self.assertEqual(faults_once_laid_out(lambda: self.faults(game, area)), [], "two players")

        game.click(game.check_box)
        wait_until(lambda: game.ticked() and all(game.enabled_cells()), what="computer mode")
        self.assertEqual(self.faults(game, area), [], "against the computer")
        self.assertEqual(self.computer_line_faults(game, area), [])
        wait_until(lambda: game.labels() == "X...O....", what="the reply")
        assert_marks_whole(self, game, {0: "X", 4: "O"})
        for control in (game.check_box, game.new_game, *game.cells):
            self.assertTrue(inside(extents(control), area),
                            "%r stands outside the window" % control.get_name())

        game.choose("About")
        window = wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
        frame = wait_until(lambda: game._frame(ABOUT_TITLE), what="the About box on AT-SPI")
        self.assertEqual(faults_once_laid_out(
            lambda: [fault for label in labels(frame)
                     for fault in text_faults(label, client_rect(window))]),
            [], "the About box")
        desktop.keys("Escape")
        wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the box closed")
        self.assert_silent(game)

    @staticmethod
    def faults(game, area):
        texts = labels(game.frame) + [game.score_line, game.player_line]
        return [fault for text in texts for fault in text_faults(text, area)]

    def computer_line_faults(self, game, area):
        """The player line while the computer thinks, the longest it shows.
        Queries are slow while the game thinks, so its characters are read
        as one range. Where the machine was too busy to read it within the
        pause, it tries again in a new game."""
        for _ in range(3):
            game.click_cell(0)
            clicked = time.monotonic()
            wait_until(lambda: game.player() == COMPUTER_LINE or game.labels() != "X........",
                       what="the computer's turn")
            line = game.player_line
            box = Atspi.Text.get_range_extents(line, 0, len(COMPUTER_LINE),
                                               Atspi.CoordType.SCREEN)
            seen = game.player()
            if seen == COMPUTER_LINE and time.monotonic() - clicked < 0.28:
                box = (box.x, box.y, box.width, box.height)
                if inside(box, extents(line)) and inside(box, area):
                    return []
                return ["%r: characters %s outside its box %s or the window's area %s"
                        % (seen, box, extents(line), area)]
            wait_until(lambda: game.labels() == "X...O....", what="the reply")
            game.click(game.new_game)
            wait_until(lambda: game.labels() == ".........", what="a new game")
        self.fail("could not read the player line within the computer's pause")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
