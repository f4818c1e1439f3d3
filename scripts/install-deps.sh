#!/bin/sh
# Installs the Debian packages of the lists named on the command line, and only those that are
# missing, so that running it again does nothing. Needs root (or sudo) when something is missing.
#   install-deps.sh run            building and running the program and the converter
#   install-deps.sh run test       ... and the tests, the sanitizer and fuzz runs
#   install-deps.sh run package    ... and building and checking the Debian packages
#   install-deps.sh run web        ... and building and testing the page and the npm package
# One package a line, so that a list grows by one line.
set -eu
cd "$(dirname "$0")/.."

run="
  cmake
  make
  g++
  gettext
  qt6-base-dev
  pkg-config
  libxcb1-dev
  fonts-ipafont-gothic
  libmecab-dev
  mecab-ipadic-utf8
  kanjidic
"

# The tests; the window's: a window manager and X tools, Qt's translations, Qt on Wayland and a
# compositor to start it under, the screen readers' bus (AT-SPI) to check it.
test="
  libgtest-dev
  libbenchmark-dev
  libicu-dev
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

# The page and the npm package: emscripten, with Debian's acorn, which it needs beside it; node
# (any node of 18 or later will do) and npm; chromium for the page's tests.
web="
  emscripten
  node-acorn
  nodejs
  chromium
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
npm_needed=no
for list in "$@"; do
  case $list in
    run) wanted="$wanted $run" ;;
    test) wanted="$wanted $test" testing=yes ;;
    package) wanted="$wanted $package" ;;
    web) wanted="$wanted $web" npm_needed=yes ;;
    *) echo "install-deps.sh: unknown list '$list' (run, test, package or web)" >&2; exit 2 ;;
  esac
done

missing=""
for p in $wanted; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done
# A node from elsewhere (NodeSource's nodejs) brings its own npm, which Debian's npm would clash with.
if [ "$npm_needed" = yes ] && ! command -v npm >/dev/null 2>&1; then
  missing="$missing npm"
fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt's own lines go into a log; the screen gets one line, and the end of the log if it fails.
log=${INSTALL_DEPS_LOG:-build/logs/install-deps.log}
mkdir -p "$(dirname "$log")"
if [ -n "$missing" ]; then
  set -- $missing
  start=$(date +%s)
  printf 'installing %s missing packages (log: %s) ... ' "$#" "$log"
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086
  if ! { $sudo apt-get update -q && $sudo apt-get install -y -q --no-install-recommends $missing; } \
    >"$log" 2>&1; then
    echo "FAILED; the end of $log:"
    tail -n 30 "$log" | sed 's/^/  | /'
    exit 1
  fi
  echo "done ($(($(date +%s) - start)) s)"
fi

# The tests read the converter's messages under a Japanese locale, which Debian builds from
# /etc/locale.gen: add it there and build it, once.
if [ "$testing" = yes ] && ! locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\{0,1\}8'; then
  printf 'generating the locale ja_JP.UTF-8 ... '
  grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'ja_JP.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >>"$log" 2>&1
  echo done
fi
