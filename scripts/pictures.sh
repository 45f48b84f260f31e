#!/usr/bin/env bash
# Pictures of a scenario as the real simulator core draws it: the tower flown in the core's
# Linux port with its own OpenGL client, headless under Xvfb with Mesa's software OpenGL, and
# screenshots at the moments of the story (on the mount, venting, the plume while held, the
# release, the launcher clear, a beacon flash, the lights off, the returner near the arms, the
# arms closing, the capture, after it). vardon-sim flies the scenario first; its events give
# the moments, and its pilot, written as a Lua script, flies the core. One flight for all
# pictures. The camera is placed in the tower's frame, so the pictures keep their framing
# wherever the tower stands.
#
#   scripts/pictures.sh SCENARIO [--mjd MJD] [--out DIR] [--size WxH] [--end T]
#     SCENARIO   below Scenarios/, with or without .scn (e.g. Vardon/default)
#     --mjd MJD  fly it at another date: the free vessels are carried over so that they stand
#                to the tower as at the scenario's own date
#     --out DIR  where the pictures go (default build/default/pictures/NAME)
#     --size WxH the window (default 420x520, the size of the runner's report drawings)
#     --end T    no pictures past simulation time T (the flight stops after the last one)
#     --build DIR the build tree of the preset default to build in (default build/default)
#
# Output in DIR: NN-moment.png, cameras.txt (one line a picture: its frame's simulation time
# and the camera in the tower's frame), events.jsonl and timeline.csv (vardon-sim's),
# Orbiter.log, core.out, core.err. Exit status 0 with the pictures; 3 when the simulator's
# source is not beside the clone (nothing made, a line says so); 1 on a fault; 2 for a wrong
# command line.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
HERE=$ROOT/scripts/pictures
say() { echo "pictures: $*" >&2; }

SCN="" MJD="" OUT="" SIZE=420x520 END="" BUILD=$ROOT/build/default
while [[ $# -gt 0 ]]; do
  case $1 in
  --mjd) MJD=${2:?}; shift ;;
  --out) OUT=${2:?}; shift ;;
  --size) SIZE=${2:?}; shift ;;
  --end) END=${2:?}; shift ;;
  --build) BUILD=${2:?}; shift ;;
  -h | --help) sed -n '2,/^set -e/{/^#/s/^# \{0,1\}//p}' "$0"; exit 0 ;;
  -*) say "unknown option $1"; exit 2 ;;
  *) [[ -z $SCN ]] || { say "one scenario only"; exit 2; }; SCN=$1 ;;
  esac
  shift
done
[[ -n $SCN ]] || { say "usage: scripts/pictures.sh SCENARIO [--mjd MJD] [--out DIR] [--size WxH] [--end T]"; exit 2; }
SCN=${SCN#Scenarios/}
SCN=${SCN%.scn}
[[ $SIZE =~ ^([1-9][0-9]*)x([1-9][0-9]*)$ ]] || { say "--size takes WxH"; exit 2; }
W=${BASH_REMATCH[1]} H=${BASH_REMATCH[2]}
[[ -z $MJD || $MJD =~ ^[0-9]+(\.[0-9]+)?$ ]] || { say "--mjd takes a number"; exit 2; }
[[ -z $END || $END =~ ^[0-9]+(\.[0-9]+)?$ ]] || { say "--end takes a number"; exit 2; }
NAME=$(basename "$SCN" | tr ' ' '_')
OUT=${OUT:-$BUILD/pictures/$NAME}

# What the flight needs on this machine: each missing piece is one line with its package.
src=${VARDON_ORBITER_LINUX_SRC:-$ROOT/../shared/orbiter-linux}
if [[ ! -x $src/build.sh || ! -x $src/run.sh ]]; then
  say "no simulator source at $src (build.sh, run.sh): no pictures made;" \
    "give its folder as VARDON_ORBITER_LINUX_SRC"
  exit 3
fi
missing=0
need() { # COMMAND PACKAGE GROUP
  command -v "$1" >/dev/null && return
  say "no $1 (Debian package $2): scripts/setup-deps.sh $3 installs it"
  missing=1
}
need xvfb-run xvfb realcore
need Xvfb xvfb realcore
need xauth xauth realcore
need xwd x11-apps pictures
need convert imagemagick pictures
need xdotool xdotool pictures
[[ -n $(find /usr/lib -name swrast_dri.so -print -quit 2>/dev/null) ]] ||
  { say "no Mesa software OpenGL (Debian package libgl1-mesa-dri): scripts/setup-deps.sh realcore installs it"; missing=1; }
[[ $missing == 0 ]] || exit 1

# The core (built once by realcore.sh), the module against its SDK and the add-on installed
# into it (the project's CMake, target realcore_install), and vardon-sim.
core=$("$ROOT/scripts/realcore.sh" "$src")
[[ -n $core ]] || { say "the simulator core was not built"; exit 1; }
build=$BUILD
if ! grep -qx "VARDON_ORBITER_LINUX:[A-Z]*=$core" "$build/CMakeCache.txt" 2>/dev/null; then
  (cd "$ROOT" && cmake --preset default -B "$build" -DVARDON_ORBITER_LINUX="$core" >/dev/null)
fi
# Flights made side by side build one tree: one at a time.
mkdir -p "$build"
(
  flock 9
  cmake --build "$build" -j "${VARDON_BUILD_JOBS:-4}" --target realcore_install vardon-sim >&2
) 9>"$build/.pictures.lock"
[[ -f $core/Modules/libvardon.so ]] || { say "no $core/Modules/libvardon.so after the build"; exit 1; }
[[ -f $core/Scenarios/$SCN.scn ]] || { say "no scenario Scenarios/$SCN.scn"; exit 1; }

# A fresh simulator folder for the flight.
rm -rf "$OUT"
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
RUN=$OUT/run/Orbiter
mkdir -p "$OUT/run"
cp -a "$core" "$RUN"
# The simulator's own visual defaults (particle streams, shadows, ...), not the port's
# headless ones.
sed -i '/^Enable\(Shadows\|VesselShadows\|Clouds\|Nightlights\|WaterReflection\|HorizonHaze\|DistanceFog\|SpecularReflection\|ReentryFlames\|ParticleStreams\)[[:space:]]*=/d; /^PlanetMaxPatchLevel[[:space:]]*=/d' "$RUN/Orbiter_NG.cfg"
# Without it the first seconds carry a "New controller profile added" notice.
mkdir -p "$RUN/Controllers" "$RUN/Script/VardonPictures" "$RUN/Scenarios/VardonPictures"
echo '{"classname":"vardon","disabled":true}' >"$RUN/Controllers/vardon.json"
cp "$HERE/shots.lua" "$RUN/Script/VardonPictures/shots.lua"
src_scn=$RUN/Scenarios/$SCN.scn

# The scenario with its environment running Script/VardonPictures/NAME, at the date asked.
with_script() { # SCRIPT MJD FILE
  awk -v script="VardonPictures/$1" -v mjd="$2" -f "$HERE/with-script.awk" "$3"
}
core_run() { # SCENARIO-NAME SIZE [OPTIONS...]: the port's run.sh, llvmpipe held to 2 threads
  local scn=$1 size=$2
  shift 2
  env LP_NUM_THREADS=2 ORBITER_SIZE="$size" ORBITER_TIMEOUT=${VARDON_PICTURES_TIMEOUT:-900} \
    "$src/run.sh" "$RUN" "VardonPictures/$scn" --fixedstep=0.01 "$@"
}

# Another date: each free ("Orbiting") vessel measured relative to the tower at the scenario's
# date, then given the scenario lines that put it there relative to the tower at the new date.
run_scn=$src_scn
if [[ -n $MJD ]]; then
  "$HERE/carry.sh" "$RUN" "$src_scn" "$MJD" "$OUT/carried.scn" "$src" || exit 1
  run_scn=$OUT/carried.scn
fi

# vardon-sim flies the same scenario first: its events give the moments, its pilot flies the
# core. It flies the scenario as the core will (at the new date, when one is asked).
standin_scn=$run_scn
cp "$run_scn" "$OUT/scenario.scn"
pilot=$(dirname "$src_scn")/$(basename "$src_scn" .scn).pilot
script_opt=()
[[ -f $pilot ]] && script_opt=(--script "$pilot")
(cd "$build/simroot" && ../bin/vardon-sim "$OUT/scenario.scn" "${script_opt[@]}" --quiet --no-progress \
  --step 0.01 --events "$OUT/events.jsonl" --csv "$OUT/timeline.csv" \
  --lua "$RUN/Script/VardonPictures/pilot.lua") >"$OUT/vardon-sim.txt" 2>&1 ||
  { say "vardon-sim failed:"; cat "$OUT/vardon-sim.txt" >&2; exit 1; }

entries=$(awk -v width="$W" -v height="$H" -v end="$END" -f "$HERE/shotlist.awk" \
  "$OUT/events.jsonl" "$OUT/timeline.csv")
last=$(sed -n 's/.*t = \([0-9.]*\), exit.*/\1/p' <<<"$entries")
cat >"$RUN/Script/VardonPictures/$NAME.lua" <<EOF
PICTURES = {
  pilot = "./Script/VardonPictures/pilot.lua",
  outdir = "$OUT",
  tower = "Vardon",
  width = $W, height = $H,
$entries
}
dofile("./Script/VardonPictures/shots.lua")
EOF
with_script "$NAME" "" "$run_scn" >"$RUN/Scenarios/VardonPictures/$NAME.scn"

say "flying $SCN in the simulator (${W}x${H}, to ${last} s)"
t0=$(date +%s)
set +e
# xvfb-run takes the first free display by trying: flights started together can pick the
# same one, and the loser's Xvfb does not start.
for try in 1 2 3 4; do
  core_run "$NAME" "$SIZE" --maxsimtime="$(awk -v t="$last" 'BEGIN { print t + 1 }')" \
    >"$OUT/core.out" 2>"$OUT/core.err"
  rc=$?
  grep -q "Xvfb failed to start" "$OUT/core.err" || break
  sleep "$try"
done
set -e
cp "$RUN/Orbiter.log" "$OUT/Orbiter.log" 2>/dev/null || true
if [[ $rc != 0 ]]; then
  say "the simulator failed (exit code $rc); its output:"
  tail -20 "$OUT/core.err" >&2
  exit 1
fi
n=0 bad=""
for f in "$OUT"/*.xwd; do
  [[ -e $f ]] || continue
  if convert "xwd:$f" "${f%.xwd}.png" 2>>"$OUT/convert.err"; then
    rm -f "$f"
    n=$((n + 1))
  else
    bad="$bad $(basename "$f" .xwd)"
  fi
done
rm -rf "$OUT/run"
wanted=$(grep -c 'shot = ' <<<"$entries")
say "$n of $wanted pictures in $OUT, $(($(date +%s) - t0)) s of wall time"
[[ -z $bad ]] || { say "pictures not taken:$bad (see $OUT/core.err)"; exit 1; }
[[ $n == "$wanted" ]] || { say "the flight took $n of its $wanted pictures (see $OUT/Orbiter.log)"; exit 1; }
