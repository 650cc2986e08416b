file(REMOVE_RECURSE
  "libtictactoe_game.a"
)
