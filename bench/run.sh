#!/bin/sh
# Runs every benchmark that the build made:  sh bench/run.sh [build folder]
# (default: $BUILD, else build/ of the source tree). Each prints one line per
# figure: "<name>: <ms> ms (sqlite alone <ms> ms, ratio <x>)".
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DIR=${1:-${BUILD:-build}}
case "$DIR" in
  /*) ;;
  *) DIR="$ROOT/$DIR" ;;
esac
found=0
for b in "$DIR"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b"
done
if [ "$found" = 0 ]; then
  echo "no benchmarks in $DIR/bench: build first (make bench)" >&2
  exit 1
fi
