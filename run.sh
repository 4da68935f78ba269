#!/usr/bin/env bash
# Installs what is missing, builds, and starts the editor in build/library, a scratch copy of
# the sample library made on the first run and kept afterwards, so what you save stays out of
# the sources.
set -euo pipefail
cd "$(dirname "$0")"
build-tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools \
    qt6-translations-l10n libgtest-dev libgmock-dev \
    fonts-dejavu-core
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target scheme-editor
if [ ! -d build/library ]; then
    rm -rf build/library.new
    cp -r build/share/scheme-editor/library build/library.new
    mv build/library.new build/library
fi
exec build/bin/scheme-editor --library build/library "$@"
