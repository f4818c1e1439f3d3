#!/bin/sh
# Installs the Debian packages that building, testing and running need, and only those that are
# missing, so that running it again does nothing. Needs root (or sudo) when something is missing.
set -eu

packages="
  cmake make g++ pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev libxcb1-dev fonts-ipafont-gothic fonts-noto-cjk
  xvfb xdotool xclip imagemagick
  clang-14 libclang-rt-14-dev llvm
  time
  gettext
  locales
"
# The window on real desktops: a window manager and X tools for its tests, Qt's translations,
# Qt on Wayland and a compositor to start it under, the screen readers' bus (AT-SPI) to check it.
packages="$packages openbox x11-utils qt6-translations-l10n qt6-wayland weston at-spi2-core gir1.2-atspi-2.0 python3-gi"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

if [ -n "$missing" ]; then
  echo "installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  # shellcheck disable=SC2086
  $sudo apt-get install -y -q --no-install-recommends $missing
fi

# The tests read the converter's messages under a Japanese locale, which Debian builds from
# /etc/locale.gen: add it there and build it, once.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\{0,1\}8'; then
  echo "generating the locale ja_JP.UTF-8"
  grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen
fi
