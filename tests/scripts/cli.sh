#!/usr/bin/env bash
# Plays every driver script under tests/data/cli and compares what it prints with its
# golden transcript. A script names its game and deal on its first line ("# play 46 1").
# NAME.out holds the expected standard output; NAME.err, where present, the error line the
# script must stop with (exit status 2). QUELLMOOR_REGENERATE=1 writes the transcripts
# instead (check them by hand afterwards).
set -uo pipefail
bin=$(cd "$1" && pwd)
cli="$bin/quellmoor-cli"
data=tests/data/cli
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Compares file $2 with golden $1 (or writes the golden).
compare() {
  if [ -n "${QUELLMOOR_REGENERATE:-}" ]; then
    cp "$2" "$1"
  elif ! diff -u "$1" "$2"; then
    fail "$1 differs"
  fi
}

for script in "$data"/*.script; do
  name="${script%.script}"
  read -r _ command game deal < "$script"
  (cd "$work" && "$cli" "$command" "$game" "$deal" "$OLDPWD/$script") \
    > "$work/out" 2> "$work/err"
  status=$?
  compare "$name.out" "$work/out"
  if [ -f "$name.err" ] || { [ -n "${QUELLMOOR_REGENERATE:-}" ] && [ $status -ne 0 ]; }; then
    [ $status -eq 2 ] || fail "$script: exit status $status, expected 2"
    tail -n 1 "$work/err" > "$work/errline"
    compare "$name.err" "$work/errline"
  else
    [ $status -eq 0 ] || fail "$script: exit status $status"
  fi
done

# The command line itself: listings, and every kind of bad argument.
"$cli" games > "$work/games" || fail "games: exit status $?"
compare "$data/games.txt" "$work/games"
"$cli" deal "Stack Test Area" 1 > "$work/deal" || fail "deal: exit status $?"
compare "$data/deal_46_1.txt" "$work/deal"

expect_error() {
  local what="$1"
  shift
  "$@" > "$work/out" 2> "$work/err" < /dev/null
  local status=$?
  [ $status -eq 2 ] || fail "$*: exit status $status, expected 2"
  [ -s "$work/out" ] && fail "$*: printed to standard output"
  grep -q -- "$what" "$work/err" || fail "$*: no '$what' on standard error"
}
expect_error "unknown game" "$cli" play 47 1 -
expect_error "unknown game" "$cli" deal "stack test area" 1
expect_error "is not 0..2147483647" "$cli" deal 46 -1
expect_error "is not 0..2147483647" "$cli" deal 46 2147483648
expect_error "is not 0..2147483647" "$cli" play 46 12x
expect_error "cannot read the script" "$cli" play 46 1 "$work/no such script"
expect_error "missing game or deal number" "$cli" deal 46
expect_error "unknown command" "$cli" shuffle 46 1
expect_error "missing command" "$cli"

# A script from standard input, and the largest deal number.
printf 'dump\n' | "$cli" play 46 2147483647 - > "$work/stdin" 2> /dev/null || fail "play from stdin"
head -n 1 "$work/stdin" | grep -qx "46 2147483647 0" || fail "play from stdin: $(head -n 1 "$work/stdin")"

# The table as a picture: the window's client area below the menu bar, 640 x 439.
printf 'drag 0 3 9\npng %s\n' "$work/table.png" | "$cli" play 46 1 > /dev/null 2>&1 ||
  fail "png: exit status $?"
if command -v identify > /dev/null; then
  size=$(identify -format '%w %h' "$work/table.png" 2>/dev/null)
  [ "$size" = "640 439" ] || fail "png: picture of '$size'"
fi

[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all driver transcripts match"
