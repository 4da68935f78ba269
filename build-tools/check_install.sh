#!/usr/bin/env bash
# Installs the build into scratch folders, as `cmake --install` with DESTDIR and with --prefix,
# and checks what a desktop needs of it: every file in place, the desktop entry, the AppStream
# file and the file types valid, and the installed editor working from its own tree.
#
# Usage: check_install.sh BUILD SOURCE
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
editor=""
trap '[ -n "$editor" ] && kill "$editor" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() {
    echo "check_install: $*" >&2
    exit 1
}

# Waits up to 5 s for the editor just started to make the user's library in $library.
wait_for_library() {
    for _ in $(seq 50); do
        [ -f "$library/Bmp.txt" ] && return
        sleep 0.1
    done
}

# Each file of the list, and each picture that the sample library names.
check_files() {
    local prefix=$1 path name
    while read -r path; do
        [ -z "$path" ] || [ "${path:0:1}" = "#" ] || [ -f "$prefix/$path" ] ||
            fail "$prefix/$path is not installed"
    done <"$source/packaging/installed-files.txt"
    while read -r name _; do
        name=${name%$'\r'}
        [ -f "$prefix/share/scheme-editor/library/$name" ] || fail "the sample picture $name is missing"
    done <"$prefix/share/scheme-editor/library/Bmp.txt"
}

# Each picture and document that the manuals link to, beside them where Help > Manual reads
# them.
check_manual() {
    local doc=$1/share/scheme-editor/doc manual target
    for manual in "$doc"/manual.md "$doc"/manual.ru.md; do
        while read -r target; do
            target=${target%%#*}
            [ -z "$target" ] || [[ $target == *://* ]] || [ -f "$doc/$target" ] ||
                fail "${manual##*/} links to $target, which is not installed"
        done < <(grep -o '](\([^)]*\))' "$manual" | sed 's/^](\(.*\))$/\1/')
    done
}

DESTDIR=$scratch/root cmake --install "$build" --prefix /usr/local >/dev/null
[ "$(ls "$scratch/root")" = usr ] || fail "DESTDIR install wrote outside usr/: $(ls "$scratch/root")"
[ "$(ls "$scratch/root/usr")" = local ] || fail "the default prefix is not /usr/local"
prefix=$scratch/root/usr/local
check_files "$prefix"
check_manual "$prefix"
cmake --install "$build" --prefix "$scratch/opt" >/dev/null
check_files "$scratch/opt"
check_manual "$scratch/opt"

desktop-file-validate "$prefix/share/applications/io.github.schemeeditor.SchemeEditor.desktop"
appstreamcli validate --no-net --explain \
    "$prefix/share/metainfo/io.github.schemeeditor.SchemeEditor.metainfo.xml"

# The file types, as a desktop's MIME database would learn them.
XDG_DATA_DIRS=$prefix/share update-mime-database "$prefix/share/mime"
for claim in "application/x-scheme-editor-elements:*.ob" "application/x-scheme-editor-links:*.lin"; do
    grep -qxF "50:$claim" "$prefix/share/mime/globs2" || fail "no file type $claim"
done

# The installed editor, in a home of its own with no user library yet: it prints its version
# without a display, and the menu entry's command makes the user's library from the installed
# samples before the window opens. A mark in the installed samples shows they are the ones
# copied, not those of some other tree.
echo "installed samples" >"$prefix/share/scheme-editor/library/mark"
home=$scratch/home
mkdir -p "$home"
user=(PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
    XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=offscreen)
version=$(env -i "${user[@]}" "$prefix/bin/scheme-editor" --version)
[[ $version == "scheme-editor "* ]] || fail "--version printed '$version'"
# SVG comes from the output module, which the installed programs find in their own tree.
env -i "${user[@]}" "$prefix/bin/scheme-render" --library "$prefix/share/scheme-editor/library" \
    --format svg -o "$scratch/demo.svg" "$prefix/share/scheme-editor/library/demo.lin" ||
    fail "the installed scheme-render could not draw an SVG"
grep -q '<svg' "$scratch/demo.svg" || fail "the installed scheme-render wrote no SVG"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/io.github.schemeeditor.SchemeEditor.desktop")
# A file manager hands the file it opens with the editor over as %f.
[[ $exec_line == *" %f" ]] || fail "the menu entry's command '$exec_line' takes no file (%f)"
read -r -a command <<<"${exec_line//%f/}"
env -i "${user[@]}" "$prefix/bin/${command[0]}" "${command[@]:1}" >/dev/null 2>&1 &
editor=$!
library=$home/data/scheme-editor/library
wait_for_library
diff -r "$prefix/share/scheme-editor/library" "$library" || fail "the user's library is not the sample library"
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true
editor=""

# Started with no library named in a folder without Bmp.txt, in a Russian locale, the installed
# editor makes the user's library with the Russian captions and works there; the folder it was
# started in stays empty.
home=$scratch/home-ru
mkdir -p "$home" "$scratch/empty"
user=(PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
    XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" QT_QPA_PLATFORM=offscreen
    LC_ALL=ru_RU.UTF-8)
(cd "$scratch/empty" && exec env -i "${user[@]}" "$prefix/bin/scheme-editor") >/dev/null 2>&1 &
editor=$!
library=$home/data/scheme-editor/library
wait_for_library
cmp "$prefix/share/scheme-editor/captions/Bmp.ru.txt" "$library/Bmp.txt" ||
    fail "a start without a library did not make the user's library with the Russian captions"
[ -z "$(ls -A "$scratch/empty")" ] || fail "a start without a library wrote into its folder"
kill "$editor" 2>/dev/null || true
wait "$editor" 2>/dev/null || true
editor=""
echo "check_install: the install step is complete"
