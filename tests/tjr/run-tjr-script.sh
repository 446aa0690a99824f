#!/usr/bin/env bash
# Runs tjr headless under a UI script in a fresh data folder and checks how it ends.
# The script's opening comments say how to set up and what to expect, beside those of every UI script
# (platform/tests/scripts/ui-script-run.sh: faults, exit, stderr, transcript, check):
#   # data: ARGS           make-data-file arguments for the starting KIDSDATA.TJR (none: no file)
#   # setup: COMMAND       a shell command run in the data folder before the run (repeatable), after
#                          the data file is made and before it is copied to $BEFORE
#   # today: YYYY-MM-DD    the date the platform reports (default 2026-12-16)
#   # profile: LINE        a line of the profile WIN.INI (repeatable; none: the platform's defaults)
#   # lock: held           another tjr holds the instance lock for the whole run
#   # lock: data           another tjr (of another home) holds the data folder's lock for the whole run
# Checks run in the data folder; $BEFORE names a copy of the starting data file, $TOOLS the folder of
# make-data-file and the other test tools, $SCRIPTS the scripts' folder.
# Usage: run-tjr-script.sh TJR MAKE_DATA_FILE SCRIPT WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 script=$3 workdir=$4
name=$(basename "$script" .tjs)
source "$(dirname "$0")/../../platform/tests/scripts/ui-script-run.sh"
dir="$workdir/$name"
rm -rf "$dir" && mkdir -p "$dir/home"
data=$(script_field data | head -n1)
if [ -n "$data" ]; then
    eval "\"$make_data\" \"$dir\" $data" || { echo "FAIL: $name: cannot make the data file" >&2; exit 1; }
fi
while IFS= read -r setup; do
    [ -z "$setup" ] && continue
    (cd "$dir" && bash -c "$setup") || { echo "FAIL: $name: setup failed: $setup" >&2; exit 1; }
done < <(script_field setup)
[ -e "$dir/KIDSDATA.TJR" ] && cp "$dir/KIDSDATA.TJR" "$dir/before.tjr"
if [ -n "$(script_field profile)" ]; then script_field profile >"$dir/home/WIN.INI"; fi
today=$(script_field today | head -n1)
# Another instance is a lock on the file the program claims, $TJR_HOME/<program name>.lock, held by
# flock(1) around the run (-o: the program itself does not inherit it).
hold_lock=()
case "$(script_field lock | head -n1)" in
held) hold_lock=(flock -o "$dir/home/$(basename "$tjr").lock") ;;
data) hold_lock=(flock -o "$dir") ;;
esac
cd "$dir" || exit 1
ui_script_run "$dir" env TJR_HOME="$dir/home" TJR_TODAY="${today:-2026-12-16}" "${hold_lock[@]}" "$tjr"
ui_script_finish "$dir" "$dir" BEFORE="$dir/before.tjr" TOOLS="$(dirname "$make_data")" SCRIPTS="$(dirname "$script")"
