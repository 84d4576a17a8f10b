#!/bin/sh
# Runs every benchmark that the build made:  sh bench/run.sh [build folder]
# (default: $BUILD, else build/ of the source tree). Each prints one line per
# figure: "<name>: <ms> ms (sqlite alone <ms> ms, ratio <x>)". At the end,
# the table of what a user waits for, gathered from the "table" lines of
# every benchmark (Bench::tableLine), in its own order.
#
# Every benchmark runs on both shapes of the data, one after the other
# (SHAPES="usual" or SHAPES="long" runs one): "usual", 40 agents with 400
# ships and short texts, and "long" (KAV_BENCH_SHAPE=long), 25 agents with
# 2,000 ships and every free text as long as its field holds, where SQLite
# itself is slower. The table gives each line for each shape.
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
. "$ROOT/scripts/programenv.sh"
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
for shape in ${SHAPES:-usual long}; do
  case "$shape" in
    usual) data="40 agents, 400 ships" ;;
    long) data="25 agents, 2,000 ships, longest texts" ;;
    *) echo "unknown shape $shape (usual or long)" >&2; exit 2 ;;
  esac
  for b in "$DIR"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue
    if [ "$found" = 1 ] && [ -z "$BUSY" ] && [ "${SETTLE:-30}" -gt 0 ]; then
      sleep "${SETTLE:-30}"
    fi
    found=1
    echo "== $(basename "$b") ($data)"
    { KAV_BENCH_SHAPE=$shape QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$b"; echo $? >"$STATUS"; } |
      while IFS= read -r line; do
        case "$line" in
          # The shape goes in after the line's place, so the table keeps
          # each line's two shapes together.
          table"	"*) printf '%s\n' "$line" | awk -F '\t' -v OFS='\t' -v d="$data" -v s="$shape" \
                        '{ $2 = $2 "\t" (s == "usual" ? 1 : 2) "\t" d; print }' >>"$LINES" ;;
          *) printf '%s\n' "$line" ;;
        esac
      done
    rc=$(cat "$STATUS")
    if [ "$rc" != 0 ]; then
      echo "$(basename "$b") failed ($rc) on $data" >&2
      exit "$rc"
    fi
  done
done
if [ "$found" = 0 ]; then
  echo "no benchmarks in $DIR/bench: build first (make bench)" >&2
  exit 1
fi
echo
echo "What a user waits for (ms; a fresh process, to the window painted or the file written):"
echo
echo "| what the user waits for | data | first / again | SQLite alone | goal | under it | load |"
echo "|---|---|---:|---:|---:|:-:|---|"
sort -t '	' -k2,2n -k3,3n "$LINES" |
  awk -F '\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s |\n", $5, $4, $6, $7, $8, $9, $10 }'
