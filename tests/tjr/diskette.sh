#!/usr/bin/env bash
# The distribution folder a build makes: it holds the program, its help, the guide and a starting data
# file (and the installer once it is built), and the program started from a copy of it opens on an
# empty family without any box.
# Usage: diskette.sh BUILD_DIR WORKDIR
set -uo pipefail
build=$1 work=$2/diskette
diskette=$build/diskette
failed=0
fail() {
    echo "FAIL: diskette: $*" >&2
    failed=1
}
for file in TJR.EXE TJR.HLP README.TXT KIDSDATA.TJR; do
    [ -s "$diskette/$file" ] || fail "$file is missing or empty"
done
cmp -s "$diskette/TJR.EXE" "$build/tjr" || fail "TJR.EXE is not the program tjr"
if [ -x "$build/tjr-install" ]; then
    cmp -s "$diskette/INSTALL.EXE" "$build/tjr-install" || fail "INSTALL.EXE is not the installer"
fi
"$build/make-data-file" --dump "$diskette" | grep -q '^header .* accounts=0 ' || fail "KIDSDATA.TJR is not an empty family"

rm -rf "$work" && mkdir -p "$work" && cp -r "$diskette" "$work/disk" && mkdir "$work/home"
cat >"$work/run.tjs" <<'SCRIPT'
expect window "Tallyjar"
expect absent 501
expect menu "Administration" "New Bank Account..." enabled
key F1
expect help 20
click "Exit"
expect exit 0
SCRIPT
(cd "$work/disk" && TJR_SCRIPT="$work/run.tjs" TJR_TRANSCRIPT="$work/transcript.jsonl" TJR_HOME="$work/home" \
    TJR_TODAY=2026-12-16 ./TJR.EXE 2>"$work/stderr.txt") || fail "TJR.EXE on the starting data ended with $?: $(cat "$work/stderr.txt")"
! grep -q '"event":"box"' "$work/transcript.jsonl" || fail "a box was shown at start-up"
[ "$failed" = 0 ] && echo "ok: diskette"
exit "$failed"
