#!/usr/bin/env bash
# On the current X display: starts the program, picks the origin and the destination of
# the sample rail trip, presses "Show Route", saves a screenshot of the main window and
# closes the program. Usage: click-sample-trip.sh PROGRAM SCREENSHOT.png
set -euo pipefail
program=$1
screenshot=$2

"$program" &
program_pid=$!
trap 'kill "$program_pid" 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --name '^KEL NETWORK DIRADERODU$' | head -n 1)
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }
click 160 690       # origin
click 470 160       # destination
click 756 188       # "Show Route"
sleep 1
import -window "$window" "$screenshot"
