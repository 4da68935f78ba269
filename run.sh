#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor on the bundled sample library.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev \
    fonts-dejavu-core
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target scheme-editor
cd examples
exec ../build/scheme-editor "$@"
