#!/usr/bin/env bash
# Builds the normal configuration and flies the default scenario.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh build test
cmake --preset default >/dev/null
cmake --build --preset default
cd build/default/simroot
if [[ -x ../bin/vardon-sim ]]; then
  exec ../bin/vardon-sim "$@"
else
  exec ../bin/standin-demo "$@"
fi
