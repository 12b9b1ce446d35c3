#!/bin/bash
# Driver transcripts: every tests/data/transcripts/NAME.script begins with a line
# "# play GAME DEAL"; its output must equal NAME.out (QUELLMOOR_REGENERATE=1 writes it).
set -u
BIN="$1"
export QT_QPA_PLATFORM=offscreen
fail=0
count=0
for script in tests/data/transcripts/*.script; do
    read -r _ _ game deal _ <"$script"
    deal=${deal%:}
    out="${script%.script}.out"
    count=$((count + 1))
    if [ "${QUELLMOOR_REGENERATE:-}" = 1 ]; then
        "$BIN/quellmoor-cli" play "$game" "$deal" "$script" >"$out" 2>/dev/null || fail=1
    elif ! "$BIN/quellmoor-cli" play "$game" "$deal" "$script" 2>/dev/null | diff -u "$out" -; then
        echo "$script: output differs from $out"
        fail=1
    fi
done
[ $fail = 0 ] && echo "$count transcripts match"
exit $fail
