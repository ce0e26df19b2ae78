#!/usr/bin/env bash
# Draws the application icon from host/recursos/zorbalin.svg: the PNG sizes of
# the Linux icon theme and the Windows .ico (256 down to 16 px, 32 bits per
# pixel). Its output is committed; run it again after changing the drawing.
# Needs librsvg2-bin and imagemagick.
set -euo pipefail
icono=$(cd "$(dirname "$0")/../host/recursos" && pwd)
mkdir -p "$icono/png"
for lado in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$lado" -h "$lado" "$icono/zorbalin.svg" -o "$icono/png/zorbalin-$lado.png"
done
# PNG32: keeps the alpha channel and full colour even where a size has few colours.
entradas=()
for lado in 256 128 64 48 32 16; do
  entradas+=("PNG32:$icono/png/zorbalin-$lado.png")
done
convert "${entradas[@]}" -define icon:format=bmp "$icono/zorbalin.ico"
