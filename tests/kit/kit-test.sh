#!/usr/bin/env bash
# kit-test.sh BUILD ZIP: packs the kit, unpacks it in a fresh folder and flies its default
# scenario there with nothing of the build or the environment to lean on.
set -euo pipefail
build=$1 zip=$2
fail() { echo "kit-test: $*" >&2; exit 1; }
cmake --build "$build" --target package >/dev/null || fail "the package target failed"
[[ -f $zip ]] || fail "no $zip after the package target"
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
kit="$fresh/any where/kit"
mkdir -p "$kit"
unzip -q "$zip" -d "$kit"
for f in bin/vardon-sim bin/vardon-place lib/liborbiter.so Modules/vardon.so \
  Config/Vessels/vardon.cfg Scenarios/Vardon/default.scn Doc/vardon-manual.md; do
  [[ -f $kit/$f ]] || fail "the kit has no $f"
done
# Every library path the kit's binaries carry is relative to where they lie.
for f in "$kit"/bin/* "$kit"/lib/*.so "$kit"/Modules/*.so; do
  while read -r path; do
    IFS=: read -ra parts <<<"$path"
    for p in "${parts[@]}"; do
      [[ $p == '$ORIGIN'* ]] || fail "${f#$kit/} looks for libraries in $p"
    done
  done < <(readelf -d "$f" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]/\2/p')
done
# Flown from the kit's folder with a bare environment: no library path, no build around.
cd "$kit"
env -i PATH=/usr/bin:/bin bin/vardon-sim --no-progress --events events.json >run.txt 2>&1 ||
  { cat run.txt >&2; fail "bin/vardon-sim failed"; }
grep -q '"event":"captured"' events.json || { cat run.txt >&2; fail "no capture in the flight"; }
grep -q '"event":"released"' events.json || { cat run.txt >&2; fail "no release in the flight"; }
env -i PATH=/usr/bin:/bin bin/vardon-place Scenarios/Vardon/default.scn --show >show.txt 2>&1 ||
  { cat show.txt >&2; fail "bin/vardon-place failed"; }
grep -q -- '--vessel Returner' show.txt || fail "bin/vardon-place told no returner"
echo "kit-test: the kit flies from $kit"
