#!/usr/bin/env bash
# escritorio.sh COMMAND...: runs COMMAND on a desktop of its own, as a user's
# session has it: an X server, a window manager, a session bus and the
# accessibility registry. Everything started here stops with it.
set -uo pipefail
pids=()
parar() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done; }
trap parar EXIT
# The server picks a free display itself: another test's may come and go.
numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$numero" >/dev/null 2>&1 &
pids+=($!)
timeout 30 bash -c "until [[ -s $numero ]]; do sleep 0.1; done" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n 1 "$numero")
rm -f "$numero"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
registro=$(mktemp)
arrancarOpenbox() {
    openbox --sm-disable >/dev/null 2>>"$registro" &
    pids+=($!)
}
gestorListo() { timeout 30 bash -c "until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done"; }
# On a loaded machine the window manager has once failed to come up: it gets
# a second start, and a failure shows what it said.
arrancarOpenbox
gestorListo || { arrancarOpenbox && gestorListo; } || {
    echo "openbox did not start:" >&2
    cat "$registro" >&2
    exit 1
}
rm -f "$registro"
"$@"
