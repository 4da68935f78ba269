#!/usr/bin/env bash
# Drives the real editor on a virtual screen through the manual's first scheme (place, link, move,
# re-route, delete, save, open) with real X input, and takes one small screenshot per step into
# docs/tutorial/. The scheme the tutorial saves becomes the demo scheme examples/demo.ob +
# examples/demo.lin, and the editor showing it docs/screenshot.png.
#
# Usage: build-tools/tutorial.sh [BUILD]   (BUILD is the build folder, build/ by default; needs
# xvfb, xdotool and imagemagick)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
if [ -z "${TUTORIAL_ON_SCREEN:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env TUTORIAL_ON_SCREEN=1 "$0" "$build"
fi

work=$(mktemp -d)
editor=""
cleanup() {
    [ -n "$editor" ] && kill "$editor" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
shots=$root/docs/tutorial
mkdir -p "$shots"

# The editor in a home of its own, on the user's library that it makes from the samples.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/config \
    XDG_STATE_HOME=$work/state XDG_CACHE_HOME=$work/cache QT_QPA_PLATFORM=xcb
mkdir -p "$HOME"
"$build/bin/scheme-editor" --user-library &
editor=$!
window=$(xdotool search --sync --onlyvisible --name '^Тарвил$' | head -1)
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
library=$XDG_DATA_HOME/scheme-editor/library

# The client area starts below the menu bar: find it by the palette's yellow, 80 pixels down.
screen() { import -window root "$work/screen.png"; }
pixel() { convert "$work/screen.png" -format "%[hex:p{$1,$2}]" info:; }
yellow() {
    local hex=$1
    ((0x${hex:0:2} > 0xE0 && 0x${hex:2:2} > 0xE0 && 0x${hex:4:2} < 0x40))
}
screen
top=""
for ((y = Y; y < Y + 200; ++y)); do
    if yellow "$(pixel $((X + 100)) "$y")"; then
        top=$((y - 80))
        break
    fi
done
[ -n "$top" ] || { echo "tutorial: the palette did not show" >&2; exit 1; }

palette() { echo $((X + 24 + $1)) $((top + 80 + $2)); }
canvas() { echo $((X + 280 + $1)) $((top + 72 + $2)); }
button() { # the centre of a push button by its left edge
    echo $((X + $1 + 15)) $((top + 52))
}
cell() { palette $((26 + 64 * ($1 % 2))) $((26 + 64 * ($1 / 2))); }

# Press, move in small steps so every widget on the way sees the pointer, release.
drag() {
    local from=($1) to=($2) steps=12 script=()
    script=(mousemove --sync "${from[0]}" "${from[1]}" mousedown 1 sleep 0.1)
    for ((i = 1; i <= steps; ++i)); do
        script+=(mousemove $((from[0] + (to[0] - from[0]) * i / steps))
            $((from[1] + (to[1] - from[1]) * i / steps)) sleep 0.03)
    done
    xdotool "${script[@]}" mouseup 1 sleep 0.3
}
click() { xdotool mousemove --sync $1 click "${2:-1}" sleep 0.3; }
# The file dialogs: wait for one, type a name into it.
type_into() {
    xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null
    sleep 0.5
    xdotool type --delay 20 "$2"
    sleep 0.5
}
# One small picture of the window and whatever box or dialog is open over it.
shot() {
    sleep 0.3
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -resize 60% \
        -strip "PNG8:$shots/$1.png"
}

# 1. Place: drag pictures from the palette onto the canvas. The capacitor is deleted in step 5.
drag "$(cell 0)" "$(canvas 100 104)"   # resistor
drag "$(cell 5)" "$(canvas 312 128)"   # diode
drag "$(cell 1)" "$(canvas 100 296)"   # potentiometer
drag "$(cell 7)" "$(canvas 212 400)"   # zener diode
drag "$(cell 10)" "$(canvas 360 360)"  # lamp
drag "$(cell 2)" "$(canvas 392 208)"   # capacitor
shot 1-place

# 2. Link: "Add", then press on one element and release on another.
click "$(button 248)"
drag "$(canvas 112 104)" "$(canvas 300 128)"
drag "$(canvas 100 116)" "$(canvas 100 284)"
drag "$(canvas 112 296)" "$(canvas 204 400)"
drag "$(canvas 224 400)" "$(canvas 348 360)"
shot 2-link

# 3. Move: "Move", then drag the lamp; its centre snaps to the grid.
click "$(button 192)"
drag "$(canvas 360 360)" "$(canvas 381 339)"
shot 3-move

# 4. Re-route: drag the middle segment of the link from the potentiometer to the zener diode.
drag "$(canvas 156 352)" "$(canvas 176 352)"
shot 4-re-route

# 5. Delete: right click on the capacitor, "удалить", then OK to "Удаляем?".
click "$(canvas 392 208)" 3
xdotool key Down sleep 0.2 key Return sleep 0.8
shot 5-delete
xdotool key Return sleep 0.5

# 6. Save: "Save as", a name, Enter: the pair DEMO.ob and DEMO.lin in the library.
click "$(button 136)"
type_into "Save As" "demo.sch"
shot 6-save
xdotool key Return sleep 0.8

# 7. Open: "New" empties the canvas, "Open" asks about that change (Discard) and brings the
# pair back.
click "$(button 16)"
click "$(button 56)"
xdotool search --sync --onlyvisible --name '^Тарвил$' >/dev/null
sleep 0.3
xdotool key d sleep 0.5
type_into "Open" "demo.ob"
shot 7-open
xdotool key Return sleep 0.8
sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -strip "$root/docs/screenshot.png"

for ending in ob lin; do
    saved=$(find "$library" -maxdepth 1 -iname "demo.$ending" | head -1)
    [ -n "$saved" ] || { echo "tutorial: the Save wrote no demo.$ending" >&2; exit 1; }
    cp "$saved" "$root/examples/demo.$ending"
done
echo "tutorial: $(ls "$shots" | wc -l) screenshots in docs/tutorial, demo scheme in examples/"
