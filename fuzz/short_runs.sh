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
for target in "${targets[@]}"; do
    log="$build/short-$target.log"
    if ! FUZZ_BUILD="$build" fuzz/run.sh "$target" "$seconds" \
        -artifact_prefix="$build/crash-$target-" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz $target: FAILED, the input is in $build/crash-$target-*" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
    coverage=$(grep -a -o 'DONE *cov: [0-9]* ft: [0-9]*' "$log" | sed 's/DONE *//')
    echo "fuzz $target: $runs executions in $seconds s, $coverage, peak $peak MB"
done
