#!/usr/bin/env bash
# A second tjr on the same family's data, in a real window under Xvfb: its host window is titled
# "Tallyjar" from the start (never by the file name "tjr") while it says that Tallyjar is already running.
# Usage: second-start-window.sh TJR MAKE_DATA_FILE X11_WINDOW_TOOL WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 tool=$3 work=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/smoke/private-display.sh"
unset TJR_SCRIPT TJR_TRANSCRIPT TJR_SCREEN TJR_SCALE TJR_FAULTS TJR_EXIT_AFTER_FIRST_FRAME
export TJR_TODAY=2026-12-16
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/smoke/lsan-suppressions.txt"

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
rm -rf "$work" && mkdir -p "$work/home"
start_private_display "$work" || {
    echo "FAIL: Xvfb did not start: $(tail -1 "$work/xvfb.log")" >&2
    exit 1
}
"$make_data" "$work" lastrun=261210 account=Ann:1250
start() { (cd "$work" && DISPLAY="$display" TJR_HOME="$work/home" exec "$tjr" 2>>"$work/stderr.txt") & }
start
first=$!
DISPLAY="$display" "$tool" wait Tallyjar 10 || fail "the first tjr showed no window"
start
second=$!
shown=0
for _ in $(seq 100); do
    shown=$(DISPLAY="$display" "$tool" count Tallyjar)
    [ "$shown" = 2 ] && break
    sleep 0.1
done
[ "$shown" = 2 ] || fail "the second tjr's window is not titled Tallyjar ($shown windows are)"
[ "$(DISPLAY="$display" "$tool" count tjr)" = 0 ] || fail "a window is titled tjr"
kill -0 "$second" 2>/dev/null || fail "the second tjr did not wait with its message"
kill -TERM "$second" "$first" 2>/dev/null
wait "$second" "$first"
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
[ "$failed" = 0 ] && echo "ok: the second start's window is titled Tallyjar"
exit "$failed"
