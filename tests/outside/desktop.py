"""A private desktop for driving the real game from outside.

Desktop starts a virtual X display, a window manager and a session bus, and
gives this process the same display and bus, so that it can send real input
(XTEST), read pixels and window properties (Xlib) and read the widget tree
(AT-SPI). Game starts the built program on that desktop and plays it only
through the screen.
"""

import os
import subprocess
import tempfile
import time

import gi

from outside.children import die_with_parent, launch, stop_processes, wait_until
from outside.screen import corner_colour, fake_button, fake_keys, grab_rows, write_png
from outside.values import DARK, MAIN_TITLE

gi.require_version("Atspi", "2.0")
# libatspi finds the accessibility bus through the session bus only when it is
# first used, so it can be imported before the desktop exists.
from gi.repository import Atspi  # noqa: E402

DEFAULT_WAIT = 10.0

# The window managers a desktop can run, as tools/with-display.sh names them.
OPENBOX = "openbox"
XFWM4 = "xfwm4"


class Desktop:
    """A private X display with a session bus and a home of its own, and a
    window manager (openbox unless another or none is asked for), all
    started through tools/with-display.sh."""

    def __init__(self, screen="1280x1024", window_manager=OPENBOX, monitors=1):
        """screen is the size of each of the monitors, side by side."""
        self.screen = screen
        self.monitors = monitors
        self.window_manager = None
        self.manager_launcher = None
        self.processes = []
        self.pings = None  # a connection of its own that sees the pings' answers
        self.ping_stamp = 0
        try:
            self._start(window_manager)
        except BaseException:
            self.stop()
            raise

    def _start(self, window_manager):
        env = dict(os.environ)
        env.update(launch(self.processes, ["--screen", self.screen, "--monitors",
                                           str(self.monitors), "--bus", "--home"]))
        self.home = env["HOME"]
        # The test command may switch accessibility off for the other tests.
        env.pop("NO_AT_BRIDGE", None)
        env.update(GDK_BACKEND="x11", GTK_THEME="Adwaita", GTK_A11Y="atspi")
        # libatspi and Xlib read these once, when they first connect.
        os.environ.update(env)
        self.env = env

        from Xlib import display
        self.x = display.Display(env["DISPLAY"])
        self.root = self.x.screen().root
        self.use_window_manager(window_manager)

        self.atspi = Atspi
        # A query sent while the game blocks gets no answer until it is free
        # again; wait no longer than a test would.
        Atspi.set_timeout(5000, 15000)

    def use_window_manager(self, window_manager):
        """Replaces the running window manager with another, or with none.
        The display and its bus stay: libatspi keeps the bus it first found."""
        if self.manager_launcher:
            stop_processes([self.manager_launcher])
            self.processes.remove(self.manager_launcher)
            self.manager_launcher = None
            wait_until(lambda: self.running_window_manager() is None,
                       what="the window manager to end")
        self.window_manager = window_manager
        if window_manager is None:
            return
        launch(self.processes, ["--keep-display", "--window-manager=" + window_manager],
               env=self.env)
        self.manager_launcher = self.processes[-1]

    def running_window_manager(self):
        """The name of the window manager that runs on the display, or None."""
        from Xlib.error import XError
        check = self.root.get_full_property(self.atom("_NET_SUPPORTING_WM_CHECK"), 0)
        if not check:
            return None
        try:
            return self.text_property(
                self.x.create_resource_object("window", check.value[0]), "_NET_WM_NAME")
        except XError:  # left behind by a window manager that has ended
            return None

    def stop(self):
        for connection in (getattr(self, "x", None), self.pings):
            if connection:
                connection.close()
        stop_processes(self.processes)

    # ---- X: atoms, properties and windows ----

    def atom(self, name):
        return self.x.intern_atom(name)

    def text_property(self, window, name):
        from Xlib.error import XError
        try:
            prop = window.get_full_property(self.atom(name), 0)
        except XError:  # the window went away meanwhile
            return None
        if not prop:
            return None
        value = prop.value
        return value.decode("utf-8") if isinstance(value, bytes) else value

    def client_windows(self, pid=None):
        """The top-level windows the window manager manages, optionally of one
        process; without a window manager, the shown top-level windows."""
        from Xlib.error import XError
        if self.window_manager is None:
            windows = self._shown_top_level_windows()
        else:
            prop = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"), 0)
            windows = [self.x.create_resource_object("window", w)
                       for w in (prop.value if prop else [])]
        if pid is None:
            return windows
        result = []
        for window in windows:
            try:
                owner = window.get_full_property(self.atom("_NET_WM_PID"), 0)
            except XError:  # the window went away meanwhile
                continue
            if owner and owner.value[0] == pid:
                result.append(window)
        return result

    def _shown_top_level_windows(self):
        from Xlib import X
        from Xlib.error import XError
        windows = []
        for window in self.root.query_tree().children:
            try:
                attributes = window.get_attributes()
            except XError:  # the window went away meanwhile
                continue
            if attributes.map_state == X.IsViewable and not attributes.override_redirect:
                windows.append(window)
        return windows

    def active_window(self):
        """The id of the window that the window manager has made active, or None."""
        prop = self.root.get_full_property(self.atom("_NET_ACTIVE_WINDOW"), 0)
        return prop.value[0] if prop and len(prop.value) else None

    def title(self, window):
        return self.text_property(window, "_NET_WM_NAME")

    def outer_geometry(self, window):
        """(x, y, width, height) of the window with the manager's frame around it."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        extents = window.get_full_property(self.atom("_NET_FRAME_EXTENTS"), 0)
        left, right, top, bottom = extents.value if extents else (0, 0, 0, 0)
        return (-origin.x - left, -origin.y - top,
                geometry.width + left + right, geometry.height + top + bottom), top

    def close_box(self, window):
        """Centre of the close box that openbox draws at the right of the title bar."""
        (x, y, width, _), title_height = self.outer_geometry(window)
        return x + width - title_height // 2 - 1, y + title_height // 2

    def wait_handled(self, window, process, timeout=DEFAULT_WAIT):
        """Waits until the program of a managed window has handled what was
        sent to it so far, through the window manager too, or has ended. The
        manager is asked to keep the window above others and back, which it
        does after what it was sent before (a close box clicked, a close
        asked for), and then the program is pinged (_NET_WM_PING), which it
        answers after the events it got before."""
        from Xlib import X, protocol
        state = self.atom("_NET_WM_STATE")
        above = self.atom("_NET_WM_STATE_ABOVE")
        for action in (1, 0):  # add, remove
            self._send_to_root(protocol.event.ClientMessage(
                window=window, client_type=state, data=(32, [action, above, 0, 1, 0])))
            wait_until(lambda: process.poll() is not None
                       or (above in self._states(window)) == bool(action),
                       timeout, what="the window manager to keep the window above")
        if self.pings is None:
            from Xlib import display
            self.pings = display.Display(self.env["DISPLAY"])
            self.pings.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
            self.pings.sync()  # listening before the first ping goes out
        self.ping_stamp += 1
        stamp = self.ping_stamp
        ping = self.atom("_NET_WM_PING")
        window.send_event(protocol.event.ClientMessage(
            window=window, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [ping, stamp, window.id, 0, 0])))
        self.x.sync()

        def answered():
            while self.pings.pending_events():
                event = self.pings.next_event()
                if event.type == X.ClientMessage and list(event.data[1][:2]) == [ping, stamp]:
                    return True
            return process.poll() is not None
        wait_until(answered, timeout, what="the program to answer a ping")

    def _states(self, window):
        from Xlib.error import XError
        try:
            prop = window.get_full_property(self.atom("_NET_WM_STATE"), 0)
        except XError:  # the window went away meanwhile
            return []
        return list(prop.value) if prop else []

    def _send_to_root(self, event):
        from Xlib import X
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask
                             | X.SubstructureNotifyMask)
        self.x.sync()

    def ask_to_close(self, window):
        """Asks the window manager to close the window, as a task bar would."""
        from Xlib import X, protocol
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom("_NET_CLOSE_WINDOW"),
            data=(32, [X.CurrentTime, 2, 0, 0, 0]))
        self.root.send_event(event, event_mask=X.SubstructureRedirectMask
                             | X.SubstructureNotifyMask)
        self.x.sync()

    # ---- real input through XTEST ----

    def click(self, x, y):
        from Xlib import X
        from Xlib.ext import xtest
        xtest.fake_input(self.x, X.MotionNotify, x=int(x), y=int(y))
        self.x.sync()
        time.sleep(0.03)  # let the widget see the pointer enter before the press
        fake_button(self.x)

    def keys(self, *names):
        """Presses the keys in order, then releases them in reverse: keys("Alt_L", "g")."""
        fake_keys(self.x, names)

    # ---- the screen ----

    def grab(self, x, y, width, height):
        """The pixels of a screen rectangle, as rows of (red, green, blue)."""
        return grab_rows(self.root, x, y, width, height)

    def pixel(self, x, y):
        return self.grab(x, y, 1, 1)[0][0]

    def save_png(self, path, rect=None):
        """Writes a screenshot of the whole screen (or of rect) as a PNG file."""
        if rect is None:
            geometry = self.root.get_geometry()
            rect = (0, 0, geometry.width, geometry.height)
        write_png(path, self.grab(*rect))

    # ---- the widget tree through AT-SPI ----

    def application(self, pid):
        desktop = self.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:

                return app
        return None


class Game:
    """The built program, started on a desktop and seen only from outside."""

    TITLE = MAIN_TITLE

    def __init__(self, desktop, program, args=(), env=None):
        """env holds settings of this program's own, beside the desktop's."""
        self.desktop = desktop
        self.output = tempfile.TemporaryFile()
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program, *args], env=dict(desktop.env, **(env or {})),
                                        stdin=subprocess.DEVNULL, stdout=self.output,
                                        stderr=self.errors, preexec_fn=die_with_parent)
        self.pid = self.process.pid
        try:
            self._find_controls()
        except BaseException:
            self.kill()
            raise

    def _find_controls(self):
        desktop = self.desktop
        self.window = wait_until(self._main_window, what="the game window")
        self.app = wait_until(lambda: desktop.application(self.pid), what="the game on AT-SPI")
        self.frame = wait_until(lambda: self._frame(self.TITLE), what="the game frame on AT-SPI")
        widgets = wait_until(self._widgets, what="the game's controls")
        (self.score_line, self.player_line, self.check_box, self.new_game,
         self.cells, self.menu) = widgets
        wait_until(lambda: self.board_colours() == [DARK] * 9, what="the first paint")

    def _main_window(self):
        for window in self.desktop.client_windows(self.pid):
            if self.desktop.title(window) == self.TITLE:
                return window
        return None

    def _frame(self, name):
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is not None and child.get_name() == name:
                return child
        return None

    def _widgets(self):
        found = {}
        collect(self.frame, found)
        texts = sorted(found.get("text", []), key=lambda a: extents(a)[1])
        buttons = found.get("push button", [])
        boxes = found.get("check box", [])
        menus = [m for m in found.get("menu", []) if m.get_name() == "Game"]
        if len(texts) != 2 or len(buttons) != 10 or len(boxes) != 1 or len(menus) != 1:
            return None
        # The cells are the other buttons, whatever their names say, in the
        # order they stand on screen.
        new_game = [b for b in buttons if b.get_name() == "New Game"]
        cells = sorted((b for b in buttons if b.get_name() != "New Game"),
                       key=lambda a: (extents(a)[1], extents(a)[0]))
        if len(new_game) != 1 or len(cells) != 9:
            return None
        return texts[0], texts[1], boxes[0], new_game[0], cells, menus[0]

    # ---- reading the game ----

    def labels(self):
        """The nine cells' marks, row by row, '.' for an empty cell."""
        return "".join(mark_of(c) for c in self.cells)

    def mark(self, cell):
        return mark_of(self.cells[cell])

    def player(self):
        return text_of(self.player_line)

    def score(self):
        return text_of(self.score_line)

    def ticked(self):
        return has_state(self.check_box, "checked")

    def enabled_cells(self):
        return [has_state(c, "enabled") for c in self.cells]

    def view(self):
        """Everything the player can read off the window, for before-and-after checks."""
        return (self.labels(), self.player(), self.score(), self.ticked(),
                self.enabled_cells(), self.board_colours())

    def cell_colour(self, cell):
        """The colour a few pixels inside each corner of a board button, or None
        if the corners differ (as while the button is being repainted)."""
        x, y, width, height = extents(self.cells[cell])
        inset = 6
        return corner_colour(self.desktop.pixel, x + inset, y + inset, x + width - inset,
                             y + height - inset)

    def board_colours(self):
        return [self.cell_colour(i) for i in range(9)]

    def windows(self):
        return [(w, self.desktop.title(w)) for w in self.desktop.client_windows(self.pid)]

    def titles(self):
        return sorted(title for _, title in self.windows())

    def window_titled(self, title):
        for window, name in self.windows():
            if name == title:
                return window
        return None

    def message_box(self):
        """The open end-of-game message as (its text, its OK button), or None."""
        for i in range(self.app.get_child_count()):
            child = self.app.get_child_at_index(i)
            if child is None or child.get_role_name() != "alert":
                continue
            found = {}
            collect(child, found)
            labels = [text_of(l) for l in found.get("label", []) if text_of(l)]
            ok = [b for b in found.get("push button", []) if b.get_name() == "OK"]
            if labels and ok and has_state(child, "showing"):
                return labels[0], ok[0]
        return None

    # ---- playing ----

    def click(self, accessible):
        x, y, width, height = extents(accessible)
        self.desktop.click(x + width // 2, y + height // 2)

    def click_cell(self, cell):
        self.click(self.cells[cell])

    def activate(self, accessible):
        """Clicks a control as an assistive tool does: through the accessibility
        bus, with no input event. Returns whether the control took the click."""
        return Atspi.Action.do_action(accessible, 0)

    def choose(self, item):
        """Opens the Game menu and chooses an item, both with the pointer."""
        self.click(self.menu)
        entry = wait_until(lambda: self._open_item(item), what="the menu item " + item)
        self.click(entry)

    def _open_item(self, name):
        for i in range(self.menu.get_child_count()):
            entry = self.menu.get_child_at_index(i)
            if entry.get_name() == name and has_state(entry, "showing") \
                    and extents(entry)[0] >= 0:
                return entry
        return None

    def answer_message(self):
        """Waits for the end-of-game message, clicks its OK button, and returns its text."""
        text, ok = wait_until(self.message_box, what="the end-of-game message")
        self.click(ok)
        wait_until(lambda: self.message_box() is None, what="the message to close")
        return text

    def wait_exit(self, timeout=DEFAULT_WAIT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            raise AssertionError("the game did not end within %.0f s" % timeout)

    def printed(self):
        """What the program wrote to its standard output and error."""
        self.output.seek(0)
        self.errors.seek(0)
        return self.output.read().decode(errors="replace") + self.errors.read().decode(
            errors="replace")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.output.close()
        self.errors.close()


def collect(accessible, found):
    """Gathers the accessible's descendants by role name."""
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is None:
            continue
        found.setdefault(child.get_role_name(), []).append(child)
        collect(child, found)


def mark_of(cell):
    """The mark a board cell shows, 'X', 'O' or '.', from its accessible name,
    which tells its place and then its content ("top left, X", "centre,
    empty"); a name that is only the button's label is read the same way."""
    content = (cell.get_name() or "").rsplit(", ", 1)[-1]
    return content if content in ("X", "O") else "."


def extents(accessible):
    box = accessible.get_extents(Atspi.CoordType.SCREEN)
    return box.x, box.y, box.width, box.height


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def has_state(accessible, nick):
    return any(s.value_nick == nick for s in accessible.get_state_set().get_states())


