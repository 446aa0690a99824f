#!/usr/bin/env bash
# The dated copies in the backups folder beside the data file: tjr runs on one family's file on each of
# 35 days, a deposit a day. Before each day's first saved change the file as it was goes to
# backups/KIDSDATA-YYYY-MM-DD.TJR; the folder never holds more than 30 of them and each loads; a run
# that only starts and ends makes none; a copy that fails does not fail the save and is made by the next
# one; names of another pattern are never pruned; a backups folder that is a link is not used.
# Usage: dated-backups.sh TJR MAKE_DATA_FILE TJR_EXPORT WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 export=$3 work=$4
data=$work/data backups=$work/data/backups

failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# run DAY FAULTS STEPS...: one run of tjr on the family's file on that day.
run() {
    local day=$1 faults=$2
    shift 2
    printf '%s\n' "$@" 'expect exit 0' >"$work/script.tjs"
    (cd "$data" && TJR_SCRIPT="$work/script.tjs" TJR_TRANSCRIPT="$work/transcript.jsonl" TJR_HOME="$work/home" \
        TJR_TODAY=$day TJR_FAULTS=$faults exec "$tjr" 2>"$work/stderr.txt") ||
        fail "$day: tjr ended with $?: $(cat "$work/stderr.txt")"
}
deposit=('click "Ann"' 'click 332' 'type 151 "Allowance"' 'type 154 "1"' 'click "OK"' 'expect window "Ann"')
leave=('click "Exit"' 'click "Exit"')
dated() { find "$backups" -maxdepth 1 -name 'KIDSDATA-????-??-??.TJR' | sort; }

rm -rf "$work" && mkdir -p "$data" "$work/home"
"$make_data" "$data" lastrun=261130 account=Ann:100 >/dev/null || { echo "cannot make the data file" >&2; exit 1; }
mkdir "$backups" && echo notes >"$backups/notes.txt" && echo old >"$backups/KIDSDATA-2026-1-1.TJR"

for n in $(seq 0 34); do
    day=$(date -u -d "2026-12-01 + $n days" +%F)
    copy=$backups/KIDSDATA-$day.TJR
    cp "$data/KIDSDATA.TJR" "$work/before.tjr"
    case $n in
    3) # a run that only starts and ends keeps no copy
        run "$day" "" "${leave[@]:1}"
        [ -e "$copy" ] && fail "$day: a run without a change made a copy"
        continue
        ;;
    10) # the day's copy fails: the deposit is still saved, and the second deposit's save makes the copy
        run "$day" "copy@1=EIO" "${deposit[@]}" "${leave[@]}"
        [ -e "$copy" ] && fail "$day: the failed copy is there"
        grep -q "no dated copy of KIDSDATA.TJR was kept" "$work/stderr.txt" || fail "$day: the failure was not told"
        "$make_data" --dump "$data" | grep -q 'amount=100 "Allowance' || fail "$day: the deposit was not saved"
        cp "$data/KIDSDATA.TJR" "$work/before.tjr"
        run "$day" "" "${deposit[@]}" "${leave[@]}"
        ;;
    *)
        run "$day" "" "${deposit[@]}" "${leave[@]}"
        ;;
    esac
    cmp -s "$copy" "$work/before.tjr" || fail "$day: the copy is not the file as it was before the day's change"
    [ "$(dated | wc -l)" -le 30 ] || fail "$day: $(dated | wc -l) dated copies"
    # A second change the same day keeps the day's copy as it was.
    [ "$n" = 20 ] && run "$day" "" "${deposit[@]}" "${leave[@]}" && cmp -s "$copy" "$work/before.tjr" ||
        [ "$n" != 20 ] || fail "$day: a later change replaced the day's copy"
done
[ "$(dated | wc -l)" = 30 ] || fail "the folder keeps $(dated | wc -l) dated copies, not 30"
[ "$(dated | head -1)" = "$backups/KIDSDATA-2026-12-06.TJR" ] || fail "the oldest copy kept is $(dated | head -1)"
for copy in $(dated); do
    "$export" "$copy" >/dev/null || fail "$copy does not load"
done
[ -e "$backups/notes.txt" ] && [ -e "$backups/KIDSDATA-2026-1-1.TJR" ] || fail "a name of another pattern was pruned"
[ -z "$(find "$backups" -name '.tjr-tmp-*')" ] || fail "temporary files were left"

# A backups folder that is a link is not used, and the save goes on.
rm -rf "$work/elsewhere" && mkdir "$work/elsewhere"
rm -rf "$backups" && ln -s "$work/elsewhere" "$backups"
cp "$data/KIDSDATA.TJR" "$work/before.tjr"
run 2027-01-10 "" "${deposit[@]}" "${leave[@]}"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the copy went through the linked backups folder"
cmp -s "$data/KIDSDATA.TJR" "$work/before.tjr" && fail "the deposit beside a linked backups folder was not saved"
grep -q "no dated copy" "$work/stderr.txt" || fail "the linked backups folder was not told"
[ "$failed" = 0 ] && echo "ok: 35 days of dated copies"
exit "$failed"
