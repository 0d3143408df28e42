#!/usr/bin/env bash
# Runs a command with KEL_FULL_FOLDER naming a folder on a device with no space left: a
# small tmpfs, in a mount namespace of the command's own, that holds earlier.svg and is
# then filled up. Needs root or unprivileged user namespaces; where neither is to be had
# the command runs without KEL_FULL_FOLDER, and its tests of a full device are skipped.
# Usage: scripts/with-full-folder.sh COMMAND [ARGS...]
set -euo pipefail

folder=$(mktemp -d)
trap 'rmdir "$folder"' EXIT
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount)
if ! "${namespace[@]}" true 2>/dev/null; then
  echo "with-full-folder.sh: no mount namespace to be had; running without a full device" >&2
  "$@"
  exit
fi
status=0
"${namespace[@]}" bash -c '
  set -euo pipefail
  folder=$1; shift
  mount -t tmpfs -o size=64k tmpfs "$folder"
  printf "<svg>an earlier chart</svg>\n" >"$folder/earlier.svg"
  dd if=/dev/zero of="$folder/filler" bs=4k 2>/dev/null || true
  KEL_FULL_FOLDER=$folder exec "$@"' _ "$folder" "$@" || status=$?
exit "$status"
