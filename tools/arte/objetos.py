"""Objetos sueltos: cada uno en su propio lienzo ajustado a su forma."""

import math

from svg_base import Svg, PALETA as P, oscuro, claro, mezclar, num, suave, polar
import escenas


def _sombra(s, cx, cy, rx):
    s.elipse(cx, cy, rx, rx * 0.12, "#000000", stroke=None, fill_opacity="0.12")


def libro():
    s = Svg(400, 300)
    _sombra(s, 200, 270, 170)
    tapa = "#b5452f"
    s.path("M30 60 L370 60 L380 262 L20 262 Z", tapa)
    for lado in (-1, 1):
        x0, x1 = 200 + lado * 4, 200 + lado * 170
        s.path("M%s 50 Q%s 24 %s 44 L%s 248 Q%s 228 %s 254 Z" % (num(x0), num((x0 + x1) / 2), num(x1), num(x1),
                                                                  num((x0 + x1) / 2), num(x0)),
               s.lineal([(0, "#fffaf0"), (1, "#f1e6cf")], x1=0 if lado > 0 else 1, x2=1 if lado > 0 else 0, y2=0),
               stroke=oscuro(P["crema"], 0.45))
        for k in range(8):
            y = 78 + k * 20
            xa, xb = x0 + lado * 20, x1 - lado * 22
            if k == 3 and lado > 0:
                continue
            s.linea("M%s %s L%s %s" % (num(xa), y, num(xb), y - 6), "#cbbfa8", 4)
    # ilustración del cristal en la página derecha
    s.poli([(290, 120), (310, 142), (300, 176), (280, 176), (270, 142)], P["morado"], sw=2)
    s.linea("M200 48 L200 252", oscuro(P["crema"], 0.35), 3)
    s.path("M250 40 L270 40 L270 100 L260 90 L250 100 Z", P["rojo"], sw=2)
    return s


def arbol():
    s = Svg(400, 500)
    _sombra(s, 200, 482, 150)
    escenas.arbol(s, 200, 485, 1.85)
    for x, y in ((150, 150), (250, 120), (270, 200), (130, 220), (200, 80)):
        s.circ(x, y, 12, P["rojo"], sw=2)
        s.circ(x - 3, y - 4, 3.5, "#ffffff", stroke=None, fill_opacity="0.7")
    return s


def mesa():
    s = Svg(400, 300)
    _sombra(s, 200, 282, 170)
    m = P["madera"]
    for x in (50, 330):
        s.rect(x, 100, 22, 178, oscuro(m, 0.15), rx=6)
    s.rect(70, 110, 260, 30, oscuro(m, 0.2), rx=4)
    s.rect(20, 70, 360, 40, m, rx=10)
    s.rect(30, 76, 340, 10, claro(m, 0.35), stroke=None, rx=5)
    return s


def cristal_oscuro():
    s = Svg(300, 360)
    s.circ(150, 180, 140, s.radial([(0, "#b48cff", 0.55), (1, "#b48cff", 0)]), stroke=None)
    _sombra(s, 150, 330, 90)
    base = [(150, 40), (215, 120), (200, 300), (100, 300), (85, 120)]
    s.poli(base, s.lineal([(0, "#7a4fd0"), (1, "#2a1a5a")]), stroke="#1e1240", sw=4)
    s.poli([(150, 40), (150, 300), (100, 300), (85, 120)], "#4b2f95", stroke=None, fill_opacity="0.6")
    s.poli([(150, 40), (215, 120), (150, 150), (85, 120)], "#9d7bf0", stroke="#1e1240", sw=3)
    s.linea("M150 150 L150 300", "#1e1240", 3)
    s.poli([(112, 120), (130, 96), (136, 130)], "#ffffff", stroke=None, fill_opacity="0.7")
    for x, y, r in ((230, 70, 8), (70, 200, 6), (240, 240, 5)):
        pts = [polar(x, y, r if i % 2 == 0 else r * 0.35, -90 + i * 45) for i in range(8)]
        s.path("M" + " L".join("%s %s" % (num(a), num(b)) for a, b in pts) + " Z", "#e8dcff", stroke=None)
    # piedrecitas
    s.poli([(70, 310), (90, 290), (110, 310)], "#8a8f9a", sw=2)
    s.poli([(200, 312), (222, 288), (240, 312)], "#8a8f9a", sw=2)
    return s


def silla():
    s = Svg(300, 400)
    _sombra(s, 150, 384, 110)
    m = P["rojo"]
    s.rect(70, 40, 160, 30, m, rx=12)
    s.rect(80, 70, 18, 140, m, rx=6)
    s.rect(202, 70, 18, 140, m, rx=6)
    s.rect(98, 100, 104, 14, oscuro(m, 0.1), rx=5)
    for x in (70, 212):
        s.rect(x, 220, 18, 160, oscuro(m, 0.15), rx=6)
    s.rect(50, 200, 200, 30, m, rx=10)
    s.rect(60, 204, 180, 8, claro(m, 0.4), stroke=None, rx=4)
    return s


def lampara():
    s = Svg(300, 400)
    _sombra(s, 150, 384, 80)
    s.circ(150, 150, 120, s.radial([(0, "#fff3b0", 0.6), (1, "#fff3b0", 0)]), stroke=None)
    s.elipse(150, 372, 70, 16, "#5a5f6a")
    s.rect(142, 150, 16, 222, "#6a707c", rx=6)
    s.path("M80 170 L220 170 L190 60 L110 60 Z", s.lineal([(0, "#ffe27a"), (1, P["amarillo"])]),
           stroke=oscuro(P["amarillo"]))
    s.rect(80, 164, 140, 10, oscuro(P["amarillo"], 0.15), rx=4)
    return s


def pelota():
    s = Svg(300, 300)
    _sombra(s, 150, 280, 100)
    s.circ(150, 150, 120, s.radial([(0, "#ff8f8f"), (1, P["rojo"])], cx=0.4, cy=0.35, r=0.7))
    s.path("M40 110 Q150 170 260 110 L268 140 Q150 200 32 140 Z", "#ffffff", stroke=oscuro(P["rojo"], 0.3), sw=2)
    s.path("M52 220 Q150 170 248 220", "none", stroke="#ffffff", sw=14)
    s.elipse(110, 80, 30, 16, "#ffffff", stroke=None, fill_opacity="0.5")
    return s


def mochila():
    s = Svg(300, 360)
    _sombra(s, 150, 346, 110)
    c = P["azul"]
    s.path("M100 60 Q150 10 200 60", "none", stroke=oscuro(c, 0.4), sw=16)
    s.path("M100 60 Q150 10 200 60", "none", stroke=c, sw=10)
    s.rect(50, 50, 200, 290, c, rx=50)
    s.rect(80, 200, 140, 110, claro(c, 0.2), rx=24)
    s.rect(80, 200, 140, 26, oscuro(c, 0.1), rx=12)
    s.rect(140, 230, 20, 10, P["amarillo"], rx=4, sw=2)
    s.rect(70, 100, 160, 14, P["amarillo"], rx=6)
    s.circ(110, 150, 14, P["rojo"], sw=2)
    s.circ(190, 150, 14, P["amarillo"], sw=2)
    return s


def flores():
    s = Svg(300, 400)
    _sombra(s, 150, 384, 90)
    for ang, c in ((-28, P["rosa"]), (-10, P["amarillo"]), (8, P["rojo"]), (26, P["morado"]), (0, P["coral"])):
        x, y = polar(150, 250, 170 if ang else 200, -90 + ang)
        s.linea("M150 260 Q%s %s %s %s" % (num((150 + x) / 2), num((250 + y) / 2 + 10), num(x), num(y)),
                P["hoja_osc"], 6)
        for a in range(0, 360, 60):
            px, py = polar(x, y, 20, a)
            s.circ(px, py, 16, c)
        s.circ(x, y, 14, P["amarillo"] if c != P["amarillo"] else P["naranja"])
    s.path("M140 230 Q100 190 80 210 Q110 240 140 240 Z", P["hoja"], sw=2)
    s.path("M160 230 Q200 190 220 210 Q190 240 160 240 Z", P["hoja"], sw=2)
    s.path("M80 250 L220 250 L200 380 L100 380 Z", P["naranja"])
    s.rect(70, 240, 160, 30, oscuro(P["naranja"], 0.1), rx=8)
    return s


def bicicleta():
    s = Svg(500, 320)
    _sombra(s, 250, 300, 220)
    for x in (110, 390):
        s.circ(x, 210, 90, "none", stroke="#3a3f4a", sw=16)
        s.circ(x, 210, 90, "none", stroke="#5a5f6a", sw=8)
        for a in range(0, 180, 30):
            p, q = polar(x, 210, 82, a), polar(x, 210, 82, a + 180)
            s.linea("M%s %s L%s %s" % (num(p[0]), num(p[1]), num(q[0]), num(q[1])), "#aab2bc", 2.5)
        s.circ(x, 210, 10, "#aab2bc")
    c = P["turquesa"]
    for d in ("M110 210 L230 210 L330 110 L180 110 Z", "M230 210 L170 80", "M330 110 L390 210", "M330 110 L318 60"):
        s.linea(d, oscuro(c, 0.4), 16)
        s.linea(d, c, 10)
    s.path("M145 66 Q175 56 200 68 Q190 82 150 78 Z", "#3a3f4a")
    s.linea("M300 60 L340 54", "#3a3f4a", 12)
    s.circ(230, 210, 18, "#aab2bc")
    s.path("M60 150 Q110 120 160 150", "none", stroke=oscuro(c, 0.3), sw=10)
    return s


def coche():
    s = Svg(500, 300)
    _sombra(s, 250, 276, 220)
    c = P["rojo"]
    s.path("M40 200 L40 150 Q40 130 70 126 L140 118 L190 60 Q200 50 220 50 L330 50 Q350 50 362 64 L410 120 "
           "L440 126 Q466 132 466 160 L466 200 Q466 220 446 220 L60 220 Q40 220 40 200 Z",
           s.lineal([(0, "#f07878"), (1, c)]), stroke=oscuro(c))
    s.path("M160 120 L200 70 L260 70 L260 120 Z", "#cdeefb", stroke=oscuro(c), sw=3)
    s.path("M280 70 L330 70 Q340 70 348 80 L382 120 L280 120 Z", "#cdeefb", stroke=oscuro(c), sw=3)
    s.rect(246, 150, 30, 8, oscuro(c, 0.3), rx=4, stroke=None)
    s.rect(440, 146, 26, 18, P["amarillo"], rx=6, sw=2)
    s.rect(40, 150, 18, 18, "#ffffff", rx=5, sw=2)
    for x in (130, 370):
        s.circ(x, 222, 46, "#3a3f4a")
        s.circ(x, 222, 20, "#d9dee5", sw=3)
    return s


def casa():
    s = Svg(400, 400)
    _sombra(s, 200, 382, 170)
    s.rect(60, 170, 280, 210, "#f7e0b5")
    s.rect(250, 60, 40, 80, "#b0605a")
    s.poli([(30, 180), (200, 50), (370, 180)], "#d96c5a")
    s.rect(30, 172, 340, 14, oscuro("#d96c5a", 0.1), rx=5)
    escenas.ventana(s, 90, 220, 80, 70, marco="#ffffff")
    s.rect(230, 250, 80, 130, P["azul"], rx=10)
    s.circ(292, 320, 6, P["amarillo"], sw=2)
    s.circ(200, 120, 20, "#cdeefb", stroke=oscuro("#d96c5a"))
    escenas.arbusto(s, 60, 382, 0.6)
    return s


def gato():
    s = Svg(300, 300)
    _sombra(s, 150, 286, 110)
    c = P["naranja"]
    s.path("M220 240 Q290 230 270 160 Q262 140 250 150 Q262 200 210 220 Z", c)
    s.elipse(150, 220, 80, 64, c)
    s.elipse(150, 236, 44, 40, claro(c, 0.5), stroke=None)
    for x in (110, 190):
        s.elipse(x, 278, 22, 12, c)
    s.poli([(96, 80), (110, 20), (146, 62)], c)
    s.poli([(204, 80), (190, 20), (154, 62)], c)
    s.poli([(108, 70), (114, 38), (132, 62)], P["rosa"], stroke=None)
    s.poli([(192, 70), (186, 38), (168, 62)], P["rosa"], stroke=None)
    s.elipse(150, 110, 70, 58, c)
    for x in (124, 176):
        s.elipse(x, 104, 9, 12, P["tinta"], stroke=None)
        s.circ(x + 3, 99, 3, "#ffffff", stroke=None)
    s.poli([(143, 124), (157, 124), (150, 132)], P["rosa"], sw=2)
    s.linea("M138 140 Q150 148 150 134 Q150 148 162 140", P["tinta"], 3)
    s.linea("M100 126 L70 120 M100 134 L72 140 M200 126 L230 120 M200 134 L228 140", oscuro(c, 0.4), 2.5)
    for x in (130, 150, 170):
        s.linea("M%s 62 L%s 76" % (x, x), oscuro(c, 0.25), 4)
    return s


def perro():
    s = Svg(340, 300)
    _sombra(s, 170, 286, 130)
    c = "#d8a56a"
    s.path("M250 170 Q300 130 300 100", "none", stroke=oscuro(c), sw=18)
    s.path("M250 170 Q300 130 300 100", "none", stroke=c, sw=12)
    s.rect(90, 150, 180, 100, c, rx=48)
    for x in (110, 150, 220, 250):
        s.rect(x - 14, 220, 28, 60, c, rx=12)
    s.elipse(230, 190, 30, 26, claro(c, 0.4), stroke=None)
    s.elipse(110, 120, 68, 60, c)
    s.path("M60 90 Q40 110 50 170 Q70 176 78 130 Z", "#8a5a3a")
    s.path("M158 90 Q180 110 170 170 Q150 176 142 130 Z", "#8a5a3a")
    s.elipse(110, 150, 34, 24, claro(c, 0.45))
    s.elipse(110, 138, 12, 9, P["tinta"], stroke=None)
    for x in (88, 132):
        s.elipse(x, 112, 8, 10, P["tinta"], stroke=None)
        s.circ(x + 3, 108, 3, "#ffffff", stroke=None)
    s.linea("M100 156 Q110 164 120 156", P["tinta"], 3)
    s.path("M104 160 Q110 180 116 160 Z", P["rosa"], sw=2)
    s.rect(70, 168, 80, 12, P["rojo"], rx=6, sw=2)
    s.circ(110, 186, 8, P["amarillo"], sw=2)
    return s


def farol():
    s = Svg(300, 400)
    _sombra(s, 150, 384, 80)
    s.circ(150, 220, 130, s.radial([(0, "#ffd66b", 0.55), (1, "#ffd66b", 0)]), stroke=None)
    m = "#4a5568"
    s.path("M110 80 Q150 20 190 80", "none", stroke=m, sw=10)
    s.path("M90 100 L210 100 L190 80 L110 80 Z", m)
    s.rect(100, 100, 100, 200, s.radial([(0, "#fff8c4"), (1, "#ffc94a")]), stroke=m, sw=6)
    s.path("M150 240 Q120 210 150 160 Q180 210 150 240 Z", P["naranja"], sw=2)
    s.path("M150 236 Q136 216 150 190 Q164 216 150 236 Z", "#fff3b0", stroke=None)
    s.linea("M150 100 L150 300", m, 6)
    s.rect(86, 300, 128, 30, m, rx=6)
    s.rect(100, 330, 100, 46, oscuro(m, 0.2), rx=6)
    return s


def seta():
    s = Svg(300, 300)
    _sombra(s, 150, 284, 90)
    s.path("M120 280 Q110 200 126 150 L174 150 Q190 200 180 280 Z", P["crema"])
    s.path("M20 160 Q40 40 150 36 Q260 40 280 160 Q150 190 20 160 Z",
           s.radial([(0, "#ff8a7a"), (1, P["rojo"])], cx=0.4, cy=0.3, r=0.7), stroke=oscuro(P["rojo"]))
    for x, y, r in ((90, 100, 16), (160, 70, 20), (220, 120, 14), (130, 140, 10), (60, 146, 8)):
        s.circ(x, y, r, "#ffffff", stroke=None)
    return s


def cofre():
    s = Svg(400, 320)
    _sombra(s, 200, 302, 170)
    m = P["madera"]
    s.rect(40, 140, 320, 160, m, rx=10)
    s.path("M40 150 L40 110 Q40 40 200 40 Q360 40 360 110 L360 150 Z", claro(m, 0.1), stroke=oscuro(m))
    for x in (90, 290):
        s.rect(x, 40, 24, 260, P["amarillo"], sw=2)
    s.rect(40, 140, 320, 20, P["amarillo"], sw=2)
    s.rect(178, 150, 44, 52, "#f0c040", rx=6)
    s.circ(200, 170, 7, P["tinta"], stroke=None)
    s.rect(197, 170, 6, 18, P["tinta"], stroke=None)
    return s


def manzana():
    s = Svg(300, 300)
    _sombra(s, 150, 282, 90)
    s.path("M150 90 Q210 50 250 110 Q280 190 210 260 Q180 282 150 262 Q120 282 90 260 Q20 190 50 110 Q90 50 150 90 Z",
           s.radial([(0, "#ff8a80"), (1, "#d94444")], cx=0.35, cy=0.35, r=0.7), stroke=oscuro("#d94444"))
    s.linea("M150 90 Q148 60 162 36", P["tronco"], 8)
    s.path("M160 60 Q200 30 230 50 Q200 80 160 60 Z", P["hoja"])
    s.elipse(100, 130, 18, 28, "#ffffff", stroke=None, fill_opacity="0.45")
    return s


def linterna():
    s = Svg(400, 240)
    s.poli([(300, 120), (400, 40), (400, 200)], "#fff3b0", stroke=None, fill_opacity="0.5")
    _sombra(s, 180, 222, 150)
    c = P["azul"]
    s.rect(40, 90, 200, 60, s.lineal([(0, claro(c, 0.3)), (1, c)]), rx=18, stroke=oscuro(c))
    s.path("M236 84 L300 64 L300 176 L236 156 Z", "#5a5f6a")
    s.elipse(300, 120, 14, 56, "#fff8c4", stroke="#5a5f6a")
    s.rect(120, 80, 40, 14, P["amarillo"], rx=5, sw=2)
    for x in range(60, 120, 14):
        s.linea("M%s 100 L%s 140" % (x, x), oscuro(c, 0.3), 3)
    return s


def mapa():
    s = Svg(400, 300)
    _sombra(s, 200, 282, 170)
    s.path("M30 50 L140 30 L260 50 L370 30 L370 250 L260 270 L140 250 L30 270 Z", "#f3e2b8",
           stroke=oscuro("#f3e2b8", 0.5))
    s.path("M140 30 L140 250 M260 50 L260 270", "none", stroke=oscuro("#f3e2b8", 0.3), sw=3)
    s.path("M80 200 Q130 140 200 170 T320 100", "none", stroke=P["rojo"], sw=5, stroke_dasharray="12 10")
    s.linea("M305 85 L335 115 M335 85 L305 115", P["rojo"], 8)
    for x, y in ((80, 100), (110, 80), (200, 230)):
        escenas.arbol(s, x, y + 20, 0.18, "#7caa5a", "pino")
    s.path("M190 90 Q220 70 240 100 Q230 130 200 120 Z", "#9cd4ec", sw=2)
    return s


OBJETOS = [
    # id, nombre, categoría, etiquetas, función
    ("obj-libro-leyendas", "Libro de leyendas abierto", "Escuela", ["libro", "leer", "cuento", "leyenda"], libro),
    ("obj-mochila", "Mochila", "Escuela", ["mochila", "colegio", "escuela"], mochila),
    ("obj-mesa", "Mesa de madera", "Casa", ["mesa", "mueble", "madera"], mesa),
    ("obj-silla", "Silla", "Casa", ["silla", "mueble", "sentarse"], silla),
    ("obj-lampara", "Lámpara de pie", "Casa", ["lámpara", "luz", "mueble"], lampara),
    ("obj-flores", "Maceta con flores", "Casa", ["flores", "maceta", "planta", "jardín"], flores),
    ("obj-manzana", "Manzana", "Casa", ["manzana", "fruta", "comida"], manzana),
    ("obj-arbol", "Árbol frutal", "Naturaleza", ["árbol", "arbol", "bosque", "parque"], arbol),
    ("obj-seta", "Seta roja", "Naturaleza", ["seta", "bosque", "hongo"], seta),
    ("obj-cristal-oscuro", "Cristal oscuro", "Aventura", ["cristal", "gema", "magia", "leyenda", "oscuro"],
     cristal_oscuro),
    ("obj-cofre", "Cofre del tesoro", "Aventura", ["cofre", "tesoro", "aventura"], cofre),
    ("obj-mapa", "Mapa del tesoro", "Aventura", ["mapa", "tesoro", "aventura", "camino"], mapa),
    ("obj-farol", "Farol", "Aventura", ["farol", "luz", "noche", "linterna"], farol),
    ("obj-linterna", "Linterna", "Aventura", ["linterna", "luz", "noche"], linterna),
    ("obj-pelota", "Pelota", "Juegos", ["pelota", "balón", "jugar", "recreo"], pelota),
    ("obj-bicicleta", "Bicicleta", "Ciudad", ["bicicleta", "bici", "paseo"], bicicleta),
    ("obj-coche", "Coche", "Ciudad", ["coche", "auto", "calle", "vehículo"], coche),
    ("obj-casa", "Casa", "Ciudad", ["casa", "hogar", "edificio"], casa),
    ("obj-gato", "Gato", "Animales", ["gato", "mascota", "animal"], gato),
    ("obj-perro", "Perro", "Animales", ["perro", "mascota", "animal"], perro),
]
