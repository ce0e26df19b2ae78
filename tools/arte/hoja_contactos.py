#!/usr/bin/env python3
"""Hoja de contactos del paquete de arte, dibujada con librsvg.

Uso: python3 tools/arte/hoja_contactos.py [carpeta_data] [carpeta_salida]

Escribe una página PNG por tipo de pieza (escenas, objetos, bocadillos) y
una por personaje, con cada postura llevando la cabeza neutral y cada
expresión sobre la primera postura: así se ve de un vistazo si una cabeza
no encaja en su cuerpo. Cada pieza va incrustada en la página como imagen
en base64 (librsvg no abre archivos fuera de la carpeta de la página).
"""

import base64
import json
import os
import subprocess
import sys

MARGEN = 16
ROTULO = 22
FONDO_CELDA = "#eef0f3"


def _incrustar(ruta_svg):
    with open(ruta_svg, "rb") as f:
        return "data:image/svg+xml;base64," + base64.b64encode(f.read()).decode("ascii")


def _celda(x, y, w, h, capas, rotulo):
    """Una celda con el rótulo debajo; capas son archivos SVG que se dibujan uno encima de otro."""
    partes = ['<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="#c8ced6"/>' % (x, y, w, h, FONDO_CELDA)]
    for ruta in capas:
        partes.append('<image x="%d" y="%d" width="%d" height="%d" preserveAspectRatio="xMidYMid meet" '
                      'href="%s"/>' % (x + 4, y + 4, w - 8, h - 8, _incrustar(ruta)))
    partes.append('<text x="%d" y="%d" font-family="sans-serif" font-size="13" text-anchor="middle" '
                  'fill="#2e2740">%s</text>' % (x + w // 2, y + h + 16, _escapar(rotulo)))
    return "".join(partes)


def _escapar(texto):
    return texto.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def _pagina(titulo, celdas, columnas, w, h):
    """celdas: lista de (capas, rótulo) en orden de lectura."""
    filas = max(1, (len(celdas) + columnas - 1) // columnas)
    ancho = MARGEN + columnas * (w + MARGEN)
    alto = 40 + filas * (h + ROTULO + MARGEN)
    cuerpo = ['<rect width="%d" height="%d" fill="#ffffff"/>' % (ancho, alto),
              '<text x="%d" y="28" font-family="sans-serif" font-size="20" font-weight="bold" fill="#2e2740">%s'
              '</text>' % (MARGEN, _escapar(titulo))]
    for i, (capas, rotulo) in enumerate(celdas):
        fila, col = divmod(i, columnas)
        cuerpo.append(_celda(MARGEN + col * (w + MARGEN), 40 + fila * (h + ROTULO + MARGEN), w, h, capas, rotulo))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (ancho, alto, ancho, alto, "".join(cuerpo)))


def _paginas(data):
    with open(os.path.join(data, "assets", "catalogo.json"), encoding="utf-8") as f:
        catalogo = json.load(f)["activos"]
    with open(os.path.join(data, "assets", "personajes", "catalogo-personajes.json"), encoding="utf-8") as f:
        reparto = json.load(f)["activos"]
    medidas = {"escena": (4, 320, 240), "objeto": (6, 200, 200), "texto": (5, 240, 180)}
    for tipo, (columnas, w, h) in medidas.items():
        piezas = [a for a in catalogo if a["tipo"] == tipo]
        celdas = [([os.path.join(data, a["ruta"])], "%s (%s)" % (a["nombre"], a["categoria"])) for a in piezas]
        yield tipo, _pagina("%s: %d piezas" % (tipo, len(piezas)), celdas, columnas, w, h)
    for pj in reparto:
        base = os.path.join(data, pj["baseRuta"])
        neutral = os.path.join(base, "exp_neutral.svg")
        celdas = [([os.path.join(base, "pose_%s.svg" % p), neutral], "pose %s" % p) for p in pj["posiciones"]]
        primera = os.path.join(base, "pose_%s.svg" % pj["posiciones"][0])
        celdas += [([primera, os.path.join(base, "exp_%s.svg" % e)], e) for e in pj["expresiones"]]
        yield "personaje-" + pj["id"], _pagina("%s (%s)" % (pj["nombre"], pj["categoria"]), celdas, 8, 180, 270)


def main():
    aqui = os.path.dirname(os.path.abspath(__file__))
    data = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(aqui, "..", "..", "data"))
    salida = sys.argv[2] if len(sys.argv) > 2 else "/tmp/hoja-contactos"
    os.makedirs(salida, exist_ok=True)
    for nombre, svg in _paginas(data):
        ruta = os.path.join(salida, nombre + ".svg")
        with open(ruta, "w", encoding="utf-8") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", ruta, "-o", os.path.join(salida, nombre + ".png")], check=True)
        os.remove(ruta)
        print(os.path.join(salida, nombre + ".png"))


if __name__ == "__main__":
    main()
