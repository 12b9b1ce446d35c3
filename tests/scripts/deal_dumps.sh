#!/bin/bash
# The opening position of three deals of every game, compared with the golden dumps under
# tests/data/deals/ (QUELLMOOR_REGENERATE=1 writes them instead).
set -u
BIN="$1"
DIR=tests/data/deals
export QT_QPA_PLATFORM=offscreen
fail=0
for game in $(seq 0 46); do
    for deal in 0 1 2147483647; do
        file="$DIR/$(printf %02d "$game")_$deal.txt"
        if [ "${QUELLMOOR_REGENERATE:-}" = 1 ]; then
            "$BIN/quellmoor-cli" deal "$game" "$deal" >"$file" 2>/dev/null || fail=1
        elif ! "$BIN/quellmoor-cli" deal "$game" "$deal" 2>/dev/null | diff -u "$file" -; then
            echo "deal $deal of game $game differs from $file"
            fail=1
        fi
    done
done
[ $fail = 0 ] && echo "141 deal dumps match"
exit $fail
