# What the runners of UI scripts share, sourced by each: reading the script's opening comments, running
# the program headless under it, and checking how the run ended. The runner sets `script` (the script's
# path) and `name` (the test's name) first. The comments every runner understands:
#   # faults: LIST         TJR_FAULTS for the run
#   # exit: N              the process's exit code (default 0)
#   # stderr: TEXT         standard error must contain TEXT
#   # transcript: TEXT     the transcript must hold TEXT as a whole line
#   # check: COMMAND       a shell command run afterwards that must succeed (the runner says where, and
#                          which variables it sees)

# The values of the script's comments "# NAME: VALUE", one a line.
script_field() { sed -n "s/^# $1: *//p" "$script"; }

# ui_script_run RUN_DIR COMMAND...: runs COMMAND (the program, or a wrapper such as `env` or `flock` in
# front of it) headless under the script in the current folder, with the script's faults and the repaint
# check (TJR_REPAINT_CHECK, on unless set to 0). The transcript, standard error and the repaint check's
# pictures go to RUN_DIR; standard error is shown too. Sets `run_code`.
ui_script_run() {
    local run_dir=$1
    shift
    TJR_SCRIPT="$script" TJR_TRANSCRIPT="$run_dir/transcript.jsonl" TJR_FAULTS="$(script_field faults | head -n1)" \
        TJR_REPAINT_CHECK="${TJR_REPAINT_CHECK:-1}" "$@" 2>"$run_dir/stderr.txt"
    run_code=$?
    cat "$run_dir/stderr.txt" >&2
}

# ui_script_finish RUN_DIR CHECK_DIR [VAR=VALUE...]: checks the exit code, standard error and transcript
# against the script's comments and runs its checks in CHECK_DIR with the variables given; says "ok" or
# what failed, and exits with 0 or 1.
ui_script_finish() {
    local run_dir=$1 check_dir=$2
    shift 2
    local expected_exit expected_err expected_transcript check failed=0
    expected_exit=$(script_field exit | head -n1)
    expected_err=$(script_field stderr | head -n1)
    expected_transcript=$(script_field transcript | head -n1)
    if [ "$run_code" != "${expected_exit:-0}" ]; then
        echo "FAIL: $name ended with exit code $run_code, expected ${expected_exit:-0}" >&2
        failed=1
    fi
    if [ -n "$expected_err" ] && ! grep -qF -- "$expected_err" "$run_dir/stderr.txt"; then
        echo "FAIL: $name: standard error lacks: $expected_err" >&2
        failed=1
    fi
    if [ -n "$expected_transcript" ] && ! grep -qxF -- "$expected_transcript" "$run_dir/transcript.jsonl"; then
        echo "FAIL: $name: the transcript lacks: $expected_transcript" >&2
        failed=1
    fi
    while IFS= read -r check; do
        [ -z "$check" ] && continue
        if ! (cd "$check_dir" && env "$@" bash -c "$check"); then
            echo "FAIL: $name: check failed: $check" >&2
            failed=1
        fi
    done < <(script_field check)
    [ "$failed" -eq 0 ] && echo "ok: $name (exit $run_code)"
    exit "$failed"
}
