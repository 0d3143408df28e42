#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build (default build/fuzz) for SECONDS each (default
# 60), on the seeds in fuzz/corpus and what earlier runs found; a crash leaves its input
# in BUILD/fuzz/artifacts and fails the run.
set -uo pipefail
build=${1:-build/fuzz}
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
artifacts="$build/fuzz/artifacts"
mkdir -p "$artifacts"
failed=()
for seeds in "$source_dir"/fuzz/corpus/*/; do
  target=$(basename "$seeds")
  found="$build/fuzz/corpus/$target"
  mkdir -p "$found"
  echo "== $target for ${seconds}s"
  if ! QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$build/fuzz/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$found" "$seeds"; then
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $artifacts)"
  exit 1
fi
echo "all fuzz targets ran ${seconds}s without a failure"
