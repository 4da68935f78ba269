#!/usr/bin/env bash
# Runs a test program in a real X window on a virtual screen of the given size (WIDTHxHEIGHT),
# under the openbox window manager, as on a desktop: frames, maximising, placement.
set -euo pipefail
size=$1
shift
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
    # The manager has taken the screen once the root window names it; a manager that could
    # not start is started again.
    managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
    manager=
    for _ in 1 2 3; do
        openbox --sm-disable &
        manager=$!
        for _ in $(seq 100); do
            managing && break
            kill -0 "$manager" 2>/dev/null || break
            sleep 0.05
        done
        managing && break
    done
    if ! managing; then
        echo "run_under_window_manager: openbox did not take the screen" >&2
        exit 1
    fi
    status=0
    "$@" || status=$?
    kill "$manager"
    exit "$status"' run-under-window-manager "$@"
