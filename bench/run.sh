#!/bin/sh
# Runs every benchmark that the build made.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
for b in "$ROOT"/build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b"
done
