#!/usr/bin/env bash
# Runs one fuzz target of a fuzz build for SECONDS on its seeds in fuzz/corpus and what
# earlier runs found (kept in BUILD/fuzz/corpus), with the limits every run uses; a crash
# leaves its input in BUILD/fuzz/artifacts and fails the run. Further arguments go to
# libFuzzer (make test adds a fixed -seed, so its brief run takes the same path each time).
#
# usage: run-fuzzer.sh BUILD TARGET SECONDS [libFuzzer options...]
set -uo pipefail
build=$(realpath "$1")
target=$2
seconds=$3
shift 3
source_dir=$(cd "$(dirname "$0")/.." && pwd)
found="$build/fuzz/corpus/$target"
artifacts="$build/fuzz/artifacts"
mkdir -p "$found" "$artifacts"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 exec "$build/fuzz/$target" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$artifacts/$target-" "$@" "$found" "$source_dir/fuzz/corpus/$target"
