#!/usr/bin/env bash
# kel-chart writing where it cannot: a full device, a folder it may not write in, a folder
# that does not exist. Each must fail with status 1 and the system's reason, leave an
# earlier file as it was, and print nothing but its own message (none of the Qt library's).
# Usage: chart_write_failures.sh KEL_CHART
set -euo pipefail

chart=$1
trip=(160 690 470 160 --sweep RailSpeed=0:175)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_failure TARGET REASON [LAUNCHER...]: kel-chart writing TARGET fails for REASON and
# leaves the file that was there.
expect_failure() {
  local target=$1 reason=$2
  shift 2
  local status=0
  env -u XDG_RUNTIME_DIR "$@" "$chart" "${trip[@]}" -o "$target" 2>"$work/stderr" || status=$?
  [ "$status" -eq 1 ] || fail "$target: status $status, not 1"
  local expected="kel-chart: cannot write '$target': $reason"
  [ "$(cat "$work/stderr")" = "$expected" ] ||
    fail "$target: said '$(cat "$work/stderr")', not '$expected'"
  if [ -e "$target" ] && [ "$(cat "$target")" != "earlier" ]; then
    fail "$target: the earlier file was changed"
  fi
}

# A full device: a small tmpfs in a mount namespace of its own, filled up.
full=$work/full
mkdir "$full"
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
export -f expect_failure fail
"${namespace[@]}" bash -c '
  set -euo pipefail
  chart=$1 full=$2 work=$3; shift 3; trip=("$@"); failures=0
  mount -t tmpfs -o size=64k tmpfs "$full"
  echo earlier >"$full/chart.svg"
  echo earlier >"$full/chart.png"
  dd if=/dev/zero of="$full/filler" bs=4k 2>/dev/null || true
  expect_failure "$full/chart.svg" "No space left on device"
  expect_failure "$full/chart.png" "No space left on device"
  exit "$failures"' _ "$chart" "$full" "$work" "${trip[@]}" || failures=$((failures + $?))

# A folder it may not write in. Root may write anywhere, so as root the tool runs as an
# unprivileged user in a user namespace of its own.
locked=$work/locked
mkdir "$locked"
echo earlier >"$locked/chart.svg"
chmod 555 "$locked"
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(unshare --user)
expect_failure "$locked/chart.svg" "Permission denied" "${as_user[@]}"
expect_failure "$locked/new.png" "Permission denied" "${as_user[@]}"
[ ! -e "$locked/new.png" ] || fail "a file appeared in the locked folder"

expect_failure "$work/missing/chart.svg" "No such file or directory"

# A write that succeeds says nothing at all.
env -u XDG_RUNTIME_DIR "$chart" "${trip[@]}" -o "$work/chart.png" 2>"$work/stderr" ||
  fail "a plain PNG: status $?"
[ ! -s "$work/stderr" ] || fail "a plain PNG printed: $(cat "$work/stderr")"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "PASS: kel-chart's failed writes"
