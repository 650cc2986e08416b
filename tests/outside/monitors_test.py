"""The built game on a desktop of two monitors side by side, seen from
outside: its About box opens on the monitor the game window is on, centred
there and whole, every time it is opened, under openbox, xfwm4 and no window
manager at all.

Usage: python3 -m outside.monitors_test PATH-TO-tictactoe [unittest options]

Two monitors need Xorg's dummy driver (Xvfb shows one), which needs root.
"""

import os
import sys
import unittest

from outside import desktops_test
from outside.desktop import OPENBOX, XFWM4, Desktop, Game, wait_until
from outside.desktops_test import point_at, settled
from outside.values import ABOUT_TITLE

PROGRAM = None
desktop = None

MONITOR = (1280, 1024)  # each of the two
WINDOW_MANAGERS = [("openbox", OPENBOX), ("xfwm4", XFWM4), ("no window manager", None)]


def setUpModule():
    global desktop
    if os.getuid() != 0:
        raise unittest.SkipTest("two monitors need Xorg, which needs root here")
    desktop = Desktop(screen="%dx%d" % MONITOR, monitors=2)
    desktops_test.desktop = desktop  # for its helpers
    Game(desktop, PROGRAM).kill()  # the first GTK program loads the GL drivers


def tearDownModule():
    if desktop:
        desktop.stop()


def monitor_of(rect):
    """The monitor (0 left, 1 right) that holds the middle of a rectangle."""
    x, _, width, _ = rect
    return (x + width // 2) // MONITOR[0]


class OnTheGamesMonitor(unittest.TestCase):
    def test_about_box_opens_on_the_monitor_of_the_game(self):
        for name, manager in WINDOW_MANAGERS:
            with self.subTest(name):
                desktop.use_window_manager(manager)
                self.check(manager)

    def check(self, manager):
        game = Game(desktop, PROGRAM)
        self.addCleanup(game.kill)
        # The game moved to the middle of the right monitor.
        (x, y, width, height), _ = desktop.outer_geometry(game.window)
        self.assertEqual(monitor_of((x, y, width, height)), 0, "the game starts on the primary")
        game.window.configure(x=MONITOR[0] + (MONITOR[0] - width) // 2, y=y)
        desktop.x.sync()
        outer = wait_until(lambda: monitor_of(desktop.outer_geometry(game.window)[0]) == 1
                           and desktop.outer_geometry(game.window)[0], what="the game moved right")

        places = []
        for opening in range(3):
            game.choose("About")
            window = wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
            box = settled(lambda: desktop.outer_geometry(window)[0], "the About box to settle")
            with self.subTest(opening=opening):
                self.assertEqual(monitor_of(box), 1, "the About box %s is not on the game's "
                                 "monitor; the game is at %s" % (box, outer))
                left = MONITOR[0] + (MONITOR[0] - box[2]) // 2
                top = (MONITOR[1] - box[3]) // 2
                self.assertEqual(box[:2], (left, top), "not centred on the game's monitor")
            places.append(box)
            if manager is None:
                point_at(window)
            desktop.keys("Escape")
            wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the box closed")
        self.assertEqual(places[1:], places[:1] * 2, "the box moved between openings")
        self.assertEqual(game.printed(), "")


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
