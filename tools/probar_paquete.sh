#!/usr/bin/env bash
# Checks the program as a user gets it, from a configured and built tree:
# what `cmake --install` lays out (desktop entry and AppStream data
# validated), then the .deb made by CPack, checked by lintian (errors fail),
# installed with apt-get, started under Xvfb as an unprivileged user (so the
# install prefix is read-only to it) until its window appears, and closed
# through the window manager. Last,
# an installation without its resources folder must say so and end with 1.
# Run as root: it installs the package and removes it again.
set -euo pipefail
construccion=${1:?"usage: $0 BUILD_DIR"}
construccion=$(cd "$construccion" && pwd)
id=org.zorbalin.Zorbalin
titulo="Zorbalín"

fallo() {
  echo "FAILED: $*" >&2
  exit 1
}

temporal=$(mktemp -d /tmp/zorbalin-paquete.XXXXXX)
chmod 755 "$temporal"
pids=()
recursos_apartados=""
limpiar() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [[ -n $recursos_apartados ]]; then mv "$recursos_apartados" /usr/share/zorbalin/data; fi
  if dpkg-query -W -f='${Status}' zorbalin 2>/dev/null | grep -q "install ok installed"; then
    apt-get remove -y -q zorbalin >/dev/null
  fi
  rm -rf "$temporal"
}
trap limpiar EXIT

echo "== Installed layout"
prefijo="$temporal/prefijo"
cmake --install "$construccion" --prefix "$prefijo" >/dev/null
for archivo in bin/Zorbalin share/zorbalin/data/assets/catalogo.json share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [[ -e $prefijo/$archivo ]] || fallo "the installation lacks $archivo"
done
for lado in 16 24 32 48 64 128 256; do
  png="$prefijo/share/icons/hicolor/${lado}x${lado}/apps/$id.png"
  # Width and height are the first two numbers of a PNG's header chunk.
  [[ $(od -An -j16 -N8 -tx1 "$png" | tr -d ' \n') == $(printf '%08x%08x' "$lado" "$lado") ]] ||
    fallo "icon $png is not ${lado}x${lado}"
done
desktop-file-validate "$prefijo/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefijo/share/metainfo/$id.metainfo.xml"

echo "== Debian package"
(cd "$construccion" && cpack -G DEB -B "$temporal/paquete" >/dev/null)
deb=$(find "$temporal/paquete" -maxdepth 1 -name 'zorbalin_*.deb' | head -n 1)
[[ -n $deb ]] || fallo "cpack made no .deb"
dpkg-deb --info "$deb" | grep -E "Version|Depends"
# What a distributor checks first: an error fails, the rest is shown.
lintian_ok=0
lintian --fail-on error --info "$deb" >"$temporal/lintian.txt" 2>&1 || lintian_ok=$?
grep -v "running with root privileges" "$temporal/lintian.txt" || true
[[ $lintian_ok == 0 ]] || fallo "lintian found errors in $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null

echo "== Starting the installed program under Xvfb"
pantalla=90
while [[ -e /tmp/.X$pantalla-lock || -e /tmp/.X11-unix/X$pantalla ]]; do pantalla=$((pantalla + 1)); done
export DISPLAY=:$pantalla
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
Xvfb "$DISPLAY" -screen 0 1920x1080x24 -nolisten tcp -ac >/dev/null 2>&1 &
pids+=($!)
timeout 30 bash -c "until xdpyinfo >/dev/null 2>&1; do sleep 0.2; done" || fallo "Xvfb did not start"
openbox >/dev/null 2>&1 &
pids+=($!)
timeout 30 bash -c "until wmctrl -m >/dev/null 2>&1; do sleep 0.2; done" || fallo "the window manager did not start"

# A user of its own whose home holds the store; the program may write nowhere else.
casa="$temporal/casa"
mkdir -p "$casa"
chown nobody "$casa"
chmod 700 "$casa"
entorno=(HOME="$casa" XDG_RUNTIME_DIR="$casa" DISPLAY="$DISPLAY")
# A sanitizer build also runs here, with the caller's sanitizer settings.
for variable in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  if [[ -n ${!variable:-} ]]; then entorno+=("$variable=${!variable}"); fi
done
arrancar() {
  runuser -u nobody -- env "${entorno[@]}" /usr/bin/Zorbalin >"$temporal/salida.txt" 2>&1 &
  programa=$!
  pids+=("$programa")
}
esperar_ventana() {
  timeout 60 bash -c "until wmctrl -l | grep -q ' $titulo\$'; do sleep 0.5; done" || {
    cat "$temporal/salida.txt" >&2
    fallo "no window titled $titulo appeared"
  }
}
terminar_con() {
  local esperado=$1 codigo=0
  timeout 60 tail --pid="$programa" -f /dev/null || fallo "the program did not end"
  wait "$programa" || codigo=$?
  [[ $codigo == "$esperado" ]] || {
    cat "$temporal/salida.txt" >&2
    fallo "the program ended with $codigo instead of $esperado"
  }
}

arrancar
esperar_ventana
wmctrl -l
[[ -f $casa/.local/share/Zorbalin/Zorbalin/zorbalin.db ]] || fallo "no store in the user's data folder"
wmctrl -c "$titulo"
terminar_con 0
echo "closed with exit code 0"

echo "== Installed without its resources folder"
recursos_apartados="$temporal/data-apartada"
mv /usr/share/zorbalin/data "$recursos_apartados"
arrancar
esperar_ventana
# The error window's default button closes it.
wmctrl -a "$titulo"
xdotool key --clearmodifiers Return
terminar_con 1
mv "$recursos_apartados" /usr/share/zorbalin/data
recursos_apartados=""
echo "error window, exit code 1"
