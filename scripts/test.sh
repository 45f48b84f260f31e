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
# The module's sources against the simulator's own Windows SDK headers (MinGW, syntax only), and
# the stand-in's SDK headers compared with them declaration by declaration.
real_sdk=${VARDON_REAL_SDK:-../shared/orbiter-sdk}
if [[ -x $real_sdk/check-module.sh && -f $real_sdk/include/Orbitersdk.h ]]; then
  echo "== windows: the module against the real SDK in $real_sdk"
  "$real_sdk/check-module.sh" vardon
  python3 scripts/compare-sdk-headers.py "$real_sdk/include"
elif [[ -n ${VARDON_REAL_SDK:-} ]]; then
  echo "test: VARDON_REAL_SDK=$VARDON_REAL_SDK has no check-module.sh and include/Orbitersdk.h" >&2
  exit 1
else
  echo "== windows: skipped the module's check against the simulator's real SDK: no" \
    "$real_sdk (set VARDON_REAL_SDK to a folder with include/Orbitersdk.h and check-module.sh;" \
    "VARDON_ORBITER_LINUX to an installed Linux-port Orbiter folder for the port's build)"
fi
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
  # The tower's cost in the core keeps being measurable: one small world, a few frames.
  echo "== realcore: benchmark smoke run"
  VARDON_BENCH_MODES=on VARDON_BENCH_FRAMES="2 4" bench/realcore.sh "$core" 100
fi
