#!/usr/bin/env bash
# kel-trips when its standard output cannot take the rows: a full disk and a closed
# descriptor give a message naming the cause and exit status 3; a reader that closes the
# pipe early ends the run quietly, whether SIGPIPE is left to end it or is ignored.
#
# usage: output_failures.sh KEL_TRIPS SAMPLE
set -uo pipefail
kel_trips=$1
sample=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

expect() {  # label, wanted status, wanted standard error, actual status
  local label=$1 want_status=$2 want_err=$3 status=$4
  local err
  err=$(cat "$scratch/err")
  if [ "$status" != "$want_status" ] || [ "$err" != "$want_err" ]; then
    echo "FAIL: $label: status $status, stderr '$err'; wanted $want_status, '$want_err'"
    failures=$((failures + 1))
  else
    echo "ok: $label"
  fi
}

"$kel_trips" "$sample" >/dev/full 2>"$scratch/err"
expect "full disk" 3 "kel-trips: cannot write standard output: No space left on device" $?

"$kel_trips" "$sample" >&- 2>"$scratch/err"
expect "closed standard output" 3 "kel-trips: cannot write standard output: Bad file descriptor" $?

# Enough rows to fill the pipe long after head has gone.
for _ in $(seq 1 4000); do cat "$sample"; done >"$scratch/many.txt"
"$kel_trips" "$scratch/many.txt" 2>"$scratch/err" | head -n 1 >/dev/null
expect "closed pipe" 141 "" "${PIPESTATUS[0]}"

(trap '' PIPE && exec "$kel_trips" "$scratch/many.txt") 2>"$scratch/err" | head -n 1 >/dev/null
expect "closed pipe, SIGPIPE ignored" 3 "" "${PIPESTATUS[0]}"

exit $((failures > 0))
