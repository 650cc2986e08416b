#!/usr/bin/env bash
# Runs a command on a private virtual X display (Xvfb), never on the user's
# own, whatever DISPLAY and WAYLAND_DISPLAY say: the tests move the pointer
# and read the screen, which a real desktop would disturb and be disturbed by.
# On request the display gets a window manager, a D-Bus session bus (through
# which programs also find the accessibility bus) and a home of its own.
#
# Usage: tools/with-display.sh [OPTIONS] [--] COMMAND [ARGUMENTS...]
#   --screen WIDTHxHEIGHT    the screen's size, at 24 bits (default 1280x1024)
#   --monitors N             N monitors of that size side by side, the first
#                            one primary (Xorg's dummy driver rather than
#                            Xvfb, which has one; needs root)
#   --window-manager[=NAME]  openbox (the default) or xfwm4; none for none
#   --bus                    a session bus
#   --home                   HOME and the XDG folders in a scratch directory,
#                            with GTK's animations off so that pixels are
#                            final as soon as a widget is drawn
#   --print-environment      in place of a command: prints NAME=value lines
#                            of what it sets, then an empty line, and keeps
#                            it all until its standard input closes (for the
#                            tests from outside)
#   --reset                  a display that resets whenever its last client
#                            leaves, so that every program meets it as it was
#                            at its start (for the benchmark)
#   --no-gl                  a display without OpenGL (GLX), which spares each
#                            GTK program's first start on it probing OpenGL:
#                            for the GoogleTest programs, which start once on
#                            each display and draw nothing with it
#   --keep-display           no display of its own: the window manager goes
#                            on the display in DISPLAY, which must be one that
#                            this script started (TICTACTOE_PRIVATE_DISPLAY)
#
# The command also gets a TMPDIR of its own, and the window manager a home of
# its own. When the command ends (or this script is stopped), everything
# started here ends with it and the scratch directory goes. Each step waits
# at most TICTACTOE_DISPLAY_WAIT seconds (default 10) and says what failed
# (tests/launcher_fails_cleanly.sh holds it to that). Unless asked, the
# display never resets: many programs come and go on it, and a server that
# reset when its last client left would turn away one connecting just then
# and forget what the first GTK program stored on it for the next ones.
#
# Two conveniences: listing GoogleTest's tests (--gtest_list_tests, as ctest
# does to find them) needs no display, so such a command runs as it is; and a
# ctest run from the top of the repository runs the tests of build/ (or of
# BUILD_DIR).
set -euo pipefail
me=with-display.sh

fail()
{
    echo "$me: $*" >&2
    exit 1
}

screen=1280x1024
monitors=1
manager=
bus=false
home=false
print=false
keep_display=false
server_options=()
never_reset=(-noreset)
while [ $# -gt 0 ]; do
    case $1 in
        --screen) screen=${2:-}; shift 2 || fail "--screen needs a size" ;;
        --screen=*) screen=${1#*=}; shift ;;
        --monitors) monitors=${2:-}; shift 2 || fail "--monitors needs a number" ;;
        --monitors=*) monitors=${1#*=}; shift ;;
        --window-manager) manager=openbox; shift ;;
        --window-manager=*) manager=${1#*=}; shift ;;
        --bus) bus=true; shift ;;
        --home) home=true; shift ;;
        --print-environment) print=true; shift ;;
        --keep-display) keep_display=true; shift ;;
        --no-gl) server_options+=(-extension GLX); shift ;;
        --reset) never_reset=(); shift ;;
        --) shift; break ;;
        -*) fail "unknown option $1" ;;
        *) break ;;
    esac
done
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || fail "not a screen size: $screen (WIDTHxHEIGHT)"
[[ $monitors =~ ^[1-9]$ ]] || fail "not a number of monitors: $monitors (1 to 9)"
# The monitors are set up by clients that come and go, which a server that
# resets would forget at once.
[ "$monitors" -eq 1 ] || [ ${#never_reset[@]} -gt 0 ] || fail "--reset takes one monitor only"
case $manager in
    '' | none) manager= ;;
    openbox) manager_command=(openbox --sm-disable) ;;
    xfwm4) manager_command=(xfwm4 --compositor=off --sm-client-disable) ;;
    *) fail "unknown window manager: $manager (openbox, xfwm4 or none)" ;;
esac
if $keep_display && [[ -z ${DISPLAY:-} || $DISPLAY != "${TICTACTOE_PRIVATE_DISPLAY:-}" ]]; then
    fail "--keep-display: DISPLAY (${DISPLAY:-unset}) is not a display of this script's"
fi
$print || [ $# -gt 0 ] || fail "no command to run"

if [ $# -gt 0 ] && [[ " $* " == *" --gtest_list_tests "* ]]; then
    exec "$@"
fi
if [ $# -gt 0 ] && [ "${1##*/}" = ctest ] && [ ! -e CTestTestfile.cmake ] \
    && [ -e CMakeLists.txt ] && [[ " $* " != *" --test-dir "* ]]; then
    set -- "$1" --test-dir "${BUILD_DIR:-build}" "${@:2}"
fi

wait_seconds=${TICTACTOE_DISPLAY_WAIT:-10}
work=$(mktemp -d "${TMPDIR:-/tmp}/tictactoe-display.XXXXXX")
pids=()

# Ends what was started, the last first, each given five seconds to go. A
# second signal meanwhile (the caller's end, say) does not cut this short.
stop_all()
{
    local status=$? pid i
    trap '' HUP INT TERM
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in $(seq 250); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.02
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap stop_all EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# await WHAT PID LOG COMMAND...: polls until the command succeeds; fails,
# with the end of the log, when the process ends or the time is up first.
await()
{
    local what=$1 pid=$2 log=$3
    shift 3
    for _ in $(seq $((wait_seconds * 50))); do
        "$@" 2>/dev/null && return 0
        if ! kill -0 "$pid" 2>/dev/null; then
            fail "$what ended at start:$(printf '\n    %s' "$(tail -n 5 "$log")")"
        fi
        sleep 0.02
    done
    fail "$what did not start within $wait_seconds s (TICTACTOE_DISPLAY_WAIT)"
}

# need PROGRAM PACKAGE: fails unless the program is on the PATH.
need()
{
    command -v "$1" >/dev/null || fail "$1 is not on the PATH (Debian package $2)"
}

# start_xorg: Xorg with the dummy driver, whose outputs DUMMY0, DUMMY1 ...
# become the monitors, side by side.
start_xorg()
{
    [ "$(id -u)" -eq 0 ] || fail "--monitors: Xorg with a configuration of its own needs root"
    need Xorg xserver-xorg-core
    need xrandr x11-xserver-utils
    [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] \
        || fail "--monitors: no dummy video driver (Debian package xserver-xorg-video-dummy)"
    local width=${screen%x*} height=${screen#*x} i
    cat >"$work/xorg.conf" <<EOF_CONF
Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam $(((width * monitors * height * 4 + 1048575) / 1024))
EndSection
Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0 - 1000.0
    VertRefresh 5.0 - 200.0
EndSection
Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Virtual $((width * monitors)) $height
    EndSubSection
EndSection
EOF_CONF
    Xorg -config "$work/xorg.conf" -displayfd 3 -nolisten tcp -noreset "${server_options[@]}" \
        -novtswitch -sharevts -logfile "$work/xorg.log" \
        3>"$work/display" >"$work/xorg.out" 2>&1 &
    pids+=($!)
    await Xorg "${pids[-1]}" "$work/xorg.out" test -s "$work/display"
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    # A mode of the monitors' size at about 60 Hz; the dummy driver shows
    # nothing, so only its size matters.
    local mode=monitor-$screen clock
    clock=$(((width + 160) * (height + 30) * 60 / 1000))
    xrandr --newmode "$mode" "$((clock / 1000)).$(printf '%03d' $((clock % 1000)))" \
            "$width" "$((width + 48))" "$((width + 80))" "$((width + 160))" \
            "$height" "$((height + 3))" "$((height + 9))" "$((height + 30))" \
        && xrandr --fb "$((width * monitors))x$height" \
        || fail "--monitors: xrandr could not make the screen $((width * monitors))x$height"
    for ((i = 0; i < monitors; i++)); do
        xrandr --addmode "DUMMY$i" "$mode" \
            && xrandr --output "DUMMY$i" --mode "$mode" --pos "$((i * width))x0" \
            || fail "--monitors: xrandr could not show monitor $((i + 1)) (DUMMY$i)"
    done
    xrandr --output DUMMY0 --primary
    # Programs read the monitors from the server's current state (GDK does),
    # which the server brings up to date only when asked to look again.
    xrandr --query >/dev/null
}

if ! $keep_display; then
    if [ "$monitors" -gt 1 ]; then
        start_xorg
    else
        need Xvfb xvfb
        Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp "${never_reset[@]}" \
            "${server_options[@]}" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
        pids+=($!)
        await Xvfb "${pids[-1]}" "$work/xvfb.log" test -s "$work/display"
        DISPLAY=":$(head -n 1 "$work/display")"
        export DISPLAY
    fi
    export TICTACTOE_PRIVATE_DISPLAY=$DISPLAY
fi
unset WAYLAND_DISPLAY
# Open to every user, as /tmp is: a test may run a program as another.
chmod 711 "$work"
mkdir -m 1777 "$work/tmp"
export TMPDIR=$work/tmp
exported=(DISPLAY TICTACTOE_PRIVATE_DISPLAY TMPDIR)

# make_home DIRECTORY: a home with its XDG folders, in the environment.
make_home()
{
    mkdir -p "$1/home/.config/gtk-3.0" "$1/home/.cache" "$1/home/.local/share"
    mkdir -m 700 "$1/run"
    printf '[Settings]\ngtk-enable-animations=false\n' >"$1/home/.config/gtk-3.0/settings.ini"
    export HOME=$1/home XDG_CONFIG_HOME=$1/home/.config XDG_CACHE_HOME=$1/home/.cache \
        XDG_DATA_HOME=$1/home/.local/share XDG_RUNTIME_DIR=$1/run
}

if $home; then
    make_home "$work"
    exported+=(HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_RUNTIME_DIR)
fi

if $bus; then
    need dbus-daemon dbus-daemon
    # Its socket in the scratch directory, not in /tmp where it would stay if
    # the bus were killed.
    dbus-daemon --session --nofork --address="unix:path=$work/bus-socket" --print-address=3 \
        3>"$work/bus" >"$work/bus.log" 2>&1 &
    pids+=($!)
    await "the session bus (dbus-daemon)" "${pids[-1]}" "$work/bus.log" test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    exported+=(DBUS_SESSION_BUS_ADDRESS)
fi

# A window manager is running once it has named itself on the root window
# (_NET_SUPPORTING_WM_CHECK); it then manages every window that is mapped.
window_manager_running()
{
    local check
    check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK) || return 1
    [[ $check == *"window id # "* ]] || return 1
    xprop -id "${check##*# }" -notype _NET_WM_NAME | grep -q '= "'
}
if [ -n "$manager" ]; then
    need "$manager" "$manager"
    need xprop x11-utils
    mkdir "$work/$manager"
    (make_home "$work/$manager" && exec "${manager_command[@]}") >"$work/$manager.log" 2>&1 &
    pids+=($!)
    await "$manager" "${pids[-1]}" "$work/$manager.log" window_manager_running
fi

if $print; then
    for name in "${exported[@]}"; do
        printf '%s=%s\n' "$name" "${!name}"
    done
    echo
    cat <&0 >/dev/null &
else
    # In the background, so that a signal to this script ends everything at
    # once; with Ctrl+C reaching the command as it would in the foreground.
    (trap - INT QUIT && exec "$@") <&0 &
fi
pids+=($!)
status=0
wait "${pids[-1]}" || status=$?
exit "$status"
