#!/bin/bash
# atspi.sh PROGRAM CLIENT: runs the pyatspi CLIENT under Xvfb, in its own
# D-Bus session with the accessibility bus; the client starts PROGRAM.
set -u

if [ "${1:-}" != "--inside" ]; then
    program=$1
    client=$2
    skip() {
        echo "SKIPPED: $*"
        exit 77
    }
    command -v xvfb-run >/dev/null || skip "xvfb-run is not installed (package xvfb)"
    command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (package dbus)"
    [ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "pyatspi is not installed (package python3-pyatspi)"
    # A display number of its own: parallel runs of xvfb-run -a can pick the same one.
    exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" \
        dbus-run-session -- bash "$0" --inside "$program" "$client"
fi

program=$2
client=$3
home=$(mktemp -d)
trap 'kill $bus 2>/dev/null; wait 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$home/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
# Under AddressSanitizer: the X keyboard library hands strndup a keymap name that is not terminated within the
# reply it lies in, and ASan's strndup reads past it (Debian 12's libxkbcommon-x11, not ours).
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:intercept_strndup=0"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
# The client starts the program on 14 December 2026 once it listens.
DAYLOOM_PROGRAM=$program DAYLOOM_LOG=$home/program.log /usr/bin/python3 "$client"
result=$?
if [ $result -ne 0 ]; then
    echo "--- program output ---"
    cat "$home/program.log"
fi
exit $result
