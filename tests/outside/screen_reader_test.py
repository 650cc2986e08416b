"""Plays the built game as a screen-reader user would, on a private desktop.

Usage: python3 -m outside.screen_reader_test PATH-TO-tictactoe [unittest options]

The games are played through the accessibility interface (AT-SPI) alone, the
way a screen reader finds, reads and presses the controls: each control is
found by its role and accessible name, pressed through its action, and read
through its name and text; nothing is found by its place on screen or its
pixels. An event listener records what a screen reader is told as the game
goes on.
"""

import os
import sys
import time
import unittest

from gi.repository import GLib

from outside.desktop import Atspi, Desktop, Game, extents, has_state, text_of, wait_until
from outside.values import (ABOUT_TITLE, COMPUTER_LINE, COMPUTER_WINS, DRAW, FIRST_SCORE, O_LINE,
                            START_LINE, X_LINE, X_WINS, computer_score, two_player_score)

PROGRAM = None
desktop = None
events = []

# The cells' places, by cell number, as their names tell them.
PLACES = ["top left", "top centre", "top right",
          "middle left", "centre", "middle right",
          "bottom left", "bottom centre", "bottom right"]

# The events a screen reader speaks from: a control's new name, and text
# that has gone from or come into a line.
ANNOUNCED = ["object:property-change:accessible-name", "object:text-changed"]


def record(event):
    """Keeps what a screen reader learns from an event: its kind, the role and
    name of the control it comes from, and the new name or the text."""
    source = event.source
    data = event.any_data
    try:
        events.append((event.type, source.get_role_name(), source.get_name(),
                       data if isinstance(data, str) else None))
    except GLib.Error:  # the game did not answer; the test that waits will say so
        pass


def setUpModule():
    global desktop, listener
    desktop = Desktop()
    # Listening before the game starts, as a screen reader does, so that the
    # game sends these events from its first moment.
    listener = Atspi.EventListener.new(record)
    for kind in ANNOUNCED:
        listener.register(kind)
    # The first GTK program on a new display loads and caches the GL drivers,
    # which makes it much slower than the rest.
    Game(desktop, PROGRAM).kill()


def tearDownModule():
    if desktop:
        desktop.stop()


def wait(condition, what):
    """Waits for the condition, meanwhile taking in the events that arrive."""
    def check():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return condition()
    return wait_until(check, what=what)


def descendants(accessible):
    """The accessible's descendants, depth first, in the order a screen reader
    walks them."""
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


class Reader:
    """The game as a screen reader sees it: its window's accessible tree."""

    def __init__(self, game):
        self.game = game
        self.app = game.app
        self.window = game.frame

    def find(self, role, name, within=None):
        for accessible in descendants(within or self.window):
            if accessible.get_role_name() == role and accessible.get_name() == name:
                return accessible
        return None

    def content(self):
        """(role, name, accessible) of what the window presents below its menu
        bar, in order; the containers that only group the controls are left out."""
        presented = []
        for accessible in descendants(self.window):
            role = accessible.get_role_name()
            if role in ("filler", "panel", "menu bar", "menu", "menu item", "separator"):
                continue
            presented.append((role, accessible.get_name(), accessible))
        return presented

    def press(self, role, name):
        control = wait(lambda: self.find(role, name), "%s %r" % (role, name))
        if not Atspi.Action.do_action(control, 0):
            raise AssertionError("%s %r refused to be pressed" % (role, name))

    def line(self, name):
        return text_of(wait(lambda: self.find("text", name), "the text line %r" % name))

    def cells(self):
        """The buttons named as board cells, in the order they are presented."""
        return [a for role, name, a in self.content()
                if role == "push button" and name.split(", ")[0] in PLACES]

    def cell_names(self):
        return [cell.get_name() for cell in self.cells()]

    def cells_enabled(self):
        return [has_state(cell, "enabled") for cell in self.cells()]

    def alert(self, with_description=False):
        """The open message box as (its message, its OK button), with its
        description after them when asked; or None."""
        for i in range(self.app.get_child_count()):
            box = self.app.get_child_at_index(i)
            if box is None or box.get_role_name() != "alert" or not has_state(box, "showing"):
                continue
            texts = [a.get_name() for a in descendants(box)
                     if a.get_role_name() == "label" and has_state(a, "showing")]
            ok = self.find("push button", "OK", within=box)
            if texts and ok:
                found = (" ".join(texts), ok)
                return found + (box.get_description(),) if with_description else found
        return None


def names(board):
    """The nine cells' names for a board written as nine marks, '.' for an
    empty cell: "X...O...." has X top left and O in the centre."""
    return ["%s, %s" % (place, "empty" if mark == "." else mark)
            for place, mark in zip(PLACES, board)]


EMPTY = "........."


class ScreenReaderTestCase(unittest.TestCase):
    def start(self):
        game = Game(desktop, PROGRAM)
        self.addCleanup(game.kill)
        return Reader(game)

    def new_game(self, reader):
        reader.press("push button", "New Game")
        wait(lambda: reader.cell_names() == names(EMPTY) and all(reader.cells_enabled())
             and reader.line("Current player") == START_LINE, "a new game")

    def mark(self, reader, cell, board):
        """Presses an empty cell, found by its name, and waits until the
        board reads as given (with the computer's reply, in its mode)."""
        reader.press("push button", PLACES[cell] + ", empty")
        expected = names(board)
        wait(lambda: reader.cell_names() == expected, "the board " + board)

    def play(self, reader, cells, board=EMPTY):
        """Two players mark the cells in turn; returns the board after them."""
        for cell in cells:
            letter = "X" if board.count(".") % 2 == 1 else "O"
            board = board[:cell] + letter + board[cell + 1:]
            self.mark(reader, cell, board)
        return board

    def answer(self, reader):
        """Reads the end-of-game message, presses its OK and returns the message."""
        message, ok = wait(reader.alert, "the end-of-game message")
        self.assertTrue(Atspi.Action.do_action(ok, 0))
        wait(lambda: reader.alert() is None, "the message to close")
        return message


class WhatIsRead(ScreenReaderTestCase):
    def test_every_control_named_in_screen_order(self):
        reader = self.start()
        content = wait(lambda: reader.content() if len(reader.cell_names()) == 9 else None,
                       "the window's controls")
        self.assertEqual([(role, name) for role, name, _ in content], [
            ("label", "A Game of"),
            ("label", "Tic Tac Toe"),
            ("label", "by the Tic Tac Toe developers"),
            ("text", "Score"),
            ("text", "Current player"),
            ("check box", "Against the Computer?"),
            ("push button", "New Game"),
        ] + [("push button", name) for name in names(EMPTY)])
        # That order is the screen's: top to bottom, and left to right along a row.
        places = [extents(a)[:2] for _, _, a in content]
        for above, below in zip(places, places[1:]):
            self.assertTrue(below[1] > above[1] or (below[1] == above[1] and below[0] > above[0]),
                            "%s stands before %s on screen" % (below, above))
        self.assertEqual(reader.line("Score"), FIRST_SCORE)
        self.assertEqual(reader.line("Current player"), START_LINE)
        self.assertEqual(reader.cells_enabled(), [False] * 9)

    def test_about_box_read_in_order(self):
        reader = self.start()

        def about_box():
            for i in range(reader.app.get_child_count()):
                window = reader.app.get_child_at_index(i)
                if window is not None and window.get_name() == ABOUT_TITLE:
                    return window
            return None

        # Opened from the keyboard, as a screen-reader user opens it.
        desktop.keys("Alt_L", "g")
        wait(lambda: has_state(reader.find("menu item", "About"), "showing"), "the menu open")
        desktop.keys("a")
        about = wait(about_box, "the About box")
        texts = wait(lambda: [a for a in descendants(about) if a.get_role_name() == "label"],
                     "the About box's texts")
        self.assertEqual(len(texts), 4)
        self.assertEqual(texts[0].get_name(), "Tic Tac Toe")
        self.assertTrue(all(a.get_name() for a in texts), "an empty text in the About box")
        tops = [extents(a)[1] for a in texts]
        self.assertEqual(tops, sorted(tops), "the About box's texts are read out of order")
        # The box has no buttons; Alt+F4 closes it, as its close box does.
        desktop.keys("Alt_L", "F4")
        wait(lambda: about_box() is None, "the About box closed")

        # Chosen through the menu item's own action, as a screen reader's
        # "activate" does, with the menu closed and with it open: the box
        # opens without a warning, the menu is closed, and the game goes on
        # answering while the box is open.
        score = reader.find("text", "Score")
        item = reader.find("menu item", "About")
        for menu_open in (False, True):
            with self.subTest(menu_open=menu_open):
                if menu_open:
                    desktop.keys("Alt_L", "g")
                    wait(lambda: has_state(item, "showing"), "the menu open")
                reader.press("menu item", "About")
                wait(about_box, "the About box opened by the item's action")
                asked = time.monotonic()
                try:
                    line = text_of(score)
                except GLib.Error as error:
                    line = error.message
                self.assertEqual(line, FIRST_SCORE)
                self.assertLess(time.monotonic() - asked, 2.0, "the game answered only after a wait")
                self.assertFalse(has_state(item, "showing"), "the menu stayed open")
                desktop.keys("Alt_L", "F4")
                wait(lambda: about_box() is None, "the About box closed")
        self.assertEqual(reader.game.printed(), "")


class PlayedThroughTheAccessibilityInterface(ScreenReaderTestCase):
    def test_two_player_win(self):
        reader = self.start()
        self.new_game(reader)
        board = self.play(reader, [0, 3, 1])
        self.assertEqual(reader.line("Current player"), O_LINE)
        board = self.play(reader, [4], board)
        self.assertEqual(reader.line("Current player"), X_LINE)
        self.play(reader, [2], board)

        message, _ = wait(reader.alert, "the win message")
        self.assertEqual(message, X_WINS)
        self.assertEqual(reader.line("Score"), FIRST_SCORE)  # rewritten once the box is closed
        self.assertEqual(self.answer(reader), X_WINS)
        wait(lambda: reader.line("Score") == two_player_score(1, 0, 0), "the new score")
        self.assertEqual(reader.cells_enabled(), [False] * 9)
        self.assertEqual(reader.cell_names(), names("XXXOO...."))
        self.assertEqual(reader.line("Current player"), X_LINE)

        # New Game, chosen through its item's action with the Game menu open,
        # closes the menu as a click does, clears the cells' names with the
        # board and keeps the score.
        item = reader.find("menu item", "New Game")
        desktop.keys("Alt_L", "g")
        wait(lambda: has_state(item, "showing"), "the menu open")
        reader.press("menu item", "New Game")
        wait(lambda: reader.cell_names() == names(EMPTY) and all(reader.cells_enabled()),
             "a new game")
        wait(lambda: not has_state(item, "showing"), "the menu closed")
        self.assertEqual(reader.line("Score"), two_player_score(1, 0, 0))

    def test_end_of_game_tells_the_last_mark_and_its_line(self):
        # Each line won in turn, in one window; the cells as played, X first.
        cases = [
            ("0314" "2", "X took top right, completing the top row."),
            ("0314" "85", "O took middle right, completing the middle row."),
            ("6071" "8", "X took bottom right, completing the bottom row."),
            ("0132" "6", "X took bottom left, completing the left column."),
            ("1042" "7", "X took bottom centre, completing the middle column."),
            ("2051" "8", "X took bottom right, completing the right column."),
            ("0142" "8", "X took bottom right, completing the diagonal from top left to "
             "bottom right."),
            ("2041" "6", "X took bottom left, completing the diagonal from top right to "
             "bottom left."),
            ("01243576" "8", "X took bottom right, the last empty cell."),
        ]
        reader = self.start()
        for cells, told in cases:
            with self.subTest(cells=cells):
                self.new_game(reader)
                self.play(reader, [int(cell) for cell in cells])
                _, ok, description = wait(lambda: reader.alert(with_description=True),
                                          "the end-of-game message")
                self.assertTrue(Atspi.Action.do_action(ok, 0))
                wait(lambda: reader.alert() is None, "the message to close")
                self.assertEqual(description, told)

    def test_two_player_draw(self):
        reader = self.start()
        self.new_game(reader)
        self.play(reader, [0, 1, 2, 4, 3, 5, 7, 6, 8])
        self.assertEqual(self.answer(reader), DRAW)
        wait(lambda: reader.line("Score") == two_player_score(0, 0, 1), "a tie counted")
        self.assertEqual(reader.cell_names(), names("XOXXOOOXX"))
        self.assertEqual(reader.cells_enabled(), [False] * 9)
        self.assertEqual(reader.line("Current player"), X_LINE)

    def test_computer_wins(self):
        reader = self.start()
        reader.press("check box", "Against the Computer?")
        wait(lambda: has_state(reader.find("check box", "Against the Computer?"), "checked")
             and all(reader.cells_enabled()), "the computer mode")
        self.assertEqual(reader.line("Score"), computer_score(0, 0, 0))
        # The computer's replies are read from the cells' names: O takes the
        # centre, blocks the bottom row, then completes the middle column.
        self.mark(reader, 0, "X...O....")
        wait(lambda: reader.line("Current player") == X_LINE, "X's turn")
        self.mark(reader, 8, "X...O..OX")
        wait(lambda: reader.line("Current player") == X_LINE, "X's turn")
        self.mark(reader, 6, "XO..O.XOX")
        self.assertEqual(self.answer(reader), COMPUTER_WINS)
        wait(lambda: reader.line("Score") == computer_score(0, 1, 0), "O's win counted")
        self.assertEqual(reader.line("Current player"), COMPUTER_LINE)
        self.assertEqual(reader.cells_enabled(), [False] * 9)


class WhatIsAnnounced(ScreenReaderTestCase):
    @staticmethod
    def announced(kind, role, name, data):
        return any(e[0].startswith(kind) and e[1:] == (role, name, data) for e in events)

    def test_marks_turns_and_score_are_announced(self):
        reader = self.start()
        self.new_game(reader)
        del events[:]
        board = self.play(reader, [4])
        # The cell's new name, and the new player line coming into its line.
        wait(lambda: self.announced("object:property-change:accessible-name", "push button",
                                    "centre, X", "centre, X"), "the cell's new name announced")
        wait(lambda: self.announced("object:text-changed:insert", "text", "Current player",
                                    O_LINE), "the new player line announced")
        self.play(reader, [0, 1, 2], board)
        del events[:]
        self.play(reader, [7], "OXO.X....")  # X down the middle column
        self.answer(reader)
        wait(lambda: self.announced("object:text-changed:insert", "text", "Score",
                                    two_player_score(1, 0, 0)), "the new score announced")
        # New Game announces each cell it clears.
        del events[:]
        self.new_game(reader)
        for cell in (0, 1, 2, 4, 7):
            name = PLACES[cell] + ", empty"
            wait(lambda: self.announced("object:property-change:accessible-name", "push button",
                                        name, name), "the cleared cell %d announced" % cell)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
