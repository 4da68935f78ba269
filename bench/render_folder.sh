#!/usr/bin/env bash
# Times scheme-render over folders of schemes (pictures read from disk) to PNG, beside its floor
# measured in the same run: reading the same bytes and encoding and writing one blank PNG per
# scheme. Prints rows of ./bench.sh's table: the 6-element schemes and the full ones (20
# elements, 20 links) on one core, and the full ones on every core the process may use.
# ./bench.sh runs it, or run it alone: bench/render_folder.sh [SCHEMES [RUNS]]
# Each figure is the fastest of RUNS runs (3 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
schemes=${1:-500}
runs=${2:-3}
build-tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev zlib1g-dev libfontconfig-dev \
    libbenchmark-dev libx11-dev libxtst-dev time util-linux
# The same build folder and job limit as ./bench.sh: $BENCH_BUILD, $JOBS.
build=${BENCH_BUILD:-$PWD/build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target scheme-render scheme-bench >/dev/null
render=$build/bin/scheme-render
bench=$build/bench/scheme-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir six full
"$bench" make-schemes six "$schemes" 6
"$bench" make-schemes full "$schemes"
# The cores this process may use, as scheme-render counts them for its jobs.
cores=$(nproc)

# The fastest of the runs of a command, as "seconds cpu-seconds"; its outputs go to a fresh out/.
fastest() {
    local best=""
    for _ in $(seq "$runs"); do
        rm -rf out
        mkdir out
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/time -o timing \
            -f "%e %U %S" "$@" >/dev/null 2>&1
        read -r seconds user system <timing
        if [ -z "$best" ] || awk "BEGIN { exit !($seconds < ${best%% *}) }"; then
            best="$seconds $(awk "BEGIN { print $user + $system }")"
        fi
    done
    [ "$(ls out | wc -l)" -eq "$schemes" ] || { echo "not every scheme was drawn" >&2; exit 1; }
    echo "$best"
}

# One row of a folder on one core: the time a scheme, its CPU, the floor's, the target.
one_core_row() {
    local what=$1 folder=$2 target=$3 tool floor
    floor=$(fastest taskset -c 0 "$bench" render-floor "$folder" out 1)
    tool=$(fastest taskset -c 0 "$render" --jobs 1 --library "$folder/library" -o out \
        "$folder/pairs")
    read -r ts tc <<<"$tool"
    read -r fs fc <<<"$floor"
    awk -v what="$what" -v n="$schemes" -v ts="$ts" -v tc="$tc" -v fs="$fs" -v fc="$fc" \
        -v target="$target" 'BEGIN {
        printf "| %s | %.2f ms a scheme (CPU %.2f ms) | the same reads and a blank PNG written: %.2f ms (CPU %.2f ms) | %.2f× | %s |\n",
            what, 1000 * ts / n, 1000 * tc / n, 1000 * fs / n, 1000 * fc / n, ts / fs, target }'
}

one_core_row "scheme-render to PNG, one core (taskset -c 0), $schemes schemes of 6 elements" six \
    "≤ 3 ms"
one_core_row "scheme-render to PNG, one core, $schemes full schemes (20 elements, 20 links)" full \
    "—"
one=$(fastest taskset -c 0 "$render" --library full/library -o out full/pairs)
all=$(fastest "$render" --library full/library -o out full/pairs)
read -r os _ <<<"$one"
read -r as _ <<<"$all"
awk -v n="$schemes" -v c="$cores" -v os="$os" -v as="$as" 'BEGIN {
    printf "| scheme-render, %d full schemes on the %d cores it may use (jobs counted from them) | %.2f s | one core: %.2f s | %.2f× | ≥ %.2f× |\n",
        n, c, as, os, os / as, 0.8 * c }'
