"""Tests that start the built program and watch it only from outside, as a
player, a screen reader or a desktop meets it.

Run as modules with this directory's parent on the Python path (CTest sets
PYTHONPATH), each given the program to test:

    PYTHONPATH=tests python3 -m outside.play_test build/tictactoe [unittest options]

values holds what the game shows and is called; children the child processes
and waiting; screen real X input and screenshots; desktop a private X desktop
with the program on it; windows/ the Windows build under Wine.
"""
