#!/usr/bin/env bash
# The real window under Xvfb: a program opens an SDL window, named after its main window, whose pixels
# are exactly the screen that the same program shows headless, and pressing the window's close button
# ends it with exit code 0.
# Usage: tests/smoke/real-window.sh [BUILD_DIR] [sample|tjr]
#   (default build/test and the sample program; pictures are kept in BUILD_DIR/smoke/<program>)
# tjr runs on a family of three accounts, one overdrawn and one hidden, with the date fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/tests/smoke/private-display.sh"
build=$(cd "${1:-$root/build/test}" && pwd)
which=${2:-sample}
tool=$build/tests/smoke/x11_window_tool
case $which in
sample) sample=$build/platform/examples/sample_program title=Sample leave='click 1' ;;
tjr) sample=$build/tjr title=Tallyjar leave='click "Exit"' ;;
*) echo "real-window: unknown program $which (sample or tjr)" >&2; exit 1 ;;
esac
for f in "$sample" "$tool"; do
    [ -x "$f" ] || { echo "real-window: $f is missing; build first" >&2; exit 1; }
done

out=$build/smoke/$which
work=$(mktemp -d)
rm -rf "$out" && mkdir -p "$out"
xvfb=""
program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "real-window: $*" >&2
    exit 1
}

start_private_display "$work" || fail "Xvfb did not start: $(tail -1 "$work/xvfb.log")"
export DISPLAY=$display
export TJR_HOME=$work/home
unset TJR_SCRIPT TJR_TRANSCRIPT TJR_SCREEN TJR_SCALE TJR_FAULTS TJR_EXIT_AFTER_FIRST_FRAME
# For a sanitizer build: what the libraries under SDL never free is theirs, not a leak of ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$root/tests/smoke/lsan-suppressions.txt"

# Each run starts in a fresh folder: tjr's from the same starting data file.
fresh_folder() {
    rm -rf "$work/run" && mkdir -p "$work/run"
    if [ "$which" = tjr ]; then
        "$build/make-data-file" "$work/run" lastrun=261210 account=Ann:1250 account=Bob:-4200 account=Cy:-300::hide
    fi
    cd "$work/run"
}
export TJR_TODAY=2026-12-16

# What the screen should show: the same program headless, photographed when it first waits for input.
printf 'screenshot "%s"\n%s\nexpect exit 0\n' "$out/headless.png" "$leave" >"$work/reference.tjs"
fresh_folder
TJR_SCRIPT=$work/reference.tjs TJR_TRANSCRIPT=$work/reference.jsonl "$sample" ||
    fail "the headless run for the reference picture failed (exit $?)"

fresh_folder
"$sample" 2>"$work/program.log" &
program=$!
"$tool" wait "$title" 10 || fail "no window titled $title appeared: $(tail -3 "$work/program.log")"

# The window is mapped before its first frame arrives: photograph until it matches or time runs out.
result=""
for _ in $(seq 50); do
    result=$("$tool" photo "$title" "$out/real-window.png" "$out/headless.png") || fail "cannot photograph the window"
    [[ $result == *" differing=0" ]] && break
    sleep 0.2
done
echo "real-window: $result"
colours=${result#*colours=}
colours=${colours%% *}
[ "$colours" -gt 1 ] || fail "the window is blank ($result)"
[[ $result == *" differing=0" ]] ||
    fail "the window differs from the headless screen ($result); see $out/real-window.png and $out/headless.png"

"$tool" close "$title" || fail "cannot press the close button"
for _ in $(seq 100); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$program" 2>/dev/null && fail "the program still runs 10 s after its window was closed"
code=0
wait "$program" || code=$?
program=""
[ "$code" -eq 0 ] || fail "the program ended with exit code $code: $(tail -3 "$work/program.log")"
echo "real-window: $title showed its screen and closed with exit code 0"
