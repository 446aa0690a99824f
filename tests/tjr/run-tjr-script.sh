#!/usr/bin/env bash
# Runs tjr headless under a UI script in a fresh data folder and checks how it ends.
# The script's opening comments say how to set up and what to expect:
#   # data: ARGS           make-data-file arguments for the starting KIDSDATA.TJR (none: no file)
#   # today: YYYY-MM-DD    the date the platform reports (default 2026-12-16)
#   # profile: LINE        a line of the profile WIN.INI (repeatable; none: the platform's defaults)
#   # exit: N              the process's exit code (default 0)
#   # stderr: TEXT         standard error must contain TEXT
#   # check: COMMAND       a shell command run in the data folder afterwards that must succeed
#                          ($BEFORE names a copy of the starting data file)
# Usage: run-tjr-script.sh TJR MAKE_DATA_FILE SCRIPT WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 script=$3 workdir=$4
name=$(basename "$script" .tjs)
dir="$workdir/$name"
rm -rf "$dir" && mkdir -p "$dir/home"
field() { sed -n "s/^# $1: *//p" "$script"; }
data=$(field data | head -n1)
if [ -n "$data" ]; then
    eval "\"$make_data\" \"$dir\" $data" || { echo "FAIL: $name: cannot make the data file" >&2; exit 1; }
    cp "$dir/KIDSDATA.TJR" "$dir/before.tjr"
fi
if [ -n "$(field profile)" ]; then field profile >"$dir/home/WIN.INI"; fi
today=$(field today | head -n1)
expected_exit=$(field exit | head -n1)
expected_err=$(field stderr | head -n1)
cd "$dir" || exit 1
TJR_SCRIPT="$script" TJR_TRANSCRIPT="$dir/transcript.jsonl" TJR_HOME="$dir/home" \
    TJR_TODAY="${today:-2026-12-16}" "$tjr" 2>stderr.txt
code=$?
cat stderr.txt >&2
failed=0
if [ "$code" != "${expected_exit:-0}" ]; then
    echo "FAIL: $name ended with exit code $code, expected ${expected_exit:-0}" >&2
    failed=1
fi
if [ -n "$expected_err" ] && ! grep -qF -- "$expected_err" stderr.txt; then
    echo "FAIL: $name: standard error lacks: $expected_err" >&2
    failed=1
fi
while IFS= read -r check; do
    [ -z "$check" ] && continue
    if ! BEFORE="$dir/before.tjr" bash -c "$check"; then
        echo "FAIL: $name: check failed: $check" >&2
        failed=1
    fi
done < <(field check)
[ "$failed" -eq 0 ] && echo "ok: $name (exit $code)"
exit "$failed"
