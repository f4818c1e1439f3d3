#!/bin/sh
# Installs the Debian packages of the lists named on the command line, and only those that are
# missing, so that running it again does nothing. Needs root (or sudo) when something is missing.
#   install-deps.sh run            building and running the program and the converter
#   install-deps.sh run test       ... and the tests, the sanitizer and fuzz runs
#   install-deps.sh run package    ... and building and checking the Debian packages
# One package a line, so that a list grows by one line.
set -eu

run="
  cmake
  make
  g++
  gettext
  qt6-base-dev
  pkg-config
  libxcb1-dev
  fonts-ipafont-gothic
"

# The tests; the window's: a window manager and X tools, Qt's translations, Qt on Wayland and a
# compositor to start it under, the screen readers' bus (AT-SPI) to check it.
test="
  libgtest-dev
  libbenchmark-dev
  fonts-noto-cjk
  xvfb
  xdotool
  xclip
  imagemagick
  clang-14
  libclang-rt-14-dev
  llvm
  time
  locales
  openbox
  x11-utils
  qt6-translations-l10n
  qt6-wayland
  weston
  at-spi2-core
  gir1.2-atspi-2.0
  python3-gi
  dbus-daemon
"

package="
  build-essential
  debhelper
  dpkg-dev
  lintian
  desktop-file-utils
  appstream
  bash-completion
"

[ $# -gt 0 ] || set -- run
wanted=""
testing=no
for list in "$@"; do
  case $list in
    run) wanted="$wanted $run" ;;
    test) wanted="$wanted $test" testing=yes ;;
    package) wanted="$wanted $package" ;;
    *) echo "install-deps.sh: unknown list '$list' (run, test or package)" >&2; exit 2 ;;
  esac
done

missing=""
for p in $wanted; do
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
if [ "$testing" = yes ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\{0,1\}8'; then
  echo "generating the locale ja_JP.UTF-8"
  grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen
fi
