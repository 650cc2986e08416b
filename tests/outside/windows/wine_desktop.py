"""A private Wine desktop for driving the Windows build from outside.

WineDesktop starts a virtual X display and a Wine prefix of its own whose
programs share one Wine virtual desktop on that display. Input reaches the
game as a player's would, through the X server (XTEST), and the screen is read
back from the X server. A small Windows program, the probe, runs beside the
game and answers what an accessibility tool would: which windows are open,
where its controls are and what they say. WineGame starts the game there.
"""

import json
import os
import shutil
import subprocess
import tempfile
import time

from outside.children import die_with_parent, launch, stop_processes
from outside.children import wait_until as wait_briefly
from outside.screen import corner_colour, fake_button, fake_keys, grab_rows, write_png
from outside.values import ABOUT_TITLE, CELL_IDS, DARK, ID_CHECK_BOX, ID_NEW_GAME, ID_PLAYER, \
    ID_SCORE, MAIN_TITLE, MESSAGE_TITLE

DEFAULT_WAIT = 15.0

HERE = os.path.dirname(os.path.abspath(__file__))


def wait_until(condition, timeout=DEFAULT_WAIT, what="condition"):
    """wait_until with the longer default that Wine needs."""
    return wait_briefly(condition, timeout, what, interval=0.03)


def centre(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


def inset(rect, by):
    left, top, right, bottom = rect
    return left + by, top + by, right - by, bottom - by


class WineDesktop:
    """A private X display (tools/with-display.sh) and a Wine prefix with one
    virtual desktop, private to this process."""

    def __init__(self, size=(1280, 1024)):
        self.size = size
        self.home = tempfile.mkdtemp(prefix="tictactoe-wine-")
        self.processes = []
        self.probe = None
        self.x = None
        self.pointer = None
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        width, height = self.size
        display = launch(self.processes, ["--screen", "%dx%d" % self.size])
        prefix = os.path.join(self.home, "prefix")
        self.env = dict(os.environ)
        # Wine keeps its server's lock under TMPDIR, which goes with the home.
        self.env.update(
            DISPLAY=display["DISPLAY"], HOME=self.home, TMPDIR=self.home, WINEPREFIX=prefix,
            WINEARCH="win64", WINEDEBUG="-all",
            WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d", LANG="C.UTF-8",
            LC_ALL="C.UTF-8")
        self.env.pop("WAYLAND_DISPLAY", None)

        started = time.monotonic()
        self.wine(["wineboot", "--init"], timeout=600)
        self.boot_seconds = time.monotonic() - started
        self._install_wine_fonts(prefix)
        # Every program of the prefix opens its windows on one virtual desktop
        # the size of the display, whose origin is the screen's.
        reg = os.path.join(self.home, "desktop.reg")
        with open(reg, "w") as f:
            f.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]\n"
                    "\"Desktop\"=\"Default\"\n\n"
                    "[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]\n"
                    "\"Default\"=\"%dx%d\"\n" % (width, height))
        self.wine(["wine", "reg", "import", reg], timeout=120)
        # Wine reads that setting when it starts its desktop. Wait until the
        # server and the desktop that wineboot started have ended, so that the
        # probe's start begins them anew with the setting; a desktop left from
        # before it draws no desktop and no title bars, and its windows have
        # no close box.
        self.wine(["wineserver", "--wait"], timeout=120)

        from Xlib import display
        self.x = display.Display(self.env["DISPLAY"])
        self.root = self.x.screen().root

        # The probe runs for the whole test, and keeps Wine's server and its
        # services running between games, so that each game starts quickly.
        probe = os.path.join(self.home, "probe.exe")
        subprocess.run(["x86_64-w64-mingw32-gcc-posix", "-O2", "-Wall", "-Wextra", "-o", probe,
                        os.path.join(HERE, "probe.c"), "-lgdi32", "-luser32", "-loleacc",
                        "-lole32", "-loleaut32"], check=True)
        self.probe = subprocess.Popen(
            ["wine", probe], env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        self.metrics = self.ask("metrics")

    def _install_wine_fonts(self, prefix):
        """Puts Wine's own fonts (its Tahoma, and Marlett for the title bars'
        buttons) where its programs look for them; Debian installs them apart."""
        source = "/usr/share/wine/fonts"
        target = os.path.join(prefix, "drive_c", "windows", "Fonts")
        if os.path.isdir(source):
            os.makedirs(target, exist_ok=True)
            for name in os.listdir(source):
                if name.endswith(".ttf") and not os.path.exists(os.path.join(target, name)):
                    os.symlink(os.path.join(source, name), os.path.join(target, name))

    def wine(self, command, timeout):
        subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=timeout, check=True)

    def stop(self):
        if self.probe:
            try:
                self.probe.stdin.write(b"quit\n")
                self.probe.stdin.close()
                self.probe.wait(5)
            except (OSError, subprocess.TimeoutExpired):
                self.probe.kill()
        if getattr(self, "env", None):
            subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        if self.x:
            self.x.close()
        stop_processes(self.processes)
        shutil.rmtree(self.home, ignore_errors=True)

    # ---- the probe ----

    def ask(self, *words):
        self.probe.stdin.write((" ".join(str(w) for w in words) + "\n").encode())
        self.probe.stdin.flush()
        line = self.probe.stdout.readline()
        if not line:
            raise RuntimeError("the window probe ended")
        return json.loads(line)

    def top_levels(self):
        return self.ask("top")

    def children(self, hwnd):
        return self.ask("children", hwnd)

    def state(self, hwnd):
        return self.ask("state", hwnd)

    def focus(self):
        """The window with the keyboard focus and the active window, as
        {"focus": HWND, "active": HWND}."""
        return self.ask("focus")

    def accessible(self, hwnd):
        """A control's name, role, value and state as a screen reader reads
        them through its IAccessible, or None where it serves none."""
        return self.ask("accessible", hwnd)

    def ink(self, points, family, bold, text):
        """How the text looks in the toolkit's font of that size, family and weight."""
        return self.ask("ink", points, family, int(bold), text.replace("\n", "\\n"))

    def close_box(self, window):
        """Centre of the close box that Wine draws at the right of a title bar."""
        left, top, right, _ = window["rect"]
        frame = window["client"][0] - left  # the border's width
        caption = self.metrics["caption"]
        button = self.metrics["caption_button"][0]
        return right - frame - button // 2 - 1, top + frame + caption // 2

    # ---- real input through XTEST ----

    def move(self, x, y):
        from Xlib import X
        from Xlib.ext import xtest
        xtest.fake_input(self.x, X.MotionNotify, x=int(x), y=int(y))
        self.x.sync()
        self.pointer = (int(x), int(y))

    def move_away(self):
        """Puts the pointer on the desktop's corner, where no window is."""
        if self.pointer == (1, 1):
            return False
        self.move(1, 1)
        return True

    def click(self, x, y):
        self.move(x, y)
        time.sleep(0.05)
        fake_button(self.x)

    def keys(self, *names):
        """Presses the keys in order, then releases them in reverse."""
        fake_keys(self.x, names, gap=0.02)

    # ---- the screen ----

    def grab(self, rect):
        """The pixels of a screen rectangle (left, top, right, bottom), as rows
        of (red, green, blue)."""
        left, top, right, bottom = rect
        return grab_rows(self.root, left, top, right - left, bottom - top)

    def pixel(self, x, y):
        return self.grab((x, y, x + 1, y + 1))[0][0]

    def save_png(self, path, rect=None):
        if rect is None:
            rect = (0, 0) + self.size
        write_png(path, self.grab(rect))





class WineGame:
    """The Windows build, started on the Wine desktop and seen only from outside."""

    TITLE = MAIN_TITLE

    def __init__(self, desktop, program, dark=DARK):
        """dark is the colour the board's cells show before the first game,
        or None where any one colour will do."""
        self.desktop = desktop
        self.output = tempfile.TemporaryFile()
        self.process = subprocess.Popen(["wine", program], env=desktop.env,
                                        stdin=subprocess.DEVNULL, stdout=self.output,
                                        stderr=subprocess.STDOUT, preexec_fn=die_with_parent)
        try:
            self.window = wait_until(lambda: self.top_level(self.TITLE, "wx"),
                                     timeout=60, what="the game window")
            self.controls = wait_until(self._controls, what="the game's controls")
            wait_until(lambda: self._board_in(dark), what="the first paint")
            self.wait_still()
        except BaseException:
            self.kill()
            raise

    def _board_in(self, colour):
        colours = self.board_colours()
        return colours[0] is not None and colours == [colour or colours[0]] * 9

    def wait_still(self, rect=None, interval=0.15):
        """Waits until the window's pixels stop changing: painted whole."""
        rect = rect or self.window["rect"]
        last = [self.desktop.grab(rect)]

        def unchanged():
            time.sleep(interval)
            now = self.desktop.grab(rect)
            same = now == last[0]
            last[0] = now
            return same
        wait_until(unchanged, what="the window painted")

    def top_level(self, title, class_prefix=""):
        for window in self.desktop.top_levels():
            if window["text"] == title and window["class"].startswith(class_prefix):
                return window
        return None

    def _controls(self):
        children = self.desktop.children(self.window["hwnd"])
        by_id = {c["id"]: c for c in children}
        if not all(i in by_id for i in [ID_PLAYER, ID_SCORE, ID_NEW_GAME, ID_CHECK_BOX]
                   + CELL_IDS):
            return None
        return {"children": children, "by_id": by_id}

    def control(self, control_id):
        return self.controls["by_id"][control_id]

    def refresh(self, control_id):
        return self.desktop.state(self.control(control_id)["hwnd"])

    def statics(self):
        """The static texts of the window, top to bottom, with their current state."""
        found = [self.desktop.state(c["hwnd"]) for c in self.controls["children"]
                 if c["class"].lower() == "static"]
        return sorted((s for s in found if s), key=lambda s: s["rect"][1])

    # ---- reading the game ----

    def cell(self, index):
        return self.control(CELL_IDS[index])

    def labels(self):
        return "".join(self.refresh(i)["text"] or "." for i in CELL_IDS)

    def player(self):
        return self.refresh(ID_PLAYER)["text"]

    def score(self):
        return self.refresh(ID_SCORE)["text"]

    def ticked(self):
        return self.refresh(ID_CHECK_BOX).get("checked", False)

    def enabled_cells(self):
        return [self.refresh(i)["enabled"] for i in CELL_IDS]

    def cell_colour(self, index, by=6):
        """The colour a few pixels inside each corner of a board button, or
        None if the corners differ (as while it is being repainted)."""
        return corner_colour(self.desktop.pixel, *inset(self.cell(index)["rect"], by))

    def board_colours(self):
        # A button under the pointer is drawn lighter: read them all unhovered.
        # Wine learns that the pointer has left a button only with the next
        # tick of its hover timer.
        if self.desktop.move_away():
            time.sleep(0.5)
            first, last = self.cell(0)["rect"], self.cell(8)["rect"]
            self.wait_still((first[0], first[1], last[2], last[3]))
        return [self.cell_colour(i) for i in range(9)]

    def titles(self):
        return sorted(w["text"] for w in self.desktop.top_levels()
                      if w["class"] != "#32768")  # a menu is not a window of its own

    def message_box(self):
        """The open end-of-game message as (its text, its OK button), or None."""
        box = self.top_level(MESSAGE_TITLE, "#32770")
        if not box:
            return None
        children = self.desktop.children(box["hwnd"])
        texts = [c["text"] for c in children if c["class"].lower() == "static" and c["text"]]
        ok = [c for c in children if c["class"].lower() == "button" and c["text"] == "OK"]
        if texts and ok:
            return texts[0], ok[0], box
        return None

    # ---- playing ----

    def click(self, control):
        self.desktop.click(*centre(control["rect"]))

    def click_cell(self, index):
        self.click(self.cell(index))

    def answer_message(self):
        text, ok, _ = wait_until(self.message_box, what="the end-of-game message")
        self.click(ok)
        wait_until(lambda: self.message_box() is None, what="the message to close")
        return text

    def printed(self):
        self.output.seek(0)
        return self.output.read().decode(errors="replace")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        # Its windows go with it; wait for that, so the next game starts alone.
        try:
            wait_until(lambda: not any(w["text"] in (self.TITLE, MESSAGE_TITLE, ABOUT_TITLE)
                                       for w in self.desktop.top_levels()),
                       timeout=10, what="the game's windows to go")
        finally:
            self.output.close()
