#!/usr/bin/env bash
# Installs the Debian packages that building and running (and, with "test",
# testing) the game needs, and only those that are missing; "valgrind" and
# "lint" name the tools of tools/valgrind.sh and tools/lint.sh, "windows"
# those of the Windows build (tools/windows-build.sh) and "windows-test" those
# of its test under Wine.
set -euo pipefail

# GTK's own headers, for naming controls to screen readers.
packages=(cmake g++ make libwxgtk3.2-dev libgtk-3-dev)
# At run time: GTK draws its theme's check box from SVG images, and loads them
# with librsvg's loader, which GTK only recommends.
packages+=(librsvg2-common)
if [ "${1:-}" = test ]; then
    # xprop (x11-utils) tells tools/with-display.sh that a window manager runs.
    packages+=(libgtest-dev xvfb xauth xdotool libx11-dev openbox x11-utils)
    # Checks of the desktop files, the Windows resources and the Debian package.
    packages+=(desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file lintian)
    # The end-to-end test: the accessibility bus and Python to drive the window.
    packages+=(dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib)
    # The screen reader test: Orca, speaking through speech-dispatcher and espeak-ng.
    packages+=(orca speech-dispatcher speech-dispatcher-espeak-ng)
    # The Wayland test: a headless compositor, its control command and screenshots.
    packages+=(sway grim)
    # The end-to-end test of other desktops: a second window manager and
    # another set of fonts.
    packages+=(xfwm4 fonts-liberation2)
    # Two monitors: Xorg with its dummy video driver, laid out by xrandr.
    packages+=(xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
fi
if [ "${1:-}" = bench ]; then
    packages+=(xvfb libx11-dev libxext-dev libxtst-dev valgrind)
fi
if [ "${1:-}" = screenshot ]; then
    packages+=(xvfb xauth xdotool openbox x11-utils imagemagick)
fi
if [ "${1:-}" = windows ]; then
    # The cross compiler with its C++ threads (the -posix variants), and
    # apt-get source's unpacker for the toolkit's Debian source package.
    packages=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev xz-utils)
fi
if [ "${1:-}" = windows-test ]; then
    # Wine with the fonts it recommends (its own draw the title bars' buttons),
    # and the cross compiler for the test's window probe.
    packages=(wine wine64 fonts-wine fonts-liberation xvfb xauth python3 python3-xlib
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64)
fi
if [ "${1:-}" = valgrind ]; then
    packages+=(valgrind)
fi
if [ "${1:-}" = lint ]; then
    packages+=(clang-tidy clang-format cppcheck)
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
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
