#!/usr/bin/env bash
# Instructions per operation of each benchmark, counted by Valgrind's callgrind over the
# probe that follows its timed loop (the suite zeroes and dumps the counts around it).
# Usage: bench/callgrind.sh BUILD_DIR [BENCHMARK_FILTER]
set -euo pipefail
build=${1:?usage: bench/callgrind.sh BUILD_DIR [BENCHMARK_FILTER]}
filter=${2:-.}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A short timed loop: under Valgrind only the probe's counts matter.
valgrind --tool=callgrind --callgrind-out-file="$out/cg.%p" \
  "$build/bin/vardon_bench" --benchmark_filter="$filter" --benchmark_min_time=0.0001 \
  >"$out/log" 2>&1 || { cat "$out/log" >&2; exit 1; }
printf '%-34s %16s\n' benchmark "instructions/op"
# Each dump names its probe "NAME xRUNS"; a benchmark run several times keeps its last.
for f in "$out"/cg.*.*; do
  awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); label = $0 }
       /^summary: / { total = $2 }
       END { if (label != "") { n = label; sub(/ x[0-9]+$/, "", n); runs = label;
                                sub(/^.* x/, "", runs); printf "%s %.0f\n", n, total / runs } }' "$f"
done | awk -v idle_limit=800 '{ last[$1] = $2; if (!($1 in seen)) { seen[$1] = 1; order[++k] = $1 } }
            END { for (i = 1; i <= k; ++i) printf "%-34s %16s\n", order[i], last[order[i]]
                  # The guard the suite cannot count itself.
                  if ("PreStepIdle" in last)
                    printf "\nguard: idle pre-step at most %d instructions: %d, %s\n", idle_limit,
                           last["PreStepIdle"], last["PreStepIdle"] <= idle_limit ? "met" : "missed" }'
