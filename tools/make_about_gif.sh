#!/usr/bin/env bash
# Draws the About dialog's picture, data/about.gif: a column with an end-plated beam bolted to its
# flange, in side view, and the program's name. Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
convert -size 160x200 xc:'#f4f4f0' \
  -fill '#9aa4ae' -stroke '#3c4650' -strokewidth 1 \
  -draw 'rectangle 30,10 40,170' -draw 'rectangle 60,10 70,170' -draw 'rectangle 40,10 60,170' \
  -fill '#c7ced4' -draw 'rectangle 40,12 60,168' \
  -fill '#7d8791' -draw 'rectangle 70,55 78,125' \
  -fill '#9aa4ae' -draw 'rectangle 78,62 150,70' -draw 'rectangle 78,110 150,118' \
  -fill '#c7ced4' -draw 'rectangle 78,70 150,110' \
  -fill '#2f6f9f' -stroke '#1d3f5a' \
  -draw 'rectangle 62,74 86,79' -draw 'rectangle 62,86 86,91' -draw 'rectangle 62,99 86,104' \
  -fill '#2f6f9f' -stroke none -font DejaVu-Sans-Bold -pointsize 22 -draw 'text 44,195 "Nodrin"' \
  data/about.gif
