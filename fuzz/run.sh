#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its seeds. A crash, a sanitizer report or a
# leak stops the target and fails the run; the input that did it is kept in the work folder.
# Usage: fuzz/run.sh [BUILD_FOLDER] [SECONDS_EACH]   (defaults: build/fuzz, 20)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../build/fuzz}"
seconds="${2:-20}"
work="$(mktemp -d "${TMPDIR:-/tmp}/vardon-fuzz-run-XXXXXX")"

failed=()
# The placement tool reads scenario files: it starts from their seeds and words.
seeds_of() { [[ $1 == place_scenario ]] && echo scenario_file || echo "$1"; }
for target in tower_lines tower_keys name_boxes scenario_file class_file mesh_file pilot_script \
  place_scenario; do
  mkdir -p "$work/$target"
  seeds=$(seeds_of "$target")
  dict=()
  [[ -f "$here/dict/$seeds.dict" ]] && dict=("-dict=$here/dict/$seeds.dict")
  echo "fuzz: $target for ${seconds}s"
  # New inputs go to the work folder, so the seed corpus stays as committed.
  if ! "$build/fuzz/fuzz_$target" "${dict[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/$target-" "$work/$target" "$here/corpus/$seeds" \
      >"$work/$target.log" 2>&1; then
    failed+=("$target")
    tail -n 40 "$work/$target.log"
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/$target.log" | sed 's/^/  /'
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: FAILED: ${failed[*]} (inputs and logs in $work)" >&2
  exit 1
fi
rm -rf "$work"
echo "fuzz: every target ran clean"
