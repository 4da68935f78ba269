#!/usr/bin/env bash
# Runs a test program in a real X window on a virtual screen.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
