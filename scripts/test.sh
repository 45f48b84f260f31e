#!/usr/bin/env bash
# Builds every configuration and runs its test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh build test
for preset in default asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "== $preset: test"
  ctest --preset "$preset"
done
