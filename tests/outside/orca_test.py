"""Plays the built game by keys alone with the real screen reader, Orca, and
checks what Orca speaks.

Usage: python3 -m outside.orca_test PATH-TO-tictactoe [unittest options]

Orca runs on a private desktop (see orca_session); every key goes through
the X server, as a keyboard's would, and what is checked is what Orca says
after it, read from its debug log. The accessibility tree is read only to
check that the game went as written and that a new game has started.
"""

import os
import sys
import unittest

from outside.desktop import Desktop, Game, wait_until
from outside.orca_session import OrcaSession
from outside.values import COMPUTER_WINS, DRAW, computer_score, two_player_score

PROGRAM = None
desktop = None
orca = None

# The cells' places, by cell number, as Orca says them.
PLACES = ["top left", "top centre", "top right",
          "middle left", "centre", "middle right",
          "bottom left", "bottom centre", "bottom right"]

SPEECH_WAIT = 10.0

# The window's title texts, top to bottom.
TITLES = ["A Game of", "Tic Tac Toe", "by the Tic Tac Toe developers"]


def setUpModule():
    global desktop, orca
    desktop = Desktop()
    try:
        # The first GTK program on a new display loads and caches the GL
        # drivers, which makes it much slower than the rest.
        Game(desktop, PROGRAM).kill()
        orca = OrcaSession(desktop)
    except BaseException:
        desktop.stop()
        raise


def tearDownModule():
    if orca:
        orca.stop()
    if desktop:
        desktop.stop()


def in_order(utterances, phrases):
    """Whether the phrases were spoken in this order, in one utterance or
    in several."""
    spoken = " | ".join(utterances)
    at = 0
    for phrase in phrases:
        at = spoken.find(phrase, at)
        if at < 0:
            return False
        at += len(phrase)
    return True


def name_of(board, cell):
    """What Orca says for a cell as the focus comes to it."""
    mark = board[cell]
    return "%s, %s push button." % (PLACES[cell], "empty" if mark == "." else mark)


# A game against the computer, as X's marks: each with the keys that reach
# it from the last one, and the board after the computer's reply. The
# computer takes the centre, blocks bottom centre, then wins down the
# middle column.
COMPUTER_GAME = [
    ((), 0, "X...O...."),
    (("Down", "Down", "Right", "Right"), 8, "X...O..OX"),
    (("Left", "Left"), 6, "XO..O.XOX"),
]
ARROWS = {"Up": -3, "Down": 3, "Left": -1, "Right": 1}

# A game of two players to a draw, as the cells marked in turn, X first; Tab
# and Shift+Tab move through the cells in order.
DRAWN_GAME = [0, 1, 2, 4, 3, 5, 7, 6, 8]


class HeardThroughOrca(unittest.TestCase):
    def setUp(self):
        self.game = Game(desktop, PROGRAM)
        self.addCleanup(self.game.kill)
        self.transcript = []
        self.listen("New Game push button.")

    def listen(self, *phrases):
        """Waits until Orca has said the phrases, in this order, since the
        last key; returns what it said."""
        said = []

        def all_said():
            said.extend(orca.spoken())
            return in_order(said, phrases)
        try:
            wait_until(all_said, timeout=SPEECH_WAIT, what="Orca")
        except AssertionError:
            self.fail("Orca did not say %r; it said %r\nafter:\n%s"
                      % (phrases, said, "\n".join(self.transcript)))
        finally:
            self.transcript.append("    %r" % said)
        return said

    def press(self, key, *phrases):
        """Presses a key ("Shift_L+Tab" for two at once) and listens for the
        phrases."""
        self.transcript.append(key)
        desktop.keys(*key.split("+"))
        return self.listen(*phrases)

    def wait_for_board(self, board):
        wait_until(lambda: self.game.labels() == board, what="the board " + board)

    def check_lines_read_by_their_names(self):
        """From the check box, Shift+Tab up to the two lines and back."""
        self.press("Shift_L+Tab", "Current player read only text")
        said = self.press("Shift_L+Tab", "Score read only text.")
        self.assertFalse(any("developers" in utterance for utterance in said), said)
        self.press("Tab", "Current player read only text")
        self.press("Tab", "Against the Computer? check box")

    def close_message(self, score):
        """Enter closes the end-of-game message: Orca says the control the
        keyboard is on and the new score; Space there starts the next game."""
        self.press("Return", "New Game push button.", score)
        self.press("space")
        self.wait_for_board(".........")
        wait_until(lambda: all(self.game.enabled_cells()), what="the board open")

    def test_titles_read_in_a_review_of_the_window(self):
        # Orca's flat review, line by line upwards from New Game (KP_Home,
        # the 7 of the keypad): the check box, the two lines, then the titles.
        for line in ("Against the Computer?", "Current: Player 1 (X)", "Score: Player X = 0",
                     TITLES[2], TITLES[1], TITLES[0]):
            self.press("KP_Home", line)
        # Tab leaves the review: it goes on from New Game, past the closed
        # board, to the score line.
        self.press("Tab", "Score read only text.")

    def test_game_against_the_computer_to_its_win(self):
        self.press("Shift_L+Tab", "Against the Computer? check box not checked.")
        self.press("space", "checked")
        self.wait_for_board(".........")
        self.check_lines_read_by_their_names()
        self.press("Tab", "New Game push button.")
        board = "........."
        self.press("Tab", name_of(board, 0))

        cell = 0
        for step, (keys, mark, reply) in enumerate(COMPUTER_GAME, 1):
            for key in keys:
                cell += ARROWS[key]
                self.press(key, name_of(board, cell))
            computer = PLACES[[i for i in range(9) if reply[i] == "O" and board[i] == "."][0]]
            self.press("space", PLACES[mark] + ", X")
            self.wait_for_board(reply)
            board = reply
            if step < len(COMPUTER_GAME):
                # Where the computer went, and whose turn it is.
                self.listen("Computer took %s. Your turn." % computer)
            else:
                self.listen(COMPUTER_WINS, "Computer took %s, completing the middle column."
                            % computer, "OK push button.")
        self.close_message(computer_score(0, 1, 0))

    def test_two_player_game_to_a_draw(self):
        self.press("Shift_L+Tab", "Against the Computer? check box not checked.")
        self.check_lines_read_by_their_names()
        self.press("Tab", "New Game push button.")
        self.press("space")
        board = "........."
        self.wait_for_board(board)
        self.press("Tab", name_of(board, 0))

        cell = 0
        for turn, mark in enumerate(DRAWN_GAME):
            step = "Tab" if mark > cell else "Shift_L+Tab"
            while cell != mark:
                cell += 1 if mark > cell else -1
                self.press(step, name_of(board, cell))
            letter = "XO"[turn % 2]
            board = board[:mark] + letter + board[mark + 1:]
            if turn + 1 < len(DRAWN_GAME):
                following = "Player %d (%s) to move." % (2 - turn % 2, "OX"[turn % 2])
                self.press("space", "%s, %s" % (PLACES[mark], letter), following)
            else:
                self.press("space", "%s, %s" % (PLACES[mark], letter), DRAW,
                           "X took %s, the last empty cell." % PLACES[mark], "OK push button.")
        self.assertEqual(board, "XOXXOOOXX")
        self.close_message(two_player_score(0, 0, 1))


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
