#!/usr/bin/env bash
# Start-up and memory of a program (the sample program unless PROGRAM names another) against a bare SDL2
# program, side by side under Xvfb.
# Start-up is the time from process start to the first frame shown (both programs end right after it);
# hyperfine runs the two in alternating rounds so that a busy machine slows both alike, and the medians
# of all runs are compared. Peak memory is the maximum resident set size (/usr/bin/time).
# Goals: start-up at most 1.10 x the bare program's, peak memory at most 1.25 x (the goals of ./benchmark,
# which measures to the first mapped window).
# Usage: bench/startup.sh [BUILD_DIR]   (default build/run; needs bench/bare_sdl and the sample program)
# PROGRAM=FILE measures another program, started in the folder RUN_IN (default: a fresh empty one).
# ROUNDS (default 5) and RUNS (runs of each program per round, default 10) change the sample size.
# PREPARE=COMMAND runs before every run of either program, untimed (a command line without shell syntax).
# On a busy machine, `chrt -f 10 bench/startup.sh` (as root) gives steadier figures: the programs and
# their X server then run ahead of whatever else the machine is doing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tests/smoke/private-display.sh"
build=$(cd "${1:-$root/build/run}" && pwd)
bare=$build/bench/bare_sdl
sample=${PROGRAM:-$build/platform/examples/sample_program}
program_name=$(basename "$sample")
rounds=${ROUNDS:-5}
runs=${RUNS:-10}
for f in "$bare" "$sample"; do
    [ -x "$f" ] || { echo "startup: $f is missing; build first" >&2; exit 1; }
done
for tool in Xvfb hyperfine jq /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "startup: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/run"
cd "${RUN_IN:-$work/run}"

start_private_display "$work" || { echo "startup: Xvfb did not start" >&2; exit 1; }
export DISPLAY=$display
export TJR_HOME=$work/home TJR_EXIT_AFTER_FIRST_FRAME=1
unset TJR_SCRIPT TJR_SCREEN TJR_SCALE TJR_FAULTS

for program in "$bare" "$sample"; do
    timeout 20 "$program" || { echo "startup: $program did not end by itself after its first frame" >&2; exit 1; }
done

echo "Start-up: $rounds rounds of $runs runs of each program under Xvfb..."
prepare=()
[ -n "${PREPARE:-}" ] && prepare=(--prepare "$PREPARE")
for round in $(seq "$rounds"); do
    hyperfine --shell=none --warmup 2 --runs "$runs" --style none "${prepare[@]}" --export-json "$work/round$round.json" \
        --command-name bare_sdl "$bare" --command-name "$program_name" "$sample" >/dev/null 2>>"$work/hyperfine.err"
done
# All run times of one command over every round, in milliseconds, sorted.
times() { jq -r --arg name "$1" '.results[] | select(.command == $name) | .times[] | . * 1000' "$work"/round*.json | sort -g; }
median() { awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
times bare_sdl >"$work/bare.ms"
times "$program_name" >"$work/sample.ms"

# Peak memory: a few runs each, alternating; the median.
for _ in 1 2 3 4 5; do
    for name in bare sample; do
        program=$bare
        [ "$name" = sample ] && program=$sample
        [ -n "${PREPARE:-}" ] && $PREPARE
        /usr/bin/time -f "%M" -o "$work/time.out" "$program"
        tail -1 "$work/time.out" >>"$work/$name.kb"
    done
done

report() { # title unit goal bare-values sample-values
    local bare_value sample_value
    bare_value=$(sort -g "$4" | median)
    sample_value=$(sort -g "$5" | median)
    awk -v title="$1" -v unit="$2" -v goal="$3" -v b="$bare_value" -v s="$sample_value" -v name="$program_name" \
        -v bmin="$(sort -g "$4" | head -1)" -v smin="$(sort -g "$5" | head -1)" 'BEGIN {
        ratio = s / b
        printf "%s (median; lowest in brackets)\n", title
        printf "  bare_sdl        %9.1f %s  (%.1f)\n", b, unit, bmin
        printf "  %-14s  %9.1f %s  (%.1f)\n", name, s, unit, smin
        printf "  ratio %.2f, goal at most %.2f: %s\n", ratio, goal, ratio <= goal ? "met" : "MISSED"
    }'
}
report "Start-up to the first frame, $((rounds * runs)) runs each" ms 1.10 "$work/bare.ms" "$work/sample.ms"
# Processor time is what a busy machine does not inflate; shown to tell load from real cost.
cpu() { jq -r --arg name "$1" '.results[] | select(.command == $name) | (.user + .system) * 1000' "$work"/round*.json |
    awk '{ sum += $1 } END { printf "%.1f", sum / NR }'; }
echo "  processor time (user + system, mean): bare_sdl $(cpu bare_sdl) ms, $program_name $(cpu "$program_name") ms"
if grep -q outliers "$work/hyperfine.err"; then
    echo "  (hyperfine saw statistical outliers: the machine was busy)"
fi
awk '{ print $1 / 1024 }' "$work/bare.kb" >"$work/bare.mb"
awk '{ print $1 / 1024 }' "$work/sample.kb" >"$work/sample.mb"
report "Peak memory (maximum resident set), 5 runs each" MB 1.25 "$work/bare.mb" "$work/sample.mb"
