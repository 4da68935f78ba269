#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: headless, and in a real X window on a
# virtual screen. Then makes the Debian package and checks it.
set -euo pipefail
cd "$(dirname "$0")"
build-tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools \
    qt6-translations-l10n zlib1g-dev libfontconfig-dev libgtest-dev libgmock-dev \
    libbenchmark-dev libx11-dev libxtst-dev fonts-dejavu-core xvfb xauth xdotool poppler-utils \
    desktop-file-utils appstream shared-mime-info dpkg-dev lintian devscripts clang-14 libclang-rt-14-dev \
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 \
    chromium python3 openbox x11-utils
# Debug information as line tables only: a backtrace still names files and lines, and the build
# takes a tenth less (the package strips it anyway).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
cmake --build build -j "$(nproc)"

# The sanitizer build and the fuzz targets' build run at the lowest priority while the tests
# before them run, in the time those leave the cores idle (they wait on windows, timers and
# child processes); each is waited for, and its output shown, before what needs it.
background=()
trap 'for group in "${background[@]}"; do kill -- "-$group" 2>/dev/null || true; done' EXIT
start_in_background() { # LOG COMMAND...
    setsid nice -n 19 "${@:2}" >"$1" 2>&1 &
    background+=($!)
}
finish_background() { # LOG
    local status=0
    wait "${background[-1]}" || status=$?
    unset 'background[-1]'
    cat "$1"
    [ "$status" -eq 0 ] || { echo "test.sh: the build in $1 failed" >&2; exit 1; }
}

# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer, built lean (-O1,
# no debug information, no tools, no window tests) and with clang, which builds them a third
# quicker than g++: any report ends its test, which fails.
cmake -S . -B build-sanitize -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DSCHEME_SANITIZE=ON -DBUILD_TESTING=ON
start_in_background build/sanitizer-build.log cmake --build build-sanitize -j "$(nproc)"
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$(nproc)")
build-tools/check_package.sh build .
finish_background build/sanitizer-build.log

start_in_background build/fuzz-build.log fuzz/short_runs.sh --build-only
# LeakSanitizer's tracer of LLVM 14 crashes when a heap block lands where it looks for an old
# glibc's thread-local header (a matter of layout, so any change can bring it): it is told not to
# look at thread-local blocks that way.
(cd build-sanitize && QT_QPA_PLATFORM=offscreen UBSAN_OPTIONS=print_stacktrace=1 \
    ASAN_OPTIONS=intercept_tls_get_addr=0 LSAN_OPTIONS="suppressions=$PWD/../sanitizer-leaks.supp" \
    ctest --output-on-failure --no-tests=error -j "$(nproc)")
finish_background build/fuzz-build.log
# Each fuzz target for a few seconds: executions and coverage printed, any finding fails.
fuzz/short_runs.sh 8
