#!/bin/sh
# Installs the Debian 12 packages that the build, the program and the tests
# need, when any is missing: lrelease (qt6-l10n-tools) compiles the program's
# translation; Xvfb, openbox and xdotool run the screen check of the windows.
set -e
PKGS="cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-tools-dev qt6-tools-dev-tools \
qt6-l10n-tools libgl1-mesa-dev fonts-liberation fonts-liberation2 xvfb xauth openbox xdotool sqlite3 libsqlite3-dev zlib1g-dev libssl-dev"
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
fi
