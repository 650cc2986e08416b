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
    """Ends the children, the last started first, each given five seconds."""
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()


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


def start_xvfb(processes, screen):
    """Starts a private Xvfb with a screen of "WIDTHxHEIGHT" at 24 bits, adds
    it to processes and returns its display number."""
    read_end, write_end = os.pipe()
    processes.append(subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen + "x24",
         "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        preexec_fn=die_with_parent))
    return read_line(read_end, write_end, "Xvfb")
