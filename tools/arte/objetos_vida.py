"""Objetos de la vida diaria: salud, casa, fiesta, ciudad, deporte y
animales pequeños."""

from svg_base import Svg, PALETA as P, oscuro, claro, num, polar
from objetos import _sombra


def fonendo():
    s = Svg(300, 300)
    _sombra(s, 150, 284, 100)
    gris = "#5a6070"
    s.linea("M80 40 Q60 150 150 170 Q240 150 220 40", gris, 12)
    s.linea("M150 170 Q150 230 200 240", gris, 12)
    for x in (80, 220):
        s.circ(x, 40, 12, "#d9dee5", stroke=gris, sw=3)
    s.circ(214, 244, 30, "#d9dee5", stroke=gris, sw=5)
    s.circ(214, 244, 16, "#f2f5f8", stroke="#9aa3b0", sw=3)
    return s


def botiquin():
    s = Svg(340, 280)
    _sombra(s, 170, 266, 140)
    s.path("M130 70 L130 44 Q130 30 144 30 L196 30 Q210 30 210 44 L210 70", "none", stroke="#9aa3b0", sw=12)
    s.rect(30, 70, 280, 180, s.lineal([(0, "#ffffff"), (1, "#e4e8ee")]), stroke="#9aa3b0", rx=20)
    s.rect(30, 110, 280, 10, "#d9dee5", stroke=None)
    s.rect(150, 130, 40, 100, P["rojo"], stroke=None, rx=4)
    s.rect(120, 160, 100, 40, P["rojo"], stroke=None, rx=4)
    s.rect(160, 84, 20, 14, "#9aa3b0", stroke=None, rx=3)
    return s


def balon_futbol():
    s = Svg(300, 300)
    _sombra(s, 150, 282, 100)
    s.circ(150, 150, 120, s.radial([(0, "#ffffff"), (1, "#dfe4ea")], cx=0.4, cy=0.35, r=0.7), stroke=P["tinta"])
    for i in range(5):
        a = -90 + i * 72
        x, y = polar(150, 150, 36, a)
        fx, fy = polar(150, 150, 84, a)
        s.linea("M%s %s L%s %s" % (num(x), num(y), num(fx), num(fy)), P["tinta"], 4)
        s.poli([polar(fx, fy, 20, a + 36 + k * 72) for k in range(5)], P["tinta"], stroke=None)
        for lado in (-1, 1):
            bx, by = polar(fx, fy, 20, a + lado * 36)
            ex, ey = polar(150, 150, 119, a + lado * 24)
            s.linea("M%s %s L%s %s" % (num(bx), num(by), num(ex), num(ey)), P["tinta"], 4)
    s.poli([polar(150, 150, 40, -90 + i * 72) for i in range(5)], P["tinta"], stroke=None)
    s.elipse(110, 90, 26, 14, "#ffffff", stroke=None, fill_opacity="0.6")
    return s


def paraguas():
    s = Svg(340, 340)
    _sombra(s, 170, 324, 110)
    c = P["morado"]
    s.linea("M170 60 L170 290 Q170 316 146 316 Q124 316 124 296", "#4a4050", 10)
    puntos = [(30, 170), (77, 150), (123, 170), (170, 150), (217, 170), (263, 150), (310, 170)]
    d = "M30 170 Q40 40 170 40 Q300 40 310 170"
    for i in range(6, 0, -2):
        (x1, y1), (x0, y0) = puntos[i - 1], puntos[i - 2]
        d += " Q%s %s %s %s" % (num(x1), num(y1 - 20), num(x0), num(y0))
    s.path(d + " Z", s.lineal([(0, claro(c, 0.3)), (1, c)]), stroke=oscuro(c))
    for x in (123, 217):
        s.linea("M170 42 Q%s 90 %s 168" % (num((x + 170) / 2), num(x)), oscuro(c, 0.3), 3)
    s.circ(170, 36, 8, "#4a4050")
    return s


def despertador():
    s = Svg(300, 320)
    _sombra(s, 150, 304, 100)
    c = P["rojo"]
    for lado in (-1, 1):
        s.circ(150 + lado * 70, 70, 36, P["amarillo"])
        s.linea("M%s 290 L%s 250" % (150 + lado * 80, 150 + lado * 60), "#4a4050", 12)
    s.circ(150, 170, 110, c)
    s.circ(150, 170, 88, "#fff7e8", stroke=oscuro(c, 0.3))
    for i in range(12):
        a, b = polar(150, 170, 76, i * 30), polar(150, 170, 66 if i % 3 == 0 else 72, i * 30)
        s.linea("M%s %s L%s %s" % (num(a[0]), num(a[1]), num(b[0]), num(b[1])), P["tinta"], 4)
    s.linea("M150 170 L150 116 M150 170 L190 190", P["tinta"], 7)
    s.circ(150, 170, 8, P["tinta"], stroke=None)
    return s


def movil():
    s = Svg(200, 340)
    _sombra(s, 100, 326, 70)
    s.rect(30, 20, 140, 290, "#2e2740", rx=22)
    s.rect(42, 50, 116, 220, s.lineal([(0, "#8fd3f4"), (1, P["azul"])]), stroke=None, rx=6)
    for k in range(3):
        s.rect(56, 70 + k * 40, 88, 28, "#ffffff", stroke=None, rx=8, fill_opacity="0.8")
    s.rect(80, 32, 40, 6, "#5a5f6a", stroke=None, rx=3)
    s.circ(100, 290, 10, "#5a5f6a", stroke=None)
    return s


def radio():
    s = Svg(400, 300)
    _sombra(s, 200, 284, 170)
    c = P["naranja"]
    s.linea("M300 110 L350 20", "#6a707c", 6)
    s.circ(350, 20, 7, "#6a707c")
    s.rect(30, 100, 340, 170, s.lineal([(0, claro(c, 0.2)), (1, c)]), stroke=oscuro(c), rx=24)
    s.circ(120, 190, 56, "#5a4a3a", stroke=oscuro(c))
    for r in (40, 26, 12):
        s.circ(120, 190, r, "none", stroke="#8a7a6a", sw=4)
    s.rect(210, 140, 130, 50, "#fff7e8", stroke=oscuro(c, 0.3), rx=8)
    for x in range(222, 336, 14):
        s.linea("M%s 152 L%s %s" % (x, x, 166 if x % 28 else 178), "#9aa3b0", 2.5)
    s.linea("M270 146 L270 184", P["rojo"], 4)
    for x in (240, 310):
        s.circ(x, 226, 18, "#5a4a3a", stroke=oscuro(c))
    return s


def tarta():
    s = Svg(360, 340)
    _sombra(s, 180, 322, 150)
    s.elipse(180, 300, 150, 24, "#ffffff", stroke="#aab2bc")
    for base, alto, rx, c in ((290, 90, 130, P["rosa"]), (200, 70, 96, "#fff7e8")):
        s.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % tuple(num(v) for v in (
            180 - rx, base - alto, 180 - rx, base, 180 - rx, base + 20, 180, base + 20, 180 + rx, base + 20,
            180 + rx, base, 180 + rx, base - alto)), c)
        s.elipse(180, base - alto, rx, 20, claro(c, 0.3))
    s.path("M84 130 Q100 160 116 130 Q132 160 148 130 Q164 160 180 130 Q196 160 212 130 Q228 160 244 130 "
           "Q260 160 276 130", "none", stroke=P["rosa"], sw=8)
    for x, c in ((140, P["azul"]), (180, P["amarillo"]), (220, P["hoja"])):
        s.rect(x - 7, 70, 14, 50, c, rx=4, sw=2)
        s.path("M%s 66 Q%s 44 %s 36 Q%s 50 %s 66 Z" % (x - 6, x - 8, x, x + 8, x + 6), P["naranja"], sw=2)
    for x, y in ((60, 240), (120, 260), (240, 260), (300, 240)):
        s.circ(x, y, 8, P["rojo"], sw=2)
    return s


def regalo():
    s = Svg(300, 320)
    _sombra(s, 150, 304, 120)
    c = P["azul"]
    s.rect(40, 130, 220, 170, c, rx=8)
    s.rect(26, 96, 248, 44, claro(c, 0.15), rx=8)
    s.rect(130, 96, 40, 204, P["amarillo"], sw=2.5)
    for lado in (-1, 1):
        s.path("M150 96 Q%s 20 %s 60 Q%s 96 150 96 Z" % (150 + lado * 40, 150 + lado * 90, 150 + lado * 70),
               P["amarillo"])
    s.circ(150, 92, 14, oscuro(P["amarillo"], 0.1))
    return s


def taza():
    s = Svg(300, 260)
    _sombra(s, 140, 244, 110)
    c = P["turquesa"]
    s.path("M220 110 Q280 110 276 150 Q272 196 210 196", "none", stroke=oscuro(c), sw=22)
    s.path("M220 110 Q280 110 276 150 Q272 196 210 196", "none", stroke=c, sw=14)
    s.path("M50 80 L230 80 L216 220 Q214 236 196 236 L84 236 Q66 236 64 220 Z", c)
    s.elipse(140, 80, 90, 16, "#7a4a2a", stroke=oscuro(c))
    for x in (110, 150, 180):
        s.linea("M%s 60 q10 -16 0 -32 q-10 -16 0 -26" % x, "#c2c9d2", 5)
    s.circ(140, 158, 24, "#ffffff", stroke=None, fill_opacity="0.8")
    return s


def autobus():
    s = Svg(500, 300)
    _sombra(s, 250, 280, 220)
    c = P["amarillo"]
    s.rect(30, 50, 440, 190, s.lineal([(0, "#fbe38a"), (1, c)]), stroke=oscuro(c), rx=26)
    for x in range(60, 380, 80):
        s.rect(x, 76, 66, 60, "#cdeefb", stroke=oscuro(c), sw=3, rx=6)
    s.rect(390, 76, 60, 130, "#cdeefb", stroke=oscuro(c), sw=3, rx=6)
    s.linea("M420 78 L420 204", oscuro(c), 3)
    s.rect(30, 160, 360, 16, P["rojo"], stroke=None)
    s.rect(452, 180, 18, 22, "#ffffff", rx=5, sw=2)
    for x in (120, 380):
        s.circ(x, 240, 36, "#3a3f4a")
        s.circ(x, 240, 15, "#d9dee5", sw=3)
    return s


def muneco_nieve():
    s = Svg(300, 400)
    _sombra(s, 150, 384, 110)
    nieve = "#ffffff"
    borde = "#b8c6d6"
    s.circ(150, 300, 86, nieve, stroke=borde)
    s.circ(150, 180, 62, nieve, stroke=borde)
    s.circ(150, 86, 46, nieve, stroke=borde)
    for lado in (-1, 1):
        s.linea("M%s 170 L%s 120 M%s 138 L%s 122" % (150 + lado * 58, 150 + lado * 120, 150 + lado * 104,
                                                    150 + lado * 104), P["tronco"], 7)
    s.rect(110, 18, 80, 34, "#2e2740", rx=4)
    s.rect(96, 48, 108, 10, "#2e2740", rx=4)
    for x in (134, 166):
        s.circ(x, 80, 5, P["tinta"], stroke=None)
    s.poli([(150, 92), (190, 100), (150, 104)], P["naranja"], sw=2)
    s.path("M104 124 Q150 144 196 124 L196 142 Q150 160 104 142 Z", P["rojo"])
    s.rect(168, 136, 20, 50, P["rojo"], rx=6)
    for y in (168, 196, 226):
        s.circ(150, y, 7, P["tinta"], stroke=None)
    return s


def trofeo():
    s = Svg(300, 340)
    _sombra(s, 150, 326, 100)
    oro = "#f0c040"
    for lado in (-1, 1):
        s.path("M%s 70 Q%s 70 %s 130 Q%s 180 %s 170" % (150 + lado * 80, 150 + lado * 140, 150 + lado * 124,
                                                       150 + lado * 100, 150 + lado * 60),
               "none", stroke=oscuro(oro), sw=14)
        s.path("M%s 70 Q%s 70 %s 130 Q%s 180 %s 170" % (150 + lado * 80, 150 + lado * 140, 150 + lado * 124,
                                                       150 + lado * 100, 150 + lado * 60),
               "none", stroke=oro, sw=8)
    s.path("M60 40 L240 40 Q240 200 150 210 Q60 200 60 40 Z", s.lineal([(0, "#ffe27a"), (1, oro)], x2=1, y2=0),
           stroke=oscuro(oro))
    s.rect(134, 206, 32, 50, oro)
    s.rect(90, 256, 120, 60, "#6a4a3a", rx=6)
    s.rect(110, 272, 80, 26, "#f0e2c8", stroke=None, rx=3)
    s.path("M110 60 Q112 130 140 170", "none", stroke="#ffffff", sw=8, stroke_opacity="0.6")
    return s


def lapiz():
    s = Svg(400, 200)
    _sombra(s, 200, 186, 160)
    c = P["amarillo"]
    s.poli([(320, 70), (380, 100), (320, 130)], "#f3d9a4")
    s.poli([(360, 90), (380, 100), (360, 110)], P["tinta"], stroke=None)
    s.rect(70, 70, 250, 60, c)
    s.rect(70, 86, 250, 10, claro(c, 0.4), stroke=None)
    s.rect(40, 70, 40, 60, "#c2c9d2")
    s.rect(14, 70, 34, 60, P["rosa"], rx=12)
    return s


def pajaro():
    s = Svg(300, 260)
    _sombra(s, 150, 246, 80)
    c = P["azul"]
    s.linea("M130 200 L126 238 M170 200 L174 238", P["naranja"], 5)
    s.poli([(60, 140), (20, 120), (30, 160)], oscuro(c, 0.1))
    s.elipse(150, 150, 90, 64, c)
    s.elipse(160, 170, 56, 36, claro(c, 0.5), stroke=None)
    s.path("M120 130 Q150 110 180 150 Q140 170 120 130 Z", oscuro(c, 0.15), sw=2)
    s.circ(210, 100, 44, c)
    s.poli([(248, 96), (284, 108), (248, 118)], P["naranja"])
    s.circ(220, 92, 8, P["tinta"], stroke=None)
    s.circ(223, 89, 3, "#ffffff", stroke=None)
    return s


def pecera():
    s = Svg(340, 320)
    _sombra(s, 170, 304, 130)
    s.path("M80 60 L260 60 Q330 140 290 260 Q270 296 170 296 Q70 296 50 260 Q10 140 80 60 Z", "#dff3fb",
           stroke="#7a9aaa")
    s.path("M40 140 Q170 120 300 140 Q320 220 290 260 Q270 292 170 292 Q70 292 50 260 Q20 220 40 140 Z",
           s.lineal([(0, "#8fd3f4"), (1, P["mar"])]), stroke=None)
    s.path("M130 270 Q140 230 126 200 M200 272 Q214 236 206 210", "none", stroke=P["hoja"], sw=8)
    s.poli([(210, 190), (236, 172), (236, 208)], oscuro(P["naranja"], 0.1))
    s.elipse(180, 190, 36, 22, P["naranja"])
    s.circ(164, 186, 5, P["tinta"], stroke=None)
    for x, y, r in ((140, 160, 6), (150, 140, 4), (120, 120, 5)):
        s.circ(x, y, r, "#ffffff", stroke="#7a9aaa", sw=1.5)
    s.elipse(170, 60, 90, 12, "#ffffff", stroke="#7a9aaa")
    return s


OBJETOS = [
    ("obj-fonendo", "Fonendoscopio", "Salud", ["fonendo", "médico", "médica", "hospital", "salud"], fonendo),
    ("obj-botiquin", "Botiquín", "Salud", ["botiquín", "médico", "curar", "hospital", "salud"], botiquin),
    ("obj-balon-futbol", "Balón de fútbol", "Juegos", ["balón", "fútbol", "pelota", "jugar", "deporte"],
     balon_futbol),
    ("obj-trofeo", "Trofeo", "Juegos", ["trofeo", "copa", "ganar", "premio", "deporte"], trofeo),
    ("obj-paraguas", "Paraguas", "Ciudad", ["paraguas", "lluvia", "llover", "tiempo"], paraguas),
    ("obj-autobus", "Autobús", "Ciudad", ["autobús", "bus", "vehículo", "calle", "viaje"], autobus),
    ("obj-despertador", "Despertador", "Casa", ["despertador", "reloj", "hora", "mañana", "dormir"], despertador),
    ("obj-movil", "Teléfono móvil", "Casa", ["teléfono", "móvil", "llamar", "mensaje"], movil),
    ("obj-radio", "Radio", "Casa", ["radio", "música", "noticias", "escuchar"], radio),
    ("obj-taza", "Taza humeante", "Casa", ["taza", "chocolate", "desayuno", "café"], taza),
    ("obj-tarta", "Tarta de cumpleaños", "Fiesta", ["tarta", "cumpleaños", "velas", "fiesta", "pastel"], tarta),
    ("obj-regalo", "Regalo", "Fiesta", ["regalo", "cumpleaños", "sorpresa", "fiesta", "lazo"], regalo),
    ("obj-muneco-nieve", "Muñeco de nieve", "Naturaleza", ["muñeco de nieve", "nieve", "invierno", "frío"],
     muneco_nieve),
    ("obj-lapiz", "Lápiz", "Escuela", ["lápiz", "escribir", "dibujar", "colegio"], lapiz),
    ("obj-pajaro", "Pájaro", "Animales", ["pájaro", "ave", "animal", "volar"], pajaro),
    ("obj-pecera", "Pecera con pez", "Animales", ["pez", "pecera", "mascota", "animal", "agua"], pecera),
]
