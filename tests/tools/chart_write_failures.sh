#!/usr/bin/env bash
# kel-chart writing where it cannot: a full device, a folder it may not write in, a folder
# that does not exist. Each must fail with status 1 and the system's reason, leave an
# earlier file as it was, and print nothing but its own message (none of the Qt library's).
# The full device comes from scripts/with-full-folder.sh, which runs this script again.
# Usage: chart_write_failures.sh KEL_CHART
set -euo pipefail

chart=$1
here=$(cd "$(dirname "$0")" && pwd)
trip=(160 690 470 160 --sweep RailSpeed=0:175)
stderr_file=$(mktemp)
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect_failure TARGET REASON [LAUNCHER...]: kel-chart writing TARGET fails for REASON and
# leaves TARGET as it was, or absent.
expect_failure() {
  local target=$1 reason=$2
  shift 2
  local before=absent status=0
  [ ! -e "$target" ] || before=$(md5sum <"$target")
  env -u XDG_RUNTIME_DIR "$@" "$chart" "${trip[@]}" -o "$target" 2>"$stderr_file" || status=$?
  [ "$status" -eq 1 ] || fail "$target: status $status, not 1"
  local expected="kel-chart: cannot write '$target': $reason"
  [ "$(cat "$stderr_file")" = "$expected" ] ||
    fail "$target: said '$(cat "$stderr_file")', not '$expected'"
  local after=absent
  [ ! -e "$target" ] || after=$(md5sum <"$target")
  [ "$before" = "$after" ] || fail "$target: was $before, is $after"
}

if [ -n "${KEL_FULL_FOLDER:-}" ]; then
  expect_failure "$KEL_FULL_FOLDER/earlier.svg" "No space left on device"
  expect_failure "$KEL_FULL_FOLDER/new.png" "No space left on device"
  rm -f "$stderr_file"
  exit "$failures"
fi

work=$(mktemp -d)
# Open to everyone: as root the tool runs as an unprivileged user below, who must reach the
# locked folder inside.
chmod 755 "$work"
trap 'chmod -R u+w "$work"; rm -rf "$work" "$stderr_file"' EXIT

"$here/../../scripts/with-full-folder.sh" bash -c '[ -n "${KEL_FULL_FOLDER:-}" ] || exit 0
  exec "$0" "$1"' "$0" "$chart" || failures=$((failures + 1))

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

expect_failure "$work/missing/chart.svg" "No such file or directory"

# A write that succeeds says nothing at all.
env -u XDG_RUNTIME_DIR "$chart" "${trip[@]}" -o "$work/chart.png" 2>"$stderr_file" ||
  fail "a plain PNG: status $?"
[ ! -s "$stderr_file" ] || fail "a plain PNG printed: $(cat "$stderr_file")"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "PASS: kel-chart's failed writes"
