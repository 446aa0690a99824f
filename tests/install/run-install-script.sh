#!/usr/bin/env bash
# Runs the installer headless under a UI script, started in a fresh distribution folder as a user
# starts it from the diskette, and checks how it ends. The distribution folder (the installer's A:)
# holds what the build made: TJR.EXE (the program tjr), TJR.HLP, a starting KIDSDATA.TJR and
# README.TXT. Drive C: is a fresh folder of its own.
# The script's opening comments say how to set up:
#   # setup: COMMAND       a shell command run in the distribution folder before the run (repeatable)
#   # target: COMMAND      a shell command run in drive C:'s folder before the run (repeatable)
#   # profile: LINE        a line of the profile WIN.INI after the [drives] line of C: (repeatable;
#                          $DIST in it names the distribution folder)
#   # lock: held           another installer holds the instance lock for the whole run
# and those of every UI script (platform/tests/scripts/ui-script-run.sh: faults, exit, stderr,
# transcript, check). Checks run in drive C:'s folder; $DIST names the distribution folder, $HOME_DIR
# the platform's home, $TOOLS the build folder (compare-png), $SCRIPTS the scripts' folder and $SOURCE
# the source folder.
# Usage: run-install-script.sh INSTALLER BUILD_DIR SCRIPT WORKDIR
set -uo pipefail
installer=$1 build=$2 script=$3 workdir=$4
name=$(basename "$script" .tjs)
source "$(dirname "$0")/../../platform/tests/scripts/ui-script-run.sh"
dir="$workdir/$name"
dist="$dir/dist" drive_c="$dir/drive-c" home="$dir/home"
rm -rf "$dir" && mkdir -p "$dist" "$drive_c" "$home"
fail() { echo "FAIL: $name: $*" >&2; exit 1; }

cp "$installer" "$dist/INSTALL.EXE" || fail "cannot copy the installer"
cp "$build/tjr" "$dist/TJR.EXE" || fail "cannot copy tjr"
cp "$build/TJR.HLP" "$dist/TJR.HLP" || fail "cannot copy the help file"
"$build/make-data-file" "$dist" || fail "cannot make the starting data file"
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ -f "$root/resources/README.TXT" ]; then cp "$root/resources/README.TXT" "$dist/README.TXT"; fi
while IFS= read -r setup; do
    [ -z "$setup" ] && continue
    (cd "$dist" && bash -c "$setup") || fail "setup failed: $setup"
done < <(script_field setup)
while IFS= read -r setup; do
    [ -z "$setup" ] && continue
    (cd "$drive_c" && bash -c "$setup") || fail "target setup failed: $setup"
done < <(script_field target)
{
    echo "[drives]"
    echo "C=$drive_c"
    script_field profile | sed "s|\$DIST|$dist|g"
} >"$home/WIN.INI"

# The instance lock is $TJR_HOME/<program name>.lock, the name lower-cased with "." made "_".
hold_lock=()
if [ "$(script_field lock | head -n1)" = held ]; then hold_lock=(flock -o "$home/install_exe.lock"); fi
cd "$dist" || exit 1
ui_script_run "$dir" env TJR_HOME="$home" TJR_TODAY=2026-12-16 "${hold_lock[@]}" ./INSTALL.EXE
ui_script_finish "$dir" "$drive_c" DIST="$dist" HOME_DIR="$home" TOOLS="$build" SCRIPTS="$(dirname "$script")" SOURCE="$root"
