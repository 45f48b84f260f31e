#!/usr/bin/env bash
# A scenario carried over to another date in the simulator core: a free ("Orbiting") vessel's
# state is given in the planet's inertial frame, so at another date the tower, turned with the
# planet, would be far from it. Two short runs in a small window: at the scenario's own date,
# each free vessel's position, velocity and attitude relative to the tower (shots.lua,
# measure); at the new date, the RPOS, RVEL and AROT lines that give it that state relative to
# the tower there (carry). They replace the vessel's lines in the scenario written to OUT.
#   carry.sh SIMULATOR-FOLDER SCENARIO-FILE MJD OUT-FILE PORT
# The folder needs Script/VardonPictures/shots.lua; its logs of the runs stay beside OUT-FILE.
set -euo pipefail
RUN=$1 SRC=$2 MJD=$3 OUT=$4 PORT=$5
dir=$(dirname "$OUT")
say() { echo "pictures: $*" >&2; }

short_run() { # NAME LUA-TEXT [MJD [SCENARIO-FILE]]
  awk -v script="VardonPictures/$1" -v mjd="${3:-}" -f "$(dirname "$0")/with-script.awk" "${4:-$SRC}" >"$RUN/Scenarios/VardonPictures/$1.scn"
  printf '%s\ndofile("./Script/VardonPictures/shots.lua")\n' "$2" >"$RUN/Script/VardonPictures/$1.lua"
  env ORBITER_SIZE=64x48 ORBITER_TIMEOUT=120 "$PORT/run.sh" "$RUN" "VardonPictures/$1" \
    --fixedstep=0.01 --maxframes=20 >"$dir/$1.out" 2>&1 || true
  cp "$RUN/Orbiter.log" "$dir/$1.log"
}

free=$(awk '/^[[:space:]]*BEGIN_SHIPS/ { s = 1; next } /^[[:space:]]*END_SHIPS/ { s = 0 }
  s && /^[^[:space:]][^:]*:/ { n = $0; sub(/:.*/, "", n) }
  s && /^[[:space:]]*STATUS[[:space:]]+Orbiting/ { print n }' "$SRC")
if [[ -z $free ]]; then
  awk -v mjd="$MJD" '/^[[:space:]]*Date[[:space:]]/ { print "  Date MJD " mjd; next } { print }' "$SRC" >"$OUT"
  exit 0
fi
list=$(for n in $free; do printf '"%s", ' "$n"; done)
short_run measure "PICTURES = {tower = \"Vardon\", measure = {$list}}"
carry=$(sed -n 's/.*vardon-pictures: [0-9.]* measure \([^ ]*\) \({.*}\)$/["\1"] = \2,/p' "$dir/measure.log")
[[ -n $carry ]] || { say "measuring the free vessels failed (see $dir/measure.log)"; exit 1; }
short_run carry "PICTURES = {tower = \"Vardon\", carry = {$carry}}" "$MJD"
sed -n 's/.*vardon-pictures: [0-9.]* carry \([^ ]*\) \(RPOS\|RVEL\|AROT\) \(.*\)$/\1 \2 \3/p' \
  "$dir/carry.log" >"$dir/carry.txt"
[[ -s $dir/carry.txt ]] || { say "carrying the free vessels over failed (see $dir/carry.log)"; exit 1; }
awk -v mjd="$MJD" 'NR == FNR { v[$1 " " $2] = $3 " " $4 " " $5; next }
  /^[[:space:]]*Date[[:space:]]/ { print "  Date MJD " mjd; next }
  /^[[:space:]]*BEGIN_SHIPS/ { s = 1 } /^[[:space:]]*END_SHIPS/ { s = 0 }
  s && /^[^[:space:]][^:]*:/ { n = $0; sub(/:.*/, "", n) }
  s && /^[[:space:]]*END[[:space:]]*$/ { n = "" }
  s && n != "" && $1 ~ /^(RPOS|RVEL|AROT)$/ && ((n " " $1) in v) { print "  " $1 " " v[n " " $1]; next }
  { print }' "$dir/carry.txt" "$SRC" >"$OUT"
say "carried over to MJD $MJD relative to the tower: $(echo $free)"
