"""Plays the built game as a person would, on a private desktop.

Usage: python3 -m outside.play_test PATH-TO-tictactoe [unittest options]

Every game is started as its own process and driven only from outside: real
pointer clicks and key presses (XTEST) at the positions the accessibility
tree gives, and the results read back from the screen's pixels, the window
manager's window titles and the accessibility tree's texts. Screenshots of
the main moments are written to $E2E_SCREENSHOTS when it is set.
"""

import itertools
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import gi

from gi.repository import GLib

from outside.desktop import Desktop, Game, extents, has_state, wait_until
from outside.values import (ABOUT_TITLE, APP_ID, COMPUTER_LINE, COMPUTER_WINS, DARK, DRAW,
                            FIRST_SCORE, GREEN, LIGHT, MAIN_TITLE, MESSAGE_TITLE, O_LINE,
                            START_LINE, WINDOW_ICON_SIZES, X_LINE, X_WINS, computer_score,
                            two_player_score)

PROGRAM = None
desktop = None
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir)

# How long an ending program may take before it counts as hung.
EXIT_WAIT = 5.0


def setUpModule():
    global desktop
    desktop = Desktop()
    # The first GTK program on a new display loads and caches the GL drivers,
    # which makes it much slower than the rest.
    Game(desktop, PROGRAM).kill()


def tearDownModule():
    if desktop:
        desktop.stop()


def screenshot(name):
    folder = os.environ.get("E2E_SCREENSHOTS")
    if folder:
        os.makedirs(folder, exist_ok=True)
        desktop.save_png(os.path.join(folder, name + ".png"))


def open_menus():
    """How many pop-up windows (open menus) the X server shows; asking the
    server leaves the program alone."""
    from Xlib import X
    count = 0
    for window in desktop.root.query_tree().children:
        try:
            attributes = window.get_attributes()
        except Exception:  # the window went away meanwhile
            continue
        count += attributes.map_state == X.IsViewable and attributes.override_redirect
    return count


def window_icons(window):
    """The pictures of a window's _NET_WM_ICON by size, each a list of
    (alpha, red, green, blue)."""
    prop = window.get_full_property(desktop.atom("_NET_WM_ICON"), 0)
    values = list(prop.value) if prop else []
    pictures = {}
    while values:
        width, height = values[0], values[1]
        pixels = values[2:2 + width * height]
        pictures[width] = [(p >> 24 & 255, p >> 16 & 255, p >> 8 & 255, p & 255) for p in pixels]
        values = values[2 + width * height:]
    return pictures


def icon_pixels(size):
    """The project's icon of one size, as (alpha, red, green, blue) per pixel."""
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf
    path = os.path.join(SOURCE, "data", "icons", "hicolor", "%dx%d" % (size, size), "apps",
                        APP_ID + ".png")
    picture = GdkPixbuf.Pixbuf.new_from_file(path)
    data, stride = picture.get_pixels(), picture.get_rowstride()
    return [(data[y * stride + 4 * x + 3], data[y * stride + 4 * x], data[y * stride + 4 * x + 1],
             data[y * stride + 4 * x + 2]) for y in range(size) for x in range(size)]


def board(marks):
    """Cell labels as a string of nine, '.' for an empty cell, from {cell: mark}."""
    return "".join(marks.get(cell, ".") for cell in range(9))


class GameTestCase(unittest.TestCase):
    def start(self, *args):
        game = Game(desktop, PROGRAM, args)
        self.addCleanup(game.kill)
        return game

    def new_game(self, game):
        game.click(game.new_game)
        wait_until(lambda: game.labels() == "........." and game.player() == START_LINE
                   and game.board_colours() == [LIGHT] * 9, what="a new game")

    def computer_mode(self, game):
        game.click(game.check_box)
        wait_until(game.ticked, what="the check box ticked")
        wait_until(lambda: game.board_colours() == [LIGHT] * 9, what="a light board")

    def play(self, game, cells):
        """Clicks the cells in turn, each once the one before it shows its mark."""
        for cell in cells:
            game.click_cell(cell)
            wait_until(lambda: game.mark(cell) != ".", what="a mark on cell %d" % cell)

    def play_against_computer(self, game, cells, replies):
        """Clicks each cell once the computer has answered the click before."""
        marks = {}
        for cell, reply in zip(cells, replies):
            marks[cell] = "X"
            if reply is not None:
                marks[reply] = "O"
            game.click_cell(cell)
            expected = board(marks)
            wait_until(lambda: game.labels() == expected, what="the board " + expected)

    def during_pause(self, start_pause, act):
        """Starts a game against the computer, runs start_pause (which ends
        with the click that the computer answers) and then act, and returns
        the game. Where the machine was too busy for act to be over within
        the computer's 300 ms pause, it tries again with a new program."""
        for _ in range(3):
            game = self.start()
            self.computer_mode(game)
            start_pause(game)
            clicked = time.monotonic()
            time.sleep(0.05)
            act(game)
            if time.monotonic() - clicked < 0.25:
                return game
            game.kill()
        self.fail("could not act within the computer's pause")

    def handled_so_far(self, game):
        """Waits until the game has handled the input sent to it so far: the
        Game menu, opened by a click after it, shows only then. The menu is
        closed again with Escape."""
        game.click(game.menu)
        wait_until(lambda: game._open_item("New Game"), what="the Game menu open")
        desktop.keys("Escape")
        wait_until(lambda: game._open_item("New Game") is None, what="the Game menu closed")

    def after_any_reply(self, game):
        """Waits until no reply of the computer is pending: the About box,
        which waits for a reply in progress, opens only then. The box is
        closed again with Escape."""
        game.choose("About")
        wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
        desktop.keys("Escape")
        wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the About box closed")

    def assert_silent(self, game):
        self.assertEqual(game.printed(), "", "the game printed something")

    def assert_ends_cleanly(self, game):
        self.assertEqual(game.wait_exit(EXIT_WAIT), 0)
        self.assert_silent(game)


class FirstView(GameTestCase):
    def test_first_view(self):
        game = self.start()
        screenshot("first-view")
        self.assertEqual(game.titles(), [MAIN_TITLE])
        self.assertEqual(game.labels(), ".........")
        self.assertEqual(game.board_colours(), [DARK] * 9)
        self.assertEqual(game.enabled_cells(), [False] * 9)
        self.assertEqual(game.player(), START_LINE)
        self.assertEqual(game.score(), FIRST_SCORE)
        self.assertFalse(game.ticked())
        self.assertEqual(game.check_box.get_name(), "Against the Computer?")
        self.assertEqual([game.menu.get_child_at_index(i).get_name()
                          for i in range(game.menu.get_child_count())],
                         ["New Game", "About", "", "Exit"])

        # A disabled board really ignores a click.
        game.click_cell(4)
        self.handled_so_far(game)
        self.assertEqual(game.labels(), ".........")
        self.assertEqual(game.board_colours(), [DARK] * 9)

    def test_window_class_names_the_desktop_entry(self):
        # The toolkit derives the window's WM_CLASS from the program's name;
        # shells match a window to its desktop entry, and so to the entry's
        # name and icon, by its instance (the entry's id, its file name) or
        # by its class (the entry's StartupWMClass).
        path = os.environ.get("TICTACTOE_DESKTOP_ENTRY")
        if not path:
            self.skipTest("TICTACTOE_DESKTOP_ENTRY names no desktop entry")
        entry = desktop_entry(path)
        self.assertIn("StartupWMClass", entry)
        game = self.start()
        self.assertEqual(tuple(game.window.get_wm_class()),
                         (os.path.basename(path)[:-len(".desktop")], entry["StartupWMClass"]))


def desktop_entry(path):
    """The keys of a desktop file's [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                key, value = line.split("=", 1)
                keys[key.strip()] = value.strip()
    return keys


class KeyboardOnly(GameTestCase):
    def choose_by_keys(self, game, item, mnemonic):
        """Alt+G, then the item's mnemonic; the caller waits for its effect. A
        window that has just opened may not take keys yet, so Alt+G is
        pressed again until the menu opens."""
        for _ in range(5):
            desktop.keys("Alt_L", "g")
            try:
                wait_until(lambda: game._open_item(item), timeout=1, what="the Game menu open")
                break
            except AssertionError:
                continue
        else:
            self.fail("Alt+G does not open the Game menu")
        desktop.keys(mnemonic)

    def test_whole_game_without_a_mouse(self):
        # New Game from the Game menu, five marks with Tab, Space and Enter
        # that win for X, the real end-of-game message answered with Enter,
        # then Exit from the menu.
        game = self.start()
        wait_until(lambda: desktop.active_window() == game.window.id,
                   what="the game window active")
        self.choose_by_keys(game, "New Game", "n")
        wait_until(lambda: all(game.enabled_cells()), what="a new game")
        # The focus starts on New Game; Tab leads on to the board, cell by cell:
        # X on 0, O on 1, X on 4, O on 5, X on 8.
        for keys, marks in ((["Tab", "space"], "X........"), (["Tab", "Return"], "XO......."),
                            (["Tab"] * 3 + ["space"], "XO..X...."),
                            (["Tab", "Return"], "XO..XO..."),
                            (["Tab"] * 3 + ["space"], "XO..XO..X")):
            for key in keys:
                desktop.keys(key)
            wait_until(lambda: game.labels() == marks, what="the board " + marks)
        message = wait_until(lambda: game.window_titled(MESSAGE_TITLE), what="the win message")
        self.assertEqual(game.message_box()[0], X_WINS)
        wait_until(lambda: desktop.active_window() == message.id, what="the message active")
        desktop.keys("Return")
        wait_until(lambda: game.window_titled(MESSAGE_TITLE) is None,
                   what="Enter closing the message")
        wait_until(lambda: game.score() == two_player_score(1, 0, 0), what="the new score")
        wait_until(lambda: desktop.active_window() == game.window.id,
                   what="the game window active again")
        self.choose_by_keys(game, "Exit", "x")
        self.assert_ends_cleanly(game)


    def test_window_carries_the_game_icon(self):
        # A copy of the program away from the source and build trees shows
        # that the icon goes with the program, wherever it is installed.
        folder = tempfile.mkdtemp(prefix="tictactoe-icon-")
        self.addCleanup(shutil.rmtree, folder)
        program = shutil.copy(PROGRAM, folder)
        game = Game(desktop, program)
        self.addCleanup(game.kill)
        shown = window_icons(game.window)
        self.assertEqual(sorted(shown), list(WINDOW_ICON_SIZES))
        for size in WINDOW_ICON_SIZES:
            with self.subTest(size=size):
                self.assertEqual(shown[size], icon_pixels(size), "not the game's icon")


class TwoPlayers(GameTestCase):
    def test_win_paints_the_line_and_is_announced(self):
        game = self.start()
        self.new_game(game)
        self.assertEqual(game.enabled_cells(), [True] * 9)
        self.play(game, [0, 3, 1])
        self.assertEqual(game.player(), O_LINE)
        game.click_cell(4)
        wait_until(lambda: game.player() == X_LINE, what="X's turn")
        game.click_cell(2)

        text, _ = wait_until(game.message_box, what="the win message")
        self.assertEqual(text, X_WINS)
        # The window manager may take the box on a moment after it shows.
        wait_until(lambda: game.titles() == sorted([MAIN_TITLE, MESSAGE_TITLE]),
                   what="the message box managed beside the game window")
        wait_until(lambda: game.board_colours() == [GREEN] * 3 + [LIGHT] * 6,
                   what="the top row green")
        screenshot("two-player-win")
        # The score is written only once the message is closed, and the
        # message blocks the board: the click comes before the answer.
        self.assertEqual(game.score(), FIRST_SCORE)
        game.click_cell(8)
        game.answer_message()
        wait_until(lambda: game.score() == two_player_score(1, 0, 0), what="the new score")
        self.assertEqual(game.labels(), "XXXOO....")
        self.assertEqual(game.titles(), [MAIN_TITLE])
        self.assertEqual(game.enabled_cells(), [False] * 9)
        self.assertEqual(game.player(), X_LINE)
        self.assertEqual(game.board_colours(), [GREEN] * 3 + [LIGHT] * 6)

        # New Game from the menu by pointer keeps the score.
        game.choose("New Game")
        wait_until(lambda: game.board_colours() == [LIGHT] * 9, what="a light board")
        self.assertEqual(game.labels(), ".........")
        self.assertEqual(game.score(), two_player_score(1, 0, 0))

    def test_draw_after_new_game_by_keyboard(self):
        game = self.start()
        desktop.keys("Alt_L", "g")
        wait_until(lambda: game._open_item("New Game"), what="the menu open")
        desktop.keys("n")
        wait_until(lambda: game.board_colours() == [LIGHT] * 9, what="a light board")
        self.play(game, [0, 1, 2, 4, 3, 5, 7, 6])
        game.click_cell(8)
        text, _ = wait_until(game.message_box, what="the draw message")
        self.assertEqual(text, DRAW)
        screenshot("two-player-draw")
        self.assertEqual(game.answer_message(), DRAW)
        wait_until(lambda: game.score() == two_player_score(0, 0, 1), what="a tie counted")
        self.assertEqual(game.labels(), "XOXXOOOXX")
        self.assertEqual(game.board_colours(), [LIGHT] * 9)
        self.assertEqual(game.enabled_cells(), [False] * 9)
        self.assertEqual(game.player(), X_LINE)


class AgainstTheComputer(GameTestCase):
    def test_computer_wins(self):
        game = self.start()
        self.computer_mode(game)
        self.assertEqual(game.score(), computer_score(0, 0, 0))
        self.play_against_computer(game, [0, 8], [4, 7])
        self.assertEqual(game.player(), X_LINE)
        # O completes the middle column although X threatens the left one.
        game.click_cell(6)
        text, _ = wait_until(game.message_box, what="the computer's win")
        self.assertEqual(text, COMPUTER_WINS)
        wait_until(lambda: game.titles() == sorted([MAIN_TITLE, MESSAGE_TITLE]),
                   what="the message box managed beside the game window")
        self.assertEqual(game.labels(), "XO..O.XOX")
        wait_until(lambda: game.board_colours()
                   == [LIGHT, GREEN, LIGHT, LIGHT, GREEN, LIGHT, LIGHT, GREEN, LIGHT],
                   what="the middle column green")
        screenshot("computer-wins")
        game.answer_message()
        wait_until(lambda: game.score() == computer_score(0, 1, 0), what="O's win counted")
        self.assertEqual(game.player(), COMPUTER_LINE)
        self.assertEqual(game.enabled_cells(), [False] * 9)

    def test_human_mark_shows_during_the_pause(self):
        game = self.start()
        self.computer_mode(game)
        board_area = self.board_area(game)
        first_cell = extents(game.cells[0])
        for _ in range(3):
            game.click_cell(0)
            clicked = time.monotonic()
            # The screen as soon as the X shows on it.
            wait_until(lambda: ink(desktop.grab(*first_cell), game.cells[:1], first_cell)[0],
                       timeout=2, what="the X on screen")
            during = desktop.grab(*board_area)
            seen = time.monotonic() - clicked
            line = game.player()
            line_read = time.monotonic() - clicked
            if seen < 0.28:
                break
            # The machine was too busy to look within the pause: try again.
            wait_until(lambda: game.labels() == "X...O....", what="the reply")
            self.new_game(game)
        else:
            self.fail("could not look at the screen within the computer's pause")
        if line_read < 0.28:  # the line is the computer's for as long as it thinks
            self.assertEqual(line, COMPUTER_LINE)
        wait_until(lambda: game.labels() == "X...O....", what="the reply")
        wait_until(lambda: ink(desktop.grab(*board_area), game.cells, board_area)[4],
                   what="the O painted")
        screenshot("after-reply")
        after = ink(desktop.grab(*board_area), game.cells, board_area)
        before = ink(during, game.cells, board_area)
        self.assertTrue(before[0], "no X on screen during the pause")
        self.assertTrue(same_mark(before[0], after[0]), "the X during the pause is not the final X")
        self.assertEqual([bool(b) for b in before[1:]], [False] * 8,
                         "something besides the X was drawn during the pause")
        self.assertTrue(after[4])
        self.assertFalse(same_mark(after[0], after[4]), "the X and the O look alike")

    @staticmethod
    def board_area(game):
        boxes = [extents(c) for c in game.cells]
        left = min(b[0] for b in boxes)
        top = min(b[1] for b in boxes)
        right = max(b[0] + b[2] for b in boxes)
        bottom = max(b[1] + b[3] for b in boxes)
        return left, top, right - left, bottom - top

    def test_clicks_during_the_pause_are_played_after_the_reply(self):
        # A second click made while the computer thinks is handled once the
        # reply is on the board: as X's next move where the cell is still
        # free, not at all where the reply took it, and New Game or the check
        # box as ever. (name, X's cell, what is clicked during the pause, the
        # board, the player line and the score line after it all)
        cases = [
            ("free cell", 0, 8, {0: "X", 4: "O", 8: "X", 7: "O"}, X_LINE,
             computer_score(0, 0, 0)),
            ("cell the reply takes", 0, 4, {0: "X", 4: "O"}, X_LINE, computer_score(0, 0, 0)),
            ("corner the reply takes", 4, 0, {4: "X", 0: "O"}, X_LINE, computer_score(0, 0, 0)),
            ("New Game", 0, "new_game", {}, START_LINE, computer_score(0, 0, 0)),
            ("check box", 0, "check_box", {}, START_LINE, two_player_score(0, 0, 0)),
        ]
        # Assistive tools click through the accessibility bus, which the
        # program keeps serving during the pause; their clicks must wait too.
        for (name, first, second, marks, line, score), by in itertools.product(
                cases, ("pointer", "accessibility")):
            with self.subTest(name, by=by):
                def click_second(game):
                    control = game.cells[second] if isinstance(second, int) \
                        else getattr(game, second)
                    if by == "pointer":
                        game.click(control)
                    else:
                        game.activate(control)

                game = self.during_pause(lambda game: game.click_cell(first), click_second)
                expected = board(marks)
                wait_until(lambda: game.labels() == expected and game.player() == line,
                           what="the board " + expected)
                self.after_any_reply(game)  # a second reply, if one were coming
                self.assertEqual(game.labels(), expected)
                self.assertEqual(game.player(), line)
                self.assertEqual(game.score(), score)
                self.assertEqual(game.titles(), [MAIN_TITLE])


def ink(rows, cells, area):
    """For each cell, the set of dark pixels (its mark) well inside the button."""
    result = []
    for cell in cells:
        x, y, width, height = extents(cell)
        x -= area[0]
        y -= area[1]
        inset = 10
        result.append(frozenset(
            (px - x, py - y)
            for py in range(y + inset, y + height - inset)
            for px in range(x + inset, x + width - inset)
            if sum(rows[py][px]) < 300))
    return result


def same_mark(first, second):
    """Whether two marks' pixels agree, but for a few at the glyph's edges."""
    return len(first ^ second) <= 0.05 * len(first | second)


class About(GameTestCase):
    def test_about_mid_game_changes_nothing(self):
        game = self.start()
        self.new_game(game)
        self.play(game, [0, 4, 8])
        before = game.view()

        game.choose("About")
        about = wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
        frame = wait_until(lambda: game._frame(ABOUT_TITLE), what="the About box on AT-SPI")
        self.assertIn("modal", [s.value_nick for s in frame.get_state_set().get_states()])
        screenshot("about")
        game.click_cell(2)  # blocked by the modal box, and handled before the close box
        desktop.click(*desktop.close_box(about))
        wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the About box closed")
        self.assertEqual(game.view(), before)

        # Each time a new box; the keyboard opens it too.
        desktop.keys("Alt_L", "g")
        wait_until(lambda: game._open_item("About"), what="the menu open")
        desktop.keys("a")
        about = wait_until(lambda: game.window_titled(ABOUT_TITLE), what="a second About box")
        self.assertEqual(game.titles(), sorted([MAIN_TITLE, ABOUT_TITLE]))
        desktop.click(*desktop.close_box(about))
        wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the About box closed")
        self.assertEqual(game.view(), before)

        # The game goes on where it was, with O to move.
        game.click_cell(2)
        wait_until(lambda: game.labels() == "X.O.O...X", what="O's next mark")


class Ending(GameTestCase):
    def test_exit_from_the_menu_by_keyboard(self):
        game = self.start()
        desktop.keys("Alt_L", "g")
        wait_until(lambda: game._open_item("Exit"), what="the menu open")
        desktop.keys("x")
        self.assert_ends_cleanly(game)

    def test_exit_from_the_menu_by_pointer_mid_game(self):
        game = self.start()
        self.computer_mode(game)
        self.play_against_computer(game, [0], [4])
        game.choose("Exit")
        self.assert_ends_cleanly(game)

    def test_arguments_are_ignored_and_the_close_box_ends(self):
        game = self.start("--help", "-x", "no such file.txt", "--version")
        self.assertEqual(game.titles(), [MAIN_TITLE])
        self.assertEqual(game.labels(), ".........")
        self.handled_so_far(game)  # the menu shown and closed, when warnings would come too
        desktop.click(*desktop.close_box(game.window))
        self.assert_ends_cleanly(game)


class ClosingMidWay(GameTestCase):
    """The main window closed through the window manager at awkward moments."""

    def close(self, game, how):
        if how == "close box":
            desktop.click(*desktop.close_box(game.window))
        elif how == "Alt+F4":
            desktop.keys("Alt_L", "F4")
        else:
            desktop.ask_to_close(game.window)

    def assert_ends_without_a_message(self, game, unmarked=()):
        """The program ends within EXIT_WAIT, silently, and never shows a
        message box on the way, nor a mark on the unmarked cells."""
        deadline = time.monotonic() + EXIT_WAIT
        while game.process.poll() is None and time.monotonic() < deadline:
            self.assertNotIn(MESSAGE_TITLE, game.titles())
            try:
                labels = game.labels()
            except GLib.Error:  # the program has just gone
                break
            for cell in unmarked:
                self.assertEqual(labels[cell], ".", "a move after the close")
            time.sleep(0.02)
        self.assert_ends_cleanly(game)

    def test_closed_during_the_computer_pause(self):
        # (how, X's marks before the last, the computer's replies to them,
        # X's last mark, a click made during the pause or None)
        cases = [
            ("close box", [], [], 0, None),
            ("Alt+F4", [], [], 0, None),
            ("_NET_CLOSE_WINDOW", [], [], 0, None),
            # The reply would win and be announced.
            ("_NET_CLOSE_WINDOW", [0, 8], [4, 7], 6, None),
            # A click is waiting to be handled when the window closes.
            ("close box", [], [], 0, 8),
        ]
        for how, marks, replies, last, extra in cases:
            with self.subTest(how=how, marks=marks + [last], extra=extra):
                def click_and_close(game):
                    if extra is not None:
                        game.click_cell(extra)
                    self.close(game, how)

                def prepare(game):
                    self.play_against_computer(game, marks, replies)
                    game.click_cell(last)

                game = self.during_pause(prepare, click_and_close)
                # A closing window takes no more commands: the click waiting
                # is not played, and no second reply begins.
                self.assert_ends_without_a_message(game, [extra] if extra is not None else [])

    def test_closed_by_keys_during_the_pause_ends_at_once(self):
        # Keys only, and nothing else sent to the program once it is asked to
        # close: no pointer movement, no accessibility query, either of which
        # would wake a program that waits for nothing.
        def exit_from_the_menu():
            desktop.keys("Alt_L", "g")
            wait_until(lambda: open_menus() > menus_before, what="the menu open", interval=0.005)
            desktop.keys("x")

        for how, close in (("Alt+G X", exit_from_the_menu),
                           ("Alt+F4", lambda: desktop.keys("Alt_L", "F4"))):
            with self.subTest(how=how):
                game = self.start()
                desktop.keys("Shift_L", "Tab")  # from New Game to the check box
                desktop.keys("space")
                wait_until(game.ticked, what="the check box ticked")
                desktop.keys("Tab")
                desktop.keys("Tab")
                wait_until(lambda: has_state(game.cells[0], "focused"),
                           what="the focus on the top left cell")
                menus_before = open_menus()
                desktop.keys("space")
                asked = time.monotonic()
                close()
                self.assertLess(time.monotonic() - asked, 0.25, "closed after the pause")
                try:
                    game.process.wait(2.0)
                except subprocess.TimeoutExpired:
                    self.fail("still running 2 s after %s in the computer's pause" % how)
                self.assertEqual(game.process.returncode, 0)
                self.assert_silent(game)

    def won_with_the_message_open(self):
        """A new program and a two-player game that X has won on the top row,
        its message open and managed by the window manager."""
        game = self.start()
        self.new_game(game)
        self.play(game, [0, 3, 1, 4])
        game.click_cell(2)
        wait_until(game.message_box, what="the win message")
        wait_until(lambda: game.window_titled(MESSAGE_TITLE), what="the message box managed")
        return game

    def test_close_refused_while_the_message_is_open(self):
        # A window blocked by a modal box does not close: the box stays with
        # its window, and the game goes on once it is answered.
        game = self.won_with_the_message_open()
        for how in ("close box", "_NET_CLOSE_WINDOW"):
            self.close(game, how)
            desktop.wait_handled(game.window, game.process)
            self.assertIsNone(game.process.poll(), "closed by " + how)
            self.assertEqual(game.titles(), sorted([MAIN_TITLE, MESSAGE_TITLE]))
            self.assertEqual(game.score(), FIRST_SCORE)
        # Alt+F4 goes to the box, which has the focus, and closes it like OK.
        desktop.keys("Alt_L", "F4")
        wait_until(lambda: game.message_box() is None, what="the message closed")
        wait_until(lambda: game.score() == two_player_score(1, 0, 0), what="the new score")
        self.assertEqual(game.enabled_cells(), [False] * 9)
        self.assertEqual(game.board_colours(), [GREEN] * 3 + [LIGHT] * 6)
        self.close(game, "Alt+F4")
        self.assert_ends_without_a_message(game)

    def test_accessibility_clicks_refused_while_a_box_is_open(self):
        # The modal boxes block the pointer; assistive tools, which click
        # through the accessibility bus, are refused as well.
        game = self.won_with_the_message_open()
        # An action through the bus returns once the control has handled it.
        for control in (game.cells[8], game.new_game, game.check_box):
            game.activate(control)
        self.assertEqual(game.titles(), sorted([MAIN_TITLE, MESSAGE_TITLE]))
        game.answer_message()
        wait_until(lambda: game.score() == two_player_score(1, 0, 0), what="the new score")
        self.handled_so_far(game)  # nor were they kept for after the box
        self.assertEqual(game.labels(), "XXXOO....")
        self.assertFalse(game.ticked())
        self.assertEqual(game.enabled_cells(), [False] * 9)

        self.new_game(game)
        game.click_cell(4)
        wait_until(lambda: game.labels() == "....X....", what="X on the centre")
        before = game.view()
        game.choose("About")
        wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
        for control in (game.cells[0], game.new_game, game.check_box):
            game.activate(control)
        desktop.keys("Alt_L", "F4")
        wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the About box closed")
        self.handled_so_far(game)
        self.assertEqual(game.view(), before)
        self.assertEqual(game.titles(), [MAIN_TITLE])

    def test_close_refused_while_about_is_open(self):
        game = self.start()
        self.computer_mode(game)
        self.play_against_computer(game, [0], [4])
        before = game.view()
        game.choose("About")
        wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
        for how in ("close box", "_NET_CLOSE_WINDOW"):
            self.close(game, how)
            desktop.wait_handled(game.window, game.process)
            self.assertIsNone(game.process.poll(), "closed by " + how)
            self.assertEqual(game.titles(), sorted([MAIN_TITLE, ABOUT_TITLE]))
        desktop.keys("Alt_L", "F4")
        wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the About box closed")
        self.assertEqual(game.view(), before)
        self.close(game, "_NET_CLOSE_WINDOW")
        self.assert_ends_without_a_message(game)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
