"""The built game on a small screen with large text, seen from outside: by
default a laptop's 1366 x 768 screen with a desktop panel across its top,
and the desktop's text scaled by 1.25 and by 1.5. Every cell and every text
must stand wholly inside the work area (the screen less the panel), when the
window opens and once it is maximised, and the game must be playable there;
the About box opens in the middle of the work area.

Usage: python3 -m outside.small_screen_test PATH-TO-tictactoe
           [--screen WIDTHxHEIGHT] [--scales SCALE,...] [unittest options]
"""

import os
import sys
import unittest

from outside import desktops_test
from outside.desktop import Desktop, Game, extents, wait_until
from outside.desktops_test import (assert_marks_whole, client_rect, inside, labels, settled,
                                   text_faults)
from outside.values import ABOUT_TITLE

PROGRAM = None
desktop = None

SCREEN = (1366, 768)
PANEL = 32  # a top bar as tall as the usual ones
SCALES = ("1.25", "1.5")


def setUpModule():
    global desktop
    desktop = Desktop(screen="%dx%d" % SCREEN)
    desktops_test.desktop = desktop  # for its helpers
    add_panel()
    Game(desktop, PROGRAM).kill()  # the first GTK program loads the GL drivers


def tearDownModule():
    if desktop:
        desktop.stop()


def add_panel():
    """A dock window across the top of the screen that keeps windows off
    its strip, as a desktop's top bar does."""
    from Xlib import X, Xatom, Xutil
    panel = desktop.root.create_window(0, 0, SCREEN[0], PANEL, 0, desktop.x.screen().root_depth,
                                       X.InputOutput, X.CopyFromParent,
                                       background_pixel=desktop.x.screen().black_pixel)
    panel.change_property(desktop.atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32,
                          [desktop.atom("_NET_WM_WINDOW_TYPE_DOCK")])
    panel.change_property(desktop.atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                          [0, 0, PANEL, 0, 0, 0, 0, 0, 0, SCREEN[0] - 1, 0, 0])
    panel.change_property(desktop.atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, PANEL, 0])
    # Where it is, as the user placed it: a window manager keeps it there.
    panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize, x=0, y=0,
                              width=SCREEN[0], height=PANEL)
    # A window mapped while the window manager is still starting may stay
    # unmanaged; it is mapped again until the manager has taken it.
    for _ in range(5):
        panel.map()
        desktop.x.sync()
        try:
            wait_until(lambda: work_area() == (0, PANEL, SCREEN[0], SCREEN[1] - PANEL),
                       timeout=2, what="the work area without the panel")
            wait_until(lambda: desktop.outer_geometry(panel)[0] == (0, 0, SCREEN[0], PANEL),
                       what="the panel at the top")
            return
        except AssertionError:
            panel.unmap()
            desktop.x.sync()
    raise AssertionError("the window manager keeps the panel's strip in the work area %s"
                         % (work_area(),))


def work_area():
    prop = desktop.root.get_full_property(desktop.atom("_NET_WORKAREA"), 0)
    return tuple(prop.value[:4]) if prop else None


def maximise(window):
    """Asks the window manager to maximise the window, as its title bar's
    button does."""
    from Xlib import X, protocol
    event = protocol.event.ClientMessage(
        window=window, client_type=desktop.atom("_NET_WM_STATE"),
        data=(32, [1, desktop.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                   desktop.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0]))
    desktop.root.send_event(event, event_mask=X.SubstructureRedirectMask
                            | X.SubstructureNotifyMask)
    desktop.x.sync()


class SmallScreenLargeText(unittest.TestCase):
    def test_everything_inside_the_work_area_and_playable(self):
        for scale in SCALES:
            with self.subTest(scale=scale):
                game = Game(desktop, PROGRAM, env={"GDK_DPI_SCALE": scale})
                self.addCleanup(game.kill)
                self.assertEqual(self.faults(game), [], "as the window opens")
                self.play(game)
                maximise(game.window)
                wait_until(lambda: client_rect(game.window)[3] > SCREEN[1] // 2
                           and desktop.outer_geometry(game.window)[0][:2] == (0, PANEL),
                           what="the window maximised")
                settled(lambda: client_rect(game.window), "the maximised window to settle")
                self.assertEqual(self.faults(game), [], "maximised")
                self.assertEqual(game.printed(), "")

    def test_about_box_centred_in_the_work_area(self):
        game = Game(desktop, PROGRAM)
        self.addCleanup(game.kill)
        game.choose("About")
        window = wait_until(lambda: game.window_titled(ABOUT_TITLE), what="the About box")
        box = settled(lambda: desktop.outer_geometry(window)[0], "the About box to settle")
        x, y, width, height = work_area()
        self.assertEqual(box[:2], (x + (width - box[2]) // 2, y + (height - box[3]) // 2),
                         "the About box %s is not centred in the work area %s"
                         % (box, work_area()))
        desktop.keys("Escape")
        wait_until(lambda: game.window_titled(ABOUT_TITLE) is None, what="the box closed")
        self.assertEqual(game.printed(), "")

    def faults(self, game):
        """Everything that keeps a control or a text from being seen whole."""
        area = work_area()
        outer, _ = desktop.outer_geometry(game.window)
        faults = []
        if not inside(outer, area):
            faults.append("the window %s stands outside the work area %s" % (outer, area))
        window = client_rect(game.window)
        controls = [game.check_box, game.new_game, game.score_line, game.player_line, *game.cells]
        for control in controls:
            box = extents(control)
            if not (inside(box, area) and inside(box, window)):
                faults.append("%r at %s stands outside the window %s or the work area"
                              % (control.get_name(), box, window))
        texts = labels(game.frame) + [game.score_line, game.player_line]
        faults += [fault for text in texts for fault in text_faults(text, window)]
        return faults

    def play(self, game):
        """A game against the computer: each mark whole in its cell."""
        game.click(game.check_box)
        wait_until(lambda: game.ticked() and all(game.enabled_cells()), what="computer mode")
        game.click_cell(0)
        wait_until(lambda: game.labels() == "X...O....", what="the computer's reply")
        assert_marks_whole(self, game, {0: "X", 4: "O"})


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    while len(sys.argv) > 2 and sys.argv[1] in ("--screen", "--scales"):
        option, value = sys.argv.pop(1), sys.argv.pop(1)
        if option == "--screen":
            SCREEN = tuple(int(n) for n in value.split("x"))
        else:
            SCALES = tuple(value.split(","))
    unittest.main(verbosity=2)
