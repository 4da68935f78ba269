#!/usr/bin/env bash
# Builds the editor and its probes for release in build-bench/ (or $BENCH_BUILD), measures each
# hot path beside its floor in the same run and writes docs/performance.md: the date, machine,
# its load, the commit, and one table of every row with its floor, ratio, target and whether it
# holds. ./bench.sh --check does the same and exits 1 when a row misses its target: run it
# before you stop. $JOBS limits the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")"
check=false
if [ "${1:-}" = --check ]; then
    check=true
elif [ $# -gt 0 ]; then
    echo "usage: ./bench.sh [--check]" >&2
    exit 2
fi
build-tools/install-packages.sh cmake make g++ qt6-base-dev qt6-svg-dev zlib1g-dev libfontconfig-dev \
    libbenchmark-dev libx11-dev libxtst-dev fonts-dejavu-core xvfb xauth time util-linux
build=${BENCH_BUILD:-$PWD/build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
if ! cmake --build "$build" -j "${JOBS:-$(nproc)}" --target scheme-editor scheme-bench \
    scheme-render >"$build/bench-build.log" 2>&1; then
    cat "$build/bench-build.log"
    exit 1
fi
bench=$build/bench/scheme-bench
editor=$build/bin/scheme-editor
screen=(xvfb-run -a -s "-screen 0 1800x1440x24 -noreset")
rows=$(mktemp)
trap 'rm -f "$rows"' EXIT

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
QT_QPA_PLATFORM=offscreen "$bench" paths 2>/dev/null | tee -a "$rows"
"${screen[@]}" "$bench" moves "$editor" "$bench" 9 2>/dev/null | tee -a "$rows"
"${screen[@]}" "$bench" startup "$editor" "$bench" 2>/dev/null | tee -a "$rows"
bench/render_folder.sh | tee -a "$rows"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# Whether a row holds its target: "≤ N×" and "≥ N×" against the ratio, "≤ N ms" and "≤ N µs"
# against the first figure of the cost; other targets ("linear", "Qt's share") are not judged.
judged=$(awk -F' \\| ' '
    function seconds(text,   n, unit) {
        if (!match(text, /[0-9.]+ (ms|µs|ns|s)/))
            return -1
        split(substr(text, RSTART, RLENGTH), n, " ")
        unit = n[2] == "ms" ? 1e-3 : n[2] == "µs" ? 1e-6 : n[2] == "ns" ? 1e-9 : 1
        return n[1] * unit
    }
    {
        target = $5
        sub(/ \|$/, "", target)
        ratio = $4
        sub(/×/, "", ratio)
        verdict = "—"
        bound = match(target, /[0-9.]+/) ? substr(target, RSTART, RLENGTH) + 0 : 0
        if (target ~ /^≤ [0-9.]+×$/)
            verdict = ratio + 0 <= bound ? "holds" : "**misses**"
        else if (target ~ /^≥ [0-9.]+×$/)
            verdict = ratio + 0 >= bound ? "holds" : "**misses**"
        else if (target ~ /^≤ [0-9.]+ (ms|µs)$/)
            verdict = seconds($2) <= seconds(target) ? "holds" : "**misses**"
        print $0 " " verdict " |"
    }' "$rows")

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD 2>/dev/null || commit="$commit with uncommitted changes"
peers=""
for peer in dia qelectrotech; do
    if command -v "$peer" >/dev/null; then
        peers+="$peer is installed here; its start-up is not measured by this script. "
    else
        peers+="$peer is not installed here. "
    fi
done
{
    echo "# Performance"
    echo
    echo "Written by \`./bench.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'): ${cpu:-unknown CPU}," \
        "$(nproc) cores, load average $load_before before and $load_after after; commit $commit."
    echo "Each cost is measured beside its floor in the same run (medians of interleaved runs;"
    echo "scheme-render: the fastest of three runs, of five for the speed-up). A busy machine widens the ratios; quote"
    echo "them from a quiet one. Peers: $peers"
    echo
    echo "| path | cost | its floor, measured beside it | ratio | target | verdict |"
    echo "|---|---|---|---|---|---|"
    echo "$judged"
} >docs/performance.md
echo
echo "docs/performance.md written."
misses=$(grep -c '\*\*misses\*\*' <<<"$judged" || true)
if [ "$misses" -gt 0 ]; then
    echo "$misses rows miss their target:"
    grep '\*\*misses\*\*' <<<"$judged"
    if $check; then
        exit 1
    fi
fi
