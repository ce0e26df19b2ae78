#!/bin/sh
# Dibuja cada SVG del paquete de arte con QtSvg y con rsvg-convert al mismo
# tamaño y escribe, por archivo, la mayor diferencia entre píxeles (0..255),
# la diferencia media y el porcentaje de píxeles que difieren en más de 32.
# Falla si algún dibujo de QtSvg sale vacío o si un archivo supera el umbral
# de píxeles distintos (UMBRAL_PCT, por defecto 1 %).
#
# Uso: tools/arte/comparar_raster.sh [carpeta_assets] [rasterizar_qt]
#   Sin segundo argumento se compila tools/arte/rasterizar_qt.cpp en una
#   carpeta temporal con g++ y pkg-config (Qt6Svg, Qt6Gui).
set -eu
AQUI=$(cd "$(dirname "$0")" && pwd)
ASSETS=${1:-$AQUI/../../data/assets}
UMBRAL_PCT=${UMBRAL_PCT:-1.0}
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
if [ $# -ge 2 ]; then
    QT=$2
else
    QT=$TMP/rasterizar_qt
    g++ -std=c++17 -O1 -fPIC "$AQUI/rasterizar_qt.cpp" -o "$QT" \
        $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

fallos=0
peor=0
peor_archivo=
for svg in $(find "$ASSETS" -name '*.svg' | sort); do
    # tamaño natural tomado del atributo width/height de la raíz
    ancho=$(sed -n 's/.*<svg[^>]* width="\([0-9]*\)".*/\1/p' "$svg" | head -1)
    alto=$(sed -n 's/.*<svg[^>]* height="\([0-9]*\)".*/\1/p' "$svg" | head -1)
    if ! "$QT" pintar "$svg" "$TMP/qt.png" "$ancho" "$alto"; then
        echo "FALLO (QtSvg vacío o ilegible): $svg"
        fallos=$((fallos + 1))
        continue
    fi
    rsvg-convert -w "$ancho" -h "$alto" "$svg" -o "$TMP/rsvg.png"
    set -- $("$QT" comparar "$TMP/qt.png" "$TMP/rsvg.png")
    maximo=$1 media=$2 pct=$3
    nombre=${svg#"$ASSETS"/}
    printf '%-48s max %3d  media %6s  >32: %6s %%\n' "$nombre" "$maximo" "$media" "$pct"
    if [ "$maximo" -gt "$peor" ]; then peor=$maximo; peor_archivo=$nombre; fi
    if awk "BEGIN{exit !($pct > $UMBRAL_PCT)}"; then
        echo "FALLO (difiere en más del $UMBRAL_PCT % de los píxeles): $nombre"
        fallos=$((fallos + 1))
    fi
done
echo "peor diferencia: $peor ($peor_archivo)"
[ "$fallos" -eq 0 ]
