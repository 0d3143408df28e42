#!/usr/bin/env bash
# Writes the Debian package of a configured and built folder (default build/release)
# into BUILD/package and prints the package's path as the last line.
set -euo pipefail
build=$(realpath "${1:-build/release}")
rm -f "$build"/package/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build/package"
deb=$(find "$build/package" -maxdepth 1 -name '*.deb')
echo "$deb"
