# Empty dependencies file for tictactoe_game.
# This may be replaced when dependencies are built.
