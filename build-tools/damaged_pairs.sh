#!/usr/bin/env bash
# Writes a folder of scheme pairs, one for each way a pair can be damaged and a few clean ones,
# built byte by byte, to try `scheme-tool check` and `salvage` on: the kind of folder of old
# pairs that a user brings along.
#
# Usage: build-tools/damaged_pairs.sh FOLDER LIBRARY
#   FOLDER  where the pairs go (made if missing; pairs already there are overwritten)
#   LIBRARY a library whose resistor.bmp and lamp.bmp are copied beside the pairs; a text file
#           named bad.bmp is written there too, so check it with `--library FOLDER`.
set -euo pipefail
out=$1
library=$2
mkdir -p "$out"
cp "$library/resistor.bmp" "$library/lamp.bmp" "$out/"
printf 'not a picture\n' >"$out/bad.bmp"

# Little-endian bytes as printf escapes: a signed 32-bit integer, a byte.
int32() {
    local v=$(($1 & 0xFFFFFFFF))
    printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) \
        $((v >> 24 & 255))
}
byte() { printf '\\x%02x' $(($1 & 255)); }

# One 60-byte element: x, y, a name of up to 50 characters with its length byte (a fourth
# argument overrides the length byte), the pad byte.
element() {
    local name=$3 length=${4:-${#3}} i
    local bytes
    bytes="$(int32 "$1")$(int32 "$2")$(byte "$length")"
    for ((i = 0; i < 50; ++i)); do
        if ((i < ${#name})); then bytes+=${name:i:1}; else bytes+='\x00'; fi
    done
    printf '%s\\x00' "$bytes"
}
# One 16-byte link: MidCoord, StartOffset, EndOffset, from, to, kind, pad.
link() {
    printf '%s' "$(int32 "$1")$(int32 "$2")$(int32 "$3")$(byte "$4")$(byte "$5")$(byte "$6")\\x00"
}
# A pair NAME from the escaped bytes of its two files.
pair() {
    printf '%b' "$2" >"$out/$1.ob"
    printf '%b' "$3" >"$out/$1.lin"
}
two="$(element 100 104 resistor.bmp)$(element 200 96 lamp.bmp)"
joined=$(link 152 0 0 1 2 1)
many_elements() {
    local i bytes=""
    for ((i = 0; i < $1; ++i)); do bytes+=$(element $((24 + 16 * (i % 20))) $((24 + 16 * (i / 20))) resistor.bmp); done
    printf '%s' "$bytes"
}
many_links() {
    local i bytes=""
    for ((i = 0; i < $1; ++i)); do bytes+=$(link 150 0 0 1 2 1); done
    printf '%s' "$bytes"
}

pair CLEAN "$two" "$joined"
pair EMPTY "" ""
pair TWENTY3 "$(many_elements 23)" "$joined$(link 150 0 0 3 22 2)"
pair TAIL "$two\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\x09\\x0a" "$joined"
pair LONGNAME "$(element 100 104 resistor.bmp 51)$(element 200 96 lamp.bmp)" "$joined"
pair ENDZERO "$two" "$(link 152 0 0 0 2 1)"
pair ENDHIGH "$two" "$(link 152 0 0 1 3 1)"
pair KIND3 "$two" "$(link 152 0 0 1 2 3)"
pair OVERFLOW "$(element 2147483631 104 resistor.bmp)$(element 200 96 lamp.bmp)" "$joined"
pair OUTSIDE "$(element 500 104 resistor.bmp)$(element 200 -8 lamp.bmp)" "$joined"
pair MISSING "$(element 100 104 gone.bmp)$(element 200 96 bad.bmp)" "$joined"
pair SAMECENTRE "$two$(element 100 104 lamp.bmp)" "$joined"
pair SELF "$two" "$(link 152 0 0 1 1 1)"
pair LINKS21 "$two" "$(many_links 21)"
pair LINKTAIL "$two" "$joined\\x07"
# Either file of a pair may be lost or renamed by hand.
printf '%b' "$two" >"$out/NOLINKS.ob"
printf '%b' "$joined" >"$out/NOELEMENTS.lin"
printf '%b' "$two" >"$out/Mixed.OB"
printf '%b' "$joined" >"$out/MIXED.lin"
