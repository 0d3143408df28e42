#!/usr/bin/env bash
# Measures the built web page (bench/web/page_timing.mjs) with the page tests' modules,
# installed from the lockfile into the web build folder when missing.
#
# usage: bench-web.sh WEB_BUILD_FOLDER [LOADS] [CLICKS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
modules=$build/tests/web/modules
if [ ! -d "$modules/node_modules/playwright-core" ]; then
  mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix "$modules" --no-audit --no-fund --loglevel=error
fi
KEL_WEB_TEST_MODULES=$modules node bench/web/page_timing.mjs "$build/site" "${2:-10}" "${3:-200}"
