#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a short time:
# fuzz/short_runs.sh [--build-only] [SECONDS each].
# Prints one line for each target (executions, coverage, what it peaked at); a crash, a leak
# or any sanitizer report fails the run and leaves the input that caused it in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
# --build-only builds the targets and stops.
build_only=false
if [ "${1:-}" = --build-only ]; then
    build_only=true
    shift
fi
seconds=${1:-15}
build=$(realpath -m "${FUZZ_BUILD:-build-fuzz}")
targets=(library scheme_pair bitmap version)
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DSCHEME_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}" >/dev/null
"$build_only" && exit 0
# The targets run side by side, as many at a time as there are cores, each on a core of its own.
run_target() { # TARGET: its output and exit status go to the build folder
    local status=0
    FUZZ_BUILD="$build" FUZZ_BUILT=1 fuzz/run.sh "$1" "$seconds" \
        -artifact_prefix="$build/crash-$1-" >"$build/short-$1.log" 2>&1 || status=$?
    echo "$status" >"$build/short-$1.status"
}
for target in "${targets[@]}"; do
    while [ "$(jobs -pr | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    run_target "$target" &
done
wait
for target in "${targets[@]}"; do
    log="$build/short-$target.log"
    if [ "$(cat "$build/short-$target.status")" -ne 0 ]; then
        tail -n 40 "$log"
        echo "fuzz $target: FAILED, the input is in $build/crash-$target-*" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    coverage=$(grep -a -o 'DONE *cov: [0-9]* ft: [0-9]*' "$log" | sed 's/DONE *//')
    echo "fuzz $target: $runs executions in $seconds s, $coverage, peak $peak MB"
done
