"""Plays the Windows build as a person would, under Wine, through the screen.

Usage: python3 -m outside.windows.windows_test PATH-TO-tictactoe.exe [unittest options]

Every game is started as its own process on a Wine desktop of its own and
driven only by real pointer clicks and key presses (XTEST). What the game
shows is read back from the screen's pixels; a probe beside it reads where the
windows and controls are and what they say, as an accessibility tool would.
Texts are compared with what the intended fonts give: the probe draws each
text in a font made as the toolkit makes it (point size, family and weight,
no face name), and the ink the game shows must have the same size. The
executable's resources are read back from its bytes. Screenshots of the first
view, a finished game and the About box are written to $WINDOWS_SCREENSHOTS
when it is set.
"""

import os
import re
import sys
import time
import unittest
from collections import Counter

from outside.values import (ABOUT_TITLE, DARK, FIRST_SCORE, GREEN, ICON_SIZES, ID_CHECK_BOX,
                            ID_NEW_GAME, ID_PLAYER, ID_SCORE, LIGHT, MAIN_TITLE, MESSAGE_TITLE,
                            O_LINE, START_LINE, X_LINE, X_WINS, computer_score, two_player_score)
from outside.windows.pe_file import RT_MANIFEST, PeFile
from outside.windows.wine_desktop import WineDesktop, WineGame, centre, inset, wait_until

PROGRAM = None
desktop = None
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")

# The fonts the window gives its texts: (points, family, bold).
BOARD_FONT = (40, "MODERN", True)
LINE_FONT = (13, "MODERN", True)
SCORE_FONT = (12, "SWISS", False)
TITLE_FONTS = {"A Game of": (14, "ROMAN", True), "Tic Tac Toe": (30, "ROMAN", True)}
CREDIT_FONT = (14, "SWISS", False)
# The About box's texts, top to bottom.
ABOUT_FONTS = [(30, "ROMAN", True), (12, "SWISS", False), (10, "SWISS", False),
               (12, "SWISS", False)]

# A native control may place its glyphs a little apart from a plain line of
# text in the same font (the edit control, for one, rounds each advance), so
# widths may differ by this share; heights by one pixel.
WIDTH_TOLERANCE = 0.04

# The computer thinks for 300 ms; what is done "during the pause" must be done
# within this time of the click that started it.
PAUSE_WINDOW = 0.22


def setUpModule():
    global desktop
    desktop = WineDesktop()
    # The first program of a new prefix builds Wine's font cache.
    WineGame(desktop, PROGRAM).kill()


def tearDownModule():
    if desktop:
        desktop.stop()


def screenshot(name, rect):
    folder = os.environ.get("WINDOWS_SCREENSHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        desktop.save_png(os.path.join(folder, name + ".png"), rect)


def around(*rects, margin=8):
    """The smallest screen rectangle holding the windows, with a margin."""
    return (max(0, min(r[0] for r in rects) - margin), max(0, min(r[1] for r in rects) - margin),
            min(desktop.size[0], max(r[2] for r in rects) + margin),
            min(desktop.size[1], max(r[3] for r in rects) + margin))


def background(rows):
    return Counter(p for row in rows for p in row).most_common(1)[0][0]


def ink_box(rows, ground=None):
    """(left, top, width, height) of the pixels that differ from the ground
    (by default the commonest colour), or None where there are none."""
    ground = ground or background(rows)
    columns = [x for row in rows for x, p in enumerate(row) if p != ground]
    lines = [y for y, row in enumerate(rows) if any(p != ground for p in row)]
    if not columns:
        return None
    return (min(columns), min(lines), max(columns) - min(columns) + 1,
            max(lines) - min(lines) + 1)


def label_beside_box(rows):
    """The ink box of a check box's label: the ink right of the box itself."""
    ground = background(rows)
    inked = [any(row[x] != ground for row in rows) for x in range(len(rows[0]))]
    x = inked.index(True) if True in inked else len(inked)
    while x < len(inked) and inked[x]:  # the box
        x += 1
    while x < len(inked) and not inked[x]:  # the gap after it
        x += 1
    box = ink_box([row[x:] for row in rows], ground)
    return box and (box[0] + x,) + box[1:]


def mark_pixels(rows):
    """How many pixels of a cell stand out strongly from its colour: its mark."""
    ground = background(rows)
    return sum(1 for row in rows for p in row
               if sum(abs(a - b) for a, b in zip(p, ground)) > 150)


class WineTestCase(unittest.TestCase):
    maxDiff = None

    def start(self):
        game = WineGame(desktop, PROGRAM)
        self.addCleanup(game.kill)
        return game

    def new_game(self, game):
        game.click(game.control(ID_NEW_GAME))
        wait_until(lambda: game.board_colours() == [LIGHT] * 9 and game.player() == START_LINE,
                   what="a new game")

    def computer_mode(self, game):
        game.click(game.control(ID_CHECK_BOX))
        wait_until(game.ticked, what="the check box ticked")
        wait_until(lambda: game.board_colours() == [LIGHT] * 9, what="a light board")
        wait_until(lambda: game.score() == computer_score(0, 0, 0),
                   what="the computer's score line")

    def play(self, game, cells):
        for cell in cells:
            game.click_cell(cell)
            wait_until(lambda: game.refresh(game.cell(cell)["id"])["text"],
                       what="a mark on cell %d" % cell)

    def ink_differences(self, checks):
        """For each (what, seen ink box, font, text), whether the ink has the
        size that the font gives the text; returns the descriptions of those
        that differ."""
        wrong = []
        for what, seen, font, text in checks:
            intended = desktop.ink(*font, text)
            want = (intended["ink_width"], intended["ink_height"])
            got = seen[2:] if seen else (0, 0)
            if abs(got[1] - want[1]) > 1 or abs(got[0] - want[0]) > max(2, WIDTH_TOLERANCE
                                                                       * want[0]):
                wrong.append("%s: %d x %d px of ink, where the %d-pt %s%s font (%s) gives %d x %d"
                             % (what, got[0], got[1], font[0], "bold " if font[2] else "",
                                font[1].lower(), intended["face"], want[0], want[1]))
        return wrong

    def open_about(self, game):
        """Opens Game > About with the pointer and the item's mnemonic. Wine
        drops a click on the menu bar that comes just after a box was closed
        from the keyboard (by Escape or Alt+F4, not by its close box), so the
        click is made again while the menu stays shut."""
        client = game.window["client"]

        def menu_open():
            return any(w["class"] == "#32768" for w in desktop.top_levels())
        for attempt in range(3):
            desktop.click(client[0] + 20, client[1] - desktop.metrics["menu"] // 2)
            try:
                wait_until(menu_open, timeout=2, what="the Game menu open")
                break
            except AssertionError:
                if attempt == 2:
                    raise
        desktop.keys("a")
        return wait_until(lambda: game.top_level(ABOUT_TITLE), what="the About box")

    def assert_about_closed(self, game, how, timeout=10.0):
        try:
            wait_until(lambda: game.top_level(ABOUT_TITLE) is None, timeout=timeout,
                       what="the About box to close")
        except AssertionError:
            self.fail("%s does not close the About box" % how)


class Resources(unittest.TestCase):
    """What the Windows shell reads from the executable."""

    @classmethod
    def setUpClass(cls):
        cls.exe = PeFile(PROGRAM)
        with open(os.path.join(SOURCE, "CMakeLists.txt")) as f:
            project = f.read()
        declaration = re.search(r"project\((.*?)\)", project, re.S).group(1)
        cls.version = re.search(r"VERSION\s+([\d.]+)", declaration).group(1)
        cls.description = re.search(r'DESCRIPTION\s+"([^"]*)"', declaration).group(1)

    def test_icon_group_first_with_seven_sizes_of_32_bits(self):
        groups = self.exe.icon_groups()
        self.assertTrue(groups, "the executable has no icon")
        # The shell shows the first group as the program's icon.
        name, entries = groups[0]
        self.assertEqual(name, "APPICON")
        self.assertEqual([(w, h, bits) for w, h, bits, _ in entries],
                         [(s, s, 32) for s in ICON_SIZES])
        for width, height, _, icon_id in entries:
            with self.subTest(size=width):
                # The picture itself, not only the group's entry, has the size.
                self.assertEqual(self.exe.icon_image(icon_id)[:3], (width, height, 32))

    def test_version_record(self):
        file_version, product_version, strings = self.exe.version_info()
        self.assertEqual(self.version, "1.0.0.98")
        self.assertEqual((file_version, product_version), (self.version, self.version))
        self.assertEqual(strings.get("FileVersion"), self.version)
        self.assertEqual(strings.get("ProductVersion"), self.version)
        self.assertEqual(strings.get("ProductName"), "Tic Tac Toe")
        self.assertEqual(strings.get("FileDescription"), self.description)
        self.assertEqual(strings.get("OriginalFilename"), "tictactoe.exe")

    def test_one_manifest_and_only_system_dlls(self):
        self.assertTrue(self.exe.is_64_bit)
        self.assertEqual(len(self.exe.resources_of(RT_MANIFEST)), 1)
        # The compiler's runtime is linked in: nothing needs to be shipped
        # beside the executable.
        system = {"advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll",
                  "msvcrt.dll", "ole32.dll", "oleaut32.dll", "oleacc.dll", "rpcrt4.dll",
                  "shell32.dll", "shlwapi.dll", "user32.dll", "uxtheme.dll", "version.dll",
                  "winmm.dll", "winspool.drv", "ws2_32.dll", "imm32.dll", "uuid.dll"}
        imported = [name.lower() for name in self.exe.imported_dlls()]
        self.assertIn("user32.dll", imported)
        self.assertEqual([name for name in imported if name not in system], [])


class FirstView(WineTestCase):
    def test_every_text_in_its_font(self):
        game = self.start()
        screenshot("windows-first-view", around(game.window["rect"]))
        checks = []
        for static in game.statics():
            if not static["text"]:
                continue  # the blank corners of the grid
            font = TITLE_FONTS.get(static["text"], CREDIT_FONT)
            checks.append(("text %r" % static["text"], ink_box(desktop.grab(static["client"])),
                           font, static["text"]))
        self.assertEqual(len(checks), 3, "the title block's three texts")
        score = game.refresh(ID_SCORE)
        checks.append(("score line", ink_box(desktop.grab(score["client"])), SCORE_FONT,
                       score["text"]))
        box = game.refresh(ID_CHECK_BOX)
        checks.append(("check box", label_beside_box(desktop.grab(box["rect"])), LINE_FONT,
                       box["text"]))
        button = game.refresh(ID_NEW_GAME)
        # Inside the button's border and its focus frame.
        checks.append(("New Game", ink_box(desktop.grab(inset(button["rect"], 8))), LINE_FONT,
                       button["text"]))
        # The player line is measured once New Game has written it again: the
        # first view's own line is the business of the centring test.
        self.new_game(game)
        player = game.refresh(ID_PLAYER)
        checks.append(("player line", ink_box(desktop.grab(player["client"])), LINE_FONT,
                       player["text"].strip()))
        self.assertEqual(self.ink_differences(checks), [])

    def test_first_state(self):
        game = self.start()
        self.assertEqual(game.titles(), [MAIN_TITLE])
        self.assertEqual(game.labels(), ".........")
        self.assertEqual(game.board_colours(), [DARK] * 9)
        self.assertEqual(game.enabled_cells(), [False] * 9)
        self.assertEqual(game.player(), START_LINE)
        self.assertEqual(game.score(), FIRST_SCORE)
        self.assertFalse(game.ticked())
        # A disabled board really ignores a click.
        game.click_cell(4)
        time.sleep(0.3)
        self.assertEqual(game.labels(), ".........")
        self.assertEqual(game.board_colours(), [DARK] * 9)

    def test_player_line_centred_from_the_start(self):
        # The first view's line must look as the same line does once New Game
        # has written it again: whole and centred, not scrolled.
        game = self.start()
        area = game.refresh(ID_PLAYER)["client"]
        first = desktop.grab(area)
        self.new_game(game)
        game.wait_still(area)
        again = desktop.grab(area)
        box = ink_box(first)
        self.assertIsNotNone(box, "the player line shows nothing")
        left = box[0]
        right = len(first[0]) - box[0] - box[2]
        self.assertLessEqual(abs(left - right), 3,
                             "the first view's player line is not centred: %d px of room on "
                             "its left, %d on its right" % (left, right))
        self.assertEqual(box, ink_box(again),
                         "the first view's player line differs from the same line after "
                         "New Game")


class TwoPlayers(WineTestCase):
    def test_win_paints_the_line_and_is_announced(self):
        game = self.start()
        self.new_game(game)
        self.assertEqual(game.enabled_cells(), [True] * 9)
        self.play(game, [0, 3, 1])
        wait_until(lambda: game.player() == O_LINE, what="O's turn")
        game.click_cell(4)
        wait_until(lambda: game.player() == X_LINE, what="X's turn")
        # The marks in the board's 40-pt bold fixed-pitch font.
        game.wait_still()
        marks = [("mark %s on cell %d" % (mark, cell),
                  ink_box(desktop.grab(inset(game.cell(cell)["rect"], 8))), BOARD_FONT, mark)
                 for cell, mark in ((0, "X"), (3, "O"))]
        with self.subTest("the marks' font"):
            self.assertEqual(self.ink_differences(marks), [])

        game.click_cell(2)
        text, ok, box = wait_until(game.message_box, what="the win message")
        self.assertEqual(text, X_WINS)
        self.assertEqual(game.titles(), sorted([MAIN_TITLE, MESSAGE_TITLE]))
        wait_until(lambda: game.board_colours() == [GREEN] * 3 + [LIGHT] * 6,
                   what="the top row green")
        game.wait_still(around(game.window["rect"], box["rect"]))
        screenshot("windows-game-won", around(game.window["rect"], box["rect"]))
        # The score is written only once the message is closed, and the
        # message blocks the board: the click comes before the answer.
        self.assertEqual(game.score(), FIRST_SCORE)
        game.click_cell(8)
        game.answer_message()
        wait_until(lambda: game.score().startswith("Score: Player X = 1  ||"),
                   what="the new score")
        self.assertEqual(game.labels(), "XXXOO....")
        self.assertEqual(game.score(), two_player_score(1, 0, 0))
        self.assertEqual(game.titles(), [MAIN_TITLE])
        self.assertEqual(game.enabled_cells(), [False] * 9)
        self.assertEqual(game.player(), X_LINE)
        self.assertEqual(game.board_colours(), [GREEN] * 3 + [LIGHT] * 6)


class AgainstTheComputer(WineTestCase):
    def watch_reply(self, game, cells, until, seconds=3.0):
        """Samples the cells' marks on screen from now on, until until(marks)
        holds or the time is up; returns [(seconds, {cell: has a mark})].
        Each sample is one picture of the board, so that it shows the cells
        as they were at one moment."""
        board = (game.cell(0)["rect"][0], game.cell(0)["rect"][1], game.cell(8)["rect"][2],
                 game.cell(8)["rect"][3])
        areas = {}
        for cell in cells:
            left, top, right, bottom = inset(game.cell(cell)["rect"], 8)
            areas[cell] = (left - board[0], top - board[1], right - board[0], bottom - board[1])
        start = time.monotonic()
        samples = []
        while time.monotonic() - start < seconds:
            picture = desktop.grab(board)
            marks = {cell: mark_pixels([row[left:right] for row in picture[top:bottom]]) >= 10
                     for cell, (left, top, right, bottom) in areas.items()}
            samples.append((time.monotonic() - start, marks))
            if until(marks):
                break
        return samples

    @staticmethod
    def first_seen(samples, cell):
        return next((t for t, marks in samples if marks[cell]), None)

    @staticmethod
    def largest_gap(samples):
        times = [0.0] + [t for t, _ in samples]
        return max(b - a for a, b in zip(times, times[1:]))

    def test_x_shows_during_the_pause_and_o_after_it(self):
        for _ in range(3):
            game = self.start()
            self.computer_mode(game)
            game.click_cell(0)
            samples = self.watch_reply(game, [0, 4], lambda marks: marks[4])
            # On a busy machine the screen may not have been looked at within
            # the pause: try again.
            if self.largest_gap(samples) < 0.1:
                break
            game.kill()
        else:
            self.fail("could not watch the screen often enough during the pause")
        x_seen, o_seen = self.first_seen(samples, 0), self.first_seen(samples, 4)
        print("\n  X on screen %.0f ms after the click, O %.0f ms after it"
              % (1000 * (x_seen or -1), 1000 * (o_seen or -1)), file=sys.stderr)
        self.assertIsNotNone(x_seen, "X never shown")
        self.assertIsNotNone(o_seen, "O never shown")
        self.assertGreaterEqual(o_seen - x_seen, 0.2,
                                "O came %.0f ms after X: X was not on screen during the pause"
                                % (1000 * (o_seen - x_seen)))
        self.assertLess(o_seen, 2.0)
        wait_until(lambda: game.labels() == "X...O....", what="the board X...O....")
        wait_until(lambda: game.player() == X_LINE, what="X's turn again")

    def test_click_during_the_pause_is_handled_after_the_reply(self):
        # X on 0; during the computer's pause, a click on cell 8. Once O is on
        # 4 the click is X's second mark, and the computer answers it on 7.
        for _ in range(3):
            game = self.start()
            self.computer_mode(game)
            game.click_cell(0)
            clicked = time.monotonic()
            time.sleep(0.1)
            game.click_cell(8)
            second = time.monotonic() - clicked
            in_time = second < PAUSE_WINDOW and mark_pixels(
                desktop.grab(inset(game.cell(4)["rect"], 8))) < 10
            if in_time:
                break
            game.kill()
        else:
            self.fail("could not click within the computer's pause")
        samples = self.watch_reply(game, [4, 7, 8], lambda marks: marks[7])
        o_seen, x_seen = self.first_seen(samples, 4), self.first_seen(samples, 8)
        second_o_seen = self.first_seen(samples, 7)
        try:
            wait_until(lambda: game.labels() == "X...O..OX", timeout=3.0,
                       what="the board X...O..OX")
        except AssertionError:
            self.fail("the click on cell 8, made %.0f ms into the pause, was not played as "
                      "X's next move: the board is %s" % (1000 * second, game.labels()))
        self.assertIsNotNone(o_seen)
        self.assertIsNotNone(x_seen)
        self.assertIsNotNone(second_o_seen)
        # The reply and the held click may come to the screen in one repaint,
        # in either order; a click handled during the pause would show its X
        # long before the O.
        self.assertGreaterEqual(x_seen, o_seen - 0.05,
                                "the X of the click came %.0f ms before the reply"
                                % (1000 * (o_seen - x_seen)))
        # An ordinary click: the computer thinks again before its answer.
        self.assertGreaterEqual(second_o_seen - x_seen, 0.2,
                                "the answer to the click came %.0f ms after its X"
                                % (1000 * (second_o_seen - x_seen)))
        wait_until(lambda: game.player() == X_LINE, what="X's turn again")
        self.assertEqual(game.titles(), [MAIN_TITLE])


class About(WineTestCase):
    def test_every_text_whole_and_closed_by_its_close_box(self):
        game = self.start()
        self.new_game(game)
        self.play(game, [4])
        game.wait_still()
        before = (game.labels(), game.player(), game.score(), game.board_colours())

        about = self.open_about(game)
        game.wait_still(about["rect"])
        screenshot("windows-about", around(about["rect"]))
        texts = [desktop.state(c["hwnd"]) for c in desktop.children(about["hwnd"])
                 if c["class"].lower() == "static"]
        texts.sort(key=lambda t: t["rect"][1])
        self.assertEqual(len(texts), len(ABOUT_FONTS))
        self.assertEqual(texts[0]["text"], "Tic Tac Toe")
        client = about["client"]
        checks = []
        for text, font in zip(texts, ABOUT_FONTS):
            left, top, right, bottom = text["rect"]
            self.assertTrue(client[0] <= left and right <= client[2] and client[1] <= top
                            and bottom <= client[3], "%r lies outside the box" % text["text"])
            checks.append(("About text %r" % text["text"], ink_box(desktop.grab(text["rect"])),
                           font, text["text"]))
        with self.subTest("the texts' fonts"):
            self.assertEqual(self.ink_differences(checks), [])

        # The box is modal: the board takes no click meanwhile (handled
        # before the click on the close box).
        game.click_cell(0)
        desktop.click(*desktop.close_box(about))
        self.assert_about_closed(game, "its close box")
        game.wait_still()
        self.assertEqual((game.labels(), game.player(), game.score(), game.board_colours()),
                         before)

    def test_closed_by_escape(self):
        game = self.start()
        for opening in (1, 2):
            about = self.open_about(game)
            desktop.move(*centre(about["client"]))
            time.sleep(0.2)
            desktop.keys("Escape")
            try:
                self.assert_about_closed(game, "Escape (opening %d)" % opening)
            finally:
                if game.top_level(ABOUT_TITLE):
                    # The keys do reach the box: Alt+F4 closes it.
                    desktop.keys("Alt_L", "F4")
                    self.assert_about_closed(game, "Alt+F4")
        self.assertEqual(game.titles(), [MAIN_TITLE])


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
