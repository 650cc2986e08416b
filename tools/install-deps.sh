#!/usr/bin/env bash
# Installs the Debian packages that building and running the game needs, and
# only those that are missing. A set name adds (or, for the Windows build,
# replaces) packages: "test" those of the tests, "bench", "valgrind" and
# "lint" the tools of tools/benchmark.sh, tools/valgrind.sh and tools/lint.sh,
# "screenshot" those of tools/screenshot.sh, "icons" those of
# tools/render-icons.sh, "desktop" the private desktop of
# tools/accessibility-tree.py, "windows" those of the Windows build
# (tools/windows-build.sh) and "windows-test" those of its test under Wine.
#
#   tools/install-deps.sh [SET]           installs what is missing
#   tools/install-deps.sh --list [SET]    prints the packages on one line
set -euo pipefail

list=
if [ "${1:-}" = --list ]; then
    list=1
    shift
fi
set_name=${1:-}

# make is the build program of CMake's default generator; GTK's own headers
# are for naming controls to screen readers.
packages=(cmake g++ make libwxgtk3.2-dev libgtk-3-dev)
# At run time: GTK draws its theme's check mark from an SVG image, and loads
# it with librsvg's loader, which GTK only recommends. Without the loader GTK
# warns when the box is first ticked and draws the mark in its own way.
packages+=(librsvg2-common)

# A private desktop that a script drives from outside: a virtual display, a
# window manager (xprop, of x11-utils, tells tools/with-display.sh that it
# runs), the accessibility bus and Python to read it.
desktop=(xvfb xauth openbox x11-utils dbus-daemon at-spi2-core python3 python3-gi
    gir1.2-atspi-2.0 python3-xlib)

case "$set_name" in
    "") ;;
    test)
        packages+=(libgtest-dev xdotool libx11-dev "${desktop[@]}")
        # Checks of the desktop files, the Windows resources and the Debian package.
        packages+=(desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file lintian)
        # The screen reader test: Orca, speaking through speech-dispatcher and espeak-ng.
        packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng)
        # The Wayland test: a headless compositor, its control command and screenshots.
        packages+=(sway grim)
        # The end-to-end test of other desktops: a second window manager and
        # another set of fonts; the README's picture is taken in DejaVu, which
        # a machine with other fonts may lack.
        packages+=(xfwm4 fonts-liberation2 fonts-dejavu-core)
        # Two monitors: Xorg with its dummy video driver, laid out by xrandr.
        packages+=(xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
        ;;
    bench) packages+=(xvfb libx11-dev libxext-dev libxtst-dev valgrind) ;;
    screenshot) packages+=("${desktop[@]}" fonts-dejavu-core) ;;
    desktop) packages+=("${desktop[@]}") ;;
    icons) packages=(librsvg2-bin icoutils icnsutils) ;;
    windows)
        # The cross compiler with its C++ threads (the -posix variants), and
        # apt-get source's unpacker for the toolkit's Debian source package.
        packages=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils)
        ;;
    windows-test)
        # Wine with the fonts it recommends (its own draw the title bars' buttons),
        # and the cross compiler for the test's window probe.
        packages=(wine wine64 fonts-wine fonts-liberation xvfb xauth python3 python3-xlib
            g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
        ;;
    valgrind) packages+=(valgrind) ;;
    lint) packages+=(clang-tidy clang-format cppcheck) ;;
    *)
        echo "tools/install-deps.sh: no set of packages named $set_name" >&2
        exit 2
        ;;
esac

if [ -n "$list" ]; then
    echo "${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "tools/install-deps.sh: these Debian packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and there is no sudo here. As root, run:" >&2
        echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
        echo "(for instance through: su -c '...'), then run this command again." >&2
        exit 1
    fi
    sudo=(sudo)
fi

# apt's status lines ("dlstatus:" while downloading, "pmstatus:" while
# unpacking and setting up) become a line for each tenth of each stage, so
# that a long install shows that it moves.
apt_progress()
{
    awk -F: '
        $1 == "dlstatus" || $1 == "pmstatus" {
            stage = $1 == "dlstatus" ? "downloading" : "unpacking and setting up"
            tenth = int($3 / 10)
            if (stage != shown_stage || tenth > shown_tenth) {
                printf "apt-get: %s, %d %%\n", stage, tenth * 10
                fflush()
                shown_stage = stage
                shown_tenth = tenth
            }
        }'
}

echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
echo "apt-get: updating the package lists"
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
{
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 \
        -o APT::Status-Fd=3 install -y -qq --no-install-recommends "${missing[@]}" 3>&1 >/dev/null
} | apt_progress
echo "apt-get: installed ${#missing[@]} packages and what they need"
