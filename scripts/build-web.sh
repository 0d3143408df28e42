#!/usr/bin/env bash
# Builds the web site into build/web/site: the native make-map-picture (of the dev build)
# draws the map picture and icons, and the web preset compiles the core to WebAssembly.
# The dev build's kel-trips is what the page's tests compare with.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev --target make-map-picture kel-trips
scripts/build-preset.sh web
