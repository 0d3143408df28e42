#!/usr/bin/env bash
# Times kel-trips on seeded random trips against the I/O floor (a program that reads the
# same lines and writes rows of the same width without computing), on one thread and on
# every core, and prints the ratios of the medians.
# Usage: scripts/batch-ratio.sh [BUILD=build/release] [TRIPS=1000000] [RUNS=5]
set -euo pipefail
build=${1:-build/release}
trips=${2:-1000000}
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$trips" >"$work/trips.txt" <<'PY'
import random, sys
rng = random.Random(20261213)
out = sys.stdout
for _ in range(int(sys.argv[1])):
    out.write("%d %d %d %d\n" % (rng.randrange(904), rng.randrange(722),
                                 rng.randrange(904), rng.randrange(722)))
PY

seconds() {  # median wall time of "$@" < trips > /dev/null over $runs runs
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" <"$work/trips.txt" >/dev/null
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc)")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

floor=$(seconds "$build/bench/kel_io_floor")
one=$(seconds "$build/tools/kel_trips/kel-trips" --jobs 1)
all=$(seconds "$build/tools/kel_trips/kel-trips")
cores=$(nproc)
printf 'batch on %s trips: floor %.3f s, kel-trips %.3f s on 1 thread, %.3f s on %s threads\n' \
  "$trips" "$floor" "$one" "$all" "$cores"
printf 'batch ratio %.2f on 1 thread, %.2f on %s threads (speed-up %.2f)\n' \
  "$(echo "$one / $floor" | bc -l)" "$(echo "$all / $floor" | bc -l)" "$cores" \
  "$(echo "$one / $all" | bc -l)"
