#!/usr/bin/env bash
# Starts the desktop program as its menu entry does (the entry's Exec line, with the
# unpacked package's bin folder first on PATH) on the current X display, and checks that
# its window appears with its title and its icon at every size.
#
# usage: check_program_window.sh DESKTOP_FILE BIN_DIR
set -euo pipefail
desktop_file=$1
bin_dir=$2
exec_line=$(sed -n 's/^Exec=//p' "$desktop_file")
[ -n "$exec_line" ] || { echo "FAIL: no Exec line in $desktop_file" >&2; exit 1; }

PATH="$bin_dir:$PATH" $exec_line &
program=$!
trap 'kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true' EXIT

window=
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^KEL NETWORK DIRADERODU$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: '$exec_line' showed no window titled KEL NETWORK DIRADERODU" >&2; exit 1; }

# The icon follows the window's first picture, so it may arrive a moment after the window.
has_every_size() {
  local size
  for size in 16 32 48 64 128 256; do
    grep -q "Icon ($size x $size)" <<<"$icon" || { missing=$size; return 1; }
  done
}
missing=
for _ in $(seq 1 100); do
  icon=$(xprop -len 100000000 -id "$window" -notype _NET_WM_ICON 2>&1) || true
  has_every_size && break
  sleep 0.1
done
has_every_size || { echo "FAIL: window icon lacks ${missing}px: ${icon:0:200}" >&2; exit 1; }
echo "'$exec_line' shows its window with its icon"
