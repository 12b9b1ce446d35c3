#!/usr/bin/env bash
# Builds Quellmoor (installing what is missing first) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh build
[ -f build/build.ninja ] || cmake --preset default -DQUELLMOOR_TESTS=OFF >/dev/null
cmake --build --preset default --target quellmoor
exec build/bin/quellmoor "$@"
