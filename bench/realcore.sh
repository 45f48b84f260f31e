#!/usr/bin/env bash
# What the tower costs inside the real simulator core: instructions per frame of the tower's
# callbacks and of the core's whole frame, counted by Valgrind's callgrind, with N plain
# vessels standing near the tower, catching off and on, and the same world without the tower.
# Each figure is the difference of two runs of different lengths, divided by the frames
# between them, so that start-up and shutdown drop out.
#
# Usage: bench/realcore.sh SIM_FOLDER [SIZES...]
#   SIM_FOLDER  the simulator folder with the tower installed (VARDON_ORBITER_LINUX after a
#               build of the realcore_install target)
#   SIZES       numbers of plain vessels, default "0 100 1000 10000"
# Environment: VARDON_BENCH_FRAMES="SHORT LONG" (default "20 60"), VARDON_BENCH_JOBS (4),
#   VARDON_BENCH_MODES (default "none off on": no tower, catching off, catching on),
#   VARDON_BENCH_KEEP=DIR keeps the runs' folders and profiles there.
set -euo pipefail
core=${1:?usage: bench/realcore.sh SIM_FOLDER [SIZES...]}
shift
sizes=${*:-0 100 1000 10000}
read -r short long <<<"${VARDON_BENCH_FRAMES:-20 60}"
jobs=${VARDON_BENCH_JOBS:-4}
modes=${VARDON_BENCH_MODES:-none off on}
here=$(cd "$(dirname "$0")" && pwd)
[[ -x $core/Orbiter && -f $core/Modules/libvardon.so ]] ||
  { echo "realcore bench: no simulator with the tower in $core" >&2; exit 2; }
for tool in valgrind xvfb-run; do
  command -v "$tool" >/dev/null || { echo "realcore bench: $tool missing" >&2; exit 2; }
done

if [[ -n ${VARDON_BENCH_KEEP:-} ]]; then
  work=$VARDON_BENCH_KEEP
  mkdir -p "$work"
  work=$(cd "$work" && pwd)
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

# One folder per run, copied from one copy of the simulator folder taken now (a build may
# lay a new module into it meanwhile): the simulator rewrites its cfg and its last state in
# place.
cp -a "$core" "$work/core"
worlds=$work/worlds
mkdir -p "$worlds"
mkdir -p "$worlds/Config/Vessels" "$worlds/Scenarios/VardonBench"
cat >"$worlds/Config/Vessels/VardonBenchCrowd.cfg" <<'CFG'
; A plain craft for the benchmark's crowds: no module, no mesh, no attachment points.
ClassName = VardonBenchCrowd
Mass = 5000
Size = 5
CFG
# A world per size and mode: the tower (catching off or on, or a plain craft in its place)
# by night at its default site, and N plain craft landed on a square grid 1 km wide centred
# on it, all within the catch's search radius.
for n in $sizes; do
  for mode in none off on; do
    awk -v n="$n" -v mode="$mode" 'BEGIN {
      lon = 24.5; lat = 18.25; pi = atan2(0, -1)
      north = 1 / 111194.9; east = north / cos(lat * pi / 180)   # degrees per metre
      print "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 60676.9300000000\nEND_ENVIRONMENT"
      print "BEGIN_FOCUS\n  Ship Vardon\nEND_FOCUS\nBEGIN_SHIPS"
      print "Vardon:" (mode == "none" ? "VardonBenchCrowd" : "vardon")
      printf "  STATUS Landed Earth\n  POS %.7f %.7f\n  HEADING 0.00\n  ALT 0.500\n", lon, lat
      if (mode == "on") print "  STTS 1 0 0 0 0.0"
      print "END"
      k = int(sqrt(n)); if (k * k < n) k++
      for (i = 0; i < n; i++) {
        x = -500 + (i % k + 0.5) * 1000 / k; y = -500 + (int(i / k) + 0.5) * 1000 / k
        printf "Crowd%d:VardonBenchCrowd\n  STATUS Landed Earth\n", i
        printf "  POS %.7f %.7f\n  HEADING 0.00\nEND\n", lon + x * east, lat + y * north
      }
      print "END_SHIPS"
    }' >"$worlds/Scenarios/VardonBench/$n-$mode.scn"
  done
done

runs=()
for n in $sizes; do
  for mode in $modes; do
    for frames in "$short" "$long"; do
      runs+=("$n $mode $frames")
    done
  done
done

# One run: WORK HERE N MODE FRAMES. Everything it needs comes in its arguments (it runs in
# a shell of its own), and it stops at the first failing command.
one_run() {
  set -euo pipefail
  local work=$1 here=$2 n=$3 mode=$4 frames=$5
  [[ -d $work/core && -d $work/worlds ]] || { echo "realcore bench: no work folder" >&2; return 1; }
  local dir=$work/run-$n-$mode-$frames
  rm -rf "$dir"
  cp -a "$work/core" "$dir"
  cp -a "$work/worlds/." "$dir/"
  cd "$dir"
  # The package's window (64x48) and fixed step: repeatable frames, as the acceptance suite.
  xvfb-run -a -s "-screen 0 64x48x24 -nolisten tcp" env LIBGL_ALWAYS_SOFTWARE=1 \
    valgrind --tool=callgrind --callgrind-out-file="$dir/cg.out" \
    ./Orbiter "--scenariox=VardonBench/$n-$mode" --maxframes="$frames" --fixedstep=0.02 \
    >"$dir/log" 2>&1 || { echo "run $n $mode $frames failed:" >&2; tail -20 "$dir/log" >&2; return 1; }
  local total tower
  total=$(sed -n 's/^summary: //p' cg.out)
  tower=$(awk -f "$here/tower_calls.awk" cg.out)
  echo "$n $mode $frames $total $tower" >"$dir/counts"
  # The profiles are large; the counts are all that is kept.
  [[ -n ${VARDON_BENCH_KEEP:-} ]] || rm -rf "$dir/Textures" "$dir/Meshes" "$dir/cg.out"
}
export -f one_run

printf '%s\n' "${runs[@]}" |
  xargs -P "$jobs" -L 1 bash -c 'one_run "$0" "$1" "$2" "$3" "$4"' "$work" "$here"

# Per frame: the long run less the short one, over the frames between them.
per_frame() { # FILE_SHORT FILE_LONG FIELD
  local a b
  a=$(cut -d' ' -f"$3" "$1"); b=$(cut -d' ' -f"$3" "$2")
  echo $(((b - a) / (long - short)))
}
printf '%-8s %-5s %14s %14s %9s\n' vessels catch "tower/frame" "core frame" "share"
for n in $sizes; do
  for mode in $modes; do
    s_=$work/run-$n-$mode-$short/counts l_=$work/run-$n-$mode-$long/counts
    frame=$(per_frame "$s_" "$l_" 4)
    if [[ $mode == none ]]; then
      printf '%-8s %-5s %14s %14s %9s\n' "$n" "-" "no tower" "$frame" -
      continue
    fi
    tower=$(per_frame "$s_" "$l_" 5)
    # Every frame runs the tower's pre-step: a count of none means the profile was misread.
    ((tower > 0)) || { echo "realcore bench: no calls into the tower found for $n $mode" >&2; exit 1; }
    share=$(awk -v t="$tower" -v f="$frame" 'BEGIN { printf "%.3f %%", 100 * t / f }')
    printf '%-8s %-5s %14s %14s %9s\n' "$n" "$mode" "$tower" "$frame" "$share"
  done
done
