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

from outside.values import (ABOUT_TITLE, CELL_IDS, COMPUTER_WINS, DARK, FIRST_SCORE, GREEN,
                            ICON_SIZES, ID_CHECK_BOX, ID_NEW_GAME, ID_PLAYER, ID_SCORE, LIGHT,
                            MAIN_TITLE, MESSAGE_TITLE, O_LINE, START_LINE, X_LINE, X_WINS,
                            computer_score, two_player_score)
from outside.windows.pe_file import RT_MANIFEST, PeFile
from outside.screen import fake_keys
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


class KeyboardTestCase(WineTestCase):
    """Plays with the keys alone: the pointer is never used once the game's
    window is up, and Wine makes a new window active by itself."""

    def start(self):
        game = super().start()
        wait_until(lambda: desktop.focus()["active"] == game.window["hwnd"],
                   what="the game's window active")
        self.assertEqual(self.focused(game), ID_NEW_GAME, "the focus is not on New Game")
        return game

    @staticmethod
    def focused(game):
        """The identifier of the game's control that has the focus, or None."""
        hwnd = desktop.focus()["focus"]
        return next((c["id"] for c in game.controls["children"] if c["hwnd"] == hwnd), None)

    def press(self, game, keys, effect, what):
        """Presses keys (one name, or a tuple held together) and waits for
        the effect."""
        desktop.keys(*((keys,) if isinstance(keys, str) else keys))
        try:
            wait_until(effect, timeout=5, what=what)
        except AssertionError:
            self.fail("%s: %s did not do it; the focus is on %s" % (what, keys, self.focused(game)))

    def move(self, game, keys, to):
        self.press(game, keys, lambda: self.focused(game) == to, "the focus to control %d" % to)

    def mark(self, game, key, cell, board):
        """Marks the focused cell with Space or Enter; board is the board
        expected then, a dot for an empty cell."""
        self.assertEqual(self.focused(game), CELL_IDS[cell])
        self.press(game, key, lambda: game.labels() == board, "the board %s" % board)

    def new_game_by_keys(self, game):
        """Closes the end-of-game message with Enter, takes the focus to New
        Game with Tab and starts the next game with Space."""
        self.press(game, "Return", lambda: game.message_box() is None, "the message closed")
        for _ in range(len(CELL_IDS) + 4):
            before = self.focused(game)
            if before == ID_NEW_GAME:
                break
            self.press(game, "Tab", lambda: self.focused(game) != before, "Tab moving the focus")
        self.assertEqual(self.focused(game), ID_NEW_GAME, "Tab does not reach New Game")
        self.press(game, "space", lambda: game.labels() == "........." and all(
            game.enabled_cells()), "a new game")


class Keyboard(KeyboardTestCase):
    def test_tab_and_arrows_follow_the_screen(self):
        game = self.start()
        # The disabled board is passed over.
        for control in (ID_SCORE, ID_PLAYER, ID_CHECK_BOX, ID_NEW_GAME):
            self.move(game, "Tab", control)
        self.press(game, "space", lambda: all(game.enabled_cells()), "Space on New Game")
        order = CELL_IDS + [ID_SCORE, ID_PLAYER, ID_CHECK_BOX, ID_NEW_GAME]
        for control in order:
            self.move(game, "Tab", control)
        for control in reversed(order[:-1]):
            self.move(game, ("Shift_L", "Tab"), control)
        self.assertEqual(self.focused(game), CELL_IDS[0])
        # The arrow keys go to the neighbour in their direction, as on GTK:
        # around the board, and up from its top row to New Game.
        steps = [("Right", 1), ("Right", 2), ("Down", 5), ("Down", 8), ("Left", 7), ("Up", 4),
                 ("Left", 3), ("Up", 0), ("Right", 1), ("Up", ID_NEW_GAME), ("Down", 1),
                 ("Up", ID_NEW_GAME), ("Up", ID_CHECK_BOX), ("Down", ID_NEW_GAME)]
        for key, to in steps:
            self.move(game, key, CELL_IDS[to] if to < len(CELL_IDS) else to)
        # Where no control lies in the key's direction, the focus stays.
        self.move(game, "Left", ID_NEW_GAME)
        self.move(game, "Down", CELL_IDS[1])
        self.assertEqual(game.labels(), ".........", "an arrow key marked a cell")

    def test_two_player_game_to_a_win(self):
        # X on 0, 1 and 2 wins the top row against O on 3 and 4. The first
        # game comes from the menu, the next from Space on New Game.
        game = self.start()
        self.press(game, ("Alt_L", "g"), lambda: any(w["class"] == "#32768"
                                                     for w in desktop.top_levels()),
                   "Alt+G opening the Game menu")
        self.press(game, "n", lambda: all(game.enabled_cells()), "N choosing New Game")
        self.assertEqual(self.focused(game), ID_NEW_GAME)
        self.move(game, "Down", CELL_IDS[1])
        self.move(game, "Left", CELL_IDS[0])
        self.mark(game, "space", 0, "X........")
        self.move(game, "Down", CELL_IDS[3])
        self.mark(game, "Return", 3, "X..O.....")
        self.move(game, "Up", CELL_IDS[0])
        self.move(game, "Right", CELL_IDS[1])
        self.mark(game, "space", 1, "XX.O.....")
        self.move(game, "Down", CELL_IDS[4])
        self.mark(game, "Return", 4, "XX.OO....")
        self.move(game, "Up", CELL_IDS[1])
        self.move(game, "Right", CELL_IDS[2])
        desktop.keys("Return")
        text, _, _ = wait_until(game.message_box, what="the win message")
        self.assertEqual(text, X_WINS)
        self.new_game_by_keys(game)
        self.assertEqual(game.score(), two_player_score(1, 0, 0))
        self.assertEqual(game.board_colours(), [LIGHT] * 9)
        self.assertEqual(game.player(), START_LINE)
        # About from the menu, closed by Escape, gives the focus back.
        self.press(game, ("Alt_L", "g"), lambda: any(w["class"] == "#32768"
                                                     for w in desktop.top_levels()),
                   "Alt+G opening the Game menu")
        self.press(game, "a", lambda: game.top_level(ABOUT_TITLE), "A choosing About")
        self.press(game, "Escape", lambda: game.top_level(ABOUT_TITLE) is None,
                   "Escape closing About")
        self.move(game, "Down", CELL_IDS[1])

    def test_computer_game_to_its_win(self):
        # X 0, 8, 6: the computer answers 4 and 7, then wins the middle
        # column on 1.
        game = self.start()
        self.move(game, ("Shift_L", "Tab"), ID_CHECK_BOX)
        # Space and Enter each tick or untick the box.
        self.press(game, "space", game.ticked, "Space ticking the box")
        self.press(game, "space", lambda: not game.ticked(), "Space unticking the box")
        self.press(game, "Return", game.ticked, "Enter ticking the box")
        wait_until(lambda: game.score() == computer_score(0, 0, 0), what="the computer's score")
        self.move(game, "Down", ID_NEW_GAME)
        self.move(game, "Down", CELL_IDS[1])
        self.move(game, "Left", CELL_IDS[0])
        self.mark(game, "space", 0, "X...O....")
        wait_until(lambda: game.player() == X_LINE, what="X's turn")
        for key, cell in (("Right", 1), ("Right", 2), ("Down", 5), ("Down", 8)):
            self.move(game, key, CELL_IDS[cell])
        self.mark(game, "Return", 8, "X...O..OX")
        wait_until(lambda: game.player() == X_LINE, what="X's turn")
        self.move(game, "Left", CELL_IDS[7])
        self.move(game, "Left", CELL_IDS[6])
        desktop.keys("space")
        text, _, _ = wait_until(game.message_box, what="the computer's win")
        self.assertEqual(text, COMPUTER_WINS)
        self.assertEqual(game.labels(), "XO..O.XOX")
        self.new_game_by_keys(game)
        self.assertEqual(game.score(), computer_score(0, 1, 0))
        self.assertTrue(game.ticked())


# The cells' names for screen readers, row by row.
PLACES = ["top left", "top centre", "top right", "middle left", "centre", "middle right",
          "bottom left", "bottom centre", "bottom right"]


class ScreenReaderNames(WineTestCase):
    """What a screen reader reads as each control's name, asked of the game
    through Wine's oleacc (AccessibleObjectFromWindow) as a screen reader
    does when a control takes the focus."""

    def names(self, game):
        names = {}
        for control in [ID_SCORE, ID_PLAYER] + CELL_IDS:
            accessible = desktop.accessible(game.control(control)["hwnd"])
            self.assertIsNotNone(accessible, "control %d serves no accessible object" % control)
            names[control] = accessible["name"]
        return names

    def expected(self, board):
        names = {ID_SCORE: "Score", ID_PLAYER: "Current player"}
        for cell, mark in enumerate(board):
            names[CELL_IDS[cell]] = "%s, %s" % (PLACES[cell], "empty" if mark == "." else mark)
        return names

    def test_cells_and_lines_named_by_what_they_are(self):
        game = self.start()
        self.assertEqual(self.names(game), self.expected("........."))
        self.new_game(game)
        self.play(game, [4, 0])
        self.assertEqual(self.names(game), self.expected("O...X...."))
        # The lines keep their names whatever they show; the value is the text.
        self.assertEqual(desktop.accessible(game.control(ID_PLAYER)["hwnd"])["value"], X_LINE)
        self.new_game(game)
        self.assertEqual(self.names(game), self.expected("........."))


class ExitDuringThePause(KeyboardTestCase):
    """Exit by Alt+G X and by Alt+F4 while the computer thinks ends the
    program at once, with nothing more played."""

    def computer_game_at_a_cell(self):
        game = self.start()
        self.move(game, ("Shift_L", "Tab"), ID_CHECK_BOX)
        self.press(game, "space", game.ticked, "Space ticking the box")
        wait_until(lambda: game.score() == computer_score(0, 0, 0), what="the computer's score")
        self.move(game, "Down", ID_NEW_GAME)
        self.move(game, "Down", CELL_IDS[1])
        return game

    def marks_on(self, game, cells):
        """Which of the cells show a mark, from one picture of the board."""
        board = (game.cell(0)["rect"][0], game.cell(0)["rect"][1], game.cell(8)["rect"][2],
                 game.cell(8)["rect"][3])
        picture = desktop.grab(board)
        marked = []
        for cell in cells:
            left, top, right, bottom = inset(game.cell(cell)["rect"], 8)
            rows = [row[left - board[0]:right - board[0]]
                    for row in picture[top - board[1]:bottom - board[1]]]
            marked.append(mark_pixels(rows) >= 10)
        return marked

    def exit_during_the_pause(self, exit_keys):
        """Marks the top centre cell with Space and, once its X is on the
        screen, gives the exit keys within the pause; returns the seconds from
        the last key to the end of the program."""
        for _ in range(3):
            game = self.computer_game_at_a_cell()
            fake_keys(desktop.x, ["space"], gap=0.005)
            marked = time.monotonic()
            while not self.marks_on(game, [1])[0] and time.monotonic() - marked < PAUSE_WINDOW:
                pass
            if self.marks_on(game, [1])[0]:
                for keys in exit_keys:
                    fake_keys(desktop.x, keys, gap=0.005)
                given = time.monotonic()
                if given - marked < PAUSE_WINDOW:
                    break
            game.kill()
        else:
            self.fail("could not see X and give the keys within the computer's pause")
        # The computer's reply to X on the top centre would be the centre.
        replied = False
        while game.process.poll() is None and time.monotonic() - given < 5:
            replied = replied or self.marks_on(game, [4])[0]
        ended = time.monotonic() - given
        self.assertIsNotNone(game.process.poll(), "the program is still running 5 s after Exit")
        self.assertFalse(replied, "the computer played after Exit")
        self.assertEqual(game.process.returncode, 0)
        print("\n  %s %.0f ms into the pause: the program ended %.0f ms later"
              % (" then ".join("+".join(k) for k in exit_keys), 1000 * (given - marked),
                 1000 * ended), file=sys.stderr)
        return ended

    def test_exit_from_the_menu(self):
        self.assertLess(self.exit_during_the_pause([("Alt_L", "g"), ("x",)]), 1.0)

    def test_alt_f4(self):
        self.assertLess(self.exit_during_the_pause([("Alt_L", "F4")]), 1.0)


# Windows's High Contrast Black scheme, as its system colours.
HIGH_CONTRAST_BLACK = {
    "ActiveBorder": "255 255 255", "ActiveTitle": "0 0 0", "AppWorkspace": "0 0 0",
    "Background": "0 0 0", "ButtonAlternateFace": "0 0 0", "ButtonDkShadow": "255 255 255",
    "ButtonFace": "0 0 0", "ButtonHilight": "255 255 255", "ButtonLight": "255 255 255",
    "ButtonShadow": "255 255 255", "ButtonText": "255 255 255", "GradientActiveTitle": "0 0 0",
    "GradientInactiveTitle": "0 0 0", "GrayText": "63 242 63", "Hilight": "26 235 255",
    "HilightText": "0 0 0", "HotTrackingColor": "255 255 0", "InactiveBorder": "255 255 255",
    "InactiveTitle": "0 0 0", "InactiveTitleText": "255 255 255", "InfoText": "255 255 255",
    "InfoWindow": "0 0 0", "Menu": "0 0 0", "MenuBar": "0 0 0", "MenuHilight": "26 235 255",
    "MenuText": "255 255 255", "Scrollbar": "0 0 0", "TitleText": "255 255 255",
    "Window": "0 0 0", "WindowFrame": "255 255 255", "WindowText": "255 255 255"}
PERSONALIZE = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize"
COLOURS = r"HKCU\Control Panel\Colors"
# The usual threshold for text, and for a control's shape.
READABLE, VISIBLE = 4.5, 3.0


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


def text_colours(rows):
    """(ground, ink) of a text: the commonest colour, and the commonest of
    the others, which is the text's own where it is drawn with grey edges."""
    counts = Counter(p for row in rows for p in row).most_common(2)
    return counts[0][0], counts[1][0] if len(counts) > 1 else None


class DarkModeAndHighContrast(WineTestCase):
    """Every text of the window, the board and the About box, measured on the
    screen against what is drawn around it, in Windows's dark app mode and
    with High Contrast Black's system colours. Each must read at 4.5:1, or at
    least as well as in the light theme where the window's fixed colours (or
    Wine's own light colours) hold it lower there; the check box's square must
    stand out from its ground at 3:1, or as well as in the light theme."""

    light = None  # the readings in the light theme, taken once

    def setUp(self):
        if DarkModeAndHighContrast.light is None:
            DarkModeAndHighContrast.light = self.readings()
            self.report("light theme", self.light)

    @staticmethod
    def report(mode, readings):
        print("\n  %s: %s" % (mode, ", ".join(
            "%s %.2f" % (what, contrast(ground, ink) if ink else 1.0)
            for what, ground, ink in readings)), file=sys.stderr)

    def readings(self):
        """(what, ground, ink) of every text: the first view, the marks
        during a game and once it is won, and the About box; and the check
        box's square as (what, ground, its most contrasting pixel)."""
        game = WineGame(desktop, PROGRAM, dark=None)
        try:
            found = []

            def read(what, rect):
                found.append((what,) + text_colours(desktop.grab(rect)))
            for static in game.statics():
                if static["text"]:
                    read("text %r" % static["text"], static["rect"])
            read("score line", inset(game.refresh(ID_SCORE)["client"], 2))
            read("player line", inset(game.refresh(ID_PLAYER)["client"], 2))
            rows = desktop.grab(game.refresh(ID_CHECK_BOX)["rect"])
            ground = background(rows)
            label = label_beside_box(rows)
            square = [row[:label[0]] for row in rows] if label else rows
            found.append(("check box label",) + text_colours([row[label[0]:] for row in rows]
                                                             if label else [[ground]]))
            found.append(("check box square", ground,
                          max((p for row in square for p in row), key=lambda p: contrast(p,
                                                                                         ground))))
            read("New Game", inset(game.refresh(ID_NEW_GAME)["rect"], 8))
            opening = game.board_colours()

            # X on 0, 1 and 2 wins the top row against O on 3 and 4.
            game.click(game.control(ID_NEW_GAME))
            wait_until(lambda: all(game.enabled_cells()), what="a new game")
            self.assert_shaded_alike(opening, game.board_colours())
            for cell, board in zip([0, 3, 1, 4], ["X........", "X..O.....", "XX.O.....",
                                                  "XX.OO...."]):
                game.click_cell(cell)
                wait_until(lambda: game.labels() == board, what="the board %s" % board)
            game.board_colours()  # the pointer off the board
            game.wait_still()
            read("X in play", inset(game.cell(0)["rect"], 8))
            read("O in play", inset(game.cell(3)["rect"], 8))
            game.click_cell(2)
            game.answer_message()
            wait_until(lambda: not any(game.enabled_cells()), what="the board closed")
            game.board_colours()
            game.wait_still()
            read("X on the winning line", inset(game.cell(0)["rect"], 8))
            read("O off the line", inset(game.cell(3)["rect"], 8))

            about = self.open_about(game)
            game.wait_still(about["rect"])
            for child in desktop.children(about["hwnd"]):
                state = desktop.state(child["hwnd"])
                if state and state["class"].lower() == "static" and state["text"]:
                    read("About %r" % state["text"].split("\n")[0], state["rect"])
            desktop.click(*desktop.close_box(about))
            wait_until(lambda: game.top_level(ABOUT_TITLE) is None, what="the About box closed")
            return found
        finally:
            game.kill()

    def assert_shaded_alike(self, opening, playing):
        """The board opens in its dark shade as the mode shows the shades: a
        dark scheme darkens it by the factor that darkens a game's light one."""
        for cell, (first, then) in enumerate(zip(opening, playing)):
            expected = [dark * light_shown / light
                        for dark, light, light_shown in zip(DARK, LIGHT, then)]
            self.assertTrue(all(abs(shown - wanted) <= 1.5
                                for shown, wanted in zip(first, expected)),
                            "cell %d opens in %s, in play %s: the dark shade as shown would"
                            " be about %s" % (cell, first, then,
                                              tuple(round(c) for c in expected)))

    def in_mode(self, mode, *commands):
        """Runs the registry commands (lists of reg's words) that set the
        mode, measures, and compares with the light theme."""
        for command in commands:
            desktop.wine(["wine", "reg"] + command, timeout=60)
        readings = self.readings()
        self.report(mode, readings)
        light = {what: contrast(ground, ink) for what, ground, ink in self.light}
        short = []
        for what, ground, ink in readings:
            ratio = contrast(ground, ink) if ink else 1.0
            enough = VISIBLE if what == "check box square" else READABLE
            wanted = min(enough, light[what] - 0.05)
            if ratio < wanted:
                short.append("%s: %s on %s, %.2f:1 where %.2f:1 is wanted"
                             % (what, ink, ground, ratio, wanted))
        self.assertEqual([what for what, _, _ in readings], [what for what, _, _ in self.light])
        self.assertEqual(short, [])

    def test_dark_app_mode(self):
        self.addCleanup(desktop.wine, ["wine", "reg", "delete", PERSONALIZE, "/v",
                                       "AppsUseLightTheme", "/f"], timeout=60)
        self.in_mode("dark app mode", ["add", PERSONALIZE, "/v", "AppsUseLightTheme", "/t",
                                       "REG_DWORD", "/d", "0", "/f"])

    def test_high_contrast_black(self):
        saved = os.path.join(desktop.home, "colours.reg")
        desktop.wine(["wine", "reg", "export", COLOURS, saved, "/y"], timeout=60)
        self.addCleanup(desktop.wine, ["wine", "reg", "import", saved], timeout=60)
        scheme = os.path.join(desktop.home, "high-contrast.reg")
        with open(scheme, "w") as f:
            f.write("REGEDIT4\n\n[%s]\n" % COLOURS.replace("HKCU", "HKEY_CURRENT_USER")
                    + "".join('"%s"="%s"\n' % item for item in HIGH_CONTRAST_BLACK.items()))
        self.in_mode("high contrast", ["import", scheme])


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
