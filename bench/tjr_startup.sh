#!/usr/bin/env bash
# Start-up and memory of tjr showing a family of three accounts, against the bare SDL2 program
# (bench/startup.sh does the measuring). Each run ends after its first frame as a closed window does,
# saving the data file; the data folder is on tmpfs where there is one, so that this save, which comes
# after the first frame, costs no disk flush.
# With `overdue`, the family is six accounts of 100 entries each with 20 weekly memorized transactions a
# year overdue: every start enters about a thousand occurrences per account, each folding the oldest
# entry (the data file is put back before each run).
# Usage: bench/tjr_startup.sh [BUILD_DIR [overdue]]   (default build/run; needs tjr, make-data-file,
# bench/bare_sdl)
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
if [ "${2:-}" = overdue ]; then
    accounts=()
    for name in Ann Bob Cy Dee Eve Flo; do
        flags="fill=100/1/251101/100/Old entry"
        for i in $(seq 20); do flags+=",memorized=$((i % 2 + 1))/500/Weekly $i/1/2512$(printf %02d "$i")"; done
        accounts+=("account=$name:0::clear,$flags")
    done
    "$build/make-data-file" "$data" lastrun=261210 "${accounts[@]}"
    mkdir "$data/pristine" && cp "$data/KIDSDATA.TJR" "$data/pristine/"
    export PREPARE="cp $data/pristine/KIDSDATA.TJR $data/KIDSDATA.TJR"
else
    "$build/make-data-file" "$data" lastrun=261210 account=Ann:1250 account=Bob:-4200 account=Cy:-300::hide
fi
TJR_TODAY=2026-12-16 PROGRAM="$build/tjr" RUN_IN="$data" "$root/bench/startup.sh" "$build"
