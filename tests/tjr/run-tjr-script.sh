#!/usr/bin/env bash
# Runs tjr headless under a UI script in a fresh data folder and checks how it ends.
# The script's opening comments say how to set up and what to expect:
#   # data: ARGS           make-data-file arguments for the starting KIDSDATA.TJR (none: no file)
#   # setup: COMMAND       a shell command run in the data folder before the run (repeatable), after
#                          the data file is made and before it is copied to $BEFORE
#   # today: YYYY-MM-DD    the date the platform reports (default 2026-12-16)
#   # profile: LINE        a line of the profile WIN.INI (repeatable; none: the platform's defaults)
#   # faults: LIST         TJR_FAULTS for the run
#   # lock: held           another tjr holds the instance lock for the whole run
#   # lock: data           another tjr (of another home) holds the data folder's lock for the whole run
#   # exit: N              the process's exit code (default 0)
#   # stderr: TEXT         standard error must contain TEXT
#   # check: COMMAND       a shell command run in the data folder afterwards that must succeed
#                          ($BEFORE names a copy of the starting data file, $TOOLS the folder of
#                          make-data-file and the other test tools, $SCRIPTS the scripts' folder)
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
fi
while IFS= read -r setup; do
    [ -z "$setup" ] && continue
    (cd "$dir" && bash -c "$setup") || { echo "FAIL: $name: setup failed: $setup" >&2; exit 1; }
done < <(field setup)
[ -e "$dir/KIDSDATA.TJR" ] && cp "$dir/KIDSDATA.TJR" "$dir/before.tjr"
if [ -n "$(field profile)" ]; then field profile >"$dir/home/WIN.INI"; fi
today=$(field today | head -n1)
expected_exit=$(field exit | head -n1)
expected_err=$(field stderr | head -n1)
faults=$(field faults | head -n1)
# Another instance is a lock on the file the program claims, $TJR_HOME/<program name>.lock, held by
# flock(1) around the run (-o: the program itself does not inherit it).
hold_lock=()
case "$(field lock | head -n1)" in
held) hold_lock=(flock -o "$dir/home/$(basename "$tjr").lock") ;;
data) hold_lock=(flock -o "$dir") ;;
esac
cd "$dir" || exit 1
TJR_SCRIPT="$script" TJR_TRANSCRIPT="$dir/transcript.jsonl" TJR_HOME="$dir/home" \
    TJR_TODAY="${today:-2026-12-16}" TJR_FAULTS="$faults" "${hold_lock[@]}" "$tjr" 2>stderr.txt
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
    if ! BEFORE="$dir/before.tjr" TOOLS="$(dirname "$make_data")" SCRIPTS="$(dirname "$script")" \
        bash -c "$check"; then
        echo "FAIL: $name: check failed: $check" >&2
        failed=1
    fi
done < <(field check)
[ "$failed" -eq 0 ] && echo "ok: $name (exit $code)"
exit "$failed"
