#!/usr/bin/env bash
# Runs the installer headless under a UI script, started in a fresh distribution folder as a user
# starts it from the diskette, and checks how it ends. The distribution folder (the installer's A:)
# holds what the build made: TJR.EXE (the program tjr), TJR.HLP, a starting KIDSDATA.TJR and
# README.TXT. Drive C: is a fresh folder of its own.
# The script's opening comments say how to set up and what to expect:
#   # setup: COMMAND       a shell command run in the distribution folder before the run (repeatable)
#   # target: COMMAND      a shell command run in drive C:'s folder before the run (repeatable)
#   # profile: LINE        a line of the profile WIN.INI after the [drives] line of C: (repeatable;
#                          $DIST in it names the distribution folder)
#   # faults: LIST         TJR_FAULTS for the run
#   # lock: held           another installer holds the instance lock for the whole run
#   # exit: N              the process's exit code (default 0)
#   # stderr: TEXT         standard error must contain TEXT
#   # check: COMMAND       a shell command run afterwards in drive C:'s folder that must succeed
#                          ($DIST names the distribution folder, $HOME_DIR the platform's home)
# Usage: run-install-script.sh INSTALLER BUILD_DIR SCRIPT WORKDIR
set -uo pipefail
installer=$1 build=$2 script=$3 workdir=$4
name=$(basename "$script" .tjs)
dir="$workdir/$name"
dist="$dir/dist" drive_c="$dir/drive-c" home="$dir/home"
rm -rf "$dir" && mkdir -p "$dist" "$drive_c" "$home"
field() { sed -n "s/^# $1: *//p" "$script"; }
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
done < <(field setup)
while IFS= read -r setup; do
    [ -z "$setup" ] && continue
    (cd "$drive_c" && bash -c "$setup") || fail "target setup failed: $setup"
done < <(field target)
{
    echo "[drives]"
    echo "C=$drive_c"
    field profile | sed "s|\$DIST|$dist|g"
} >"$home/WIN.INI"

expected_exit=$(field exit | head -n1)
expected_err=$(field stderr | head -n1)
faults=$(field faults | head -n1)
# The instance lock is $TJR_HOME/<program name>.lock, the name lower-cased with "." made "_".
hold_lock=()
if [ "$(field lock | head -n1)" = held ]; then hold_lock=(flock -o "$home/install_exe.lock"); fi
cd "$dist" || exit 1
TJR_SCRIPT="$script" TJR_TRANSCRIPT="$dir/transcript.jsonl" TJR_HOME="$home" TJR_TODAY=2026-12-16 \
    TJR_FAULTS="$faults" "${hold_lock[@]}" ./INSTALL.EXE 2>"$dir/stderr.txt"
code=$?
cat "$dir/stderr.txt" >&2
failed=0
if [ "$code" != "${expected_exit:-0}" ]; then
    echo "FAIL: $name ended with exit code $code, expected ${expected_exit:-0}" >&2
    failed=1
fi
if [ -n "$expected_err" ] && ! grep -qF -- "$expected_err" "$dir/stderr.txt"; then
    echo "FAIL: $name: standard error lacks: $expected_err" >&2
    failed=1
fi
while IFS= read -r check; do
    [ -z "$check" ] && continue
    if ! (cd "$drive_c" && DIST="$dist" HOME_DIR="$home" bash -c "$check"); then
        echo "FAIL: $name: check failed: $check" >&2
        failed=1
    fi
done < <(field check)
[ "$failed" -eq 0 ] && echo "ok: $name (exit $code)"
exit "$failed"
