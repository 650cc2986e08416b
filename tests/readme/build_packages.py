#!/usr/bin/python3
"""Checks that the Debian packages the README gives for building by hand are
enough to build the game on a minimal Debian machine, without installing
them there: the packages that own every program, header and library that
the build of the game used must be among those apt would install from the
README's command on a machine holding only Debian's required packages.

Usage: build_packages.py SOURCE_DIR BUILD_DIR   (BUILD_DIR: a finished build)

The README's command must also name the packages that tools/install-deps.sh
installs, so that the two lists stay one. Exits 77 (skipped) where apt has
no package lists to read.
"""

import os
import re
import shlex
import subprocess
import sys

SKIPPED = 77
# The programs that configuring runs, by their entries in the CMake cache;
# those that building runs are read from the build's own rules.
PROGRAMS = ("CMAKE_COMMAND", "CMAKE_MAKE_PROGRAM", "CMAKE_CXX_COMPILER", "CMAKE_AR",
            "CMAKE_RANLIB", "CMAKE_LINKER", "PKG_CONFIG_EXECUTABLE",
            "wxWidgets_CONFIG_EXECUTABLE")


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def readme_packages(source):
    """The packages of the apt-get command in the README's "Building by hand"."""
    with open(os.path.join(source, "README.md")) as f:
        text = f.read()
    section = text.split("## Building by hand", 1)[1].split("\n## ", 1)[0]
    match = re.search(r"apt-get install --no-install-recommends ([^`\n]+)", section)
    if not match:
        sys.exit("FAIL: the README's \"Building by hand\" has no "
                 "`apt-get install --no-install-recommends ...` command")
    return match.group(1).split()


def cache_entries(build):
    entries = {}
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            match = re.match(r"([A-Za-z_0-9]+):[A-Z]+=(.*)", line.rstrip("\n"))
            if match:
                entries[match.group(1)] = match.group(2)
    return entries


def target_folders(build):
    """The folders of the top directory's targets: the game's own (the tests'
    and the benchmark's are in subdirectories, and need more than the README
    gives)."""
    top = os.path.join(build, "CMakeFiles")
    return [os.path.join(top, name) for name in sorted(os.listdir(top)) if name.endswith(".dir")]


def headers(build):
    """The system headers the compiler read for the game, from its depfiles."""
    found = set()
    for target in target_folders(build):
        for folder, _, files in os.walk(target):
            for name in files:
                if name.endswith(".o.d"):
                    with open(os.path.join(folder, name)) as f:
                        words = f.read().replace("\\\n", " ").split()
                    found.update(w for w in words if w.startswith("/") and not w.endswith(":"))
    return found


def build_programs(build):
    """The programs that the rules of the game's targets run."""
    found = set()
    for target in target_folders(build):
        rules = os.path.join(target, "build.make")
        if not os.path.exists(rules):
            continue
        with open(rules) as f:
            for line in f:
                if line.startswith("\t"):
                    found.update(p for p in re.findall(r"/[^\s\"';=:,]+", line)
                                 if os.path.isfile(p) and os.access(p, os.X_OK))
    return found


def libraries(build, entries):
    """The system libraries the program is linked with, as files."""
    found = set()
    compiler = entries["CMAKE_CXX_COMPILER"]
    with open(os.path.join(build, "CMakeFiles", "tictactoe.dir", "link.txt")) as f:
        words = shlex.split(f.read())
    for word in words:
        if word.startswith("-l"):
            path = run(compiler, "-print-file-name=lib%s.so" % word[2:]).strip()
            if os.path.isabs(path):
                found.add(path)
        elif word.startswith("/") and re.search(r"\.(so|a)(\.|$)", word):
            found.add(word)
    return found


def owners(paths):
    """The package of each file, as {path: package}; files no package owns
    (the project's own, or made by a maintainer script) are left out."""
    real = {}
    for path in paths:
        resolved = os.path.realpath(path)
        # Merged /usr: a package may list the file under /lib or /bin.
        real[path] = [resolved, re.sub(r"^/usr/(lib|bin|sbin)/", r"/\1/", resolved)]
    result = subprocess.run(["dpkg", "-S"] + sorted({p for c in real.values() for p in c}),
                            capture_output=True, text=True)
    owner_of = {}
    for line in result.stdout.splitlines():
        match = re.match(r"([^:,\s]+)(?::[a-z0-9]+)?(?:, [^:]+)*: (/.*)$", line)
        if match:
            owner_of[match.group(2)] = match.group(1)
    return {path: next((owner_of[c] for c in candidates if c in owner_of), None)
            for path, candidates in real.items()}


def fresh_install(packages):
    """What apt installs on a machine holding only Debian's required packages
    (a minimal Debian), for a command that installs packages."""
    required = set()
    record = {}
    for line in run("apt-cache", "dumpavail").splitlines() + [""]:
        if not line:
            if record.get("Priority") == "required" or record.get("Essential") == "yes":
                required.add(record["Package"])
            record = {}
        elif ": " in line and not line.startswith(" "):
            key, value = line.split(": ", 1)
            record[key] = value
    simulated = run("apt-get", "-s", "-o", "Dir::State::status=/dev/null", "-o",
                    "Debug::NoLocking=1", "install", "--no-install-recommends",
                    *sorted(required), "apt", *packages)
    return {line.split()[1].split(":")[0] for line in simulated.splitlines()
            if line.startswith("Inst ")}


def main():
    source, build = sys.argv[1], sys.argv[2]
    failed = False

    listed = readme_packages(source)
    ours = run(os.path.join(source, "tools", "install-deps.sh"), "--list").split()
    if sorted(listed) != sorted(ours):
        print("FAIL: the README's packages (%s) are not those of tools/install-deps.sh (%s)"
              % (" ".join(listed), " ".join(ours)))
        failed = True

    if subprocess.run(["apt-cache", "show", "cmake"], capture_output=True).returncode != 0:
        print("skipped: apt has no package lists here (apt-get update makes them)")
        return SKIPPED

    entries = cache_entries(build)
    # The README builds with CMake's default generator, whose rules this reads.
    if entries.get("CMAKE_GENERATOR") != "Unix Makefiles":
        print("skipped: %s was made with %s, not CMake's default generator"
              % (build, entries.get("CMAKE_GENERATOR")))
        return SKIPPED
    used = {entries[name] for name in PROGRAMS if entries.get(name)}
    used |= build_programs(build) | headers(build) | libraries(build, entries)
    own = (os.path.realpath(source) + "/", os.path.realpath(build) + "/")
    used = {p for p in used if not os.path.realpath(p).startswith(own)}
    package_of = owners(used)
    needed = {p for p in package_of.values() if p}

    installed = fresh_install(listed)
    missing = sorted(needed - installed)
    for package in missing:
        files = sorted(p for p, owner in package_of.items() if owner == package)
        print("FAIL: the build needs %s (%s), which `apt-get install --no-install-recommends "
              "%s` does not install on a minimal Debian"
              % (package, ", ".join(files[:3]), " ".join(listed)))
    if failed or missing:
        return 1
    print("%d programs, headers and libraries of %d packages, all installed by: "
          "apt-get install --no-install-recommends %s"
          % (len(used), len(needed), " ".join(listed)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
