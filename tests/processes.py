"""Helpers of the tests that start the built program and watch it from
outside (tests/e2e, tests/windows, the Wayland test): the children they
start, the pipes those report on, and waiting for what the program shows."""

import ctypes
import os
import signal
import time


def die_with_parent():
    """Makes a child process get SIGTERM when this test process dies, even
    when it is killed, so that nothing of the test's desktop is left behind."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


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


def read_line(read_end, write_end, what):
    """Reads the one line that a child process writes into a pipe (Xvfb's
    display number, the bus's address)."""
    os.close(write_end)
    line = b""
    while not line.endswith(b"\n"):
        chunk = os.read(read_end, 256)
        if not chunk:
            raise RuntimeError(what + " did not start")
        line += chunk
    os.close(read_end)
    return line.decode().strip()
