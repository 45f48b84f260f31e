#!/usr/bin/env bash
# Builds every configuration and runs its test suite.
set -euo pipefail
cd "$(dirname "$0")/.."

# Steps not run here, with why, for the last line.
skipped=()
# skip STEP REASON: a step that cannot run on this machine (a folder beside the clone or a tool
# missing). Said when it happens and again at the end; under CI (CI=true), where everything is
# expected to be there, it fails the test command instead.
skip() {
  local step=$1
  shift
  echo "== $step: skipped: $*"
  if [[ ${CI:-} == true ]]; then
    echo "test: $step may not be skipped under CI: $*" >&2
    exit 1
  fi
  skipped+=("$step: $*")
}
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
# The Windows groups may upgrade the C library; Valgrind's group follows them (setup-deps.sh).
scripts/setup-deps.sh windows msvc memcheck
echo "== memcheck: the hardening runs of the normal build under Valgrind"
valgrind --error-exitcode=1 --leak-check=full --quiet build/default/tests/hardening/vardon_hardening_tests
echo "== windows: configure and build (MinGW-w64 32-bit)"
# The Windows package carries the Microsoft-ABI DLL, which a nested build makes.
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
  skip real-sdk "no $real_sdk with include/Orbitersdk.h and check-module.sh" \
    "(VARDON_REAL_SDK names another folder)"
fi
# The module DLLs for the simulator's 32-bit and 64-bit builds and their checks (the 32-bit one's
# imports against the real simulator's files in reference/ too), the module against the current
# simulator's headers, and the Windows build's two add-on zips.
if [[ -f $real_sdk/include/Orbitersdk.h ]]; then
  for preset in release-dll release-dll-x64; do
    echo "== $preset: the module DLL in Microsoft's ABI, and its checks"
    cmake --preset "$preset" -DVARDON_REAL_SDK="$real_sdk" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
  done
  [[ -x $real_sdk/reference/check-imports.sh ]] ||
    skip check-imports "the imports' check against the real simulator's files: no $real_sdk/reference"
  if [[ -f $real_sdk/reference/include-current/Orbitersdk.h ]]; then
    echo "== windows: the module against the current simulator's SDK in $real_sdk/reference/include-current"
    SDK_INCLUDE="$real_sdk/reference/include-current" "$real_sdk/check-module.sh" vardon
  else
    skip current-sdk "no $real_sdk/reference/include-current/Orbitersdk.h"
  fi
  echo "== windows: the add-on zips for the simulator's 32-bit and 64-bit builds"
  cmake --build --preset windows --target package
  cmake -DBUILD=build/windows -P tests/windows/msvc/checks/PackageCheck.cmake
else
  skip release-dll "the simulator's DLLs, their checks and zips: no $real_sdk/include/Orbitersdk.h"
fi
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
  echo "== pictures: the tower in the simulator's own renderer, and what its pictures show"
  scripts/setup-deps.sh pictures
  ctest --preset pictures
else
  skip realcore "no simulator source at ../shared/orbiter-linux" \
    "(VARDON_ORBITER_LINUX_SRC names another folder)"
  skip pictures "no simulator source at ../shared/orbiter-linux, as for the real-core suite"
fi
if ((${#skipped[@]})); then
  printf -v list '%s; ' "${skipped[@]}"
  echo "== skipped: ${list%; }"
else
  echo "== every step ran"
fi
