"""The running program in its real window, as a user meets it: where the
window manager puts it, and keys pressed through the window by a keyboard-only
user. What an in-process test cannot see (the frame, the window's focus, where
the toolkit really sends Tab) is read back from X and the accessibility bus.

Usage: programa_en_ventana.py ZORBALIN_EXECUTABLE (inside escritorio.sh)."""
import os
import sqlite3
import subprocess
import sys
import tempfile
import time

import pyatspi

PROGRAMA = sys.argv[1]


def recorrer(nodo, profundidad=0):
    if nodo is None or profundidad > 60:
        return
    yield nodo
    try:
        hijos = [nodo.getChildAtIndex(i) for i in range(nodo.childCount)]
    except Exception:
        return
    for hijo in hijos:
        yield from recorrer(hijo, profundidad + 1)


def esperar(condicion, segundos=20):
    fin = time.time() + segundos
    while time.time() < fin:
        valor = condicion()
        if valor:
            return valor
        time.sleep(0.1)
    return None


class Programa:
    def __init__(self):
        self.casa = tempfile.mkdtemp(prefix="zorbalin-ventana-")
        entorno = dict(os.environ, HOME=self.casa, XDG_DATA_HOME=self.casa + "/datos",
                       XDG_CONFIG_HOME=self.casa + "/config", XDG_RUNTIME_DIR=self.casa,
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        self.registro = open(self.casa + "/salida.txt", "w")
        self.proceso = subprocess.Popen([PROGRAMA], env=entorno, stdout=self.registro, stderr=subprocess.STDOUT)
        self.raiz = esperar(self._buscarRaiz, 40)
        if self.raiz is None:
            raise SystemExit("the program did not appear on the accessibility bus")

    def _buscarRaiz(self):
        escritorio = pyatspi.Registry.getDesktop(0)
        for i in range(escritorio.childCount):
            app = escritorio.getChildAtIndex(i)
            if app is not None and (app.name or "").lower().startswith("zorbal"):
                return app
        return None

    def buscar(self, rol, nombre, segundos=20):
        def uno():
            for n in recorrer(self.raiz):
                try:
                    if n.getRoleName() == rol and n.name == nombre:
                        return n
                except Exception:
                    continue
            return None
        return esperar(uno, segundos)

    def foco(self):
        """The deepest control that says it has the focus, as role and name."""
        ultimo = None
        for n in recorrer(self.raiz):
            try:
                if n.getState().contains(pyatspi.STATE_FOCUSED):
                    ultimo = (n.getRoleName(), n.name)
            except Exception:
                continue
        return ultimo

    def tecla(self, combinacion):
        subprocess.run(["xdotool", "key", combinacion], check=True)
        time.sleep(0.15)

    def versiones(self):
        for carpeta, _, archivos in os.walk(self.casa):
            if "zorbalin.db" in archivos:
                conexion = sqlite3.connect(os.path.join(carpeta, "zorbalin.db"), timeout=10)
                try:
                    return conexion.execute("SELECT count(*) FROM version").fetchone()[0]
                finally:
                    conexion.close()
        return 0

    def cerrar(self):
        self.proceso.terminate()
        try:
            self.proceso.wait(10)
        except subprocess.TimeoutExpired:
            self.proceso.kill()


def abrirEjemplo(programa):
    boton = programa.buscar("push button", "Ver el ejemplo")
    assert boton is not None, "the home page offers the sample"
    boton.queryAction().doAction(0)
    assert programa.buscar("push button", "Volver a mis guiones"), "the editor opens"


fallos = []


def comprobar(condicion, texto):
    print(("ok    " if condicion else "FALLO ") + texto, flush=True)
    if not condicion:
        fallos.append(texto)


def marcoVentana():
    """Top-left corner of the program's window frame, title bar included."""
    ventana = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Zorbal"],
                             capture_output=True, text=True).stdout.split()[0]
    datos = subprocess.run(["xwininfo", "-id", ventana], capture_output=True, text=True).stdout
    valor = {}
    for linea in datos.splitlines():
        clave, _, numero = linea.strip().partition(":")
        if clave.endswith("upper-left X") or clave.endswith("upper-left Y"):
            valor[clave] = int(numero)
    return (valor["Absolute upper-left X"] - valor["Relative upper-left X"],
            valor["Absolute upper-left Y"] - valor["Relative upper-left Y"])


# The whole frame is on the screen: the title bar too, so the window can be moved.
programa = Programa()
try:
    programa.buscar("push button", "Ver el ejemplo")
    x, y = marcoVentana()
    comprobar(x >= 0 and y >= 0, f"the window's frame starts on the screen, at ({x}, {y})")
finally:
    programa.cerrar()


# Ctrl+S the moment the editor shows: once the storyboard was read before the
# page showed, the keys went nowhere. Several openings, as the timing varies.
for intento in range(6):
    programa = Programa()
    try:
        abrirEjemplo(programa)
        antes = programa.versiones()
        time.sleep(0.3 * intento)
        programa.tecla("ctrl+s")
        comprobar(esperar(lambda: programa.versiones() > antes, 10) is not None,
                  f"Ctrl+S {0.3 * intento:.1f} s after the editor appeared writes a version")
    finally:
        programa.cerrar()

# Tab from the title field reaches the board's cells; Shift+Tab back from
# the inspector reaches them too.
programa = Programa()
try:
    abrirEjemplo(programa)
    titulo = programa.buscar("text", "Título del guion")
    titulo.queryComponent().grabFocus()
    esperar(lambda: programa.foco() == ("text", "Título del guion"), 5)
    vistos = []
    for _ in range(60):
        programa.tecla("Tab")
        vistos.append(programa.foco())
        if vistos[-1] == ("canvas", "Casilla 1 de 6"):
            break
    comprobar(("canvas", "Casilla 1 de 6") in vistos, "Tab from the title reaches «Casilla 1 de 6»: " + repr(vistos[-3:]))
    inspector = programa.buscar("text", "Título")
    inspector.queryComponent().grabFocus()
    esperar(lambda: programa.foco() == ("text", "Título"), 5)
    programa.tecla("shift+Tab")
    comprobar(programa.foco() == ("canvas", "Casilla 6 de 6"),
              "Shift+Tab from the inspector's first field reaches «Casilla 6 de 6»: " + repr(programa.foco()))
finally:
    programa.cerrar()

# Leaving the presentation gives the focus back where it was: Escape then
# closes the history sheet that was open before it.
programa = Programa()
try:
    abrirEjemplo(programa)
    programa.tecla("ctrl+h")
    hoja = programa.buscar("frame", "Historial de versiones", 5)
    programa.tecla("F5")
    esperar(lambda: programa.buscar("filler", "Casilla 1 de 6", 1), 5)
    programa.tecla("Escape")
    esperar(lambda: programa.buscar("filler", "Casilla 1 de 6", 0.2) is None, 5)
    programa.tecla("Escape")
    comprobar(hoja is not None and esperar(lambda: not hoja.getState().contains(pyatspi.STATE_SHOWING), 5) is not None,
              "then Escape closes the history sheet")
finally:
    programa.cerrar()

sys.exit(1 if fallos else 0)
