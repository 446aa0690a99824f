#!/usr/bin/env bash
# Start-up and memory of tjr showing a family of three accounts, against the bare SDL2 program
# (bench/startup.sh does the measuring). Each run ends after its first frame as a closed window does,
# saving the data file; the data folder is on tmpfs where there is one, so that this save, which comes
# after the first frame, costs no disk flush.
# Usage: bench/tjr_startup.sh [BUILD_DIR]   (default build/run; needs tjr, make-data-file, bench/bare_sdl)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/run}" && pwd)
for f in "$build/tjr" "$build/make-data-file"; do
    [ -x "$f" ] || { echo "tjr_startup: $f is missing; build first" >&2; exit 1; }
done
base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
data=$(mktemp -d "$base/tjr-bench-XXXXXX")
trap 'rm -rf "$data"' EXIT
"$build/make-data-file" "$data" lastrun=261210 account=Ann:1250 account=Bob:-4200 account=Cy:-300::hide
TJR_TODAY=2026-12-16 PROGRAM="$build/tjr" RUN_IN="$data" "$root/bench/startup.sh" "$build"
