#!/usr/bin/env bash
# Runs the benchmarks of one or more build folders (default build/release) and prints
# their figures, then what one trip costs with each build's extended arithmetic.
set -euo pipefail
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build/release)
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for build in "${builds[@]}"; do
  echo "== $build"
  "$build/bench/kel_benchmarks" --benchmark_counters_tabular=true \
    --benchmark_out="$results/$(basename "$build").json" --benchmark_out_format=json
  if [ -x "$build/bench/reach_picture_benchmarks" ]; then
    "$build/bench/reach_picture_benchmarks"
  fi
done
python3 "$(dirname "$0")/summarise-trip-cost.py" "$results"/*.json
