#!/usr/bin/env bash
# The whole suite, as make test runs it: each build of the project (presets asan, dev,
# web, soft, aarch64, fuzz) configured, built and tested; the web build takes its map
# picture from the dev build and its tests compare with the dev build's kel-trips. The builds follow one another, the
# sanitizer build first; each build's tests run in the background while the next builds
# compile, since much of their time is spent waiting on the programs they drive (the
# random-event run of the sanitizer build above all). Each step says how long it took;
# each build's test log is shown, in order, once all have ended. Any failure fails the
# run, after every step has had its say.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${KEL_TEST_JOBS:-2}
failed=()
started=$(date +%s)
logs=$(mktemp -d)
tested=()  # the presets whose tests run in the background, in order
pids=()
# Each background job in a process group of its own, so that an interrupted or failed run
# stops its tests (and the X servers and programs they started) with it.
set -m
trap 'for pid in "${pids[@]}"; do kill -- "-$pid" 2>/dev/null; done; rm -rf "$logs"' EXIT

elapsed() { echo $(($(date +%s) - $1)); }

# step NAME COMMAND...: runs it, says how long it took and notes a failure; its status.
step() {
  local name=$1 from
  shift
  from=$(date +%s)
  echo "== $name"
  if "$@"; then
    echo "== $name: done in $(elapsed "$from") s"
    return 0
  fi
  echo "== $name: FAILED after $(elapsed "$from") s"
  failed+=("$name")
  return 1
}

build() { scripts/build-preset.sh "$1"; }

# Starts the preset's tests in the background, their log kept for the end.
start_tests() {
  local preset=$1
  echo "== tests of $preset: started in the background"
  (
    from=$(date +%s)
    if ctest --preset "$preset" -j "$jobs" >"$logs/$preset.log" 2>&1; then status=done; else status=FAILED; fi
    echo "$status in $(elapsed "$from") s" >"$logs/$preset.status"
  ) &
  pids+=($!)
  tested+=("$preset")
}

for preset in asan dev web soft aarch64 fuzz; do
  step "build $preset" build "$preset" && start_tests "$preset"
done
from=$(date +%s)
wait "${pids[@]}" 2>/dev/null
pids=()
echo "== waited $(elapsed "$from") s for the last tests"
for preset in "${tested[@]}"; do
  echo "== tests of $preset"
  cat "$logs/$preset.log"
  outcome=$(cat "$logs/$preset.status" 2>/dev/null || echo "FAILED: no status")
  echo "== tests of $preset: $outcome"
  [[ $outcome == done* ]] || failed+=("tests of $preset")
done

echo "== the whole suite took $(elapsed "$started") s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all builds and tests passed"
