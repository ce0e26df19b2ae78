#!/usr/bin/env python3
"""Genera el paquete de arte completo en data/assets/.

Uso: python3 tools/arte/generar_arte.py [carpeta_data]

Escribe las escenas, los objetos, los bocadillos, los personajes (posturas
y cabezas) y los dos catálogos JSON. Sólo usa la biblioteca estándar.
Los archivos de las piezas que ya existían salen idénticos byte a byte: los
guiones guardados los siguen dibujando igual.

Para revisar el resultado: hoja_contactos.py dibuja todo el paquete con
librsvg para mirarlo pieza a pieza, y comparar_raster.sh compara cada archivo
dibujado por QtSvg y por librsvg.
"""

import json
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import escenas      # noqa: E402
import escenas_aventura  # noqa: E402
import escenas_ciudad  # noqa: E402
import globos       # noqa: E402
import objetos      # noqa: E402
import objetos_aventura  # noqa: E402
import objetos_vida  # noqa: E402
import personajes   # noqa: E402

# Las piezas nuevas van detrás de las de siempre: el catálogo conserva el orden
# y los archivos de las que ya había no cambian.
ESCENAS = escenas.ESCENAS + escenas_ciudad.ESCENAS + escenas_aventura.ESCENAS
OBJETOS = objetos.OBJETOS + objetos_vida.OBJETOS + objetos_aventura.OBJETOS

TAM_MAXIMO = 30 * 1024
# Lo que QtSvg 6.4 no dibuja o dibuja distinto.
PROHIBIDO = re.compile(r"<(clipPath|mask|filter|pattern|marker|symbol|text)\b|hsl\(|rgba?\(|(?<![-\w])opacity=")


def _escribir(raiz, ruta, texto):
    if len(texto.encode("utf-8")) > TAM_MAXIMO:
        raise ValueError("%s ocupa más de 30 KB" % ruta)
    m = PROHIBIDO.search(texto)
    if m:
        raise ValueError("%s usa %r, que QtSvg no dibuja bien" % (ruta, m.group(0)))
    destino = os.path.join(raiz, ruta)
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino, "w", encoding="utf-8", newline="\n") as f:
        f.write(texto)


def _json(raiz, ruta, datos):
    destino = os.path.join(raiz, ruta)
    with open(destino, "w", encoding="utf-8", newline="\n") as f:
        json.dump(datos, f, ensure_ascii=False, indent=2)
        f.write("\n")


def generar(raiz_data):
    assets = os.path.join(raiz_data, "assets")
    if os.path.isdir(assets):
        shutil.rmtree(assets)
    globos.comprobar_caja()
    catalogo = []

    for ident, nombre, categoria, etiquetas, dibujo in ESCENAS:
        ruta = "assets/escenas/%s.svg" % ident[len("esc-"):]
        svg = dibujo()
        _escribir(raiz_data, ruta, svg.texto())
        catalogo.append(dict(id=ident, tipo="escena", ruta=ruta, categoria=categoria, nombre=nombre,
                             etiquetas=["escena", "fondo"] + etiquetas, ancho=svg.ancho, alto=svg.alto))

    for ident, nombre, categoria, etiquetas, dibujo in OBJETOS:
        ruta = "assets/objetos/%s.svg" % ident[len("obj-"):]
        svg = dibujo()
        _escribir(raiz_data, ruta, svg.texto())
        catalogo.append(dict(id=ident, tipo="objeto", ruta=ruta, categoria=categoria, nombre=nombre,
                             etiquetas=["objeto"] + etiquetas, ancho=svg.ancho, alto=svg.alto))

    for ident, nombre, categoria, etiquetas, dibujo in globos.GLOBOS:
        ruta = "assets/globos/%s.svg" % ident[len("globo-"):]
        svg = dibujo()
        _escribir(raiz_data, ruta, svg.texto())
        catalogo.append(dict(id=ident, tipo="texto", ruta=ruta, categoria=categoria, nombre=nombre,
                             etiquetas=["texto"] + etiquetas, ancho=svg.ancho, alto=svg.alto))

    for nombre, dibujo in globos.SIN_COLA:
        _escribir(raiz_data, "assets/globos/sin-cola/%s.svg" % nombre, dibujo().texto())

    _json(raiz_data, "assets/catalogo.json", {"activos": catalogo})

    reparto = []
    for pj in personajes.PERSONAJES:
        base = "assets/personajes/%s/" % pj["id"]
        for p in pj["posiciones"]:
            _escribir(raiz_data, base + "pose_%s.svg" % p, personajes.cuerpo(pj, p))
        for e in personajes.EXPRESIONES:
            _escribir(raiz_data, base + "exp_%s.svg" % e, personajes.cabeza(pj, e))
        posturas = sorted({personajes.POSTURAS[p]["nombre"] for p in pj["posiciones"]})
        reparto.append(dict(id=pj["id"], baseRuta=base, nombre=pj["nombre"], categoria=pj["categoria"],
                            etiquetas=["personaje"] + pj["etiquetas"] + posturas + personajes.EXPRESIONES,
                            ancho=personajes.ANCHO, alto=personajes.ALTO, posiciones=pj["posiciones"],
                            expresiones=personajes.EXPRESIONES))
    _json(raiz_data, "assets/personajes/catalogo-personajes.json", {"activos": reparto})
    return catalogo, reparto


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")
    catalogo, reparto = generar(os.path.normpath(raiz))
    cuenta = {}
    for a in catalogo:
        cuenta[a["tipo"]] = cuenta.get(a["tipo"], 0) + 1
    poses = sum(len(r["posiciones"]) for r in reparto)
    print("escenas %d, objetos %d, bocadillos %d, personajes %d (%d posturas)"
          % (cuenta.get("escena", 0), cuenta.get("objeto", 0), cuenta.get("texto", 0), len(reparto), poses))


if __name__ == "__main__":
    main()
