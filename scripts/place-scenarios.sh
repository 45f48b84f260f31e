#!/usr/bin/env bash
# Places the free vessels of the shipped scenarios (addon/Scenarios/Vardon) with vardon-place:
# the lines below are the one record of where each stands relative to its tower.
# Usage: scripts/place-scenarios.sh [--check] BUILD
#   BUILD    a build folder: its bin/vardon-place and its simulator folder simroot/
#   --check  write them into a scratch folder instead and say which shipped file differs
#            from what the tool writes (exit 1)
set -euo pipefail
check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
[[ $# == 1 ]] || { sed -n '4,7s/^# \{0,1\}//p' "$0" >&2; exit 2; }
src=$(cd "$(dirname "$0")/../addon/Scenarios/Vardon" && pwd)
build=$(cd "$1" && pwd)
out=$src
if [[ $check == 1 ]]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
placed=()
place() {
  local scn=$1
  shift
  "$build/bin/vardon-place" --root "$build/simroot" "$src/$scn" "$@" --out "$out/$scn"
  placed+=("$scn")
}

# The returning booster 1.5 km over the tower, at rest relative to it, nose up with its back
# to the tower, and still among the stars (so it turns 0.004 deg/s against the tower).
returner=(--vessel Returner --frame tower --pos 20.95 1475 9.1 --att 90 0 -45 --vrot 0 0 0)
place default.scn "${returner[@]}"
place "Catch only.scn" "${returner[@]}"
place "Launch and catch by day.scn" "${returner[@]}"

if [[ $check == 1 ]]; then
  differ=0
  for scn in "${placed[@]}"; do
    if ! cmp -s "$src/$scn" "$out/$scn"; then
      echo "place-scenarios: $scn is not what vardon-place writes:" >&2
      diff "$src/$scn" "$out/$scn" >&2 || true
      differ=1
    fi
  done
  exit $differ
fi
