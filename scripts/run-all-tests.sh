#!/usr/bin/env bash
# The whole suite, as make test runs it: each build of the project (presets asan, dev,
# soft, aarch64, fuzz) configured, built and tested. The sanitizer build goes first, and
# its tests run in the background while the other builds compile and test: most of their
# time is the random-event run, which mostly waits on the program it drives. Each step
# says how long it took; the background tests' log is shown when they end. Any failure
# fails the run, after every step has had its say.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=${KEL_TEST_JOBS:-2}
failed=()
started=$(date +%s)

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

build() { cmake --preset "$1" && cmake --build --preset "$1"; }
run_tests() { ctest --preset "$1" -j "$jobs"; }

background_log=$(mktemp)
background=""
trap '[ -z "$background" ] || kill "$background" 2>/dev/null; rm -f "$background_log"' EXIT

if step "build asan" build asan; then
  echo "== tests of asan: in the background"
  (run_tests asan >"$background_log" 2>&1) &
  background=$!
fi
for preset in dev soft aarch64 fuzz; do
  step "build $preset" build "$preset" && step "tests of $preset" run_tests "$preset"
done
if [ -n "$background" ]; then
  from=$(date +%s)
  if wait "$background"; then status=ok; else status=FAILED; failed+=("tests of asan"); fi
  background=""
  cat "$background_log"
  echo "== tests of asan: $status (waited $(elapsed "$from") s for them at the end)"
fi

echo "== the whole suite took $(elapsed "$started") s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all builds and tests passed"
