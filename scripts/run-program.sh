#!/usr/bin/env bash
# Starts the desktop program. Without an X display it says so, runs the program on a
# virtual display instead, clicks the sample rail trip, saves a screenshot and prints its
# path.
set -euo pipefail
build=${1:-build/dev}
program="$build/gui/KELCPHproj"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$program"
fi

echo "No X display is available (DISPLAY is '${DISPLAY:-}')."
echo "Running the program on a virtual X display (Xvfb) and clicking the sample rail trip"
echo "from (160, 690) to (470, 160) instead."
mkdir -p "$build/screenshots"
screenshot="$(cd "$build/screenshots" && pwd)/kel-sample-trip-$(date +%Y%m%d-%H%M%S).png"
scripts/with-xvfb.sh scripts/click-sample-trip.sh "$program" "$screenshot"
echo "Screenshot: $screenshot"
