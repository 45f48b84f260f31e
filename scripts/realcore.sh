#!/usr/bin/env bash
# Builds the real simulator core (its Linux port) from its source folder into the build tree,
# once: later calls reuse it until the source changes. Prints the simulator folder.
# Usage: scripts/realcore.sh [SOURCE]   (default ../shared/orbiter-linux beside the clone)
# Prints nothing and exits 0 when the default folder is not there: the caller then skips the
# real core (and says so). A source named by argument or VARDON_ORBITER_LINUX_SRC must be one.
set -euo pipefail
cd "$(dirname "$0")/.."
src=${1:-${VARDON_ORBITER_LINUX_SRC:-}}
if [[ -z $src && ! -e ../shared/orbiter-linux ]]; then
  echo "realcore: no simulator source at ../shared/orbiter-linux: the real-core suite is" \
    "skipped; give its folder as VARDON_ORBITER_LINUX_SRC" >&2
  exit 0
fi
src=${src:-../shared/orbiter-linux}
if [[ ! -x $src/build.sh ]]; then
  echo "realcore: $src is no simulator source: it has no build.sh" >&2
  exit 1
fi
src=$(cd "$src" && pwd)
top=$PWD/build/realcore
core=$top/core/Orbiter
stamp=$top/core.stamp

# The stamp is a digest of every file of the source folder, names and contents.
digest=$(cd "$src" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum | sha256sum)
digest=${digest%% *}
if [[ -x $core/Orbiter && -f $stamp && $(cat "$stamp") == "$digest" ]]; then
  echo "$core"
  exit 0
fi

echo "realcore: building the simulator core from $src" >&2
rm -f "$stamp"
# A changed source gets a fresh folder: nothing of the old core may stay behind in it.
rm -rf "$top/core"
mkdir -p "$top"
# build.sh builds with as many jobs as nproc reports, which OMP_NUM_THREADS bounds.
OMP_NUM_THREADS=${VARDON_BUILD_JOBS:-8} "$src/build.sh" "$top/core" "$top/core-build" >&2
echo "$digest" >"$stamp"
echo "$core"
