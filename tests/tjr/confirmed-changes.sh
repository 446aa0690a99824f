#!/usr/bin/env bash
# Every change the user confirms is in the data file at once: each case makes one change (or two) and
# its script ends there, so that the process ends at once without its shutdown, as a kill would. The
# file it leaves must be byte for byte the file that the same run leaves when it ends normally (closed
# with Alt+F4 after the same steps), must show the change, and the backup must be the starting file.
# Usage: confirmed-changes.sh TJR MAKE_DATA_FILE WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 work=$3

failed=0
fail() {
    echo "FAIL: $name: $*" >&2
    failed=1 case_failed=1
}

# Runs tjr in the folder $1 under the script $2, with the case's data and profile; sets $code.
run_tjr() {
    local dir=$1 script=$2
    rm -rf "$dir" && mkdir -p "$dir/home"
    eval "\"$make_data\" \"$dir\" $data" || { fail "cannot make the data file"; return; }
    [ -n "$profile" ] && printf '%b\n' "$profile" >"$dir/home/WIN.INI"
    printf '%s\n' "$script" >"$dir/script.tjs"
    (cd "$dir" && TJR_SCRIPT=script.tjs TJR_TRANSCRIPT=transcript.jsonl TJR_HOME="$dir/home" \
        TJR_TODAY=2026-12-16 exec "$tjr" 2>"$dir/stderr.txt")
    code=$?
}

# change NAME DATA PATTERN [PROFILE] <<STEPS: the steps make the change and leave no dialog open;
# PATTERN (extended regular expression) matches a line of the saved file's dump that shows it.
change() {
    name=$1 data=$2 pattern=$3 profile=${4:-} case_failed=0
    local steps killed="$work/$name/killed" closed="$work/$name/closed"
    steps=$(cat)
    run_tjr "$killed" "$steps"
    [ "$code" = 125 ] || fail "the script's end gave exit code $code, expected 125: $(cat "$killed/stderr.txt")"
    run_tjr "$closed" "$steps"$'\nkey Alt+F4\nexpect exit 0'
    [ "$code" = 0 ] || fail "the closed run gave exit code $code: $(cat "$closed/stderr.txt")"
    local before="$work/$name/before"
    mkdir -p "$before" && eval "\"$make_data\" \"$before\" $data"
    cmp -s "$killed/KIDSDATA.TJR" "$closed/KIDSDATA.TJR" ||
        fail "the file differs from the one the end of the run writes"
    cmp -s "$killed/KIDSDATA.TJR" "$before/KIDSDATA.TJR" && fail "nothing was saved"
    "$make_data" --dump "$killed" | grep -Eq -- "$pattern" || fail "the saved file lacks: $pattern"
    cmp -s "$killed/KIDSDATA.BAK" "$before/KIDSDATA.TJR" || fail "the backup is not the starting file"
    [ "$case_failed" = 0 ] && echo "ok: $name"
}

ann='lastrun=261216 account=Ann:1250 account=Bob:500'
lists="lastrun=261216 'account=Ann:1250::memorized=1/500/Allowance,memorized=2/300/Comics,goal=270301/12999/Bike,goal=270401/450/Kite'"
reset_code='[Tallyjar]\nResetCode=ZQXW'

deposit='click "Ann"
click 332
type 151 "Birthday"
type 154 "2.75"
click "OK"
expect window "Ann"'

change deposit_stored "$ann" '^entry 1.2 kind=1 date=261216 amount=275 "Birthday ' <<<"$deposit"

# What the start changed by itself (the catch-up of a due transaction, the date of the last run) goes
# with the first save.
change deposit_after_catch_up "lastrun=261210 'account=Ann:1250::memorized=1/500/Allowance/1/261214'" \
    '^entry 1.1 kind=1 date=261214 amount=500 "Allowance ' <<<"$deposit"

# The first save makes the backup; the second keeps it as the starting file.
change two_withdrawals_keep_the_backup "$ann" '^account 1 .* current=1000 entries=3 ' <<'STEPS'
click "Ann"
click 333
type 151 "Kite"
type 154 "1.50"
click "OK"
click 333
type 151 "Candy"
type 154 "1"
click "OK"
expect window "Ann"
STEPS

change entry_edited "$ann" '^entry 1.1 kind=1 date=261216 amount=1300 "Starting Balance ' <<'STEPS'
click "Ann"
click 172
type 154 "13"
click "OK"
expect window "Ann"
STEPS

change entry_deleted "$ann" '^account 1 .* current=0 entries=0 ' <<'STEPS'
click "Ann"
click 173
expect box "Delete" "Delete Starting Balance?"
answer OK
expect window "Ann"
STEPS

change memorized_stored "$lists" '^memorized 1.3 kind=1 next=261216 frequency=0 amount=100 "Gift ' <<'STEPS'
click "Ann"
menu "&Memorized"
click 332
type 151 "Gift"
type 154 "1"
click "OK"
expect window "Memorized List"
click "Exit"
expect window "Ann"
STEPS

change memorized_deleted "$lists" '^account 1 .* memorized=1 ' <<'STEPS'
click "Ann"
menu "&Memorized"
select 343 2
click "Delete"
answer OK
click "Exit"
expect window "Ann"
STEPS

change memorized_inserted_now "$lists" '^entry 1.2 kind=1 date=261216 amount=500 "Allowance ' <<'STEPS'
click "Ann"
menu "&Memorized"
select 343 1
click "Edit"
click "On"
click "OK"
expect box "Warning" "Next Date is on or prior to the System Date. Transactions will be added to the register."
answer OK
expect window "Memorized List"
click "Exit"
expect window "Ann"
STEPS

change goal_stored "$lists" '^goal 1.1 date=261216 amount=5000 "Skates ' <<'STEPS'
click "Ann"
click 335
click 171
type 151 "Skates"
type 154 "50"
click "OK"
expect window "Goals"
click "Exit"
expect window "Ann"
STEPS

change goal_deleted "$lists" '^account 1 .* goals=1$' <<'STEPS'
click "Ann"
click 335
select 365 1
click "Delete"
answer OK
click "Exit"
expect window "Ann"
STEPS

change account_created "$ann" '^account 3 name="Cy" .* current=900 ' <<'STEPS'
menu "Administration" "New Bank Account..."
type 310 "Cy"
type 313 "9"
click 1
expect window "Tallyjar"
STEPS

change account_renamed "$ann" '^account 1 name="Anna" ' <<'STEPS'
menu "Administration" "Bank Account Administration..."
select 181 1
click 172
type 310 "Anna"
click 1
expect window "Bank Account Administration"
click 1
expect window "Tallyjar"
STEPS

change account_moved "$ann" '^account 1 name="Bob" ' <<'STEPS'
menu "Administration" "Bank Account Administration..."
select 181 2
click 176
click 1
expect window "Tallyjar"
STEPS

change account_coloured "$ann" '^account 1 name="Ann" .* row=7 bar=12 ' <<'STEPS'
menu "Administration" "Bank Account Administration..."
select 181 1
click 373
clickat 23 37
click 1
click 1
expect window "Tallyjar"
STEPS

change account_deleted "$ann" '^header format=0 accounts=1 ' <<'STEPS'
menu "Administration" "Bank Account Administration..."
select 181 2
click 173
answer OK
click 1
expect window "Tallyjar"
STEPS

change passwords_changed "$ann" '^account 1 name="Ann" password="AB  " ' <<'STEPS'
menu "Administration" "Passwords and Permissions..."
type 410 "mom"
type 411 "ab"
key Enter
expect window "Confirm Supervisor Password Change"
type 193 "mom"
key Enter
expect window "Tallyjar"
STEPS

change permission_changed "$ann" '^account 2 name="Bob" password="    " mayupdate=0 hide=1 ' <<'STEPS'
menu "Administration" "Passwords and Permissions..."
click 422
click 432
key Enter
expect window "Tallyjar"
STEPS

change reset_code_blanks_passwords "lastrun=261216 supervisor=MOM account=Ann:100:AB" \
    '^header format=0 accounts=1 supervisor="    "' "$reset_code" <<'STEPS'
click "Ann"
type 193 "zqxw"
key Enter
expect window "Ann"
STEPS

change options_date_format "$ann" '^header format=1 ' <<'STEPS'
menu "Administration" "Program Options..."
click 387
key Enter
expect window "Tallyjar"
STEPS

exit "$failed"
