#!/usr/bin/env bash
# Runs a Windows program of the cross build under Wine: the emulator of CTest and
# of gtest_discover_tests. The Wine prefix lives in the build folder (the nearest
# folder above the program that holds CMakeCache.txt) and is made on first use;
# the host library in <build>/bin is found through WINEPATH.
# Usage: wine-run.sh PROGRAM.exe [ARGS...]
#        wine-run.sh --prepare BUILD_FOLDER    (only makes the prefix)
set -euo pipefail

[[ $# -ge 1 ]] || { echo "wine-run: no program given" >&2; exit 2; }

if [[ "$1" == --prepare ]]; then
  [[ $# -eq 2 ]] || { echo "wine-run: --prepare needs the build folder" >&2; exit 2; }
  build=$(cd "$2" && pwd)
else
  build=$(cd "$(dirname "$1")" && pwd)
  while [[ ! -f "$build/CMakeCache.txt" && "$build" != / ]]; do
    build=$(dirname "$build")
  done
  [[ -f "$build/CMakeCache.txt" ]] || { echo "wine-run: $1 is not inside a build folder" >&2; exit 2; }
fi

export WINEPREFIX="${VARDON_WINEPREFIX:-$build/wineprefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No prompts for the .NET and HTML engines: nothing here needs them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPATH="$build/bin${WINEPATH:+;$WINEPATH}"

# Seconds a program may run before it is stopped; CTest's own timeout is shorter,
# this guards runs outside CTest.
limit="${VARDON_WINE_TIMEOUT:-900}"

# Making a prefix takes seconds, longer than test discovery waits: the build makes
# it ahead (--prepare), and parallel runs that find none make it once, under a lock.
ready="$WINEPREFIX/.vardon-ready"
if [[ ! -f "$ready" ]]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [[ ! -f "$ready" ]]; then
    timeout "$limit" wineboot -i >/dev/null 2>&1
    timeout "$limit" wineserver -w
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

[[ "$1" == --prepare ]] && exit 0
exec timeout --kill-after=10 "$limit" wine "$@"
