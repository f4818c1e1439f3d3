#!/bin/sh
# Extracts the messages of the converter, marked with _(), and of the window program, marked with
# Translated(), into the template that translations start
# from and are checked against: po/soranagi-cli.pot, or the file given.
set -eu
cd "$(dirname "$0")/.."
output="${1:-po/soranagi-cli.pot}"
xgettext --language=C++ --from-code=UTF-8 --keyword=_ --keyword=Translated --keyword=Translated_ --add-comments=TRANSLATORS: \
  --package-name=soranagi-cli --msgid-bugs-address= --sort-by-file \
  --output="$output" cli/*.cpp cli/*.h ui/*.cpp
