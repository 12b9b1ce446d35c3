#!/usr/bin/env bash
# Runs the drawing benchmarks pinned to one core and prints each figure with its ratio to
# the full redraw of the same window size: the refresh after a one-card move should cost at
# most 0.1 of it, a drag step at most 0.015 at 640 x 480. Each figure is the median of the
# repetitions, then the fastest of them (on a busy machine, the least disturbed).
# Usage: tools/bench_drawing.sh [BIN_DIR] [CORE] [REPETITIONS]   (defaults: build/bin, 1, 9)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:-build/bin}" && pwd)
core=${2:-1}
reps=${3:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work
taskset -c "$core" "$bin/quellmoor_bench" \
  --benchmark_filter='^BM_(FullRedraw|RefreshAfterMove|DragStep|DealNoDraw)(/|$)' \
  --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$work/out.json" >/dev/null
python3 - "$work/out.json" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
def figures(kind):
    return {r["run_name"]: r["real_time"] * {"ns": 1e-3, "us": 1.0, "ms": 1e3}[r["time_unit"]]
            for r in runs if r.get("aggregate_name") == kind}
med, low = figures("median"), figures("min")
def show(name, base=None, limit=None):
    line = "%-26s %9.2f us %9.2f us" % (name, med[name], low[name])
    if base:
        line += "   %.4f %.4f of %s" % (med[name] / med[base], low[name] / low[base], base)
        if limit:
            line += " (at most %g)" % limit
    print(line)
print("%-26s %12s %12s   %s" % ("", "median", "fastest", "ratios, median and fastest"))
for w in ("640", "1024"):
    show("BM_FullRedraw/" + w)
for w in ("640", "1024"):
    show("BM_RefreshAfterMove/" + w, "BM_FullRedraw/" + w, 0.1)
for s in ("1", "5", "20"):
    show("BM_DragStep/" + s, "BM_FullRedraw/640", 0.015)
show("BM_DealNoDraw")
print("%-26s %9.0f %12.0f a second" % ("deals without drawing", 1e6 / med["BM_DealNoDraw"],
                                         1e6 / low["BM_DealNoDraw"]))
EOF
