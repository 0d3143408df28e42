#!/usr/bin/env bash
# Runs a command on a private virtual X display, inside its own D-Bus session (so that no
# bus daemon outlives it and accessibility works), then stops the display.
# Usage: scripts/with-xvfb.sh COMMAND [ARGS...]
# KEL_XVFB_SCREEN sets the screen's size and depth (default 1280x1024x24).
set -euo pipefail

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
display_file="$runtime_dir/display"

# Xvfb picks a free display and writes its number to the file; -noreset keeps it from
# resetting (and refusing connections) whenever its last client leaves.
Xvfb -displayfd 3 -screen 0 "${KEL_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$display_file" \
  >"$runtime_dir/xvfb.log" 2>&1 &
xvfb_pid=$!
cleanup() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime_dir"
}
trap cleanup EXIT

for _ in $(seq 1 100); do
  if [ -s "$display_file" ]; then break; fi
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$display_file")"
for _ in $(seq 1 50); do
  if xdpyinfo >/dev/null 2>&1; then break; fi
  sleep 0.1
done

export XDG_RUNTIME_DIR="$runtime_dir"
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset WAYLAND_DISPLAY
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
