#!/usr/bin/env bash
# Bad settings end a program with one clear line on standard error and exit code 2, never a crash.
# Usage: bad-settings.sh PROGRAM WORKDIR
set -uo pipefail
program=$1 workdir=$2
mkdir -p "$workdir" && cd "$workdir" || exit 1
printf 'expect window "Sample"\n' >ok.tjs
failures=0
check() { # expected-text env-assignments...
    local expected=$1
    shift
    env "$@" "$program" >out.txt 2>err.txt </dev/null
    local code=$?
    if [ "$code" -ne 2 ] || ! grep -qF -- "$expected" err.txt || [ "$(wc -l <err.txt)" -ne 1 ]; then
        echo "FAIL: $* gave exit $code and: $(cat err.txt)"
        failures=$((failures + 1))
    else
        echo "ok: $* -> $(cat err.txt)"
    fi
}
check "TJR_TODAY" TJR_SCRIPT=ok.tjs TJR_TODAY=2026-02-30
check "TJR_TODAY" TJR_SCRIPT=ok.tjs TJR_TODAY=yesterday
check "TJR_SCREEN" TJR_SCRIPT=ok.tjs TJR_SCREEN=abc
check "TJR_SCREEN" TJR_SCRIPT=ok.tjs TJR_SCREEN=10x10
check "missing.tjs" TJR_SCRIPT=missing.tjs
check "TJR_FAULTS" TJR_SCRIPT=ok.tjs TJR_FAULTS=nosuchcall
mkdir -p folder.tjs
check "folder.tjs" TJR_SCRIPT=folder.tjs
check "/dev/zero" TJR_SCRIPT=/dev/zero
[ "$failures" -eq 0 ]
