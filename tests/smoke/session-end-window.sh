#!/usr/bin/env bash
# tjr in a real window under Xvfb, ended by the host instead of its close button: a signal (SIGTERM), or
# the display connection lost (Xvfb killed), which Xlib tells of only as it ends the process. Either
# way tjr ends as closing its window does: it saves (the old file kept as KIDSDATA.BAK) and exits 0.
# Usage: session-end-window.sh TJR MAKE_DATA_FILE X11_WINDOW_TOOL WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 tool=$3 work=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/smoke/private-display.sh"
unset TJR_SCRIPT TJR_TRANSCRIPT TJR_SCREEN TJR_SCALE TJR_FAULTS TJR_EXIT_AFTER_FIRST_FRAME
export TJR_TODAY=2026-12-16
# For a sanitizer build: what the libraries under SDL never free is theirs, not a leak of ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/smoke/lsan-suppressions.txt"

# name | how the session ends
cases=(
    "signal|kill -TERM \$program"
    "display_lost|kill -TERM \$xvfb"
)

failed=0
for row in "${cases[@]}"; do
    IFS='|' read -r name ending <<<"$row"
    dir="$work/$name"
    rm -rf "$dir" && mkdir -p "$dir/home"
    fail() {
        echo "FAIL: $name: $*" >&2
        failed=1
    }
    start_private_display "$dir" || fail "Xvfb did not start: $(tail -1 "$dir/xvfb.log")"
    "$make_data" "$dir" lastrun=261210 account=Ann:1250
    cp "$dir/KIDSDATA.TJR" "$dir/before.tjr"
    (cd "$dir" && DISPLAY="$display" TJR_HOME="$dir/home" exec "$tjr" 2>"$dir/stderr.txt") &
    program=$!
    DISPLAY="$display" "$tool" wait Tallyjar 10 || fail "no window appeared"
    eval "$ending"
    for _ in $(seq 100); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$program" 2>/dev/null && fail "tjr still ran 10 s after the session ended"
    wait "$program"
    code=$?
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    [ "$code" = 0 ] || fail "exit code $code: $(tail -3 "$dir/stderr.txt")"
    cmp -s "$dir/KIDSDATA.BAK" "$dir/before.tjr" || fail "no save: the old file is not the backup"
    [ "$(od -An -t d4 -j45 -N4 "$dir/KIDSDATA.TJR" | tr -d ' ')" = 261216 ] || fail "the saved file lacks today's run"
    [ "$failed" = 0 ] && echo "ok: $name"
done
exit "$failed"
