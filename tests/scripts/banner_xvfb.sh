#!/usr/bin/env bash
# The banner of the real program on a virtual screen: our own library's banner centred above
# the table at 640 x 480 and at a larger size, changing when clicked; a program without its
# library beside it tells so seventeen times and plays on; and a library of the same name in
# the current folder, or on the library search path, is never loaded. Usage: banner_xvfb.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd -P)
. "$(dirname "$0")/virtual_screen.bash"
on_virtual_screen 1280x1024x24 xdotool import convert -- "$bin"

work=$(mktemp -d)
# QUELLMOOR_SHOTS=FOLDER keeps the screenshots there, to look at.
keep() { [ -n "${QUELLMOOR_SHOTS:-}" ] && cp "$work"/*.png "$QUELLMOOR_SHOTS"/ 2>/dev/null; true; }
trap 'keep; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME/Quellmoor" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Quellmoor/Qmoor.Ini
green="srgb(0,128,0)"

fail() { echo "FAIL: $*"; exit 1; }
quiet_settings() {
  printf '[Options]\nVersion=2.2\nInitial=Klondike\nAsk4Name=0\nAutoMove=0\nUser0=Player\n' >"$ini"
  printf '[Window]\nxpos=0\nypos=0\nwidth=640\nheight=480\n' >>"$ini"
}
# The id of the window whose title matches, once it shows (20 s at most).
wait_window() {
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window titled like '$1'"
}
shot() { import -window root "$work/$1.png"; }
# Tries a check until it passes (10 s at most; a loaded machine draws late), then runs it
# once more here, for its verdict and for what it sets.
eventually() {
  for _ in $(seq 50); do
    ( "$@" ) >/dev/null 2>&1 && break
    sleep 0.2
  done
  "$@"
}
# Takes the screenshot NAME and checks it with the rest of the line.
shot_and() { local name=$1; shift; shot "$name" && "$@"; }
# The banner of a fresh screenshot NAME differs from the one kept as REF.
banner_changed() { shot "$1" && banner "$1" "$banner_x" "$banner_y" "$2" && ! cmp -s "$work/$3.png" "$work/$2.png"; }
table_is() { table_origin "$1" && [ "$width" = "$2" ]; }
# The menu bar's height, from a window whose table is 439 high (640 x 480 outside).
table_size_known() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  menu=$((HEIGHT - 439))
  [ "$menu" -gt 0 ]
}
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
# The banner's picture: 468 x 60 at the given screen position.
banner() { convert "$work/$1.png" -crop "468x60+$2+$3" +repage "$work/$4.png"; }
# Where the table of the main window starts on the screen, and how wide it is: the window
# less its menu bar.
table_origin() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  left=$X top=$((Y + menu)) width=$WIDTH
}
# The banner lies centred at the top of the table, with the table showing on both sides.
check_centred() {
  local b=$(((width - 468) / 2))
  for x in $((left + b)) $((left + b + 467)) $((left + width / 2)); do
    [ "$(pixel "$1" $x $((top + 30)))" != "$green" ] || fail "$1: no banner at x $x"
  done
  for x in $((left + b - 1)) $((left + b + 468)); do
    [ "$(pixel "$1" $x $((top + 30)))" = "$green" ] || fail "$1: the banner reaches x $x"
  done
  [ "$(pixel "$1" $((left + width / 2)) $((top + 60)))" = "$green" ] ||
    fail "$1: the banner is taller than 60"
  banner_x=$((left + b)) banner_y=$top
}

echo "the banner at 640 x 480, then clicked"
quiet_settings
cd "$work"
"$bin/quellmoor" & pid=$!
main=$(wait_window '^Klondike - deal: [0-9]+$')
eventually table_size_known "$main"
eventually table_is "$main" 640
eventually shot_and small check_centred small
banner small "$banner_x" "$banner_y" first
xdotool mousemove $((banner_x + 234)) $((banner_y + 30)) click 1
eventually banner_changed clicked second first
grep -q "$bin/libadvert.so" /proc/$pid/maps || fail "the library beside the program is not loaded"

echo "the banner at 1000 x 700"
xdotool windowsize "$main" 1000 700
eventually table_is "$main" 1000
eventually shot_and large check_centred large
kill -TERM $pid
wait $pid || fail "the program failed on SIGTERM"

echo "without its library"
alone=$work/alone
mkdir -p "$alone" "$work/cwd" "$work/path"
cp "$bin/quellmoor" "$alone/"
# A library of the right name where a careless loader would look: the current folder and the
# library search path.
cp "$bin/libadvert.so" "$work/cwd/"
cp "$bin/libadvert.so" "$work/path/"
quiet_settings
cd "$work/cwd"
LD_LIBRARY_PATH=$work/path "$alone/quellmoor" & pid=$!
for n in $(seq 17); do
  box=$(wait_window '^Assertion Failed$')
  grep -q "libadvert.so" /proc/$pid/maps && fail "a library of the same name was loaded"
  xdotool windowfocus "$box" && sleep 0.2 && xdotool key Return
  # Until that box has gone (the next one is another window).
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Assertion Failed$' 2>/dev/null | grep -qx "$box" || break
    sleep 0.1
  done
  [ "$n" = 1 ] && shot message
done
main=$(wait_window '^Klondike - deal: [0-9]+$')
sleep 0.5
xdotool search --onlyvisible --name '^Assertion Failed$' >/dev/null 2>&1 && fail "more than 17 messages"
table_origin "$main"
shot bare
[ "$(pixel bare $((left + 320)) $((top + 30)))" = "$green" ] || fail "a banner shows without its library"
echo "  plays on"
xdotool mousemove $((left + 50)) $((top + 400)) click 1
played_differs() { shot played && ! cmp -s "$work/bare.png" "$work/played.png"; }
eventually played_differs || fail "clicking the stock changed nothing"
grep -q "libadvert.so" /proc/$pid/maps && fail "a library of the same name was loaded"
kill -TERM $pid
wait $pid || fail "the program failed on SIGTERM"
grep -q '^Klondike=0 1 0$' "$ini" || fail "the deal played was not counted"
echo "passed"
