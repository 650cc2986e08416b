"""Starts the built program natively on Wayland, under a headless compositor
(sway) of its own, and checks what a Wayland desktop sees of it: its window
shows with nothing printed, its app_id is the id of the desktop entry that
the install puts beside it (which is how a dock or task switcher finds the
entry's name and icon), and a screenshot shows the first view: the dark-grey
board of three rows and three columns below the controls, on the window's
light background.

Usage: python3 -m outside.wayland_test PROGRAM DESKTOP_ENTRY

sway refuses to run as root; so as root the compositor and the game run as
the user nobody, in a private runtime directory that holds a copy of the
program (the build tree may be out of that user's reach).
"""

import json
import os
import pwd
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from outside.children import wait_until
from outside.values import BACKGROUND, DARK, MAIN_TITLE

TIMEOUT = 20.0


class Session:
    """A headless sway with its runtime directory, and the programs started in it."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="tictactoe-wayland-")
        self.groups = []
        # As root, everything runs as nobody; setpriv also ends each child with
        # this test, even when the test is killed.
        self.run_as = ["setpriv", "--pdeathsig", "TERM"]
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            self.run_as += ["--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid,
                            "--clear-groups"]
            os.chown(self.dir, nobody.pw_uid, nobody.pw_gid)
        os.chmod(self.dir, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.dir,
            "XDG_RUNTIME_DIR": self.dir,
            "LANG": os.environ.get("LANG", "C.UTF-8"),
            "WLR_BACKENDS": "headless",
            "WLR_LIBINPUT_NO_DEVICES": "1",
            "WLR_RENDERER": "pixman",
        }
        self.log = None
        try:
            self.config = self.file("config", "output HEADLESS-1 resolution 1280x1024\n"
                                              "xwayland disable\n")
            self.log = open(self.file("sway.log", ""), "w")
            self.sway = self.start(["sway", "--config", self.config], stdout=self.log,
                                   stderr=subprocess.STDOUT)
            wait_until(self.ready, TIMEOUT, "sway to start")
        except BaseException:
            self.stop()
            raise

    def file(self, name, content, mode=0o644):
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            f.write(content)
        self.give(path, mode)
        return path

    def give(self, path, mode):
        os.chmod(path, mode)
        if os.getuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(path, nobody.pw_uid, nobody.pw_gid)

    def start(self, command, env=None, **kwargs):
        """Starts a command as the session's user, in a process group of its own."""
        process = subprocess.Popen(self.run_as + command, env=env or self.env,
                                   stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.groups.append(process)
        return process

    def ready(self):
        if self.sway.poll() is not None:
            self.log.flush()
            with open(self.log.name) as f:
                raise AssertionError("sway ended at start:\n" + f.read())
        names = os.listdir(self.dir)
        sockets = [n for n in names if re.fullmatch(r"sway-ipc\..*\.sock", n)]
        displays = [n for n in names if re.fullmatch(r"wayland-\d+", n)]
        if not sockets or not displays:
            return False
        self.env["SWAYSOCK"] = os.path.join(self.dir, sockets[0])
        self.env["WAYLAND_DISPLAY"] = displays[0]
        return self.output(["swaymsg", "-t", "get_version"], check=False) is not None

    def output(self, command, check=True):
        """What a command run as the session's user prints, or None if it fails."""
        result = subprocess.run(self.run_as + command, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True)
        if result.returncode != 0:
            if check:
                raise AssertionError("%s failed: %s" % (" ".join(command),
                                                        result.stderr.decode(errors="replace")))
            return None
        return result.stdout

    def windows(self):
        tree = json.loads(self.output(["swaymsg", "--raw", "-t", "get_tree"]))
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def screenshot(self):
        return Picture(self.output(["grim", "-t", "ppm", "-"]))

    def stop(self):
        for process in reversed(self.groups):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                continue
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        if self.log:
            self.log.close()
        shutil.rmtree(self.dir, ignore_errors=True)


class Picture:
    """A binary PPM (P6) as grim writes it."""

    def __init__(self, data):
        fields = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
        if not fields or fields.group(3) != b"255":
            raise AssertionError("grim wrote no 8-bit PPM")
        self.width, self.height = int(fields.group(1)), int(fields.group(2))
        self.pixels = data[fields.end():]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def runs(self, colour, points):
        """The (first, last) positions of each run of a colour along a line of points."""
        runs, start, last = [], None, None
        for position, (x, y) in points:
            if self.pixel(x, y) == colour:
                if start is None:
                    start = position
                last = position
            elif start is not None:
                runs.append((start, last))
                start = None
        if start is not None:
            runs.append((start, last))
        return runs


def copy_sanitizer_files(session, env):
    """Copies the files that the sanitizers' options name into the session,
    where its user can read them, and names the copies instead."""
    for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
        if name not in os.environ:
            continue

        def copy(match):
            source = match.group(2)
            target = os.path.join(session.dir, name + "." + os.path.basename(source))
            shutil.copyfile(source, target)
            session.give(target, 0o644)
            return match.group(1) + "suppressions=" + target
        env[name] = re.sub(r"(^|:)suppressions=([^:]+)", copy, os.environ[name])


def start_game(session, program):
    copy = os.path.join(session.dir, os.path.basename(program))
    shutil.copyfile(program, copy)
    session.give(copy, 0o755)
    env = dict(session.env, GDK_BACKEND="wayland", GTK_THEME="Adwaita", NO_AT_BRIDGE="1",
               GTK_A11Y="none")
    copy_sanitizer_files(session, env)
    output = tempfile.TemporaryFile()
    game = session.start([copy], env=env, stdout=output, stderr=subprocess.STDOUT)
    return game, output


def board_of(picture, window):
    """The board's rows and columns as (first, last) runs of dark grey along
    the middle of the left column and of the bottom row of the window."""
    x0, y0, width, height = window
    column = x0 + width // 6
    rows = picture.runs(DARK, ((y, (column, y)) for y in range(y0, y0 + height)))
    if len(rows) != 3:
        return None
    row = (rows[2][0] + rows[2][1]) // 2
    columns = picture.runs(DARK, ((x, (x, row)) for x in range(x0, x0 + width)))
    return rows, columns


def main():
    program, desktop_entry = sys.argv[1:3]
    entry_id = os.path.basename(desktop_entry)
    if not entry_id.endswith(".desktop"):
        raise SystemExit("not a desktop entry: " + desktop_entry)
    entry_id = entry_id[:-len(".desktop")]

    session = Session()
    try:
        game, output = start_game(session, program)

        def game_window():
            if game.poll() is not None:
                raise AssertionError("the game ended at start, status %d" % game.returncode)
            for window in session.windows():
                if window.get("name") == MAIN_TITLE and window.get("visible"):
                    return window
            return None
        window = wait_until(game_window, TIMEOUT, "the game window")

        rect, inner = window["rect"], window["window_rect"]
        content = (rect["x"] + inner["x"], rect["y"] + inner["y"],
                   inner["width"], inner["height"])
        board = wait_until(lambda: board_of(session.screenshot(), content), TIMEOUT,
                           "a board of three dark rows in a screenshot")
        time.sleep(1)  # let the window settle, when warnings would come
        picture = session.screenshot()
        board = board_of(picture, content)

        failures = []
        print("window: app_id %r, shell %s, %d x %d; desktop entry: %s.desktop"
              % (window.get("app_id"), window.get("shell"), content[2], content[3], entry_id))
        if window.get("shell") != "xdg_shell":
            failures.append("the window is not a native Wayland window: shell %s"
                            % window.get("shell"))
        if window.get("app_id") != entry_id:
            failures.append("the app_id %r is not the desktop entry's id %r"
                            % (window.get("app_id"), entry_id))

        x0, y0, width, height = content
        if board is None:
            failures.append("the board does not show in the last screenshot")
        else:
            rows, columns = board
            print("board rows %s, columns %s" % (rows, columns))
            if len(columns) != 3:
                failures.append("the bottom row shows %d dark cells, not 3" % len(columns))
            if rows[0][0] < y0 + height // 3:
                failures.append("the board starts at y %d, above the controls" % rows[0][0])
            for first, last in rows + columns:
                if last - first < min(width, height) // 10:
                    failures.append("a cell of the board is only %d px" % (last - first + 1))
            # Beside the New Game button, just above the board's left column.
            above = picture.pixel(x0 + width // 6, rows[0][0] - 10)
            if above != BACKGROUND:
                failures.append("the background above the board is %s, not %s"
                                % (above, BACKGROUND))

        output.seek(0)
        printed = output.read().decode(errors="replace")
        if printed:
            failures.append("the game printed:\n" + printed)
        if game.poll() is not None:
            failures.append("the game ended by itself, status %d" % game.returncode)

        for failure in failures:
            print("FAILED: " + failure)
        return 1 if failures else 0
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(main())
