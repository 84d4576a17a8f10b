#!/bin/sh
# Runs a screen check of the child windows under a virtual X server (Xvfb)
# with a window manager (openbox), in a fresh program folder:
#   screencheck.sh <kavrindolo-setup> <check program> [its arguments]
# mdiscreencheck opens the customs-office window from the menu, clicks the
# main window's toolbar with xdotool and compares screen grabs of the child
# window before and after (--top-level: the fault it looks for, to fail);
# roadscreencheck walks a clerk's road by keyboard and watches the boxes.
# Exits 77 (skipped) when xvfb-run, openbox or xdotool is missing. With
# KAV_SCREENCHECK_SAVE=<file.png> the screen after the click is saved there.
SETUP="$1"
CHECK="$2"
shift 2
for tool in xvfb-run openbox xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
done
HOME_DIR=$(mktemp -d)
trap 'rm -rf "$HOME_DIR"' EXIT INT TERM
"$SETUP" "$HOME_DIR" >/dev/null || exit 1
export KAVRINDOLO_HOME="$HOME_DIR"
export QT_QPA_PLATFORM=xcb
# The window manager runs beside the check and ends with it.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  "$@"
  rc=$?
  kill $wm 2>/dev/null
  exit $rc
' screencheck "$CHECK" "$@"
