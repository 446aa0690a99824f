#!/usr/bin/env bash
# The host ends the session (SIGTERM) while a report is being printed: first while the print question is
# asked, then while the error box of a page that met a full disk is shown over the Printing dialog. tjr
# ends as closing its window does, with exit code 0: the deposit made before is saved, no PDF and no spool
# file are left, and nothing but the unseen boxes goes to standard error.
# Each case takes two screenshots into named pipes once its box is up; opening a pipe for writing waits
# for a reader, so the signal comes while tjr waits at the second pipe with the box open.
# Usage: print-session-end.sh TJR MAKE_DATA_FILE WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 work=$3

# name | faults | the box the script waits at
cases=(
    "at_the_question||expect box \"Print\" \"Print Tallyjar report?\""
    "at_the_full_disk_error|newframe@1=-4|expect box \"Error\" \"Not enough memory or disk space to print.\""
)

failed=0
fail() {
    echo "FAIL: $name: $*" >&2
    failed=1 case_failed=1
}

for row in "${cases[@]}"; do
    IFS='|' read -r name faults box <<<"$row"
    dir="$work/$name" case_failed=0
    rm -rf "$dir" && mkdir -p "$dir/home"
    "$make_data" "$dir" lastrun=261215 today=261216 account=Ann:2500 || { fail "cannot make the data file"; continue; }
    mkfifo "$dir/first.fifo" "$dir/held.fifo"
    cat >"$dir/script.tjs" <<SCRIPT
click "Ann"
click 332
type 151 "Gift"
type 154 "5"
click "OK"
expect window "Ann"
menu "Print"
$(if [ -n "$faults" ]; then echo 'answer OK'; fi)
$box
screenshot "first.fifo"
screenshot "held.fifo"
expect exit 0
SCRIPT
    (cd "$dir" && TJR_SCRIPT=script.tjs TJR_TRANSCRIPT=transcript.jsonl TJR_HOME="$dir/home" \
        TJR_TODAY=2026-12-16 TJR_FAULTS="$faults" exec "$tjr" 2>"$dir/stderr.txt") &
    pid=$!
    # A run that hangs is killed after a minute; the case then fails on its exit code.
    (for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || exit 0
        sleep 0.1
    done
    kill -KILL "$pid") >/dev/null 2>&1 &
    watchdog=$!
    timeout 60 cat "$dir/first.fifo" >/dev/null
    kill -TERM "$pid"
    # Opened for reading and writing, the pipe opens at once: tjr may have ended without opening it.
    exec 3<>"$dir/held.fifo"
    cat <&3 >/dev/null &
    drain=$!
    wait "$pid"
    code=$?
    kill "$watchdog" "$drain" 2>/dev/null
    wait "$watchdog" "$drain" 2>/dev/null
    exec 3<&-

    [ "$code" = 0 ] || fail "exit code $code, expected 0"
    "$(dirname "$make_data")/make-data-file" --dump "$dir" | grep -q '"Gift  *"' ||
        fail "the deposit made before printing is not saved"
    [ ! -e "$dir/TALLYJAR.PDF" ] && [ ! -e "$dir/TALLYJAR.PDF~" ] || fail "a PDF or its spool file was left"
    grep -v -e '^Print: Print Tallyjar report?$' -e '^Error: Not enough memory or disk space to print.$' \
        "$dir/stderr.txt" | grep -q . && fail "standard error: $(cat "$dir/stderr.txt")"
    [ "$case_failed" = 0 ] && echo "ok: $name (exit $code)"
done
exit "$failed"
