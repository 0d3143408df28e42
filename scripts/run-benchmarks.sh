#!/usr/bin/env bash
# Runs the benchmarks of a build folder (default build/release) and prints their figures.
set -euo pipefail
build=${1:-build/release}
"$build/bench/kel_benchmarks" --benchmark_counters_tabular=true
