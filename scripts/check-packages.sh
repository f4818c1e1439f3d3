#!/bin/bash
# Tries the Debian packages in DIR (default build/packages) as they are, without installing them:
# unpacks them into a temporary folder, runs the converter from there, completes its command line,
# and validates the desktop file and the metainfo files.
#   check-packages.sh [DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build/packages}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "check-packages.sh: FAILED: $*" >&2
  failures=$((failures + 1))
}
expect() {  # NAME EXPECTED ACTUAL
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

cli_deb=$(echo "$dir"/soranagi-cli_*.deb)
gui_deb=$(echo "$dir"/soranagi_*.deb)
for deb in "$cli_deb" "$gui_deb"; do
  [ -f "$deb" ] || { echo "check-packages.sh: no $deb; run make package first" >&2; exit 1; }
  dpkg-deb -x "$deb" "$tmp"
done

# The converter runs on the C and C++ libraries alone.
if dpkg-deb -f "$cli_deb" Depends | grep -qi qt; then
  fail "soranagi-cli depends on Qt: $(dpkg-deb -f "$cli_deb" Depends)"
fi

cli=$tmp/usr/bin/soranagi-cli
expect "version" "soranagi-cli $(dpkg-deb -f "$cli_deb" Version)" "$("$cli" --version)"
expect "nisendoka -e" "弥、南仏、阿陀仏、仏、南阿弥仏、無陀仏、" "$("$cli" -e キャンプ。)"
expect "soroban -d" "あいう" "$("$cli" -c soroban -d 111213)"
expect "braille -e" "⠈⠡⠴⠠⠭⠲" "$(printf 'キャンプ。\n' | "$cli" --braille -e)"

# The window program starts from the package, with no display needed for its version.
expect "soranagi --version" "soranagi $(dpkg-deb -f "$gui_deb" Version)" \
  "$(QT_QPA_PLATFORM=offscreen "$tmp/usr/bin/soranagi" --version 2>/dev/null)"

# The completion, loaded as bash-completion loads it, offers the names of the ciphers and encodings.
complete_words() {  # WORD ... : what completing the last word offers
  bash -c '. /usr/share/bash-completion/bash_completion; . "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _soranagi_cli soranagi-cli "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"; echo "${COMPREPLY[*]}"' \
    sh "$tmp/usr/share/bash-completion/completions/soranagi-cli" soranagi-cli "$@"
}
expect "completion of --ci" "--cipher" "$(complete_words --ci)"
expect "completion of -c" "nisendoka soroban" "$(complete_words -c '')"
expect "completion of --encoding s" "sjis shift_jis shift-jis" "$(complete_words --encoding s)"
expect "completion of --encoding S" "SJIS SHIFT_JIS SHIFT-JIS" "$(complete_words --encoding S)"
expect "completion of --encoding Ut" "UTF-8 UTF8" "$(complete_words --encoding Ut)"
expect "completion of -c S" "SOROBAN" "$(complete_words -c S)"
expect "completion after --" "" "$(complete_words -e -- -)"

desktop-file-validate "$tmp"/usr/share/applications/*.desktop || fail "desktop-file-validate"
for metainfo in "$tmp"/usr/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $(basename "$metainfo")"
done

if [ "$failures" -ne 0 ]; then
  echo "check-packages.sh: $failures checks failed" >&2
  exit 1
fi
result="they unpack, run, complete and validate"
{ echo "$result" >&3; } 2>/dev/null || echo "check-packages.sh: the packages in $dir: $result"
