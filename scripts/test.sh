#!/usr/bin/env bash
# Builds every configuration and runs its test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh build test browser
for preset in default asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset: test"
  ctest --preset "$preset"
done
echo "== windows: configure and build (MinGW-w64 32-bit)"
scripts/setup-deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows
echo "== windows: test under Wine"
ctest --preset windows
