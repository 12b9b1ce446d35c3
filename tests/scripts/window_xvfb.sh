#!/usr/bin/env bash
# The real program on a virtual screen: a first run answers its dialogs, shows the table,
# plays a little through the mouse and the menu, and quits; a second start finds the game,
# card design, options, window bounds and statistics as they were, and a SIGTERM (as a
# logout sends) saves again. Usage: window_xvfb.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/virtual_screen.bash"
on_virtual_screen 1024x768x24 xdotool import convert -- "$bin"

work=$(mktemp -d)
# QUELLMOOR_SHOTS=FOLDER keeps the screenshots there, to look at.
keep() { [ -n "${QUELLMOOR_SHOTS:-}" ] && cp "$work"/*.png "$QUELLMOOR_SHOTS"/ 2>/dev/null; true; }
trap 'keep; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Quellmoor/Qmoor.Ini
cd "$work" # "patience.ini" is looked for here, and there is none

fail() { echo "FAIL: $*"; [ -f "$ini" ] && cat "$ini"; exit 1; }

# The id of the window whose title matches, once it shows (20 s at most).
wait_window() {
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window titled like '$1' (open: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
}
title_of() { xdotool getwindowname "$1"; }
keys() { sleep 0.3; xdotool key --delay 60 "$@"; sleep 0.3; }
shot() { import -window root "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
white_pixels() { convert "$work/$1.png" -fill black +opaque white -format "%[fx:int(mean*w*h)]" info:; }
has_line() { grep -qxF "$1" "$ini" || fail "settings file lacks '$1'"; }
wait_exit() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || { wait "$1"; return; }; sleep 0.1; done
  fail "the program did not end"
}

echo "first run"
"$bin/quellmoor" & pid=$!
who=$(wait_window '^Who are you\?$')
xdotool windowfocus "$who"
keys ctrl+a && xdotool type Tester && keys Return
wait_window '^Welcome to Quellmoor v2.2$' >/dev/null
keys Return
main=$(wait_window '^Pyramid - deal: [0-9]+$')
xdotool windowfocus "$main"
sleep 0.5
shot table
[ "$(pixel table 5 400)" = "srgb(0,128,0)" ] || fail "the table is not green: $(pixel table 5 400)"
[ "$(pixel table 5 5)" != "srgb(0,128,0)" ] || fail "no menu bar above the table"
[ "$(white_pixels table)" -gt 20000 ] || fail "no cards on the table"

echo "select Klondike, then deal 4242"
keys alt+s $(printf 'Down %.0s' $(seq 17)) Right Down Down Return
wait_window '^Klondike - deal: [0-9]+$' >/dev/null
keys ctrl+c
wait_window '^Choose Deal Number$' >/dev/null
xdotool type 4242 && keys Return
wait_window '^Klondike - deal: 4242$' >/dev/null

echo "click the stock"
sleep 0.3 && shot before
xdotool mousemove 50 400 click 1
sleep 0.5 && shot after
cmp -s "$work/before.png" "$work/after.png" && fail "clicking the stock changed nothing"

echo "auto-move off, card design 57, new bounds"
keys alt+o Down Return
keys alt+o Down Down Return
design=$(wait_window '^Card Design$')
eval "$(xdotool getwindowgeometry --shell "$design")"
xdotool mousemove $((X + 219)) $((Y + 219)) click 1 click 1
keys Return
xdotool windowmove "$main" 40 30 windowsize "$main" 720 540
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
bounds="$X $Y $WIDTH $HEIGHT"

echo "quit from the menu"
xdotool windowfocus "$main"
keys alt+g Up Return
wait_exit $pid || fail "the program failed on Quit"
[ -f "$ini" ] || fail "no settings file after Quit"
for line in Version=2.2 Initial=Klondike CardBack=57 AutoMove=0 Ask4Name=1 CurrPlyr=0 \
  User0=Tester xpos=40 ypos=30 width=720 "[Stats for Tester]" "Klondike=0 1 0" \
  "Pyramid=0 0 0"; do
  has_line "$line"
done

echo "second start"
"$bin/quellmoor" & pid=$!
who=$(wait_window '^Who are you\?$')
xdotool windowfocus "$who"
keys Return
main=$(wait_window '^Klondike - deal: [0-9]+$')
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$X $Y $WIDTH $HEIGHT" = "$bounds" ] || fail "window at $X $Y $WIDTH $HEIGHT, not $bounds"
xdotool search --onlyvisible --name '^Welcome' >/dev/null 2>&1 && fail "welcomed twice"
xdotool mousemove 600 500 click 1
sleep 0.3
# A logout may send more than one signal; the second must not cut the save short.
kill -TERM $pid
kill -HUP $pid
wait_exit $pid || fail "the program failed on SIGTERM"
for line in Initial=Klondike CardBack=57 AutoMove=0 xpos=40 ypos=30 width=720 "Klondike=0 2 0"; do
  has_line "$line"
done
echo "passed"
