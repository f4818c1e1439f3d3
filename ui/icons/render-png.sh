#!/bin/sh
# Renders the icon's PNG sizes from its SVG (needs rsvg-convert, from librsvg2-bin). The PNGs are
# kept in the tree, so that building needs no SVG renderer.
set -eu
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" soranagi.svg -o "soranagi-$size.png"
done
