"""What the game shows and what it is called, as the tests from outside
expect it: window titles, texts, the board's colours, the controls'
identifiers, the application's id and the sizes of its icon."""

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


# ---- its colours, as (red, green, blue) ----

DARK = (150, 150, 150)  # the board between games
LIGHT = (230, 230, 230)  # the board during a game
GREEN = (0, 255, 0)  # a winning line
BACKGROUND = (240, 240, 240)  # the window's own colour

# ---- its controls' identifiers ----

ID_PLAYER, ID_SCORE, ID_NEW_GAME, ID_CHECK_BOX = 100, 101, 102, 106
CELL_IDS = [200 + 10 * (cell // 3) + cell % 3 for cell in range(9)]

# ---- its names on a desktop ----

APP_ID = "org.example.TicTacToe"  # the name of its icon and of its metainfo
ICON_SIZES = (256, 128, 64, 48, 32, 24, 16)  # largest first, as the icon files hold them
WINDOW_ICON_SIZES = (16, 24, 32, 48, 64, 128)  # the window's own, on X11
