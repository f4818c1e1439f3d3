#!/bin/sh
# Fails when a catalogue in po/ lacks a translation of a message the sources mark with _(), or has
# only a fuzzy one.
set -eu
cd "$(dirname "$0")/.."
template=$(mktemp)
trap 'rm -f "$template"' EXIT
po/update-pot.sh "$template"
for catalogue in po/*.po; do
  msgcmp "$catalogue" "$template"
done
