#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, and only those
# that are missing. Runs apt-get through sudo when not root.
set -euo pipefail

packages=(
  # build
  g++ make cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev googletest
  # the software extended type (1.81: 1.74 rounds some subtractions wrongly)
  libboost1.81-dev
  # the ARM64 cross build and its tests under emulation; memcheck of the software backend
  g++-aarch64-linux-gnu qemu-user valgrind
  # fuzzing: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # the Debian package: manual pages, validators of its desktop entry and metadata, lintian
  help2man go-md2man dpkg-dev fakeroot file desktop-file-utils appstream lintian man-db
  # hardening-check, which the package test runs on every binary
  devscripts
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libxcb1-dev
  # the closest sans-serif to the windows' font, and a fallback family
  fonts-freefont-ttf fonts-liberation2 fonts-dejavu-core
  # a real X server, clipboard and input tools, screenshots and accessibility for tests
  xvfb xauth xdotool xclip x11-utils x11-apps imagemagick
  dbus dbus-x11 at-spi2-core python3 python3-pyatspi python3-xlib
  # the web page: the core compiled to WebAssembly, and the browser its tests drive
  emscripten chromium
  # the Python module: pybind11 and NumPy to build it, pandas and pytest for its tests
  pybind11-dev python3-dev python3-numpy python3-pandas python3-pytest
)
# The web page's tests take their modules from npm. This kind of machine has its own
# Node.js with its npm, and Debian's npm cannot be installed beside it: Debian's Node.js
# and npm only where there is no node at all.
if ! command -v node >/dev/null 2>&1; then
  packages+=(nodejs npm)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing Debian packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Boost 1.74's headers conflict with 1.81's; take 1.74 out first if it is there.
old_boost=$(dpkg-query -W -f='${Package} ${Status}\n' 'libboost1.74-dev' 'libboost-dev' 2>/dev/null |
  awk '/install ok installed/ {print $1}' || true)
if [ -n "$old_boost" ] && printf '%s\n' "${missing[@]}" | grep -qx libboost1.81-dev; then
  "${sudo[@]}" apt-get remove -y -qq $old_boost
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
