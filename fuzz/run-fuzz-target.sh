#!/usr/bin/env bash
# Runs one fuzz target for TJR_FUZZ_SECONDS seconds (18 unless set: 20 s with its start and end) from
# its seed corpus and from what earlier runs in WORKDIR found; further arguments go to libFuzzer. Inputs
# that widen the coverage are kept in WORKDIR/corpus (never in the seed folder); an input that crashes
# is kept in WORKDIR/crashes.
# Usage: run-fuzz-target.sh TARGET SEEDS WORKDIR [LIBFUZZER_OPTION...]
set -uo pipefail
target=$1 seeds=$2 workdir=$3
shift 3
seconds=${TJR_FUZZ_SECONDS:-18}
mkdir -p "$workdir/corpus" "$workdir/crashes"
"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$workdir/crashes/" "$@" "$workdir/corpus" "$seeds"
status=$?
if [ $status -ne 0 ]; then
    echo "FAIL: $(basename "$target") failed (exit $status); the input is in $workdir/crashes." >&2
    echo "Replay it with: $target $workdir/crashes/<file>" >&2
fi
exit $status
