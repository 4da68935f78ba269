#!/usr/bin/env bash
# Builds the editor and its probes for release in build-bench/ (or $BENCH_BUILD) and prints one
# table: each hot path beside its floor measured in the same run, the ratio and the target, and
# the machine. $JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")"
build-tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev zlib1g-dev libbenchmark-dev libx11-dev libxtst-dev \
    fonts-dejavu-core xvfb xauth
build=${BENCH_BUILD:-$PWD/build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
if ! cmake --build "$build" -j "${JOBS:-$(nproc)}" --target scheme-editor scheme-bench \
    >"$build/bench-build.log" 2>&1; then
    cat "$build/bench-build.log"
    exit 1
fi
bench=$build/bench/scheme-bench
editor=$build/bin/scheme-editor
screen=(xvfb-run -a -s "-screen 0 1800x1440x24 -noreset")

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "Machine: ${cpu:-unknown CPU}, $(nproc) cores; $(date -u +%Y-%m-%d)"
echo
echo "| path | cost | its floor, measured beside it | ratio | target |"
echo "|---|---|---|---|---|"
QT_QPA_PLATFORM=offscreen "$bench" paths 2>/dev/null
"${screen[@]}" "$bench" moves "$editor" "$bench" 9 2>/dev/null
"${screen[@]}" "$bench" startup "$editor" "$bench" 2>/dev/null
echo
bench/render_folder.sh
