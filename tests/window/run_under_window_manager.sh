#!/usr/bin/env bash
# Runs a test program in a real X window on a virtual screen of the given size (WIDTHxHEIGHT),
# under the openbox window manager, as on a desktop: frames, maximising, placement.
set -euo pipefail
size=$1
shift
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    openbox --sm-disable &
    manager=$!
    # The manager has taken the screen once the root window names it.
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
    status=0
    "$@" || status=$?
    kill "$manager"
    exit "$status"' run-under-window-manager "$@"
