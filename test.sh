#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: headless, and in a real X window on a
# virtual screen. Then makes the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev \
    fonts-dejavu-core xvfb xauth xdotool poppler-utils desktop-file-utils appstream \
    shared-mime-info dpkg-dev lintian
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build -j "$(nproc)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)")
tools/check_package.sh build .
