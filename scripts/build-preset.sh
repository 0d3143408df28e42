#!/usr/bin/env bash
# Configures and builds one CMake preset in build/PRESET. A tree made with another
# generator (before the builds moved to Ninja) cannot be configured again, so it is
# started afresh, with a word.
#
# usage: build-preset.sh PRESET
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
cache="build/$preset/CMakeCache.txt"
if [ -f "$cache" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  echo "build-preset.sh: build/$preset was made with another generator; starting it afresh"
  rm -rf "build/$preset"
fi
cmake --preset "$preset"
cmake --build --preset "$preset"
