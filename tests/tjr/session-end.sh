#!/usr/bin/env bash
# The host ends the session (SIGTERM, SIGHUP, SIGINT) while tjr shows a dialog: tjr ends as closing its
# window does, the dialog cancelled and the data saved, with exit code 0; a box shown while it ends goes
# to standard error; a second signal ends it at once, without the end of the run's save.
# Each case runs tjr headless under a UI script that first makes a change (a new account, Bob), which
# is saved at once, opens a dialog and types into it, then takes two screenshots into named pipes. Opening a pipe for writing
# waits for a reader, so the signals are sent while tjr is held at the second pipe, with the dialog open.
# Usage: session-end.sh TJR MAKE_DATA_FILE WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 work=$3
tools=$(dirname "$make_data")

new_account_dialog='menu "Administration" "New Bank Account..."
expect window "Create a New Bank Account"
type 310 "Ca"'
password_prompt='click "Ann"
expect window "Enter Password    "
type 193 "A"'

# name | signals | dialog | faults | exit code | standard error: empty, or a text it holds
cases=(
    "term_new_account|TERM|new_account_dialog||0|"
    "hup_new_account|HUP|new_account_dialog||0|"
    "int_password_prompt|INT|password_prompt||0|"
    "save_fails_box_on_stderr|TERM|new_account_dialog|write@2=ENOSPC|0|Disk Error: Disk is full."
    "second_signal_ends_at_once|TERM HUP|new_account_dialog||129 143|"
)

failed=0
fail() {
    echo "FAIL: $name: $*" >&2
    failed=1 case_failed=1
}

# Runs one case's tjr in $dir; sets $code.
run_case() {
    local signals=$1 dialog=$2 faults=$3
    mkfifo "$dir/first.fifo" "$dir/held.fifo"
    cat >"$dir/script.tjs" <<SCRIPT
menu "Administration" "New Bank Account..."
type 310 "Bob"
type 313 "5"
click 1
expect window "Tallyjar"
${!dialog}
screenshot "first.fifo"
screenshot "held.fifo"
expect exit 0
SCRIPT
    (cd "$dir" && TJR_SCRIPT=script.tjs TJR_TRANSCRIPT=transcript.jsonl TJR_HOME="$dir/home" \
        TJR_TODAY=2026-12-16 TJR_FAULTS="$faults" exec "$tjr" 2>"$dir/stderr.txt") &
    local pid=$!
    # A run that hangs is killed after a minute; the case then fails on its exit code. The watchdog
    # keeps no output open, so that a test harness waiting for the output's end does not wait for it.
    (for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || exit 0
        sleep 0.1
    done
    kill -KILL "$pid") >/dev/null 2>&1 &
    local watchdog=$!
    timeout 60 cat "$dir/first.fifo" >/dev/null
    for s in $signals; do kill -"$s" "$pid"; done
    # Opened for reading and writing, the pipe opens at once: tjr may have ended without opening it.
    exec 3<>"$dir/held.fifo"
    cat <&3 >/dev/null &
    local drain=$!
    wait "$pid"
    code=$?
    kill "$watchdog" "$drain" 2>/dev/null
    wait "$watchdog" "$drain" 2>/dev/null
    exec 3<&-
}

for row in "${cases[@]}"; do
    IFS='|' read -r name signals dialog faults exits err <<<"$row"
    dir="$work/$name" case_failed=0
    rm -rf "$dir" && mkdir -p "$dir/home"
    "$make_data" "$dir" lastrun=261210 account=Ann:100:AB || { fail "cannot make the data file"; continue; }
    cp "$dir/KIDSDATA.TJR" "$dir/before.tjr"
    run_case "$signals" "$dialog" "$faults"
    [[ " $exits " == *" $code "* ]] || fail "exit code $code, expected $exits"
    # The account was saved when it was made, whatever came after; the dialog's typing never is.
    cmp -s "$dir/KIDSDATA.BAK" "$dir/before.tjr" || fail "the old file is not the backup"
    dump=$("$tools/make-data-file" --dump "$dir")
    grep -q '^account 2 name="Bob" ' <<<"$dump" || fail "the account made before the dialog is not saved"
    grep -q '^header format=0 accounts=2 ' <<<"$dump" || fail "the data file does not hold two accounts"
    if [ -z "$err" ]; then
        [ ! -s "$dir/stderr.txt" ] || fail "standard error is not empty: $(cat "$dir/stderr.txt")"
    else
        grep -qF -- "$err" "$dir/stderr.txt" || fail "standard error lacks $err: $(cat "$dir/stderr.txt")"
    fi
    [ "$case_failed" = 0 ] && echo "ok: $name (exit $code)"
done
exit "$failed"
