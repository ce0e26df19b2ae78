"""Escenas de aventura y fantasía: el sendero de montaña, el castillo, el
espacio y el fondo del mar."""

import random

from svg_base import Svg, PALETA as P, oscuro, claro, mezclar, num, suave, polar
import clima
from escenas import W, H, cielo, nube, arbol, arbusto, flor


def _roca(s, x, y, k, color="#9aa3b0"):
    s.path(suave([(x - 40 * k, y), (x - 30 * k, y - 26 * k), (x, y - 36 * k), (x + 34 * k, y - 22 * k),
                  (x + 42 * k, y)], cerrar=False) + " Z", color)


def sendero():
    s = Svg(W, H)
    cielo(s, "#8fd0f0", "#eef8fc")
    nube(s, 600, 70, 1.0)
    for pico, base, color in (((250, 90), 420, "#8fa8c8"), ((560, 60), 420, "#7d96ba")):
        s.poli([(pico[0] - 300, base), pico, (pico[0] + 300, base)], color, stroke=oscuro(color, 0.3))
        s.poli([(pico[0] - 56, pico[1] + 60), pico, (pico[0] + 56, pico[1] + 60), (pico[0] + 20, pico[1] + 74),
                (pico[0], pico[1] + 60), (pico[0] - 24, pico[1] + 76)], "#ffffff", stroke="#c2d2e4")
    s.path("M0 330 Q200 290 420 340 T800 310 L800 600 L0 600 Z", "#8cc97a", stroke=None)
    s.path("M0 430 Q260 400 520 440 T800 420 L800 600 L0 600 Z", P["hierba"], stroke=None)
    # el sendero sube en zigzag hacia el collado
    s.path("M260 600 Q300 520 460 480 Q560 456 440 420 Q360 396 470 360 L500 362 Q420 396 480 416 "
           "Q620 460 500 500 Q380 540 400 600 Z", "#e4d0a4", stroke="#c4ac7e", sw=2)
    for x, k in ((60, 0.9), (140, 0.7), (700, 1.0), (760, 0.8), (620, 0.6)):
        arbol(s, x, 440 + (x % 3) * 10, k, P["hoja_osc"], "pino")
    for x, y, k in ((180, 540, 1.0), (640, 560, 0.8), (560, 420, 0.6)):
        _roca(s, x, y, k)
    # poste con flechas de madera
    s.rect(700, 420, 12, 130, P["tronco"], rx=3)
    for y, lado in ((430, 1), (466, -1)):
        s.poli([(706, y), (706 + 60 * lado, y), (706 + 74 * lado, y + 13), (706 + 60 * lado, y + 26), (706, y + 26)],
               P["madera"])
    for x, c in ((90, P["amarillo"]), (330, P["morado"]), (560, P["rosa"])):
        flor(s, x, 560, c)
    return s


def _torre(s, x, ancho, arriba, base, color, bandera):
    s.rect(x, arriba, ancho, base - arriba, color)
    for k in range(int(ancho // 20)):
        s.rect(x + k * 20 + 2, arriba - 16, 12, 18, color, sw=2.5)
    s.poli([(x - 8, arriba - 14), (x + ancho / 2, arriba - 90), (x + ancho + 8, arriba - 14)], "#5a6fa8")
    s.linea("M%s %s L%s %s" % (num(x + ancho / 2), num(arriba - 90), num(x + ancho / 2), num(arriba - 130)),
            P["tinta"], 3)
    s.poli([(x + ancho / 2, arriba - 130), (x + ancho / 2 + 34, arriba - 120), (x + ancho / 2, arriba - 110)],
           bandera, sw=2)
    s.path("M%s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        x + ancho / 2 - 10, arriba + 60, x + ancho / 2 + 10, arriba + 60, x + ancho / 2, arriba + 40,
        x + ancho / 2 - 10, arriba + 60)), "#2e2740", stroke=None)


def castillo():
    s = Svg(W, H)
    cielo(s, "#9ad4f2", "#f2f9fc")
    nube(s, 130, 90, 0.9)
    nube(s, 680, 70, 0.8)
    s.path("M0 360 Q200 300 400 330 T800 320 L800 600 L0 600 Z", "#a6d98f", stroke=None)
    piedra = "#c9c3d6"
    s.rect(230, 200, 340, 210, piedra)
    for k in range(17):
        s.rect(232 + k * 20, 184, 12, 18, piedra, sw=2.5)
    for y in range(230, 400, 34):
        for x in range(250 + (y // 34 % 2) * 20, 560, 60):
            s.rect(x, y, 30, 12, oscuro(piedra, 0.08), stroke=None, rx=2)
    _torre(s, 160, 100, 150, 410, piedra, P["rojo"])
    _torre(s, 540, 100, 150, 410, piedra, P["azul"])
    _torre(s, 350, 100, 90, 200, claro(piedra, 0.15), P["amarillo"])
    # puerta y puente levadizo sobre el foso
    s.path("M350 410 L350 320 Q400 270 450 320 L450 410 Z", "#6a4a3a")
    for x in range(362, 450, 18):
        s.linea("M%s 306 L%s 410" % (x, x), "#3a2a22", 3)
    s.rect(0, 410, W, 60, s.lineal([(0, P["mar"]), (1, P["mar_osc"])]), stroke=None)
    s.path("M340 410 L460 410 L480 470 L320 470 Z", P["madera"])
    for y in (424, 440, 456):
        s.linea("M%s %s L%s %s" % (num(340 - (y - 410) / 3), y, num(460 + (y - 410) / 3), y),
                oscuro(P["madera"], 0.3), 2)
    s.rect(0, 470, W, 130, s.lineal([(0, P["hierba"]), (1, "#62ad55")]), stroke=None)
    arbusto(s, 110, 480, 0.9)
    arbusto(s, 700, 480, 0.8)
    return s


def espacio():
    s = Svg(W, H)
    s.rect(0, 0, W, H, s.lineal([(0, "#0b0f2e"), (0.7, "#23275e"), (1, "#3a2f6e")]), stroke=None)
    rnd = random.Random(12)
    for _ in range(70):
        s.circ(rnd.uniform(0, W), rnd.uniform(0, 420), rnd.uniform(1.2, 3), "#fff8d6", stroke=None,
               fill_opacity=num(rnd.uniform(0.5, 1.0)))
    # planeta con anillo y la Tierra a lo lejos
    s.elipse(560, 150, 130, 26, "none", stroke="#f4c16b", sw=10)
    s.circ(560, 150, 74, s.radial([(0, "#f7b58a"), (1, "#d9705a")], cx=0.35, cy=0.35, r=0.75))
    s.path("M490 130 Q560 116 630 132 M488 166 Q560 180 632 162", "none", stroke=oscuro("#e08a6a", 0.2), sw=6)
    s.path("M430 150 Q560 188 690 150", "none", stroke="#f4c16b", sw=10)
    s.circ(150, 110, 40, s.radial([(0, "#8fd3f4"), (1, P["azul"])], cx=0.35, cy=0.35, r=0.75))
    s.path("M126 96 Q146 84 160 100 Q150 120 130 114 Z M150 128 Q170 124 176 136 Q160 146 150 138 Z",
           P["hoja"], stroke=None)
    # estrella fugaz con su estela
    s.linea("M200 310 Q290 290 340 250", "#fff3b0", 6, stroke_opacity="0.6")
    s.poli([polar(344, 246, 16 if i % 2 == 0 else 5, -90 + i * 45) for i in range(8)], "#fff3b0", stroke="#e8d79a",
           sw=2)
    # suelo lunar con cráteres
    s.path("M0 440 Q200 410 420 440 T800 430 L800 600 L0 600 Z", s.lineal([(0, "#b8b4c8"), (1, "#8e8aa4")]),
           stroke="#6e6a84")
    for x, y, r in ((150, 500, 46), (470, 540, 30), (660, 480, 38), (320, 470, 18)):
        s.elipse(x, y, r, r * 0.32, "#8e8aa4", stroke="#6e6a84", sw=2.5)
        s.elipse(x + r * 0.1, y + r * 0.06, r * 0.7, r * 0.18, "#7e7a96", stroke=None)
    return s


def _alga(s, x, base, alto, color):
    pts = [(x + (10 if i % 2 else -10), base - alto * i / 5) for i in range(6)]
    s.linea(suave(pts, cerrar=False), oscuro(color, 0.35), 14)
    s.linea(suave(pts, cerrar=False), color, 9)


def _pez(s, x, y, k, color):
    s.poli([(x + 22 * k, y), (x + 40 * k, y - 14 * k), (x + 40 * k, y + 14 * k)], oscuro(color, 0.1))
    s.elipse(x, y, 28 * k, 17 * k, color)
    s.circ(x - 14 * k, y - 3 * k, 4 * k, "#ffffff", stroke=P["tinta"], sw=1.5)
    s.circ(x - 15 * k, y - 3 * k, 1.8 * k, P["tinta"], stroke=None)


def fondo_mar():
    s = Svg(W, H)
    s.rect(0, 0, W, H, s.lineal([(0, "#5cc4e8"), (0.6, "#2f8fbf"), (1, "#1f6a9a")]), stroke=None)
    for x in (140, 380, 600):
        s.poli([(x - 30, 0), (x + 30, 0), (x + 110, 480), (x + 10, 480)], "#ffffff", stroke=None,
               fill_opacity="0.12")
    s.path("M0 470 Q160 440 360 470 T800 460 L800 600 L0 600 Z", s.lineal([(0, P["arena"]), (1, "#d9b878")]),
           stroke=None)
    for x, y, k in ((120, 510, 2.0), (690, 500, 1.7)):
        _roca(s, x, y, k, "#8a8fa4")
    for x, alto, color in ((60, 170, P["hoja"]), (90, 120, "#3fa86b"), (250, 140, P["hoja"]), (560, 190, "#3fa86b"),
                           (590, 130, P["hoja"]), (760, 160, P["hoja"])):
        _alga(s, x, 500, alto, color)
    # coral
    for ang in (-40, -15, 10, 35):
        px, py = polar(420, 500, 70, -90 + ang)
        s.linea("M420 500 L%s %s" % (num(px), num(py)), oscuro(P["coral"], 0.3), 18)
        s.linea("M420 500 L%s %s" % (num(px), num(py)), P["coral"], 12)
    for x, y, k, c in ((260, 200, 1.2, P["amarillo"]), (520, 300, 1.0, P["naranja"]), (660, 150, 0.8, P["rosa"]),
                       (160, 340, 0.9, P["morado"])):
        _pez(s, x, y, k, c)
    rnd = random.Random(2)
    for _ in range(16):
        x, y = rnd.uniform(40, 760), rnd.uniform(60, 440)
        s.circ(x, y, rnd.uniform(4, 10), "#dff3fb", stroke="#ffffff", sw=1.5, fill_opacity="0.4")
    s.path("M300 560 L330 540 L360 560 L345 566 L330 556 L315 566 Z", P["coral"], sw=2)
    s.circ(480, 565, 10, mezclar(P["rosa"], "#ffffff", 0.3), sw=2)
    return s


def noche_playa():
    """La playa ya de noche, con luna sobre el mar."""
    s = Svg(W, H)
    s.rect(0, 0, W, 300, s.lineal([(0, "#141a3f"), (1, "#3a4a8a")]), stroke=None)
    rnd = random.Random(6)
    for _ in range(40):
        s.circ(rnd.uniform(0, W), rnd.uniform(0, 260), rnd.uniform(1.2, 2.8), "#fff8d6", stroke=None)
    clima.halo(s, 600, 110, 90, "#fff8d6", 0.35)
    s.circ(600, 110, 44, "#fff3c4", stroke="#e8d79a")
    s.rect(0, 300, W, 160, s.lineal([(0, "#1f3f6a"), (1, "#2f5f8a")]), stroke=None)
    for y in (320, 350, 390):
        s.linea("M%s %s L%s %s" % (600 - (y - 300), y, 600 + (y - 300), y), "#fff3c4", 4, stroke_opacity="0.6")
    s.path("M0 440 Q200 425 400 440 T800 440 L800 600 L0 600 Z", s.lineal([(0, "#8a7a6a"), (1, "#6a5a4e")]),
           stroke=None)
    # hoguera en la arena: troncos cruzados, piedras y llama
    clima.halo(s, 200, 500, 120, "#ffb347", 0.55)
    for d in ("M150 548 L250 520", "M150 520 L250 548"):
        s.linea(d, oscuro(P["tronco"], 0.4), 20)
        s.linea(d, P["tronco"], 14)
    for a in range(200, 345, 24):
        x, y = polar(200, 548, 64, a + 180)
        s.elipse(x, y + 6, 14, 9, "#8a8f9a", sw=2)
    s.path("M170 530 Q170 470 200 436 Q214 470 232 480 Q236 510 230 530 Z", P["naranja"])
    s.path("M186 530 Q188 494 202 470 Q212 500 216 530 Z", P["amarillo"], stroke=None)
    return s


ESCENAS = [
    ("esc-sendero-montana", "Sendero de montaña", "Naturaleza",
     ["montaña", "sendero", "excursión", "camino", "pinos", "día"], sendero),
    ("esc-playa-noche", "Playa de noche", "Naturaleza", ["playa", "noche", "luna", "mar", "hoguera", "oscuro"],
     noche_playa),
    ("esc-fondo-mar", "Fondo del mar", "Naturaleza", ["mar", "fondo", "agua", "peces", "algas", "submarino"],
     fondo_mar),
    ("esc-castillo", "Castillo", "Fantasía", ["castillo", "torres", "príncipe", "princesa", "dragón", "cuento"],
     castillo),
    ("esc-espacio", "Espacio exterior", "Fantasía", ["espacio", "planeta", "estrellas", "luna", "astronauta",
                                                    "estrella fugaz"], espacio),
]
