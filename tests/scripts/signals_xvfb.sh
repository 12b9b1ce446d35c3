#!/usr/bin/env bash
# The real program on a virtual screen, ended by signals at random moments of a game (cards
# in flight among them): SIGTERM, SIGHUP and SIGINT save and exit cleanly, counting the deal
# in progress; a kill -9 loses at most that deal and never a statistic saved before, even
# when it comes in the middle of a save. Usage: signals_xvfb.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/virtual_screen.bash"
on_virtual_screen 1024x768x24 xdotool -- "$bin"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Quellmoor" && chmod 700 "$XDG_RUNTIME_DIR"
ini=$XDG_CONFIG_HOME/Quellmoor/Qmoor.Ini
cd "$work"

fail() { echo "FAIL: $*"; [ -f "$ini" ] && cat "$ini"; exit 1; }

# A player who has been here before: not asked his name, auto-move on, Golf saved earlier.
cat > "$ini" <<'INI'
[Options]
Version=2.2
Initial=Klondike
Ask4Name=0
AutoMove=1
User0=Tester
[Stats for Tester]
Golf=3 7 0
INI

wait_window() {
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window titled like '$1'"
}
# Waits for the program to end; fails unless it ends by itself with status 0.
wait_exit() {
  for _ in $(seq 100); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1" || fail "the program ended with status $? after $2"
      return
    fi
    sleep 0.1
  done
  fail "the program did not end after $2"
}
played() { sed -n 's/^Klondike=[0-9]* \([0-9]*\) .*/\1/p' "$ini"; }
# A pause of 0 to $1 milliseconds.
pause() { sleep "$(printf '0.%03d' $((RANDOM % $1)))"; }

# Starts the program and plays: stock clicks, which deal cards that fly home by themselves,
# and double clicks on the tableau, a random number of times at random intervals.
play() {
  "$bin/quellmoor" & pid=$!
  main=$(wait_window '^Klondike - deal: [0-9]+$')
  eval "$(xdotool getwindowgeometry --shell "$main")"
  for _ in $(seq $((RANDOM % 12 + 1))); do
    xdotool mousemove $((X + 50)) $((Y + 400)) click 1
    pause 150
    xdotool mousemove $((X + 60 + RANDOM % 500)) $((Y + 300)) click --repeat 2 1
    pause 150
  done
}

for signal in TERM HUP INT TERM HUP INT; do
  before=$(played)
  play
  kill -"$signal" "$pid"
  wait_exit "$pid" "SIG$signal"
  grep -qxF "Golf=3 7 0" "$ini" || fail "SIG$signal lost a statistic saved before"
  [ "$(played)" = "$((${before:-0} + 1))" ] || fail "SIG$signal: Klondike played $(played), not $((${before:-0} + 1))"
  echo "SIG$signal saved"
done

for round in 1 2; do
  cp "$ini" "$work/before"
  play
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  cmp -s "$ini" "$work/before" || fail "a kill -9 changed the settings file"
  echo "kill -9 lost only the deal in progress"
done

# A kill -9 in the middle of a save: the file is the old one or the new one, whole.
for round in 1 2 3; do
  cp "$ini" "$work/before"
  before=$(played)
  play
  kill -TERM "$pid"
  pause 40
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! cmp -s "$ini" "$work/before"; then
    [ "$(played)" = "$((before + 1))" ] || fail "a save cut short: Klondike played $(played)"
    [ "$(grep -cE '^[^=]+=[0-9]+ [0-9]+ [0-9]+$' "$ini")" = 47 ] && grep -q '^height=' "$ini" ||
      fail "a save cut short left a partial file"
  fi
  grep -qxF "Golf=3 7 0" "$ini" || fail "a save cut short lost a statistic saved before"
  echo "a kill -9 during a save left a whole file"
done
echo "passed"
