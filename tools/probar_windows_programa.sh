#!/usr/bin/env bash
# The Windows program as a user meets it, under Wine on a virtual X display:
#   tools/probar_windows_programa.sh DEPLOYED_FOLDER VENTANA_EXE [INSTALLER]
# DEPLOYED_FOLDER holds Zorbalin.exe with its DLLs, plugins and data;
# VENTANA_EXE is tools/windows/ventana.cpp built for Windows; INSTALLER, the
# NSIS installer, is installed, started and uninstalled silently. Each scenario
# gets a Wine prefix of its own. Screenshots go to $ZORBALIN_CAPTURAS
# (default /tmp/zorbalin-windows).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
desplegado=$(cd "$1" && pwd)
ventana_exe=$2
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
capturas=${ZORBALIN_CAPTURAS:-/tmp/zorbalin-windows}
export USER=${USER:-$(id -un)}
usuario=$USER
mkdir -p "$capturas"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trabajo=$(mktemp -d /tmp/zorbalin-wine-programa.XXXXXX)
pantalla_pid=""
gestor_pid=""

terminar() {
  [[ -n ${WINEPREFIX:-} ]] && "$wineserver" -k 2>/dev/null || true
  [[ -n $gestor_pid ]] && kill "$gestor_pid" 2>/dev/null || true
  [[ -n $pantalla_pid ]] && kill "$pantalla_pid" 2>/dev/null || true
  gestor_pid="" pantalla_pid=""
}
trap 'terminar; rm -rf "$trabajo"' EXIT

fallo() {
  echo "FAILED: $*" >&2
  exit 1
}

# A virtual screen of the given size with a window manager, and a new Wine
# prefix at the given DPI.
preparar() { # name width height dpi
  terminar
  export WINEPREFIX="$trabajo/$1"
  local numero=$((60 + RANDOM % 200))
  Xvfb ":$numero" -screen 0 "${2}x${3}x24" -nolisten tcp >/dev/null 2>&1 &
  pantalla_pid=$!
  export DISPLAY=":$numero"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  gestor_pid=$!
  timeout 300 "$wine" wineboot --init </dev/null >/dev/null 2>&1
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$4" /f >/dev/null 2>&1
  "$wineserver" -w
}

datos_usuario() { echo "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Zorbalin/Zorbalin"; }

ventana() { "$wine" "$ventana_exe" "$@" 2>/dev/null; }

# Starts the program from a folder and waits (up to two minutes) for its
# window; the program's exit code lands in $trabajo/codigo.
arrancar() { # folder
  rm -f "$trabajo/codigo"
  (
    cd "$1"
    set +e
    "$wine" ./Zorbalin.exe >"$trabajo/salida.txt" 2>&1 </dev/null
    echo $? >"$trabajo/codigo"
  ) &
  for _ in $(seq 120); do
    ventana medir "Zorbalín" >/dev/null && return 0
    [[ -f $trabajo/codigo ]] && fallo "the program ended with $(cat "$trabajo/codigo") before its window: $(cat "$trabajo/salida.txt")"
    sleep 1
  done
  fallo "no window titled Zorbalín after two minutes"
}

# Asks the window to close, as its close button does, and waits for the exit code.
cerrar() { # expected code
  ventana cerrar "Zorbalín" || true
  for _ in $(seq 60); do [[ -f $trabajo/codigo ]] && break; sleep 1; done
  [[ -f $trabajo/codigo ]] || fallo "the program did not end after its window was closed"
  [[ $(cat "$trabajo/codigo") == "$1" ]] || fallo "exit code $(cat "$trabajo/codigo"), expected $1"
}

comprobar_marco() { # expected "x y width height"
  local medido
  medido=$(ventana medir "Zorbalín")
  echo "  $medido"
  [[ $medido == "ventana $1 "* ]] || fallo "window frame '$medido', expected $1"
}

captura() { import -window root "$capturas/$1.png"; }

consulta() { sqlite3 "$(datos_usuario)/zorbalin.db" "$1"; }

# A click at a point of the client area, in logical units at 96 DPI.
pulsar() { # x y
  local id
  id=$(xdotool search --name "^Zorbalín$" | head -1)
  xdotool mousemove --window "$id" "$1" "$2" click 1
  sleep 1.5
}

echo "== 96 DPI on 1920 x 1080: create a storyboard, add a piece, close, open again"
preparar uso 1920 1080 96
arrancar "$desplegado"
comprobar_marco "10 10 1440 900"
[[ -f "$(datos_usuario)/zorbalin.db" ]] || fallo "no store in %APPDATA%"
captura inicio-96
pulsar 634 607 # "Crear mi primer guion"
xdotool type --delay 40 "Prueba Windows"
xdotool key Return
sleep 3
pulsar 52 323   # the first scene card: the selected panel's background
pulsar 203 170  # "Personajes"
pulsar 52 323   # the first character card: a layer on that panel
sleep 2
captura editor-96
cerrar 0
[[ $(consulta "select titulo from proyecto") == "Prueba Windows" ]] || fallo "the storyboard is not in the store"
consulta "select datos from proyecto" | grep -q '"tipo":"personaje"' || fallo "the piece is not in the store"
consulta "select datos from proyecto" | grep -q '"fondoRuta":"assets/escenas/' || fallo "the background is not in the store"
arrancar "$desplegado"
captura reabierto-96
cerrar 0
[[ $(consulta "select count(*) from proyecto") == 1 ]] || fallo "the store changed on the second start"
cp "$(datos_usuario)/zorbalin.db" "$trabajo/almacen-windows.db"

echo "== 144 DPI: the outer size scales, or is cut to the work area"
preparar grande 2560 1600 144
arrancar "$desplegado"
comprobar_marco "15 15 2160 1350"
captura inicio-144
cerrar 0
preparar pequena 1920 1080 144
arrancar "$desplegado"
comprobar_marco "0 0 1920 1080"
cerrar 0

echo "== a store left by the Linux build, and a user whose name has accents and spaces"
# The Linux program ($ZORBALIN_LINUX) makes its store; the storyboard made
# above is copied into it, as a user's own would be there.
almacen="$trabajo/almacen-windows.db"
if [[ -n ${ZORBALIN_LINUX:-} ]]; then
  casa="$trabajo/casa-linux"
  mkdir -p "$casa"
  XDG_DATA_HOME="$casa" QT_QPA_PLATFORM=offscreen timeout -s TERM 15 "$ZORBALIN_LINUX" >/dev/null 2>&1 || true
  almacen="$casa/Zorbalin/Zorbalin/zorbalin.db"
  [[ -f $almacen ]] || fallo "the Linux program made no store"
  sqlite3 "$almacen" "attach '$trabajo/almacen-windows.db' as w;
    insert into proyecto select * from w.proyecto; insert into version select * from w.version;"
fi
export USER="José Núñez"
preparar acentos 1920 1080 96
mkdir -p "$(datos_usuario)"
cp "$almacen" "$(datos_usuario)/zorbalin.db"
antes=$(consulta "select id, titulo, datos from proyecto order by id" | md5sum)
arrancar "$desplegado"
captura almacen-linux
cerrar 0
[[ $(consulta "select id, titulo, datos from proyecto order by id" | md5sum) == "$antes" ]] ||
  fallo "the copied store's storyboards changed"
[[ $(consulta "select count(*) from activos") -gt 0 ]] || fallo "the art was not indexed"
export USER=$usuario

echo "== a read-only data folder"
preparar soloLectura 1920 1080 96
copia="$trabajo/solo lectura"
cp -r "$desplegado" "$copia"
"$wine" attrib +r "Z:${copia//\//\\}\\data\\*" /s >/dev/null 2>&1 || true
chmod -R a-w "$copia/data"
huella=$(find "$copia/data" -type f -exec md5sum {} + | sort | md5sum)
arrancar "$copia"
cerrar 0
[[ $(find "$copia/data" -type f -exec md5sum {} + | sort | md5sum) == "$huella" ]] || fallo "the data folder changed"
chmod -R u+w "$copia"

echo "== without platforms/qwindows.dll: a clear message and exit code 1"
sin="$trabajo/sin complemento"
cp -r "$desplegado" "$sin"
rm "$sin/platforms/qwindows.dll"
rm -f "$trabajo/codigo"
( cd "$sin"; set +e; "$wine" ./Zorbalin.exe >"$trabajo/salida.txt" 2>&1 </dev/null; echo $? >"$trabajo/codigo" ) &
for _ in $(seq 60); do ventana medir "Zorbalín" >/dev/null && break; sleep 1; done
captura sin-complemento
cerrar 1
grep -q "qwindows" "$trabajo/salida.txt" || fallo "no reason on standard error"
if [[ -n ${3:-} ]]; then
  echo "== the installer: silent per-user install, start, uninstall; the store stays"
  preparar instalador 1920 1080 96
  "$wine" "$3" /S
  programas="$WINEPREFIX/drive_c/users/$USER/AppData/Local/Programs/Zorbalin"
  for _ in $(seq 120); do [[ -f $programas/Desinstalar.exe ]] && break; sleep 1; done
  [[ -f $programas/Zorbalin.exe && -f $programas/platforms/qwindows.dll && -d $programas/data/assets ]] ||
    fallo "the installer put no program in $programas"
  find "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" -name 'Zorbalín.lnk' |
    grep -q . || fallo "no Start-menu entry Zorbalín"
  # reg export writes UTF-16, which keeps the accent that the console's code page would lose.
  "$wine" reg export 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zorbalin' \
    "Z:${trabajo//\//\\}\\desinstalar.reg" /y >/dev/null 2>&1 || true
  iconv -f UTF-16 -t UTF-8 "$trabajo/desinstalar.reg" 2>/dev/null | grep -q '"DisplayName"="Zorbalín"' ||
    fallo "no uninstall entry for the user"
  arrancar "$programas"
  captura instalado
  cerrar 0
  [[ -f "$(datos_usuario)/zorbalin.db" ]] || fallo "the installed program made no store"
  "$wine" "$programas/Desinstalar.exe" /S
  for _ in $(seq 120); do [[ -e $programas ]] || break; sleep 1; done
  [[ ! -e $programas ]] || fallo "the uninstaller left $(ls "$programas")"
  [[ -f "$(datos_usuario)/zorbalin.db" ]] || fallo "the uninstaller removed the user's store"
  find "$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" -name 'Zorbalín.lnk' |
    grep -q . && fallo "the uninstaller left the Start-menu entry"
fi
echo "The Windows program under Wine: every scenario passed (screenshots in $capturas)"
