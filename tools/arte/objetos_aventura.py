"""Objetos de cuento y de aventura: corona, espada, escudo, varita, poción,
huevo de dragón, cohete y estrella."""

from svg_base import Svg, PALETA as P, oscuro, claro, polar
from objetos import _sombra


def _estrella(s, x, y, r, color, puntas=5, hueco=0.45, **extra):
    pts = [polar(x, y, r if i % 2 == 0 else r * hueco, -90 + i * 180 / puntas) for i in range(puntas * 2)]
    s.poli(pts, color, **extra)


def corona():
    s = Svg(300, 240)
    _sombra(s, 150, 222, 110)
    oro = "#f0c040"
    s.poli([(40, 190), (30, 70), (90, 130), (150, 40), (210, 130), (270, 70), (260, 190)],
           s.lineal([(0, "#ffe27a"), (1, oro)]), stroke=oscuro(oro))
    s.rect(36, 180, 228, 30, oro, rx=6)
    for x, c in ((90, P["rojo"]), (150, P["azul"]), (210, P["hoja"])):
        s.circ(x, 195, 10, c, sw=2)
    for x, y in ((30, 70), (150, 40), (270, 70)):
        s.circ(x, y, 11, "#ffffff", stroke=oscuro(oro))
    return s


def espada():
    s = Svg(200, 400)
    _sombra(s, 100, 384, 70)
    s.path("M88 250 L88 60 L100 24 L112 60 L112 250 Z", s.lineal([(0, "#f2f5f8"), (1, "#aab2bc")], x2=1, y2=0),
           stroke="#6a707c")
    s.linea("M100 40 L100 246", "#c2c9d2", 3)
    s.rect(40, 250, 120, 20, "#f0c040", rx=8)
    s.rect(90, 270, 20, 80, P["tronco"], rx=6)
    for y in (284, 302, 320):
        s.linea("M92 %s L108 %s" % (y, y + 6), oscuro(P["tronco"], 0.3), 3)
    s.circ(100, 358, 14, "#f0c040")
    return s


def escudo():
    s = Svg(300, 340)
    _sombra(s, 150, 324, 100)
    s.path("M40 40 Q150 10 260 40 L260 150 Q260 260 150 310 Q40 260 40 150 Z",
           s.lineal([(0, claro(P["azul"], 0.2)), (1, P["azul_osc"])]), stroke=oscuro(P["azul_osc"]))
    s.path("M62 58 Q150 34 238 58 L238 150 Q238 240 150 284 Q62 240 62 150 Z", "none", stroke="#f0c040", sw=6)
    s.path("M150 40 L150 296 M62 150 L238 150", "none", stroke="#f0c040", sw=8)
    _estrella(s, 150, 150, 40, "#f0c040", stroke=oscuro("#f0c040"))
    return s


def varita():
    s = Svg(300, 300)
    s.circ(200, 100, 80, s.radial([(0, "#fff3b0", 0.7), (1, "#fff3b0", 0)]), stroke=None)
    _sombra(s, 130, 284, 90)
    s.linea("M60 270 L190 110", oscuro(P["morado_osc"], 0.3), 20)
    s.linea("M60 270 L190 110", P["morado_osc"], 14)
    s.linea("M72 255 L100 220", "#ffffff", 4, stroke_opacity="0.5")
    _estrella(s, 200, 96, 42, P["amarillo"], stroke=oscuro(P["amarillo"]))
    for x, y, r in ((120, 60, 10), (260, 150, 8), (250, 40, 7)):
        _estrella(s, x, y, r, "#ffffff", puntas=4, hueco=0.35, stroke=None)
    return s


def pocion():
    s = Svg(240, 320)
    _sombra(s, 120, 304, 80)
    s.rect(96, 40, 48, 70, "#dff3fb", stroke="#7a9aaa", rx=6)
    s.rect(90, 24, 60, 26, P["tronco"], rx=8)
    s.path("M96 100 Q30 150 40 230 Q60 300 120 300 Q180 300 200 230 Q210 150 144 100 Z", "#dff3fb",
           stroke="#7a9aaa")
    s.path("M52 190 Q120 170 188 190 Q196 260 160 286 Q120 300 80 286 Q44 260 52 190 Z",
           s.lineal([(0, "#b48cff"), (1, "#6a3fc0")]), stroke=None)
    for x, y, r in ((90, 230, 10), (140, 250, 7), (120, 210, 5)):
        s.circ(x, y, r, "#e8dcff", stroke=None, fill_opacity="0.8")
    s.path("M70 150 Q64 190 72 220", "none", stroke="#ffffff", sw=6, stroke_opacity="0.7")
    return s


def huevo_dragon():
    s = Svg(260, 320)
    _sombra(s, 130, 300, 90)
    verde = "#6cbf6a"
    s.path("M130 30 Q220 40 226 190 Q226 296 130 296 Q34 296 34 190 Q40 40 130 30 Z",
           s.radial([(0, "#c8eeb8"), (1, verde)], cx=0.4, cy=0.35, r=0.7), stroke=oscuro(verde))
    for x, y, r in ((92, 130, 16), (160, 170, 20), (96, 220, 13), (168, 250, 11), (146, 96, 9), (196, 120, 8),
                    (64, 180, 8), (128, 268, 9)):
        s.circ(x, y, r, "#f7e08a", stroke=oscuro(verde, 0.3), sw=2)
    s.linea("M100 60 L116 80 L130 64 L146 86 L160 68", oscuro(verde, 0.5), 4)
    return s


def cohete():
    s = Svg(260, 400)
    s.path("M100 320 Q130 400 160 320 Z", P["naranja"], stroke=None)
    s.path("M112 320 Q130 370 148 320 Z", P["amarillo"], stroke=None)
    for lado in (-1, 1):
        s.path("M%s 220 L%s 300 L%s 320 L%s 280 Z" % (130 + lado * 40, 130 + lado * 90, 130 + lado * 90,
                                                     130 + lado * 40), P["rojo"])
    s.path("M130 30 Q200 110 176 320 L84 320 Q60 110 130 30 Z",
           s.lineal([(0, "#ffffff"), (1, "#d9dee5")], x2=1, y2=0), stroke="#6a707c")
    s.path("M130 30 Q160 62 172 96 L88 96 Q100 62 130 30 Z", P["rojo"])
    s.circ(130, 170, 30, "#8fd3f4", stroke="#6a707c", sw=6)
    s.elipse(120, 160, 10, 7, "#ffffff", stroke=None, fill_opacity="0.7")
    s.rect(120, 230, 20, 90, P["rojo"], stroke=None)
    return s


def estrella():
    s = Svg(300, 300)
    s.circ(150, 150, 140, s.radial([(0, "#fff3b0", 0.6), (1, "#fff3b0", 0)]), stroke=None)
    _estrella(s, 150, 156, 120, s.radial([(0, "#fff3b0"), (1, P["amarillo"])]), stroke=oscuro(P["amarillo"]))
    for x in (124, 176):
        s.elipse(x, 150, 8, 11, P["tinta"], stroke=None)
    s.linea("M130 178 Q150 192 170 178", P["tinta"], 4)
    return s


OBJETOS = [
    ("obj-corona", "Corona", "Aventura", ["corona", "rey", "reina", "princesa", "castillo"], corona),
    ("obj-espada", "Espada", "Aventura", ["espada", "caballero", "castillo", "aventura"], espada),
    ("obj-escudo", "Escudo", "Aventura", ["escudo", "caballero", "castillo", "proteger"], escudo),
    ("obj-varita", "Varita mágica", "Fantasía", ["varita", "magia", "hada", "mago", "estrella"], varita),
    ("obj-pocion", "Poción", "Fantasía", ["poción", "frasco", "magia", "bruja", "mago"], pocion),
    ("obj-huevo-dragon", "Huevo de dragón", "Fantasía", ["dragón", "huevo", "fantasía", "cuento"], huevo_dragon),
    ("obj-cohete", "Cohete", "Fantasía", ["cohete", "espacio", "viaje", "astronauta"], cohete),
    ("obj-estrella", "Estrella sonriente", "Fantasía", ["estrella", "noche", "cielo", "deseo"], estrella),
]
