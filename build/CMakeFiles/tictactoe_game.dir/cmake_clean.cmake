file(REMOVE_RECURSE
  "CMakeFiles/tictactoe_game.dir/src/AboutDialog.cpp.o"
  "CMakeFiles/tictactoe_game.dir/src/AboutDialog.cpp.o.d"
  "CMakeFiles/tictactoe_game.dir/src/TicTacToe.cpp.o"
  "CMakeFiles/tictactoe_game.dir/src/TicTacToe.cpp.o.d"
  "libtictactoe_game.a"
  "libtictactoe_game.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/tictactoe_game.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
