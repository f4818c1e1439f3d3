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
  fonts-ipafont-gothic
"

test="
  libgtest-dev
  libbenchmark-dev
  pkg-config
  libxcb1-dev
  fonts-noto-cjk
  xvfb
  xdotool
  xclip
  imagemagick
  clang-14
  libclang-rt-14-dev
  llvm
  time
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
for list in "$@"; do
  case $list in
    run) wanted="$wanted $run" ;;
    test) wanted="$wanted $test" ;;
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
[ -z "$missing" ] && exit 0

echo "installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing
