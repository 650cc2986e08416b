#!/usr/bin/python3
"""Prints what a screen reader finds in the game's window as it opens.

Usage: tools/accessibility-tree.py [PATH-TO-tictactoe]   (default build/tictactoe,
made by tools/build.sh)

Starts the program on a private desktop (see tests/outside/desktop.py) and prints
its accessibility tree: each object's role and name, a text line's content,
and "(hidden)" for an object that is not on screen. Installs the desktop's
packages first when they are missing (tools/install-deps.sh desktop).
"""

import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
# Before the imports below, which need some of these packages.
subprocess.run([os.path.join(here, "install-deps.sh"), "desktop"], check=True)
# The test package this tool borrows its desktop from.
sys.path.insert(0, os.path.join(here, "..", "tests"))
from outside.desktop import Atspi, Desktop, Game, has_state  # noqa: E402

# Menus and their items are on screen only while the menu is open.
MENU_ROLES = ("menu bar", "menu", "menu item", "separator")


def show(accessible, depth=0):
    role = accessible.get_role_name()
    line = "%s%s %r" % ("  " * depth, role, accessible.get_name())
    if role == "text":
        line += " text=%r" % Atspi.Text.get_text(accessible, 0, -1)
    if depth and role not in MENU_ROLES and not has_state(accessible, "showing"):
        line += " (hidden)"
    print(line)
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            show(child, depth + 1)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "build",
                                                                "tictactoe")
    desktop = Desktop()
    try:
        game = Game(desktop, os.path.abspath(program))
        try:
            time.sleep(0.5)  # the last names and texts of the first view
            show(game.app)
        finally:
            game.kill()
    finally:
        desktop.stop()


if __name__ == "__main__":
    main()
