#!/bin/sh
# Lays out the program folder run/ (a fresh delivered database when it has
# none) and starts the program in it; under a virtual display when there is
# no display.
set -e
ROOT=$(cd "$(dirname "$0")/.." && pwd)
HOME_DIR="${KAVRINDOLO_HOME:-$ROOT/run}"
BIN="$ROOT/${BUILD:-build}"
"$BIN/kavrindolo-setup" "$HOME_DIR"
if [ -f "$BIN/tools/translator/Trenvik" ]; then
  "$BIN/tools/translator/Trenvik" --install "$HOME_DIR" >/dev/null 2>&1 || true
fi
export KAVRINDOLO_HOME="$HOME_DIR"
. "$ROOT/scripts/programenv.sh"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  echo "No display found: starting Kavrindolo under a virtual display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$BIN/kavrindolo" "$@"
fi
exec "$BIN/kavrindolo" "$@"
