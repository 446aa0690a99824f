#!/usr/bin/env bash
# The checks of the CUPS scripts: what the private CUPS server of print-cups.sh printed since the script
# started, once it has no job left to process.
#   cups-jobs.sh printed QUEUE TITLE   exactly one job went to QUEUE, titled TITLE, and its page is in
#                                      $CUPS_OUT/QUEUE.pdf
#   cups-jobs.sh not-printed QUEUE     no job went to QUEUE
# The server's log ($CUPS_LOG, at debug level) names each job's queue and title as the arguments of its
# filter; $CUPS_LOG_START is the log's line count when the script started.
set -uo pipefail
what=$1 queue=$2 title=${3:-}
for _ in $(seq 100); do
    [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.1
done
[ -z "$(lpstat -o 2>/dev/null)" ] || { echo "jobs still pending: $(lpstat -o)" >&2; exit 1; }
log=$(tail -n +"$((CUPS_LOG_START + 1))" "$CUPS_LOG")
jobs=$(grep -F "argv[0]=\"$queue\"" <<<"$log" | sed -n 's/.*\[Job \([0-9]*\)\].*/\1/p' | sort -u)
case $what in
printed)
    [ "$(wc -w <<<"$jobs")" -eq 1 ] || { echo "$queue: jobs '$jobs', expected one" >&2; exit 1; }
    grep -qF "[Job $jobs] argv[3]=\"$title\"" <<<"$log" || { echo "$queue: job $jobs is not titled $title" >&2; exit 1; }
    grep -qF "[Job $jobs] Job completed." <<<"$log" || { echo "$queue: job $jobs did not complete" >&2; exit 1; }
    [ -s "$CUPS_OUT/$queue.pdf" ] || { echo "$queue: no page in $CUPS_OUT/$queue.pdf" >&2; exit 1; }
    ;;
not-printed)
    [ -z "$jobs" ] || { echo "$queue: jobs '$jobs', expected none" >&2; exit 1; }
    [ ! -e "$CUPS_OUT/$queue.pdf" ] || { echo "$queue: a page in $CUPS_OUT/$queue.pdf" >&2; exit 1; }
    ;;
*) echo "usage: cups-jobs.sh printed|not-printed QUEUE [TITLE]" >&2; exit 2 ;;
esac
