#!/usr/bin/env bash
# Makes the Debian package in the build folder and checks it: the files it holds and lintian's
# verdict; as root in CI also that it installs, runs from /usr/bin and `dpkg -r` leaves nothing.
# On a developer's machine nothing is installed.
#
# Usage: check_package.sh BUILD SOURCE
set -euo pipefail
build=$1
source=$(cd "$2" && pwd)
fail() {
    echo "check_package: $*" >&2
    exit 1
}

cd "$build"
rm -f scheme-editor_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack failed"; }
deb=$(ls scheme-editor_*_amd64.deb)
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./usr/||')
expected=$(grep -v '^#' "$source/packaging/installed-files.txt" | grep .)
for path in $expected; do
    grep -qxF "$path" <<<"$contents" || fail "$deb lacks usr/$path"
done
lint=0
report=$(lintian --fail-on error "$deb" 2>&1) || lint=$?
report=$(grep -v 'running with root privileges' <<<"$report" || true)
echo "check_package: $deb holds every file; lintian says: ${report:-nothing (no errors, no warnings)}"
[ "$lint" -eq 0 ] || fail "lintian finds errors in $deb"
! grep -q 'hardening-' <<<"$report" || fail "lintian finds the binaries of $deb not hardened"

# Each program as packaged has every hardening feature: PIE, the stack protector, fortified
# functions, full RELRO, immediate binding and control-flow protection.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
for program in scheme-editor scheme-render scheme-tool; do
    hardening-check "$unpacked/usr/bin/$program" >hardening.log 2>&1 ||
        { cat hardening.log; fail "usr/bin/$program lacks a hardening feature"; }
done
rm -rf "$unpacked"
trap - EXIT
echo "check_package: hardening-check finds every feature in the three programs"

if [ "${CI:-}" != true ] || [ "$(id -u)" -ne 0 ]; then
    echo "check_package: not installing it (only as root in CI)"
    exit 0
fi
if dpkg-query -W -f='${Status}' scheme-editor 2>/dev/null | grep -q "ok installed"; then
    echo "check_package: scheme-editor is installed on this machine already; leaving it alone"
    exit 0
fi
# Whatever fails from here on, the package does not stay installed.
trap 'dpkg --purge scheme-editor >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb" >/dev/null
version=$(/usr/bin/scheme-editor --version)
[ "$version" = "scheme-editor $(dpkg-deb -f "$deb" Version)" ] || fail "/usr/bin/scheme-editor --version printed '$version'"
# Removed as a user removes it; the package has no configuration files, so dpkg keeps no trace.
dpkg -r scheme-editor >/dev/null
trap - EXIT
! dpkg-query -W scheme-editor >/dev/null 2>&1 || fail "dpkg still lists scheme-editor after removal"
for path in $expected usr/share/scheme-editor usr/share/doc/scheme-editor; do
    path=${path#usr/}
    [ ! -e "/usr/$path" ] || fail "/usr/$path is left behind after removal"
done
! grep -q scheme-editor /usr/share/mime/globs2 || fail "the file types stay in the MIME database"
echo "check_package: installed, ran '$version' from /usr/bin, removed without a trace"
