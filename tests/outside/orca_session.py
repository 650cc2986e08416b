"""The real screen reader, Orca, on a private desktop, and what it speaks.

OrcaSession starts speech-dispatcher and Orca for a Desktop: both read their
settings from the desktop's own home, speech goes through espeak-ng into a
file (no sound card is needed), and Orca writes what it speaks into its
debug log, where spoken() reads it back.

Run as a module, this file is the launcher of Orca itself:

    python3 -m outside.orca_session LOG [orca options]
"""

import os
import re
import subprocess
import sys
import time

from outside.children import die_with_parent, stop_processes, wait_until

# Orca's log line for an utterance: the text, then the voice it is spoken in
# ({...} or [{...}]), if any.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:[\[{].*)?$")
READY = "Screen reader on."


def start_in_own_group():
    """Gives a child a process group of its own, ended with it, so that
    what it starts in turn (speech-dispatcher's synthesis module) ends too."""
    os.setpgrp()
    die_with_parent()


class OrcaSession:
    """speech-dispatcher and Orca, started for the desktop and ended with it."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.home = os.path.join(desktop.home, "orca")
        self.log = os.path.join(self.home, "orca-debug.log")
        self.processes = []
        self.read = 0  # how many lines of the log spoken() has handed out
        os.makedirs(self.home)
        self.env = dict(desktop.env, GSETTINGS_BACKEND="memory")
        try:
            self._start_speech()
            self._start_orca()
        except BaseException:
            self.stop()
            raise

    def _start_speech(self):
        """speech-dispatcher in the foreground, on a socket of its own, with
        espeak-ng playing into a file through ALSA."""
        config = os.path.join(self.home, "speech-dispatcher")
        os.makedirs(config)
        os.symlink("/etc/speech-dispatcher/modules", os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\nAudioOutputMethod "alsa"\n')
        with open(os.path.join(self.desktop.home, ".asoundrc"), "w") as f:
            f.write('pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n'
                    % os.path.join(self.home, "speech.raw"))
        socket = os.path.join(self.home, "speechd.sock")
        self.processes.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0",
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--config-dir", config, "--log-dir", self.home,
             "--pid-file", os.path.join(self.home, "speechd.pid")],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=start_in_own_group))
        wait_until(lambda: os.path.exists(socket), what="speech-dispatcher")
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def _start_orca(self):
        self.output = open(os.path.join(self.home, "orca-output.txt"), "w")
        self.processes.append(subprocess.Popen(
            [sys.executable, "-m", "outside.orca_session", self.log,
             "--user-prefs", os.path.join(self.home, "prefs"), "--disable", "braille"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=self.output,
            stderr=subprocess.STDOUT, preexec_fn=start_in_own_group))
        wait_until(lambda: READY in self.all_spoken(), timeout=30, what="Orca to start")
        self.read = len(self.all_spoken())

    def all_spoken(self):
        """Every utterance Orca has spoken so far, in order."""
        if not os.path.exists(self.log):
            return []
        with open(self.log, errors="replace") as f:
            return [m.group(1) for m in map(SPOKEN.search, f) if m]

    def spoken(self):
        """The utterances spoken since the last call."""
        lines = self.all_spoken()
        new, self.read = lines[self.read:], len(lines)
        return new

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, 15)
                except ProcessLookupError:
                    pass
        stop_processes(self.processes)
        if getattr(self, "output", None):
            self.output.close()


def launch():
    """Runs Orca's own command in this process, with its debug log opened
    line by line (Orca's own opening buffers it, so lines would come late),
    and without its check for other Orcas of the same user: those run on
    other desktops, and are neither seen by this one nor replaced."""
    import importlib.machinery
    import importlib.util

    log = sys.argv.pop(1)
    loader = importlib.machinery.SourceFileLoader("orca_command", "/usr/bin/orca")
    spec = importlib.util.spec_from_loader(loader.name, loader)
    command = importlib.util.module_from_spec(spec)
    loader.exec_module(command)
    from orca import debug
    debug.debugLevel = debug.LEVEL_INFO
    debug.debugFile = open(log, "w", buffering=1)
    command.otherOrcas = lambda: []
    command.setProcessName = lambda name: None
    sys.argv[0] = "orca"
    sys.exit(command.main())


if __name__ == "__main__":
    launch()
