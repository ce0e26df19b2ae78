"""Escenas de ciudad y de casa: interiores de servicios, la calle con mal
tiempo, la cocina de noche, el campo de fútbol y el escenario del teatro."""

import random

from svg_base import Svg, PALETA as P, oscuro, claro, num
import clima
import escenas
from escenas import W, H, pared, ventana, cielo, nube, arbol, arbusto


def _cruz(s, x, y, t, color):
    s.rect(x - t / 2, y - t * 1.5, t, t * 3, color, stroke=None)
    s.rect(x - t * 1.5, y - t / 2, t * 3, t, color, stroke=None)


def _baldosas(s, y, color, paso=60):
    s.rect(0, y, W, H - y, color, stroke=None)
    for x in range(0, W + 1, paso):
        s.linea("M%s %s L%s %s" % (x, y, x + (x - W / 2) * 0.25, H), oscuro(color, 0.15), 2)
    for yy in range(y + 30, H, 40):
        s.linea("M0 %s L%s %s" % (yy, W, yy), oscuro(color, 0.15), 2)
    s.rect(0, y, W, 6, oscuro(color, 0.25), stroke=None)


def hospital():
    s = Svg(W, H)
    pared(s, 430, "#e4f3ee", "#d3eae2", zocalo="#9fd1c2")
    ventana(s, 70, 80, 150, 130, marco="#ffffff")
    # tabla de letras: barras cada vez más pequeñas
    s.rect(300, 70, 110, 150, "#ffffff", sw=2.5)
    for i, (ancho, alto) in enumerate(((50, 20), (64, 14), (74, 10), (80, 7), (84, 5))):
        s.rect(355 - ancho / 2, 86 + i * 26, ancho, alto, P["tinta"], stroke=None, rx=1.5)
    # armario con la cruz
    s.rect(480, 60, 140, 170, "#ffffff", stroke="#aab2bc", rx=8)
    s.linea("M550 66 L550 224", "#aab2bc", 3)
    _cruz(s, 550, 120, 14, P["rojo"])
    # camilla con sábana y almohada
    s.rect(430, 330, 300, 26, "#ffffff", stroke="#aab2bc", rx=8)
    s.rect(430, 352, 300, 14, "#f2f5f8", stroke="#aab2bc", rx=5)
    s.elipse(470, 326, 38, 14, "#ffffff", stroke="#aab2bc")
    for x in (450, 706):
        s.rect(x, 366, 12, 90, "#9aa3b0", rx=4)
    # biombo
    for i in range(3):
        s.rect(120 + i * 62, 270, 58, 170, "#a8d8ea", stroke="#7a9aaa", rx=6)
        s.rect(126 + i * 62, 280, 46, 40, claro("#a8d8ea", 0.4), stroke=None, rx=4)
    _baldosas(s, 430, "#eef1f4")
    # báscula
    s.rect(620, 470, 80, 20, "#d9dee5", rx=6)
    s.rect(650, 410, 12, 62, "#9aa3b0", rx=4)
    s.circ(656, 404, 16, "#ffffff", stroke="#9aa3b0")
    return s


def _producto(s, x, base, ancho, alto, color, tipo):
    if tipo == 0:
        s.rect(x, base - alto, ancho, alto, color, sw=2, rx=2)
        s.rect(x + 3, base - alto * 0.7, ancho - 6, alto * 0.3, "#ffffff", stroke=None, rx=2)
    elif tipo == 1:
        s.rect(x, base - alto, ancho, alto, color, sw=2, rx=ancho / 2.5)
        s.rect(x + ancho * 0.2, base - alto - 6, ancho * 0.6, 8, oscuro(color, 0.2), sw=2, rx=2)
    else:
        s.circ(x + ancho / 2, base - ancho / 2, ancho / 2, color, sw=2)


def tienda():
    s = Svg(W, H)
    pared(s, 440, "#fbeccd", "#f4dcb0", zocalo=P["madera"])
    colores = [P["rojo"], P["azul"], P["amarillo"], P["turquesa"], P["naranja"], P["hoja"], P["rosa"]]
    rnd = random.Random(21)
    for balda in (150, 240, 330):
        s.rect(30, balda, 420, 12, P["madera"], rx=3)
        x = 40
        while x < 420:
            ancho = rnd.randint(22, 34)
            _producto(s, x, balda, ancho, rnd.randint(40, 64), rnd.choice(colores), rnd.randint(0, 2))
            x += ancho + 8
    s.rect(30, 60, 420, 12, P["madera"], rx=3)
    # cartel con una manzana y toldo de la ventana
    ventana(s, 540, 90, 190, 150, marco="#ffffff")
    for i in range(8):
        c = P["hoja"] if i % 2 == 0 else "#ffffff"
        s.path("M%s 60 L%s 60 L%s 96 Q%s 106 %s 96 Z" % tuple(num(v) for v in (
            520 + i * 29, 549 + i * 29, 549 + i * 29, 534 + i * 29, 520 + i * 29)), c, stroke=oscuro(P["hoja"], 0.3),
            sw=2)
    escenas.suelo_madera(s, 440, "#d8b487")
    # mostrador con caja registradora
    s.rect(470, 300, 300, 170, "#c98b5a", rx=6)
    s.rect(470, 300, 300, 20, claro(P["madera"], 0.2), rx=6)
    s.rect(490, 340, 260, 110, oscuro(P["madera"], 0.1), stroke=None, rx=6)
    s.rect(640, 240, 110, 60, "#5a6a8a", rx=8)
    s.rect(652, 250, 60, 20, "#bfe8d0", sw=2, rx=3)
    for i in range(3):
        s.rect(652 + i * 22, 276, 16, 12, "#d9dee5", sw=1.5, rx=2)
    # cajas de fruta
    for x, fruta in ((60, P["rojo"]), (190, P["naranja"]), (320, P["amarillo"])):
        s.rect(x, 470, 110, 60, P["madera_clara"], rx=4)
        for k in range(4):
            s.circ(x + 18 + k * 25, 466, 13, fruta, sw=2)
        s.linea("M%s 490 L%s 490 M%s 510 L%s 510" % (x + 6, x + 104, x + 6, x + 104), oscuro(P["madera_clara"], 0.3),
                3)
    return s


def _marquesina(s, x, base):
    s.rect(x, base - 200, 260, 18, "#4a5568", rx=5)
    for dx in (10, 236):
        s.rect(x + dx, base - 184, 14, 184, "#5a6372", rx=4)
    s.rect(x + 24, base - 176, 212, 120, "#cdeefb", stroke="#8aa6b8", sw=2, fill_opacity="0.6")
    s.rect(x + 40, base - 58, 180, 14, P["madera"], rx=4)
    for dx in (60, 196):
        s.rect(x + dx, base - 46, 8, 44, "#5a6372", rx=3)


def parada_autobus():
    s = Svg(W, H)
    cielo(s, "#8fd0f0", "#e6f5fb")
    nube(s, 180, 80, 0.9)
    nube(s, 600, 60, 1.1)
    for x, alto, c in ((0, 190, "#c9d6e6"), (120, 140, "#b8c8dc"), (300, 210, "#c9d6e6"), (470, 160, "#b8c8dc"),
                       (640, 200, "#c9d6e6")):
        s.rect(x, 420 - alto - 20, 170, alto + 20, c, stroke=None)
        for fy in range(420 - alto, 400, 40):
            s.rect(x + 20, fy, 130, 14, claro(c, 0.5), stroke=None, rx=2)
    arbol(s, 90, 440, 0.9)
    s.rect(0, 420, W, 70, "#d8dde3", stroke=None)
    for x in range(0, 800, 80):
        s.linea("M%s 420 L%s 490" % (x, x - 10), "#bfc6ce", 2)
    s.rect(0, 486, W, 8, "#aab2bc", stroke=None)
    s.rect(0, 494, W, 106, "#5f6670", stroke=None)
    for x in range(20, 800, 140):
        s.rect(x, 546, 70, 10, "#ffffff", stroke=None, rx=3)
    _marquesina(s, 330, 460)
    # poste con la señal del autobús
    s.rect(664, 250, 10, 214, "#4a5568", rx=4)
    s.circ(669, 240, 34, "#ffffff", stroke=P["azul"], sw=8)
    s.rect(649, 226, 40, 22, P["azul"], rx=6, sw=2)
    s.rect(653, 231, 14, 8, "#cdeefb", stroke=None, rx=2)
    s.rect(671, 231, 14, 8, "#cdeefb", stroke=None, rx=2)
    s.circ(656, 250, 4, P["tinta"], stroke=None)
    s.circ(682, 250, 4, P["tinta"], stroke=None)
    s.rect(652, 320, 34, 50, "#ffffff", stroke="#4a5568", sw=2, rx=3)
    for k in range(4):
        s.rect(658, 328 + k * 10, 22, 4, "#9aa3b0", stroke=None)
    arbusto(s, 250, 430, 0.6, P["hierba"])
    return s


def calle_lluvia():
    s = escenas.calle()
    clima.velo(s, "#5a6478", 0.45)
    for x, y, k in ((120, 50, 1.1), (420, 30, 1.3), (700, 60, 1.0)):
        clima.nubarron(s, x, y, k)
    for x in (120, 690):
        clima.halo(s, x, 430 - 236, 60, fuerza=0.5)
    for x, y, ancho in ((200, 455, 60), (520, 470, 80), (380, 560, 110), (690, 540, 70)):
        clima.charco(s, x, y, ancho)
    clima.lluvia(s, 5)
    return s


def calle_nieve():
    s = escenas.calle()
    clima.velo(s, "#e8eef5", 0.35)
    for x, top, w, _ in escenas.EDIFICIOS_CALLE:
        s.rect(x - 2, top - 8, w + 4, 16, "#ffffff", stroke="#c9d6e3", sw=2, rx=8)
    s.path("M0 426 Q120 412 260 424 T520 420 T800 424 L800 484 L0 484 Z", "#ffffff", stroke="#c9d6e3", sw=2)
    s.path("M0 500 Q200 490 400 504 T800 498 L800 520 Q400 530 0 516 Z", "#f2f6fa", stroke=None)
    s.path("M0 580 Q300 570 520 584 T800 578 L800 600 L0 600 Z", "#f2f6fa", stroke=None)
    for x in (120, 690):
        s.elipse(x, 430 - 268, 26, 8, "#ffffff", stroke="#c9d6e3", sw=1.5)
    # muñeco de nieve en la acera
    s.circ(250, 440, 30, "#ffffff", stroke="#c9d6e3")
    s.circ(250, 396, 20, "#ffffff", stroke="#c9d6e3")
    s.poli([(250, 396), (272, 400), (250, 402)], P["naranja"], sw=1.5)
    s.circ(244, 390, 3, P["tinta"], stroke=None)
    s.circ(256, 390, 3, P["tinta"], stroke=None)
    s.rect(236, 366, 28, 14, P["rojo"], sw=2, rx=3)
    clima.copos(s, 8)
    return s


def cocina_noche():
    s = escenas.cocina()
    clima.velo(s, "#141a3f", 0.55)
    ventana(s, 330, 70, 140, 120, ("#141a3f", "#3a4a8a"), marco="#c9cfe0", noche=True)
    s.circ(430, 100, 16, "#fff3c4", stroke="#e8d79a", sw=2)
    # la luna entra por la ventana; la lamparita de la encimera sigue encendida
    s.poli([(330, 190), (470, 190), (600, 520), (250, 520)], "#fff8d6", stroke=None, fill_opacity="0.12")
    clima.halo(s, 90, 330, 90, "#ffd66b", 0.6)
    s.rect(84, 330, 12, 50, "#5a5f6a", rx=3)
    s.path("M66 334 L114 334 L104 300 L76 300 Z", P["amarillo"])
    return s


def campo_futbol():
    s = Svg(W, H)
    cielo(s, "#7ec8ef", "#dff3fb")
    nube(s, 620, 60, 0.9)
    # grada con público
    s.rect(0, 150, W, 150, "#8a94a6", stroke=None)
    rnd = random.Random(4)
    colores = [P["rojo"], P["azul"], P["amarillo"], "#ffffff", P["naranja"], P["turquesa"]]
    for fila, y in enumerate(range(170, 290, 24)):
        s.rect(0, y + 12, W, 8, oscuro("#8a94a6", 0.2), stroke=None)
        for x in range(12 + (fila % 2) * 12, W, 24):
            s.circ(x, y, 8, rnd.choice(colores), stroke=None)
    s.rect(0, 290, W, 14, "#ffffff", stroke="#aab2bc", sw=2)
    # césped a franjas con sus líneas
    for i in range(8):
        s.rect(0, 304 + i * 37, W, 37, P["hierba"] if i % 2 == 0 else "#6cb85c", stroke=None)
    linea = "#ffffff"
    s.linea("M400 304 L400 600", linea, 5)
    s.elipse(400, 470, 110, 48, "none", stroke=linea, sw=5)
    s.linea("M0 350 L90 350 L130 600", linea, 5)
    # portería
    s.rect(600, 300, 170, 110, "none", stroke="#ffffff", sw=8)
    for x in range(612, 770, 16):
        s.linea("M%s 304 L%s 408" % (x, x), "#dfe6ee", 1.5)
    for y in range(316, 408, 16):
        s.linea("M604 %s L766 %s" % (y, y), "#dfe6ee", 1.5)
    s.linea("M600 300 L600 410 M770 300 L770 410 M600 300 L770 300", "#f2f5f8", 8)
    s.circ(470, 520, 16, "#ffffff", stroke=P["tinta"], sw=2)
    s.poli([(464, 512), (476, 512), (480, 522), (470, 530), (460, 522)], P["tinta"], stroke=None)
    return s


def escenario():
    s = Svg(W, H)
    s.rect(0, 0, W, H, s.lineal([(0, "#3a2450"), (1, "#5a3a6a")]), stroke=None)
    # foco sobre el centro del escenario
    s.poli([(340, 0), (460, 0), (620, 470), (180, 470)], "#fff3b0", stroke=None, fill_opacity="0.22")
    # telón y bambalina
    rojo = "#c0392b"
    for lado in (0, 1):
        x0 = 0 if lado == 0 else W
        x1 = 170 if lado == 0 else W - 170
        s.path("M%s 0 L%s 0 Q%s 250 %s 470 L%s 470 Z" % (x0, x1, (x0 + x1) / 2, x0 + (60 if lado == 0 else -60), x0),
               rojo)
        for k in (0.3, 0.55, 0.8):
            xs = x0 + (x1 - x0) * k
            s.linea("M%s 10 Q%s 250 %s 460" % (num(xs), num(xs - (x1 - x0) * 0.2), num(x0 + (x1 - x0) * k * 0.4)),
                    oscuro(rojo, 0.3), 3)
    s.path("M0 0 L800 0 L800 60 Q700 90 600 60 Q500 90 400 60 Q300 90 200 60 Q100 90 0 60 Z", rojo)
    s.rect(0, 0, W, 14, "#f0c040", stroke=None)
    # tablas del escenario y candilejas
    s.rect(0, 440, W, 100, s.lineal([(0, "#c98b5a"), (1, "#a86f44")]), stroke=None)
    for x in range(0, W, 100):
        s.linea("M%s 440 L%s 540" % (x, x - 20), oscuro("#c98b5a", 0.25), 2)
    s.rect(0, 440, W, 8, oscuro("#c98b5a", 0.3), stroke=None)
    s.elipse(400, 490, 230, 30, "#fff3b0", stroke=None, fill_opacity="0.3")
    s.rect(0, 540, W, 60, "#2e2233", stroke=None)
    for x in range(60, W, 120):
        clima.halo(s, x, 536, 40, "#fff3b0", 0.55)
        s.path("M%s 546 L%s 546 L%s 530 L%s 530 Z" % (x - 22, x + 22, x + 14, x - 14), "#4a4050")
    return s


ESCENAS = [
    ("esc-hospital", "Consulta del hospital", "Ciudad",
     ["hospital", "médico", "médica", "consulta", "enfermería", "salud", "camilla"], hospital),
    ("esc-tienda", "Tienda de barrio", "Ciudad", ["tienda", "comprar", "mostrador", "fruta", "supermercado"],
     tienda),
    ("esc-parada-autobus", "Parada de autobús", "Ciudad", ["parada", "autobús", "esperar", "calle", "ciudad"],
     parada_autobus),
    ("esc-calle-lluvia", "Calle con lluvia", "Ciudad", ["calle", "lluvia", "llover", "charcos", "tiempo", "otoño"],
     calle_lluvia),
    ("esc-calle-nieve", "Calle nevada", "Ciudad", ["calle", "nieve", "invierno", "frío", "muñeco de nieve"],
     calle_nieve),
    ("esc-cocina-noche", "Cocina de noche", "Casa", ["cocina", "noche", "oscuro", "luna", "nevera", "casa"],
     cocina_noche),
    ("esc-campo-futbol", "Campo de fútbol", "Deportes", ["fútbol", "campo", "portería", "partido", "deporte"],
     campo_futbol),
    ("esc-escenario-teatro", "Escenario del teatro", "Escuela",
     ["teatro", "escenario", "telón", "función", "actuar"], escenario),
]
