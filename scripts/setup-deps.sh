#!/usr/bin/env bash
# Installs the Debian packages that the build needs, when they are missing.
# Usage: scripts/setup-deps.sh GROUP...   (groups: build test browser windows msvc memcheck realcore pictures)
set -euo pipefail

declare -A GROUP
GROUP[build]="cmake ninja-build g++ make zip unzip"
# clang with its runtime libraries brings libFuzzer for the fuzz targets; Valgrind's headers
# build the benchmarks' probe; without clang-format the style test is left out of the suite.
GROUP[test]="googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev clang-format valgrind libpng-dev"
# Headless Chromium: a test opens the runner's HTML report in it.
GROUP[browser]="chromium"
# The 32-bit Windows cross build: compiler, GoogleTest sources to build for it, and
# Wine to run its programs (the 32-bit Wine needs the i386 architecture); Python runs the
# comparison of the stand-in's SDK headers with the real ones (with the test group's clang).
GROUP[windows]="g++-mingw-w64-i686 g++-mingw-w64-i686-posix googletest wine wine32:i386 python3"
# The module DLL in Microsoft's ABI (preset release-dll): clang, lld-link and the LLVM tools
# that make and read import libraries, libc++'s headers, Wine's C-library and Windows
# headers, and Wine, 32-bit and 64-bit, to load the DLLs in their checks.
GROUP[msvc]="clang-14 lld-14 llvm-14 libc++-14-dev libwine-dev wine wine32:i386 wine64"
# Valgrind for the memcheck step. Debian's Valgrind starts only with the C library's debug
# symbols of the very version of libc6 installed: wine32:i386 of the Windows groups can upgrade
# libc6, so this group is installed after them (apt then brings the matching libc6-dbg).
GROUP[memcheck]="valgrind libc6-dbg"
# The real simulator core: its SDK's headers include GLFW's, and it runs headless under Xvfb
# with Mesa's software OpenGL (its build.sh installs these too when it builds the core).
GROUP[realcore]="libglfw3-dev xvfb xauth libgl1-mesa-dri fonts-dejavu-core"
# The pictures of the tower in the simulator (scripts/pictures.sh): screenshots of its display
# (xwd), turned into PNG (ImageMagick), a click that closes the launcher's box (xdotool); the
# tests read them with libpng.
GROUP[pictures]="x11-apps imagemagick xdotool libpng-dev"

# A package that must be of the same version as another (both of this machine's architecture)
# counts as missing while it is not; apt then brings the matching one.
declare -A SAME_VERSION
SAME_VERSION[libc6-dbg]=libc6

native=$(dpkg --print-architecture)
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
version() { dpkg-query -W -f='${Version}' "$1:$native" 2>/dev/null || true; }

want=()
for g in "$@"; do
  [[ -n "${GROUP[$g]:-}" ]] || { echo "setup-deps: unknown group '$g'" >&2; exit 2; }
  for p in ${GROUP[$g]}; do
    if ! installed "$p"; then
      want+=("$p")
    elif [[ -n ${SAME_VERSION[$p]:-} && $(version "$p") != "$(version "${SAME_VERSION[$p]}")" ]]; then
      echo "setup-deps: $p $(version "$p") does not match ${SAME_VERSION[$p]} $(version "${SAME_VERSION[$p]}")"
      want+=("$p")
    fi
  done
done

[[ ${#want[@]} -eq 0 ]] && exit 0

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup-deps: need root or sudo to install: ${want[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
echo "setup-deps: installing ${want[*]}"
# A package named NAME:ARCH of a foreign architecture needs that architecture first.
for p in "${want[@]}"; do
  [[ "$p" == *:* ]] || continue
  arch="${p##*:}"
  if [[ "$arch" != "$native" ]] && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    echo "setup-deps: adding the $arch architecture"
    $SUDO dpkg --add-architecture "$arch"
  fi
done
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${want[@]}"
