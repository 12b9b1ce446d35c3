#!/usr/bin/env bash
# Measures how long the game takes from launch to its first painted table, on a virtual
# screen, over many runs of the whole program. The settings turn the first-run dialogs off;
# QUELLMOOR_EXIT_AFTER_FIRST_PAINT makes the program stop, saving nothing, as soon as the
# virtual screen holds its first painted table.
# Usage: tools/startup_time.sh [BIN_DIR] [RUNS]   (defaults: build/bin, 30)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:-build/bin}" && pwd)
runs=${2:-30}
if [ -z "${QUELLMOOR_IN_XVFB:-}" ]; then
  export QUELLMOOR_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$bin" "$runs"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run QUELLMOOR_EXIT_AFTER_FIRST_PAINT=1
mkdir -p "$XDG_CONFIG_HOME/Quellmoor" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
printf '[Options]\nVersion=2.2\nInitial=Klondike\nAsk4Name=0\nUser0=Player\n' \
  >"$XDG_CONFIG_HOME/Quellmoor/Qmoor.Ini"
cd "$work"
hyperfine --warmup 3 --runs "$runs" --export-json "$work/times.json" "$bin/quellmoor"
python3 -c "
import json, statistics
t = json.load(open('$work/times.json'))['results'][0]['times']
print('median %.1f ms over %d runs (min %.1f, max %.1f)' % (1000 * statistics.median(t), len(t), 1000 * min(t), 1000 * max(t)))"
