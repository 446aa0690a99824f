#!/usr/bin/env bash
# Prints the installer's status lines in the order a transcript shows them drawn, one a line: what the
# user saw of the copy, file by file.
# Usage: status-lines.sh TRANSCRIPT
set -euo pipefail
sed -n 's/^{"event":"text","window":" Tallyjar Installation",.*"text":"\(.*\)"}$/\1/p' "$1" |
    grep -E '^(Copying |to |[0-9] files? to copy$)' | sed 's/\\\\/\\/g' || true
