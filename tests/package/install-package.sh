#!/usr/bin/env bash
# The Debian package installed for real: a throwaway Debian root made by debootstrap from Debian's
# packages (the suite of this machine, from its mirror), the package installed there by apt with the
# dependencies it declares, and then, as a user with a fresh home:
#   - `tallyjar` without a display says so in one line and fails;
#   - `tallyjar` on a private Xvfb makes the data folder, shows its window and ends when it is closed;
#   - F1 in it shows the help installed beside the program;
#   - the classic install from /usr/share/tallyjar/diskette copies its four files into C:\TJR and
#     writes the Program Manager's launcher, with the program's own icon;
#   - removing the package (purged) leaves the family's data where it was.
# lintian checks the package first. Nothing is installed on this machine: the root is a folder of its
# own, its mounts live in a mount namespace of this script's, and both go when it ends.
# Usage: tests/package/install-package.sh PACKAGE.deb X11_WINDOW_TOOL      (as root)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail() {
    echo "install-package: $*" >&2
    exit 1
}
[ $# -eq 2 ] || fail "usage: install-package.sh PACKAGE.deb X11_WINDOW_TOOL"
deb=$(readlink -f "$1")
tool=$(readlink -f "$2")
[ -f "$deb" ] || fail "no package $1"
[ -x "$tool" ] || fail "no $2; build first"
[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"
if [ -z "${TALLYJAR_PACKAGE_TEST_NAMESPACE:-}" ]; then
    exec unshare --mount --propagation private env TALLYJAR_PACKAGE_TEST_NAMESPACE=1 "$0" "$@"
fi

lintian --fail-on error "$deb" ||
    fail "lintian finds errors in $deb"

. /etc/os-release
suite=${VERSION_CODENAME:?names no Debian suite}
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
mirror=${mirror:-http://deb.debian.org/debian}

work=$(mktemp -d /tmp/tallyjar-package-test.XXXXXX)
target=$work/root
xvfb=""
program=""
# Every step of it runs, whatever the one before did (a program that has ended already, say).
cleanup() {
    set +e
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    umount -R "$target/tmp/.X11-unix" "$target/proc" 2>/dev/null
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
in_root() { chroot "$target" "$@"; }
as_kid() { chroot --userspec=kid:kid "$target" env -i HOME=/home/kid PATH=/usr/bin:/bin "$@"; }

debootstrap --variant=minbase "$suite" "$target" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    fail "debootstrap $suite from $mirror failed: $(tail -2 "$work/debootstrap.log")"
cp /etc/resolv.conf "$target/etc/resolv.conf"
mount -t proc proc "$target/proc"
cp "$deb" "$target/tmp/"
{
    in_root apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -qq --no-install-recommends \
            "/tmp/$(basename "$deb")"
} >"$work/apt.log" 2>&1 || fail "apt cannot install the package: $(tail -3 "$work/apt.log")"
in_root useradd --create-home kid
data=$target/home/kid/.local/share/tallyjar/data

# No display: one line, and no data folder made.
status=0
as_kid tallyjar 2>"$work/no-display.txt" || status=$?
[ "$status" -eq 1 ] && [ "$(wc -l <"$work/no-display.txt")" -eq 1 ] &&
    grep -q "^tallyjar: no display for Tallyjar's window" "$work/no-display.txt" ||
    fail "without a display: exit $status, said: $(cat "$work/no-display.txt")"
[ ! -e "$data" ] || fail "without a display the data folder was made"

# The real window, on a display whose socket the root shares.
. "$here/../smoke/private-display.sh"
start_private_display "$work" || fail "Xvfb did not start: $(tail -1 "$work/xvfb.log")"
mkdir -p "$target/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$target/tmp/.X11-unix"
as_kid DISPLAY="$display" tallyjar 2>"$work/tallyjar.log" &
program=$!
DISPLAY=$display "$tool" wait Tallyjar 20 || fail "no window titled Tallyjar appeared: $(tail -3 "$work/tallyjar.log")"
DISPLAY=$display "$tool" close Tallyjar || fail "cannot close the window"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || fail "tallyjar ended with $status: $(tail -3 "$work/tallyjar.log")"
grep -q "started a new family in /home/kid/.local/share/tallyjar/data" "$work/tallyjar.log" ||
    fail "the first start did not say it started a new family: $(cat "$work/tallyjar.log")"
[ -f "$data/KIDSDATA.TJR" ] && [ -f "$data/KIDSDATA.BAK" ] || fail "the data file was not made and saved"
[ -f "$target/home/kid/.local/share/tallyjar/WIN.INI" ] || fail "no profile in the user's data home"

# The help beside the installed program, found by F1 (headless, under a UI script).
printf '%s\n' 'expect window "Tallyjar"' 'key F1' 'window "Tallyjar Help"' 'expect drawn "The Main Menu"' \
    'key Escape' 'click "Exit"' 'expect exit 0' >"$target/tmp/help.tjs"
as_kid TJR_SCRIPT=/tmp/help.tjs TJR_TRANSCRIPT=/tmp/help.jsonl tallyjar 2>"$work/help.log" ||
    fail "F1 did not show the installed help: $(tail -2 "$work/help.log")"

# The classic install, headless, from the distribution folder into C:\TJR.
printf '%s\n' 'expect window " Tallyjar Installation"' 'click 1' 'expect window "Create Tallyjar Icon"' \
    'click "Create Icon"' 'expect box "Tallyjar Install" "Tallyjar was installed successfully."' \
    'answer OK' 'expect exit 0' >"$target/tmp/install.tjs"
chroot --userspec=kid:kid "$target" env -i HOME=/home/kid PATH=/usr/bin:/bin TJR_SCRIPT=/tmp/install.tjs \
    TJR_TRANSCRIPT=/tmp/install.jsonl sh -c 'cd /usr/share/tallyjar/diskette && ./INSTALL.EXE' ||
    fail "the classic install failed: $(tail -3 "$target/tmp/install.jsonl")"
classic=$target/home/kid/.local/share/tallyjar/drive-c/TJR
for f in KIDSDATA.TJR TJR.EXE TJR.HLP README.TXT; do
    cmp -s "$classic/$f" "$target/usr/share/tallyjar/diskette/$f" || fail "the classic install did not copy $f"
done
launcher=$target/home/kid/.local/share/applications/progman-main-tallyjar.desktop
[ -f "$launcher" ] || fail "the classic install wrote no launcher"
grep -qx "Icon=/home/kid/.local/share/applications/progman-main-tallyjar.png" "$launcher" &&
    cmp -s "${launcher%.desktop}.png" "$here/../../resources/pictures/_TJRICON.png" ||
    fail "the classic install's launcher does not show the program's own icon: $(grep ^Icon= "$launcher")"

# Removing the package leaves every family's data.
cp "$data/KIDSDATA.TJR" "$work/kept.TJR"
cp "$classic/KIDSDATA.TJR" "$work/kept-classic.TJR"
in_root dpkg --purge tallyjar >"$work/purge.log" 2>&1 || fail "dpkg --purge failed: $(tail -3 "$work/purge.log")"
[ ! -e "$target/usr/bin/tallyjar" ] && [ ! -e "$target/usr/lib/tallyjar" ] || fail "the purge left the program"
cmp -s "$data/KIDSDATA.TJR" "$work/kept.TJR" || fail "the purge touched the family's data"
cmp -s "$classic/KIDSDATA.TJR" "$work/kept-classic.TJR" ||
    fail "the purge touched the classic install's data"
echo "install-package: installed $(basename "$deb") into a $suite root, started it, removed it; data kept"
