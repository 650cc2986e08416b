"""The child processes that the tests from outside start, the pipes those
report on, and waiting for what the program shows."""

import ctypes
import os
import signal
import subprocess
import time


def die_with_parent():
    """Makes a child process get SIGTERM when this test process dies, even
    when it is killed, so that nothing of the test's desktop is left behind."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def stop_processes(processes):
    """Ends the children, the last started first, each given fifteen seconds
    (a launcher gives each of its own five)."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_until(condition, timeout=10.0, what="condition", interval=0.02):
    """Polls condition until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


# The one launcher of private displays, window managers and buses.
LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                        "tools", "with-display.sh")


def launch(processes, options, env=None):
    """Starts tools/with-display.sh with the options (--screen, --bus,
    --window-manager=NAME, ...), adds it to processes and returns the
    environment it set up: DISPLAY, and the bus's address, HOME and the XDG
    folders where asked for. Everything it started ends when it is stopped,
    or when its standard input closes, as it does when this process ends."""
    launcher = subprocess.Popen([LAUNCHER, *options, "--print-environment"], env=env,
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                preexec_fn=die_with_parent)
    processes.append(launcher)
    result = {}
    for line in launcher.stdout:
        name, _, value = line.decode().rstrip("\n").partition("=")
        if not name:
            return result
        result[name] = value
    launcher.wait()
    raise RuntimeError("with-display.sh %s failed (its message is above)" % " ".join(options))
