#!/bin/sh
# Runs every benchmark that the build made:  sh bench/run.sh [build folder]
# (default: $BUILD, else build/ of the source tree). Each prints one line per
# figure: "<name>: <ms> ms (sqlite alone <ms> ms, ratio <x>)". At the end,
# the table of what a user waits for, gathered from the "table" lines of
# every benchmark (Bench::tableLine), in its own order.
#
# LOAD=N (make bench LOAD=8) keeps N - 1 other processes busy on the
# processor while the benchmarks run: with the benchmark's own, a load of N,
# so that the figures are those of a machine that busy.
#
# Without LOAD, each benchmark after the first starts when the machine has
# rested SETTLE seconds (default 30): a shared virtual machine runs every
# program up to 1.7 times slower for half a minute after minutes of full
# load (SQLite alone's own figures show it), and a benchmark that followed
# the previous one at once measured that, not a quiet machine.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DIR=${1:-${BUILD:-build}}
case "$DIR" in
  /*) ;;
  *) DIR="$ROOT/$DIR" ;;
esac
LINES=$(mktemp)
STATUS=$(mktemp)
BUSY=""
trap 'rm -f "$LINES" "$STATUS"; [ -z "$BUSY" ] || kill $BUSY 2>/dev/null' EXIT
i=1
while [ "$i" -lt "${LOAD:-0}" ]; do
  sh -c 'while :; do :; done' &
  BUSY="$BUSY $!"
  i=$((i + 1))
done
if [ -n "$BUSY" ]; then
  echo "== $((LOAD - 1)) busy processes beside the benchmarks (a load of $LOAD)"
  sleep 60  # the load average takes a minute to show them
fi
found=0
for b in "$DIR"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  if [ "$found" = 1 ] && [ -z "$BUSY" ] && [ "${SETTLE:-30}" -gt 0 ]; then
    sleep "${SETTLE:-30}"
  fi
  found=1
  echo "== $(basename "$b")"
  { QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b"; echo $? >"$STATUS"; } | while IFS= read -r line; do
    case "$line" in
      table"	"*) printf '%s\n' "$line" >>"$LINES" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done
  rc=$(cat "$STATUS")
  if [ "$rc" != 0 ]; then
    echo "$(basename "$b") failed ($rc)" >&2
    exit "$rc"
  fi
done
if [ "$found" = 0 ]; then
  echo "no benchmarks in $DIR/bench: build first (make bench)" >&2
  exit 1
fi
echo
echo "What a user waits for (ms; a fresh process, to the window painted or the file written):"
echo
echo "| what the user waits for | first / again | SQLite alone | goal | under it | load |"
echo "|---|---:|---:|---:|:-:|---|"
sort -t '	' -k2,2n "$LINES" | awk -F '\t' '{ printf "| %s | %s | %s | %s | %s | %s |\n", $3, $4, $5, $6, $7, $8 }'
