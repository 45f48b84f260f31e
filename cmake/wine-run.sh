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

# A 64-bit program (PE machine 0x8664) runs in a 64-bit prefix of its own under Debian's wine64;
# everything else in the 32-bit one.
loader=wine
prefix="$build/wineprefix"
export WINEARCH=win32
if [[ "$1" != --prepare && -f "$1" ]]; then
  pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  if [[ -n "$pe" && $(od -An -tx2 -j$((pe + 4)) -N2 "$1" | tr -d ' ') == 8664 ]]; then
    loader=$(command -v wine64 || echo /usr/lib/wine/wine64)
    [[ -x "$loader" ]] || { echo "wine-run: no wine64 for $1 (Debian package wine64)" >&2; exit 2; }
    export WINELOADER="$loader"
    prefix="$build/wineprefix64"
    export WINEARCH=win64
  fi
fi
export WINEPREFIX="${VARDON_WINEPREFIX:-$prefix}"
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
    timeout "$limit" "$loader" wineboot -i >/dev/null 2>&1
    timeout "$limit" wineserver -w
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

[[ "$1" == --prepare ]] && exit 0
exec timeout --kill-after=10 "$limit" "$loader" "$@"
