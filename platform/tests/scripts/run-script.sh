#!/usr/bin/env bash
# Runs a program headless under a UI script and checks how it ends (see ui-script-run.sh for the
# script's opening comments; checks run in the run's folder).
# Usage: run-script.sh PROGRAM SCRIPT WORKDIR
set -uo pipefail
program=$1 script=$2 workdir=$3
name=$(basename "$script" .tjs)
source "$(dirname "$0")/ui-script-run.sh"
dir="$workdir/$name"
mkdir -p "$dir" && cd "$dir" || exit 1
ui_script_run "$dir" env TJR_HOME="$dir/home" TJR_TODAY=2026-12-16 "$program"
ui_script_finish "$dir" "$dir"
