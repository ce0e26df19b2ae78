"""Noche y tiempo sobre una escena ya dibujada: velo de color, lluvia,
nieve y halos de luz. Las variantes reutilizan la escena de día tal cual y
sólo le añaden capas encima, así que las dos comparten el dibujo."""

import random

from svg_base import num

W, H = 800, 600


def velo(s, color, opacidad, alto=H):
    """Tiñe todo lo dibujado hasta ahora (anochecer, día gris)."""
    s.rect(0, 0, W, alto, color, stroke=None, fill_opacity=num(opacidad))


def halo(s, x, y, r, color="#fff3b0", fuerza=0.6):
    s.circ(x, y, r, s.radial([(0, color, fuerza), (1, color, 0)]), stroke=None)


def lluvia(s, semilla, gotas=90, arriba=0, abajo=H):
    rnd = random.Random(semilla)
    trazos = []
    for _ in range(gotas):
        x, y = rnd.uniform(-20, W), rnd.uniform(arriba, abajo - 30)
        largo = rnd.uniform(18, 30)
        trazos.append("M%s %s l%s %s" % (num(x), num(y), num(largo * 0.3), num(largo)))
    s.linea(" ".join(trazos), "#dff3fb", 2.5, stroke_opacity="0.75")


def copos(s, semilla, cuantos=70, abajo=H):
    rnd = random.Random(semilla)
    for _ in range(cuantos):
        s.circ(rnd.uniform(0, W), rnd.uniform(0, abajo), rnd.uniform(2.5, 5.5), "#ffffff", stroke="#c9d6e3", sw=1)


def nubarron(s, x, y, k=1.0, color="#7d8696"):
    """Nube baja y ancha de día lluvioso."""
    for dx, dy, r in ((-70, 10, 34), (-30, -14, 44), (20, -22, 50), (70, -4, 40), (105, 12, 30)):
        s.circ(x + dx * k, y + dy * k, r * k, color, stroke=None)
    s.rect(x - 100 * k, y + 4 * k, 232 * k, 40 * k, color, stroke=None, rx=20 * k)


def charco(s, x, y, ancho):
    s.elipse(x, y, ancho, ancho * 0.16, "#7fa3c4", stroke="#5f7f9f", sw=2)
    s.elipse(x - ancho * 0.3, y - ancho * 0.03, ancho * 0.3, ancho * 0.04, "#dff3fb", stroke=None,
             fill_opacity="0.7")
