#!/bin/sh
# What make run shows where no display is: one line on how to open the window, then the converter
# of the build given at work, both ciphers both ways on a text each takes whole, and one failure
# report with its place. The texts are UTF-8 whatever the locale, so a locale without a character
# set (none at all, or C) reads them as UTF-8 too, and the report quotes its piece as it is.
#   sample.sh BUILD_DIR
set -u
build=$1
cli=$build/cli/soranagi-cli
case $(locale charmap 2>/dev/null) in
  UTF-8) ;;
  *) LC_ALL=C.UTF-8 && export LC_ALL ;;
esac

echo "No display here, so the window cannot open: run $build/ui/soranagi (or make run) in a" \
  "desktop session, or where DISPLAY or WAYLAND_DISPLAY is set. soranagi-cli needs none:"

show() {  # TITLE ARG ...: the command, then what it writes, each report below its line
  title=$1
  shift
  echo
  echo "$title"
  echo "  \$ soranagi-cli $*"
  "$cli" "$@" 2>"$build/sample-report" | sed 's/^/  /'
  sed 's/^/  /' "$build/sample-report"
  rm -f "$build/sample-report"
}

show "二銭銅貨 (nisendoka), encrypting:" -c nisendoka -e キャンプ。
show "二銭銅貨, decrypting:" -c nisendoka -d 弥、南仏、阿陀仏、仏、南阿弥仏、無陀仏、
show "算盤が恋を語る話 (soroban), encrypting:" -c soroban -e こんにちは
show "算盤が恋を語る話, decrypting:" -c soroban -d 2500524261
show "A failure report (the abacus cipher has no voiced kana: が is skipped and named, the rest converted):" \
  -c soroban -e がっこう
echo "  (the report names the input, the line and the column of what it skipped; status 1)"
exit 0
