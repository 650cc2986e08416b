# Empty dependencies file for tictactoe.
# This may be replaced when dependencies are built.
