#!/usr/bin/env bash
# Times scheme-render over a folder of full schemes (20 elements, 20 links, pictures read from
# disk) to PNG, on one core and on all cores, beside its floor measured in the same run:
# reading the same bytes and encoding and writing one blank PNG per scheme. Prints one
# Markdown table; ./bench.sh runs it, or run it alone: bench/render_folder.sh [SCHEMES [RUNS]]
# Each figure is the fastest of RUNS runs (3 by default), with that run's peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
schemes=${1:-1000}
runs=${2:-3}
build-tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev zlib1g-dev libbenchmark-dev libx11-dev \
    libxtst-dev time util-linux
# The same build folder and job limit as ./bench.sh: $BENCH_BUILD, $JOBS.
build=${BENCH_BUILD:-$PWD/build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target scheme-render scheme-bench >/dev/null
render=$build/bin/scheme-render
bench=$build/bench/scheme-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$bench" make-schemes . "$schemes"
cores=$(nproc)

# The fastest of the runs of a command, as "seconds peak-KB cpu-seconds"; its outputs go to a
# fresh out/.
fastest() {
    local best=""
    for _ in $(seq "$runs"); do
        rm -rf out
        mkdir out
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/time -o timing \
            -f "%e %M %U %S" "$@" >/dev/null 2>&1
        read -r seconds kilobytes user system <timing
        if [ -z "$best" ] || awk "BEGIN { exit !($seconds < ${best%% *}) }"; then
            best="$seconds $kilobytes $(awk "BEGIN { print $user + $system }")"
        fi
    done
    echo "$best"
}

# One row: what, the tool's time, CPU time and memory, the floor's, the ratio of the times.
row() {
    local what=$1 tool=$2 floor=$3
    read -r ts tk tc <<<"$tool"
    read -r fs fk fc <<<"$floor"
    awk -v what="$what" -v n="$schemes" -v ts="$ts" -v tk="$tk" -v tc="$tc" -v fs="$fs" \
        -v fk="$fk" -v fc="$fc" 'BEGIN {
        printf "| %s | %.2f s (%.1f ms a scheme), CPU %.2f s, %.0f MB | %.2f s, CPU %.2f s, %.0f MB | %.1f |\n",
            what, ts, 1000 * ts / n, tc, tk / 1024, fs, fc, fk / 1024, ts / fs }'
}

one_floor=$(fastest taskset -c 0 "$bench" render-floor . out 1)
all_floor=$(fastest "$bench" render-floor . out "$cores")
one_tool=$(fastest taskset -c 0 "$render" --jobs 1 --library library -o out pairs)
all_tool=$(fastest "$render" --library library -o out pairs)
[ "$(ls out | wc -l)" -eq "$schemes" ] || { echo "not every scheme was drawn" >&2; exit 1; }

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
echo "scheme-render, $schemes full schemes to PNG: ${cpu:-unknown CPU}, $cores cores; $(date -u +%Y-%m-%d)"
echo
echo "| cores | scheme-render: time, CPU, peak memory | floor: time, CPU, peak memory | ratio |"
echo "|---|---|---|---|"
row "one (taskset -c 0)" "$one_tool" "$one_floor"
row "all $cores" "$all_tool" "$all_floor"
