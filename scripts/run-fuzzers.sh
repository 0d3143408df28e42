#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (default build/fuzz) for SECONDS each (default
# 60), one after the other, through run-fuzzer.sh; fails if any target failed.
set -uo pipefail
build=${1:-build/fuzz}
seconds=${2:-60}
here=$(dirname "$0")
failed=()
for seeds in "$here"/../fuzz/corpus/*/; do
  target=$(basename "$seeds")
  echo "== $target for ${seconds}s"
  "$here/run-fuzzer.sh" "$build" "$target" "$seconds" || failed+=("$target")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $build/fuzz/artifacts)"
  exit 1
fi
echo "all fuzz targets ran ${seconds}s without a failure"
