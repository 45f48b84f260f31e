#!/usr/bin/env bash
# Installs the Debian packages that the build needs, when they are missing.
# Usage: scripts/setup-deps.sh GROUP...   (groups: build test)
set -euo pipefail

declare -A GROUP
GROUP[build]="cmake ninja-build g++ make"
GROUP[test]="googletest libgtest-dev libgmock-dev libbenchmark-dev clang"

want=()
for g in "$@"; do
  [[ -n "${GROUP[$g]:-}" ]] || { echo "setup-deps: unknown group '$g'" >&2; exit 2; }
  for p in ${GROUP[$g]}; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || want+=("$p")
  done
done

[[ ${#want[@]} -eq 0 ]] && exit 0

SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "setup-deps: need root or sudo to install: ${want[*]}" >&2; exit 1; }
  SUDO="sudo"
fi
echo "setup-deps: installing ${want[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${want[@]}"
