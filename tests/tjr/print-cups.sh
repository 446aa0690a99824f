#!/usr/bin/env bash
# Printing through CUPS, against a CUPS server of the test's own: a cupsd with a private configuration,
# spool, log and Unix socket (reached through CUPS_SERVER; never the machine's server, its socket or port
# 631), with three queues, Family (the default), Second and Closed (which refuses jobs), whose file:
# devices write each job into the scratch folder $CUPS_OUT as QUEUE.pdf. The queues pass the PDF on
# unchanged. Each UI script of
# tests/tjr/cups runs against it with a private TMPDIR; print_server_silent runs against a socket that
# takes connections and never answers. A cupsd that does not start fails the test, with the reason.
# Usage: print-cups.sh TJR MAKE_DATA_FILE WORKDIR
set -uo pipefail
tjr=$1 make_data=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)

fail() {
    echo "FAIL: print-cups: $*" >&2
    exit 1
}
command -v cupsd >/dev/null || PATH=$PATH:/usr/sbin
command -v cupsd >/dev/null || fail "no cupsd: install cups-daemon (scripts/install-deps)"

rm -rf "$work" && mkdir -p "$work/runs"
work=$(cd "$work" && pwd)
# A socket's name must be short (108 bytes), whatever the build folder's.
sockets=$(mktemp -d /tmp/tjr-cups.XXXXXX) || fail "no folder for the sockets"
# The server's own folders: its filter runs as lp when the test runs as root, and reads the spool, so
# they lie where lp can reach them, whatever the permissions of the folders above the build folder.
server=$(mktemp -d /tmp/tjr-cups-server.XXXXXX) || fail "no folder for the server"
chmod 755 "$server" && mkdir -p "$server"/{conf/ppd,spool/tmp,cache,state,log,out,filter}
server_pid= silent_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    [ -n "$silent_pid" ] && kill "$silent_pid" 2>/dev/null && wait "$silent_pid" 2>/dev/null
    rm -rf "$sockets" "$server"
}
trap cleanup EXIT

# cupsd runs as the user who starts it, or as lp when that is root (which it refuses to run jobs as).
cat >"$server/conf/cups-files.conf" <<CONF
ServerRoot $server/conf
RequestRoot $server/spool
TempDir $server/spool/tmp
CacheDir $server/cache
StateDir $server/state
ErrorLog $server/log/error_log
AccessLog $server/log/access_log
PageLog $server/log/page_log
Printcap $server/state/printcap
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup $(id -gn)
FileDevice Yes
CONF
cat >"$server/conf/cupsd.conf" <<CONF
Listen $sockets/cupsd.sock
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
# The queues' one filter hands the job's PDF on as it came, and the file: device writes what it gives
# into the file (a raw queue, without a PPD, runs no filter, and its file: device then writes nothing).
printf '#!/bin/sh\nexec cat "${6:--}"\n' >"$server/filter/passthrough"
chmod 755 "$server/filter/passthrough"
for queue in Family Second Closed; do
    section=Printer accepting=Yes
    [ "$queue" = Family ] && section=DefaultPrinter
    [ "$queue" = Closed ] && accepting=No
    printf '<%s %s>\nDeviceURI file://%s/out/%s.pdf\nState Idle\nAccepting %s\n</%s>\n' \
        "$section" "$queue" "$server" "$queue" "$accepting" "$section" >>"$server/conf/printers.conf"
    cat >"$server/conf/ppd/$queue.ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "SCRATCH.PPD"
*Manufacturer: "Scratch"
*Product: "(Scratch PDF)"
*ModelName: "Scratch PDF"
*ShortNickName: "Scratch PDF"
*NickName: "Scratch PDF"
*PSVersion: "(3010.000) 0"
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 $server/filter/passthrough"
PPD
done

export CUPS_SERVER=$sockets/cupsd.sock
unset PRINTER LPDEST
cupsd -f -c "$server/conf/cupsd.conf" -s "$server/conf/cups-files.conf" >"$server/log/cupsd.out" 2>&1 &
server_pid=$!
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -qx "scheduler is running" && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
done
if ! lpstat -r 2>/dev/null | grep -qx "scheduler is running"; then
    cat "$server/log/cupsd.out" >&2
    grep -s '^E' "$server/log/error_log" >&2
    fail "the private cupsd did not start (see above)"
fi

export CUPS_OUT=$server/out CUPS_LOG=$server/log/error_log CUPS_JOBS=$here/cups/cups-jobs.sh
export TMPDIR=$work/tmp
failed=0
run() { # script; what its queues printed is kept in its run folder, in printed/
    rm -rf "$TMPDIR" "$CUPS_OUT" && mkdir -p "$TMPDIR" "$CUPS_OUT"
    CUPS_LOG_START=$(wc -l <"$CUPS_LOG") "$here/run-tjr-script.sh" "$tjr" "$make_data" "$1" "$work/runs" || failed=1
    mv "$CUPS_OUT" "$work/runs/$(basename "$1" .tjs)/printed"
}
for script in "$here"/cups/*.tjs; do
    [ "$(basename "$script")" = print_server_silent.tjs ] || run "$script"
done

# A server that takes the connection and never says a word.
python3 -c 'import socket, sys, time
s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.listen(8); time.sleep(120)' "$sockets/silent.sock" &
silent_pid=$!
for _ in $(seq 50); do [ -S "$sockets/silent.sock" ] && break; sleep 0.1; done
started=$SECONDS
CUPS_SERVER=$sockets/silent.sock run "$here/cups/print_server_silent.tjs"
echo "print_server_silent: $((SECONDS - started)) s"
exit "$failed"
