#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one: fuzz/run.sh TARGET SECONDS [libFuzzer options].
# TARGET is library, scheme_pair, bitmap or version. The build folder is $FUZZ_BUILD (build-fuzz in the
# tree by default). The run starts from the seed corpus in fuzz/corpus/TARGET and keeps what it
# finds in FUZZ_BUILD/corpus/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?target: library, scheme_pair, bitmap or version}
seconds=${2:-60}
shift 2 || shift $#
build=$(realpath -m "${FUZZ_BUILD:-build-fuzz}")
# FUZZ_BUILT=1 says the target is built already (fuzz/short_runs.sh builds them all first).
if [ -z "${FUZZ_BUILT:-}" ]; then
    cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DSCHEME_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j "${FUZZ_JOBS:-2}" --target "fuzz_$target" >/dev/null
fi
mkdir -p "$build/corpus/$target"
dictionary=()
[ -f "fuzz/$target.dict" ] && dictionary=("-dict=$PWD/fuzz/$target.dict")
export QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/sanitizer-leaks.supp"
# Absolute folders: the bitmap target works in a folder of its own.
exec "$build/fuzz/fuzz_$target" "$build/corpus/$target" "$PWD/fuzz/corpus/$target" \
    -max_total_time="$seconds" -print_final_stats=1 "${dictionary[@]}" "$@"
