#!/usr/bin/env bash
# Runs the screen reader's walk of the editor: a virtual screen, a session bus of its own with
# the accessibility bus on it, and the editor with accessibility switched on, each in a home of
# its own. Arguments: the editor program, the sample library folder, the test script.
set -euo pipefail
editor=$1 library=$2 script=$3
work=$(mktemp -d)
# A virtual screen of its own, on a display number the server picks itself, so that tests
# starting screens at the same moment never race for one. The server never resets: by default
# it resets when its last client leaves, and refuses the clients that connect meanwhile (the
# accessibility bus's launcher looks at the screen and leaves before the editor connects).
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work.display" 2>/dev/null &
screen=$!
trap 'kill $screen 2>/dev/null; rm -rf "$work" "$work.display"' EXIT
# The server writes its display number once it takes connections.
for _ in $(seq 300); do
    [ -s "$work.display" ] && break
    kill -0 $screen 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work.display" ]; then
    echo "run_screen_reader_test: the virtual screen did not start" >&2
    exit 1
fi
export DISPLAY=":$(head -n 1 "$work.display")"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" \
    "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp -r "$library" "$work/library"
# The window as written, whatever the machine's locale.
export LANG=C LC_ALL=C.UTF-8
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
export SCHEME_EDITOR="$editor" SCHEME_LIBRARY="$work/library"
# The Python of Debian, whose gi and Atspi modules the packages installed.
dbus-run-session -- /usr/bin/python3 "$script"
