#!/usr/bin/env bash
# Times scheme-render over folders of schemes (pictures read from disk) to PNG, beside its floor
# measured in the same run: reading the same bytes and encoding and writing one blank PNG per
# scheme. Prints rows of ./bench.sh's table: the 6-element schemes and the full ones (20
# elements, 20 links) on one core, and the speed-up of the full ones on every core the process
# may use over one core, on a folder four times as large, so that the run is not mostly the
# process's start. ./bench.sh runs it, or run it alone: bench/render_folder.sh [SCHEMES [RUNS]]
# Each figure is the fastest of RUNS runs (3 by default; at least 5 for the speed-up, whose two
# sides take turns). Walls are read from bash's microsecond clock, CPU from /usr/bin/time.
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
mkdir six full many outputs
many_schemes=$((4 * schemes))
"$bench" make-schemes six "$schemes" 6
"$bench" make-schemes full "$schemes"
"$bench" make-schemes many "$many_schemes"
# The cores this process may use, as scheme-render counts them for its jobs.
cores=$(nproc)

# Each run writes into a folder of its own, and none is removed before the end: on an ext4
# without a journal, files deleted in the last seconds slow the making of new ones.
run_number=0
last_output=""

# One run of a command whose argument OUT stands for its output folder; result is set to
# "seconds cpu-seconds". (No subshell: the run's number and folder are kept.)
timed_run() {
    run_number=$((run_number + 1))
    last_output=outputs/$run_number
    mkdir "$last_output"
    local command=() argument start end user system
    for argument; do
        [ "$argument" = OUT ] && command+=("$last_output") || command+=("$argument")
    done
    start=$EPOCHREALTIME
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/time -o timing \
        -f "%U %S" "${command[@]}" >/dev/null 2>&1
    end=$EPOCHREALTIME
    read -r user system <timing
    result=$(awk -v s="$start" -v e="$end" -v u="$user" -v y="$system" \
        'BEGIN { print e - s, u + y }')
}

# The faster of two "seconds cpu-seconds" figures.
faster() {
    if [ -z "$1" ] || awk "BEGIN { exit !(${2%% *} < ${1%% *}) }"; then echo "$2"; else echo "$1"; fi
}

check_drawn() {
    [ "$(ls "$last_output" | wc -l)" -eq "$1" ] || { echo "not every scheme was drawn" >&2; exit 1; }
}

# The fastest of the runs of a command: result is set to its "seconds cpu-seconds".
fastest() {
    local best=""
    for _ in $(seq "$runs"); do
        timed_run "$@"
        best=$(faster "$best" "$result")
    done
    check_drawn "$schemes"
    result=$best
}

# How idle the cores this process may use are over the next second, in per cent: from
# /proc/stat's idle and iowait against all their time.
idleness() {
    local allowed
    allowed=$(taskset -pc $$ | sed 's/.*: //')
    { cat /proc/stat; sleep 1; cat /proc/stat; } | awk -v allowed="$allowed" '
        BEGIN { n = split(allowed, parts, ",")
            for (i = 1; i <= n; i++) {
                if (split(parts[i], r, "-") == 2) { for (c = r[1]; c <= r[2]; c++) use["cpu" c] = 1 }
                else use["cpu" parts[i]] = 1 } }
        /^cpu / { round++ }
        /^cpu[0-9]/ && ($1 in use) {
            sign = round == 1 ? -1 : 1; idle += sign * ($5 + $6)
            for (i = 2; i <= NF; i++) all += sign * $i }
        END { printf "%d", (all > 0 ? 100 * idle / all : 0) }'
}

# One row of a folder on one core: the time a scheme, its CPU, the floor's, the target.
one_core_row() {
    local what=$1 folder=$2 target=$3 tool floor
    fastest taskset -c 0 "$bench" render-floor "$folder" OUT 1
    floor=$result
    fastest taskset -c 0 "$render" --jobs 1 --library "$folder/library" -o OUT "$folder/pairs"
    tool=$result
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
# The speed-up: one core and all of them by turns, so that a change in the machine's load
# falls on both.
speed_runs=$((runs < 5 ? 5 : runs))
one=""
all=""
idle_before=$(idleness)
for _ in $(seq "$speed_runs"); do
    timed_run taskset -c 0 "$render" --library many/library -o OUT many/pairs
    one=$(faster "$one" "$result")
    check_drawn "$many_schemes"
    timed_run "$render" --library many/library -o OUT many/pairs
    all=$(faster "$all" "$result")
    check_drawn "$many_schemes"
done
idle_after=$(idleness)
read -r os _ <<<"$one"
read -r as _ <<<"$all"
awk -v n="$many_schemes" -v c="$cores" -v os="$os" -v as="$as" -v before="$idle_before" \
    -v after="$idle_after" 'BEGIN {
    printf "| scheme-render, %d full schemes on the %d cores it may use (jobs counted from them; the cores %d %% idle the second before, %d %% after) | %.3f s | one core: %.3f s | %.2f× | ≥ %.2f× |\n",
        n, c, before, after, as, os, os / as, 0.8 * c }'
