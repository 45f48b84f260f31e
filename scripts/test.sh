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
  if [[ $preset == default ]]; then
    # The benchmarks keep building and running; their figures come from longer runs.
    echo "== $preset: benchmark smoke run"
    "build/$preset/bin/vardon_bench" --benchmark_min_time=0.01
  fi
done
echo "== fuzz: the fuzz targets under the sanitizers, a bounded run of each"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
fuzz/run.sh build/fuzz "${VARDON_FUZZ_SECONDS:-20}"
echo "== memcheck: the hardening runs of the normal build under Valgrind"
valgrind --error-exitcode=1 --leak-check=full --quiet build/default/tests/hardening/vardon_hardening_tests
echo "== windows: configure and build (MinGW-w64 32-bit)"
# The Windows package carries the Microsoft-ABI DLL, which a nested build makes.
scripts/setup-deps.sh windows msvc
cmake --preset windows >/dev/null
cmake --build --preset windows
echo "== windows: test under Wine"
ctest --preset windows
echo "== release-dll: the module DLL in Microsoft's ABI, and its checks"
cmake --preset release-dll >/dev/null
cmake --build --preset release-dll
ctest --preset release-dll
echo "== realcore: the tower in the real simulator core, its Linux port built from ../shared/orbiter-linux"
scripts/setup-deps.sh realcore
core=$(scripts/realcore.sh)
if [[ -n $core ]]; then
  cmake --preset default -DVARDON_ORBITER_LINUX="$core" >/dev/null
  cmake --build --preset default
  ctest --preset realcore
fi
