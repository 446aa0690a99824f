#!/usr/bin/env bash
# Runs a program headless under a UI script and checks how it ends.
# The script may say what it expects in its opening comments:
#   # exit: N              the process's exit code (default 0)
#   # stderr: TEXT         a line that standard error must contain
#   # transcript: TEXT     a line that the transcript must contain
# Usage: run-script.sh PROGRAM SCRIPT WORKDIR
set -uo pipefail
program=$1 script=$2 workdir=$3
name=$(basename "$script" .tjs)
mkdir -p "$workdir/$name"
expected_exit=$(sed -n 's/^# exit: *//p' "$script" | head -n1)
expected_exit=${expected_exit:-0}
expected_err=$(sed -n 's/^# stderr: *//p' "$script" | head -n1)
expected_transcript=$(sed -n 's/^# transcript: *//p' "$script" | head -n1)
cd "$workdir/$name"
TJR_SCRIPT="$script" TJR_TRANSCRIPT="$workdir/$name/transcript.jsonl" TJR_HOME="$workdir/$name/home" \
    TJR_TODAY=2026-12-16 "$program" 2>stderr.txt
code=$?
cat stderr.txt >&2
if [ "$code" != "$expected_exit" ]; then
    echo "FAIL: $name ended with exit code $code, expected $expected_exit" >&2
    exit 1
fi
if [ -n "$expected_err" ] && ! grep -qF -- "$expected_err" stderr.txt; then
    echo "FAIL: $name: standard error lacks: $expected_err" >&2
    exit 1
fi
if [ -n "$expected_transcript" ] && ! grep -qxF -- "$expected_transcript" "$workdir/$name/transcript.jsonl"; then
    echo "FAIL: $name: the transcript lacks: $expected_transcript" >&2
    exit 1
fi
echo "ok: $name (exit $code)"
