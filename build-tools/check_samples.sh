#!/usr/bin/env bash
# Fails when the committed sample library differs from what the generator draws now.
set -euo pipefail
generator=$1
examples=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$generator" "$out" >/dev/null
diff -r "$out" "$examples" --exclude='*ob' --exclude='*lin'
