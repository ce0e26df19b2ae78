"""Escenas de fondo (800 × 600) para llenar una viñeta 4:3.

El suelo de cada escena queda en la franja baja del lienzo para que los
personajes, que se colocan con los pies hacia el 90 % de la altura, pisen
sobre algo.
"""

import math
import random

from svg_base import Svg, PALETA as P, oscuro, claro, mezclar, num, suave, polar

W, H = 800, 600


# ---------------------------------------------------------------------------
# Piezas reutilizables

def cielo(s, arriba="#7ec8ef", abajo="#dff3fb", alto=H):
    s.rect(0, 0, W, alto, s.lineal([(0, arriba), (1, abajo)]), stroke=None)


def nube(s, x, y, k=1.0, color="#ffffff"):
    pts = [(x - 60 * k, y + 14 * k), (x - 50 * k, y - 8 * k), (x - 24 * k, y - 20 * k), (x, y - 34 * k),
           (x + 30 * k, y - 24 * k), (x + 52 * k, y - 6 * k), (x + 62 * k, y + 14 * k)]
    d = suave(pts, cerrar=False) + " Z"
    s.path(d, color, stroke=mezclar(color, "#9fc3dc", 0.6), sw=2.5)


def sol(s, x, y, r=46):
    for i in range(12):
        a = i * 30
        p1, p2 = polar(x, y, r + 12, a), polar(x, y, r + 30, a)
        s.linea("M%s %s L%s %s" % (num(p1[0]), num(p1[1]), num(p2[0]), num(p2[1])), "#f7c948", 7)
    s.circ(x, y, r, s.radial([(0, "#fff3b0"), (1, "#f7c948")]), stroke="#e0a93a")


def arbol(s, x, base, k=1.0, copa=None, forma="redondo"):
    copa = copa or P["hoja"]
    s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        x - 16 * k, base, x - 10 * k, base - 70 * k, x - 8 * k, base - 120 * k,
        x + 8 * k, base - 120 * k, x + 10 * k, base - 70 * k, x + 16 * k, base)), P["tronco"])
    if forma == "pino":
        for i, (w, y0) in enumerate(((70, 80), (58, 130), (44, 175))):
            s.poli([(x - w * k, base - y0 * k), (x, base - (y0 + 95) * k), (x + w * k, base - y0 * k)],
                   mezclar(copa, "#ffffff", 0.06 * i))
        return
    g = s.radial([(0, claro(copa, 0.25)), (1, copa)], cx=0.4, cy=0.35, r=0.7)
    pts = []
    for i in range(9):
        a = -90 + i * 40
        rr = (72 if i % 2 == 0 else 80) * k
        pts.append(polar(x, base - 175 * k, rr, a))
    s.path(suave(pts), g, stroke=oscuro(copa))
    s.path(suave([(x - 40 * k, base - 175 * k), (x - 20 * k, base - 212 * k), (x + 12 * k, base - 220 * k),
                  (x - 6 * k, base - 196 * k)]), claro(copa, 0.3), stroke=None, fill_opacity="0.6")


def arbusto(s, x, base, k=1.0, color=None):
    color = color or P["hierba_osc"]
    pts = [(x - 50 * k, base), (x - 52 * k, base - 22 * k), (x - 30 * k, base - 44 * k), (x, base - 52 * k),
           (x + 30 * k, base - 44 * k), (x + 52 * k, base - 22 * k), (x + 50 * k, base)]
    s.path(suave(pts, cerrar=False) + " Z", color)


def flor(s, x, y, color, k=1.0):
    s.linea("M%s %s L%s %s" % (num(x), num(y), num(x), num(y + 20 * k)), P["hoja_osc"], 3)
    for a in range(0, 360, 72):
        px, py = polar(x, y, 6 * k, a)
        s.circ(px, py, 5 * k, color, sw=1.5)
    s.circ(x, y, 4 * k, P["amarillo"], sw=1.5)


def ventana(s, x, y, w, h, fuera=("#8fd3f4", "#dff3fb"), marco=None, cortinas=None, noche=False):
    marco = marco or "#ffffff"
    s.rect(x - 8, y - 8, w + 16, h + 16, marco, rx=6)
    s.rect(x, y, w, h, s.lineal([(0, fuera[0]), (1, fuera[1])]))
    if not noche:
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (num(x + w * 0.15), num(y + h), num(x + w * 0.45), num(y),
                                                 num(x + w * 0.6), num(y), num(x + w * 0.3), num(y + h)),
               "#ffffff", stroke=None, fill_opacity="0.35")
    s.rect(x + w / 2 - 4, y, 8, h, marco, stroke=oscuro(marco, 0.3), sw=2)
    s.rect(x, y + h / 2 - 4, w, 8, marco, stroke=oscuro(marco, 0.3), sw=2)
    s.rect(x - 14, y + h + 6, w + 28, 12, marco, rx=4)
    if cortinas:
        for lado in (0, 1):
            x0 = x - 22 if lado == 0 else x + w + 22
            x1 = x + w * 0.22 if lado == 0 else x + w * 0.78
            s.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                x0, y - 20, x1, y - 20, (x0 + x1) / 2, y + h * 0.5, x1 + (8 if lado else -8) * 0 + (x0 - x1) * 0.3,
                y + h + 14, x0, y + h + 22, x0, y + h * 0.4)), cortinas)
        s.rect(x - 30, y - 28, w + 60, 12, P["madera"], rx=6)


def suelo_madera(s, y, color=None):
    color = color or P["madera_clara"]
    s.rect(0, y, W, H - y, s.lineal([(0, color), (1, oscuro(color, 0.12))]), stroke=None)
    s.rect(0, y, W, 6, oscuro(color, 0.25), stroke=None)
    filas = 4
    alto = (H - y) / filas
    for f in range(filas):
        yy = y + f * alto
        s.linea("M0 %s L%s %s" % (num(yy), W, num(yy)), oscuro(color, 0.18), 2)
        desf = 90 if f % 2 else 0
        for xx in range(desf + 60, W, 180):
            s.linea("M%s %s L%s %s" % (xx, num(yy), xx, num(yy + alto)), oscuro(color, 0.18), 2)


def pared(s, y_suelo, arriba, abajo=None, zocalo=None):
    s.rect(0, 0, W, y_suelo, s.lineal([(0, arriba), (1, abajo or oscuro(arriba, 0.06))]), stroke=None)
    if zocalo:
        s.rect(0, y_suelo - 18, W, 18, zocalo, stroke=oscuro(zocalo, 0.3), sw=2)


def cuadro(s, x, y, w, h, fondo, motivo="monte"):
    s.rect(x - 8, y - 8, w + 16, h + 16, P["madera"], rx=3)
    s.rect(x, y, w, h, fondo, sw=2)
    if motivo == "monte":
        s.poli([(x + 4, y + h - 2), (x + w * 0.4, y + h * 0.3), (x + w * 0.7, y + h * 0.7), (x + w - 4, y + h - 2)],
               P["hoja"], sw=2)
        s.circ(x + w * 0.75, y + h * 0.28, h * 0.13, P["amarillo"], sw=2)
    elif motivo == "flor":
        flor(s, x + w / 2, y + h * 0.45, P["rosa"], 1.4)


def libros_en_balda(s, x0, x1, base, alto_max=70, semilla=1):
    colores = [P["rojo"], P["azul"], P["amarillo"], P["turquesa"], P["morado"], P["naranja"], P["hoja"],
               P["coral"]]
    rnd = random.Random(semilla)
    x = x0 + 4
    while x < x1 - 24:
        w = rnd.randint(14, 24)
        h = rnd.randint(int(alto_max * 0.7), alto_max)
        c = rnd.choice(colores)
        if rnd.random() < 0.12 and x + h < x1 - 4:
            s.rect(x, base - w, h, w, c, sw=2)
            s.rect(x + 6, base - w / 2 - 2, h - 12, 4, claro(c, 0.5), stroke=None)
            x += h + 3
            continue
        s.rect(x, base - h, w, h, c, sw=2, rx=2)
        s.rect(x + 3, base - h + 10, w - 6, 4, claro(c, 0.5), stroke=None)
        s.rect(x + 3, base - 18, w - 6, 4, claro(c, 0.5), stroke=None)
        x += w + 2


def estanteria(s, x, y, w, h, baldas=4, semilla=1):
    madera = P["madera"]
    s.rect(x, y, w, h, madera, rx=4)
    s.rect(x + 12, y + 12, w - 24, h - 24, oscuro(madera, 0.25), stroke=None)
    paso = (h - 24) / baldas
    for i in range(baldas):
        base = y + 12 + paso * (i + 1)
        libros_en_balda(s, x + 12, x + w - 12, base - 8, min(70, paso - 20), semilla + i)
        s.rect(x + 6, base - 8, w - 12, 12, claro(madera, 0.15), sw=2)


def pupitre(s, x, y, w=150, color=None):
    color = color or P["madera_clara"]
    s.rect(x + 10, y + 16, 10, 70, P["gris"], rx=3)
    s.rect(x + w - 20, y + 16, 10, 70, P["gris"], rx=3)
    s.rect(x, y, w, 20, color, rx=5)
    s.rect(x + 4, y + 2, w - 8, 5, claro(color, 0.4), stroke=None)


def silla_lateral(s, x, y, color):
    s.rect(x, y, 60, 14, color, rx=4)
    s.rect(x + 4, y - 70, 12, 84, color, rx=4)
    s.rect(x + 4, y + 12, 8, 56, oscuro(color, 0.2), rx=3)
    s.rect(x + 48, y + 12, 8, 56, oscuro(color, 0.2), rx=3)


def farola(s, x, base, encendida=False):
    s.rect(x - 6, base - 220, 12, 220, "#4a5568", rx=4)
    s.rect(x - 16, base - 12, 32, 14, "#4a5568", rx=4)
    if encendida:
        s.circ(x, base - 236, 70, s.radial([(0, "#fff3b0", 0.7), (1, "#fff3b0", 0)]), stroke=None)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        x - 18, base - 220, x + 18, base - 220, x + 12, base - 252, x - 12, base - 252)),
        "#fff3b0" if encendida else "#f5ecc8", stroke="#4a5568")
    s.path("M%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        x - 22, base - 252, x + 22, base - 252, x, base - 268)), "#4a5568")


# ---------------------------------------------------------------------------
# Escenas

def patio():
    s = Svg(W, H)
    cielo(s)
    sol(s, 700, 80, 36)
    nube(s, 160, 80, 1.0)
    nube(s, 520, 60, 0.8)
    # edificio del colegio
    s.rect(120, 150, 560, 280, "#f4b183")
    s.rect(120, 150, 560, 24, oscuro("#f4b183", 0.15), stroke=None)
    s.poli([(100, 156), (400, 60), (700, 156)], "#d96c5a")
    s.circ(400, 118, 28, "#ffffff")
    s.linea("M400 118 L400 100 M400 118 L414 124", P["tinta"], 4)
    for fila, y in enumerate((200, 300)):
        for x in (160, 250, 490, 580):
            ventana(s, x, y, 66, 60, marco="#ffffff")
    s.rect(345, 300, 110, 130, P["azul"], rx=8)
    s.rect(352, 308, 44, 122, claro(P["azul"], 0.2), stroke=None)
    s.rect(404, 308, 44, 122, claro(P["azul"], 0.2), stroke=None)
    s.circ(395, 370, 4, P["amarillo"], sw=2)
    s.circ(405, 370, 4, P["amarillo"], sw=2)
    s.rect(330, 268, 140, 26, P["amarillo"], rx=6)
    s.rect(360, 278, 80, 6, oscuro(P["amarillo"], 0.3), stroke=None)
    # valla y suelo
    s.rect(0, 400, W, 200, s.lineal([(0, "#e9d6b4"), (1, "#d8bf96")]), stroke=None)
    s.rect(0, 395, 120, 10, "#ffffff", stroke="#b9c2cc", sw=2)
    s.rect(680, 395, 120, 10, "#ffffff", stroke="#b9c2cc", sw=2)
    for x in list(range(8, 120, 22)) + list(range(688, 800, 22)):
        s.rect(x, 360, 12, 50, "#ffffff", stroke="#b9c2cc", sw=2, rx=5)
    s.rect(0, 425, W, 6, "#cdb28a", stroke=None)
    # rayuela
    for i, (x, y) in enumerate(((560, 540), (560, 500), (536, 462), (584, 462), (560, 428))):
        pass
    for x, y in ((600, 555), (600, 515), (574, 475), (626, 475), (600, 440)):
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
            x - 24, y, x + 24, y, x + 22, y - 34, x - 22, y - 34)), "none", stroke="#ffffff", sw=4)
    # árbol y arbustos
    arbol(s, 60, 460, 1.1)
    arbusto(s, 760, 432, 0.9)
    arbusto(s, 200, 432, 0.7, P["hierba"])
    s.elipse(140, 560, 80, 14, "#000000", stroke=None, fill_opacity="0.08")
    # pelota olvidada
    s.circ(720, 540, 20, P["rojo"])
    s.path("M702 532 Q720 548 738 532", "none", stroke="#ffffff", sw=4)
    return s


def bosque():
    s = Svg(W, H)
    cielo(s, "#2f6f6a", "#a8dcc0")
    # rayos de luz
    for x in (220, 420, 600):
        s.poli([(x - 30, 0), (x + 30, 0), (x + 130, 600), (x + 20, 600)], "#fff8d0", stroke=None,
               fill_opacity="0.18")
    # fondo: árboles lejanos
    for i, x in enumerate(range(-20, 840, 90)):
        arbol(s, x, 380 + (i % 2) * 12, 0.8, mezclar(P["hoja_osc"], "#2f6f6a", 0.45), "pino")
    s.rect(0, 380, W, 220, s.lineal([(0, "#6fb36a"), (1, "#4e9150")]), stroke=None)
    # camino
    s.path("M330 600 Q380 480 420 400 L470 400 Q470 480 560 600 Z", "#d9c49a", stroke="#b8a070", sw=2)
    # árboles principales
    for x, y, k in ((70, 470, 1.35), (740, 480, 1.3), (230, 420, 0.9), (610, 425, 0.95)):
        arbol(s, x, y, k, P["hoja"] if k < 1.2 else "#3f9a57")
    # raíces
    s.path("M40 470 Q70 455 100 470 Q80 480 40 470 Z", P["tronco"])
    # setas
    for x, y, k in ((150, 520, 1.0), (185, 540, 0.7), (650, 530, 0.9)):
        s.rect(x - 6 * k, y - 20 * k, 12 * k, 22 * k, P["crema"], sw=2)
        s.path("M%s %s Q%s %s %s %s Z" % (num(x - 22 * k), num(y - 18 * k), num(x), num(y - 52 * k),
                                          num(x + 22 * k), num(y - 18 * k)), P["rojo"])
        s.circ(x - 7 * k, y - 30 * k, 4 * k, "#ffffff", stroke=None)
        s.circ(x + 8 * k, y - 26 * k, 3 * k, "#ffffff", stroke=None)
    arbusto(s, 300, 470, 0.8, "#4e9150")
    arbusto(s, 540, 475, 0.8, "#4e9150")
    # luces mágicas
    rnd = random.Random(7)
    for _ in range(22):
        x, y = rnd.uniform(40, 760), rnd.uniform(120, 460)
        s.circ(x, y, 14, "#fff5a0", stroke=None, fill_opacity="0.25")
        s.circ(x, y, 4.5, "#fffbe0", stroke=None)
    return s


def sala():
    s = Svg(W, H)
    pared(s, 430, "#f6e3c4", "#f0d6ae", zocalo="#ffffff")
    # papel pintado suave
    for x in range(40, 800, 80):
        s.linea("M%s 0 L%s 412" % (x, x), "#efd5ad", 6)
    ventana(s, 330, 70, 170, 150, cortinas=P["coral"])
    cuadro(s, 80, 110, 110, 80, "#dff3fb", "monte")
    cuadro(s, 620, 100, 80, 100, "#fff7e8", "flor")
    suelo_madera(s, 430)
    # alfombra
    s.elipse(410, 540, 260, 46, P["turquesa"])
    s.elipse(410, 540, 220, 34, claro(P["turquesa"], 0.35), stroke=None)
    # sofá
    sofa = P["morado"]
    s.rect(240, 270, 340, 110, sofa, rx=30)
    s.rect(210, 320, 60, 120, oscuro(sofa, 0.12), rx=24)
    s.rect(550, 320, 60, 120, oscuro(sofa, 0.12), rx=24)
    s.rect(262, 350, 296, 70, claro(sofa, 0.15), rx=18)
    s.linea("M410 356 L410 414", oscuro(sofa, 0.3), 3)
    s.rect(280, 296, 90, 60, P["amarillo"], rx=16)
    s.rect(226, 436, 14, 16, P["tronco"])
    s.rect(580, 436, 14, 16, P["tronco"])
    # lámpara de pie
    s.rect(686, 200, 10, 240, "#5a5f6a", rx=4)
    s.elipse(691, 440, 36, 8, "#5a5f6a")
    s.path("M651 200 L731 200 L712 140 L670 140 Z", P["amarillo"])
    # mesita con planta
    s.rect(60, 380, 110, 14, P["madera"], rx=4)
    s.rect(72, 392, 10, 60, oscuro(P["madera"], 0.15))
    s.rect(148, 392, 10, 60, oscuro(P["madera"], 0.15))
    s.path("M95 380 L135 380 L130 345 L100 345 Z", P["naranja"])
    for a in (-50, -20, 10, 40):
        px, py = polar(115, 340, 38, -90 + a)
        s.path("M115 345 Q%s %s %s %s Q%s %s 115 345 Z" % (num(px - 12), num(py + 10), num(px), num(py),
                                                           num(px + 8), num(py + 16)), P["hoja"])
    return s


def biblioteca():
    s = Svg(W, H)
    pared(s, 440, "#e8dcc8", "#dccbb0", zocalo=P["madera"])
    estanteria(s, 20, 60, 220, 380, baldas=4, semilla=3)
    estanteria(s, 560, 60, 220, 380, baldas=4, semilla=11)
    ventana(s, 320, 70, 160, 190, marco="#ffffff")
    s.rect(300, 40, 200, 16, P["madera"], rx=6)
    suelo_madera(s, 440, "#c99a6a")
    s.elipse(400, 545, 300, 40, P["rojo"])
    s.elipse(400, 545, 262, 30, claro(P["rojo"], 0.3), stroke=None)
    # mesa de lectura con libros y lámpara
    s.rect(270, 380, 260, 22, P["madera"], rx=6)
    s.rect(286, 400, 14, 90, oscuro(P["madera"], 0.15))
    s.rect(500, 400, 14, 90, oscuro(P["madera"], 0.15))
    s.rect(300, 360, 70, 20, P["azul"], rx=3)
    s.rect(306, 342, 58, 18, P["amarillo"], rx=3)
    s.rect(470, 340, 8, 40, "#5a5f6a")
    s.path("M446 340 L502 340 L490 300 L458 300 Z", P["turquesa"])
    s.elipse(474, 382, 24, 5, "#5a5f6a")
    # globo terráqueo
    s.rect(404, 372, 40, 8, P["tronco"], rx=3)
    s.circ(424, 340, 28, P["azul"])
    s.path("M408 330 Q418 318 430 326 Q436 340 424 348 Q412 346 408 330 Z", P["hoja"], sw=2)
    s.path("M430 350 Q440 344 446 352 Q440 362 432 358 Z", P["hoja"], sw=2)
    return s


def aula():
    s = Svg(W, H)
    pared(s, 420, "#dff0e4", "#cfe6d6", zocalo="#9cc9b0")
    # pizarra
    s.rect(170, 70, 460, 230, P["madera"], rx=10)
    s.rect(186, 86, 428, 198, "#2f5d4e", stroke="#234a3e")
    s.linea("M220 130 Q260 110 300 130 T380 130", "#ffffff", 4, stroke_opacity="0.85")
    s.linea("M220 175 L330 175 M220 210 L300 210", "#ffffff", 4, stroke_opacity="0.75")
    s.linea("M430 140 L470 200 L510 140 Z", "#ffffff", 4, stroke_opacity="0.8")
    s.circ(560, 220, 26, "none", stroke="#f7d154", sw=4)
    s.rect(200, 296, 400, 10, oscuro(P["madera"], 0.1), rx=3)
    s.rect(230, 288, 24, 8, "#ffffff", rx=2, sw=1.5)
    # reloj y abecedario
    s.circ(700, 110, 36, "#ffffff", stroke="#5a5f6a", sw=5)
    s.linea("M700 110 L700 86 M700 110 L718 118", P["tinta"], 4)
    for i, c in enumerate((P["rojo"], P["amarillo"], P["azul"], P["hoja"], P["morado"])):
        s.rect(30 + i * 26, 60, 22, 28, c, rx=3, sw=2)
    ventana(s, 30, 130, 100, 150, marco="#ffffff")
    suelo_madera(s, 420, "#d9b68a")
    for x, y in ((60, 440), (330, 440), (600, 440)):
        pupitre(s, x, y, 150, P["madera_clara"])
        s.rect(x + 20, y - 12, 50, 12, P["rojo"] if x != 330 else P["azul"], rx=2, sw=2)
    # mesa de la maestra con manzana
    s.circ(520, 290, 0.01, "#ffffff", stroke=None)
    return s


# Fachadas de la calle (x, alto del tejado, ancho, color); las variantes con
# lluvia o nieve ponen encima lo suyo.
EDIFICIOS_CALLE = [(0, 130, 150, P["coral"]), (150, 190, 140, "#f4c16b"), (290, 90, 170, "#7fb6e0"),
                   (460, 170, 130, "#b9a3e0"), (590, 120, 210, "#9ad0a0")]


def calle():
    s = Svg(W, H)
    cielo(s, "#8fd0f0", "#e6f5fb")
    nube(s, 620, 90, 1.1)
    nube(s, 240, 60, 0.7)
    for x, top, w, c in EDIFICIOS_CALLE:
        s.rect(x, top, w, 420 - top, c)
        s.rect(x, top, w, 14, oscuro(c, 0.2), stroke=None)
        for fy in range(top + 40, 340, 70):
            for fx in range(x + 22, x + w - 40, 52):
                s.rect(fx, fy, 34, 42, "#e8f6fd", stroke=oscuro(c, 0.4), sw=2.5)
                s.rect(fx - 4, fy + 40, 42, 6, "#ffffff", stroke=oscuro(c, 0.4), sw=2)
    # tienda con toldo
    s.rect(310, 330, 130, 90, "#ffffff", stroke=oscuro("#7fb6e0", 0.4))
    for i in range(6):
        c = P["rojo"] if i % 2 == 0 else "#ffffff"
        s.path("M%s 310 L%s 310 L%s 340 Q%s 350 %s 340 Z" % (num(300 + i * 25), num(325 + i * 25),
                                                            num(325 + i * 25), num(312 + i * 25),
                                                            num(300 + i * 25)), c, stroke=oscuro(P["rojo"], 0.3), sw=2)
    s.rect(350, 360, 50, 60, P["azul"], rx=4)
    # acera y calzada
    s.rect(0, 420, W, 60, "#d8dde3", stroke=None)
    for x in range(0, 800, 80):
        s.linea("M%s 420 L%s 480" % (x, x - 10), "#bfc6ce", 2)
    s.rect(0, 476, W, 8, "#aab2bc", stroke=None)
    s.rect(0, 484, W, 116, "#5f6670", stroke=None)
    for x in range(20, 800, 140):
        s.rect(x, 536, 70, 10, "#ffffff", stroke=None, rx=3)
    farola(s, 120, 430)
    farola(s, 690, 430)
    arbusto(s, 250, 430, 0.6, P["hierba"])
    arbusto(s, 540, 430, 0.6, P["hierba"])
    return s


def playa():
    s = Svg(W, H)
    cielo(s, "#6ec3ee", "#e9f7fc")
    sol(s, 120, 100, 42)
    nube(s, 560, 80, 1.0)
    s.rect(0, 300, W, 130, s.lineal([(0, P["mar_osc"]), (1, P["mar"])]), stroke=None)
    for y in (330, 370, 405):
        for x in range(30, 800, 150):
            s.linea("M%s %s q15 -8 30 0 q15 8 30 0" % (x + (y % 3) * 20, y), "#ffffff", 3, stroke_opacity="0.7")
    # barco a lo lejos
    s.path("M600 300 L680 300 L668 316 L612 316 Z", P["rojo"], sw=2)
    s.poli([(640, 298), (640, 250), (670, 298)], "#ffffff", sw=2)
    # espuma y arena
    s.path("M0 420 Q100 405 200 420 T400 420 T600 420 T800 420 L800 600 L0 600 Z", "#ffffff", stroke=None)
    s.path("M0 430 Q100 415 200 430 T400 430 T600 430 T800 430 L800 600 L0 600 Z",
           s.lineal([(0, P["arena"]), (1, "#e8c482")]), stroke=None)
    # sombrilla y toalla
    s.rect(626, 300, 8, 230, "#ffffff", stroke="#aab2bc", sw=2)
    for i in range(6):
        a0, a1 = 180 + i * 30, 180 + (i + 1) * 30
        p0, p1 = polar(630, 320, 120, a0), polar(630, 320, 120, a1)
        c = P["rojo"] if i % 2 == 0 else "#ffffff"
        s.path("M630 300 L%s %s Q%s %s %s %s Z" % (num(p0[0]), num(p0[1] + 20), num((p0[0] + p1[0]) / 2),
                                                    num(min(p0[1], p1[1]) - 6), num(p1[0]), num(p1[1] + 20)),
               c, stroke=oscuro(P["rojo"], 0.35), sw=2.5)
    s.path("M560 540 L720 528 L740 570 L578 584 Z", P["turquesa"])
    s.path("M600 537 L620 536 L637 579 L617 581 Z", "#ffffff", stroke=None)
    # cubo, pala, estrella de mar, concha
    s.path("M130 520 L170 520 L164 566 L136 566 Z", P["amarillo"])
    s.linea("M130 522 Q150 494 170 522", oscuro(P["amarillo"], 0.4), 3)
    s.path(" ".join(["M250 560"] + ["L%s %s" % (num(polar(250, 545, 18 if i % 2 == 0 else 8, -90 + i * 36)[0]),
                                                 num(polar(250, 545, 18 if i % 2 == 0 else 8, -90 + i * 36)[1]))
                                     for i in range(10)]) + " Z", P["coral"])
    s.path("M330 575 Q340 550 360 575 Z", P["rosa"])
    return s


def cocina():
    s = Svg(W, H)
    pared(s, 440, "#fdf3dc")
    for y in range(230, 380, 30):
        for x in range(0, 800, 30):
            s.rect(x + 1, y + 1, 28, 28, "#e6f4f1" if (x // 30 + y // 30) % 2 else "#ffffff", stroke="#cfe3de", sw=1.5)
    # armarios altos
    for x in (40, 180, 560, 680):
        s.rect(x, 60, 120, 130, P["turquesa"], rx=6)
        s.rect(x + 12, 72, 96, 106, claro(P["turquesa"], 0.2), stroke=None, rx=4)
        s.rect(x + 52, 160, 16, 6, "#ffffff", rx=3, sw=1.5)
    ventana(s, 330, 70, 140, 120, marco="#ffffff")
    # encimera y muebles bajos
    s.rect(0, 380, 560, 20, "#e9e1d4", rx=4)
    for x in range(10, 550, 110):
        s.rect(x, 400, 100, 120, P["turquesa"], rx=4)
        s.rect(x + 40, 414, 20, 6, "#ffffff", rx=3, sw=1.5)
    # fogón y cazo
    s.rect(150, 366, 120, 14, "#5a5f6a", rx=3)
    s.path("M170 366 L250 366 L244 320 L176 320 Z", P["rojo"])
    s.rect(250, 330, 44, 8, P["rojo"], rx=3)
    s.linea("M190 310 q6 -14 0 -28 M210 306 q6 -14 0 -28 M230 310 q6 -14 0 -28", "#ffffff", 4, stroke_opacity="0.8")
    # frutero
    s.path("M400 360 Q430 385 460 360 Z", P["madera"])
    s.circ(418, 352, 12, P["rojo"], sw=2)
    s.circ(440, 350, 12, P["amarillo"], sw=2)
    s.circ(430, 340, 11, P["naranja"], sw=2)
    # nevera
    s.rect(600, 200, 150, 320, "#f2f5f8", rx=16)
    s.linea("M600 320 L750 320", "#c2c9d2", 3)
    s.rect(612, 240, 8, 60, "#c2c9d2", rx=3, stroke=None)
    s.rect(612, 340, 8, 70, "#c2c9d2", rx=3, stroke=None)
    s.circ(690, 260, 10, P["amarillo"], sw=2)
    s.rect(660, 350, 40, 30, "#ffffff", sw=2)
    # suelo a cuadros
    s.rect(0, 520, W, 80, "#e8d8c0", stroke=None)
    for i, x in enumerate(range(0, 800, 50)):
        for j, y in enumerate(range(520, 600, 40)):
            if (i + j) % 2 == 0:
                s.rect(x, y, 50, 40, "#d2b996", stroke=None)
    s.rect(0, 516, W, 6, "#c9b08c", stroke=None)
    return s


def noche():
    s = Svg(W, H)
    s.rect(0, 0, W, H, s.lineal([(0, "#141a3f"), (0.6, "#2e3a78"), (1, "#52609e")]), stroke=None)
    rnd = random.Random(3)
    for _ in range(40):
        x, y = rnd.uniform(0, 800), rnd.uniform(0, 300)
        r = rnd.uniform(1.5, 3.2)
        s.circ(x, y, r, "#fff8d6", stroke=None, fill_opacity=num(rnd.uniform(0.5, 1.0)))
    for x, y in ((160, 80), (430, 140), (700, 220)):
        pts = [polar(x, y, 10 if i % 2 == 0 else 4, -90 + i * 45) for i in range(8)]
        s.path("M" + " L".join("%s %s" % (num(a), num(b)) for a, b in pts) + " Z", "#fff3b0", stroke=None)
    s.circ(640, 110, 90, s.radial([(0, "#fff8d6", 0.35), (1, "#fff8d6", 0)]), stroke=None)
    s.circ(640, 110, 50, "#fff3c4", stroke="#e8d79a")
    s.circ(622, 100, 9, "#ebdca6", stroke=None)
    s.circ(655, 126, 6, "#ebdca6", stroke=None)
    # colinas
    s.path("M0 380 Q200 300 420 360 T800 330 L800 600 L0 600 Z", "#2f4a6a", stroke=None)
    s.path("M0 430 Q260 380 520 430 T800 420 L800 600 L0 600 Z", "#3a5f5a", stroke=None)
    # casitas con ventanas encendidas
    for x, y, c in ((90, 330, "#6b5a8a"), (250, 350, "#7a5a6a"), (520, 360, "#5a6a8a")):
        s.rect(x, y, 90, 80, c, stroke=oscuro(c, 0.4))
        s.poli([(x - 10, y + 2), (x + 45, y - 40), (x + 100, y + 2)], oscuro(c, 0.3), stroke=oscuro(c, 0.5))
        s.rect(x + 14, y + 20, 24, 24, "#ffd66b", stroke=oscuro(c, 0.5), sw=2)
        s.rect(x + 52, y + 34, 22, 46, oscuro(c, 0.4), stroke=oscuro(c, 0.5), sw=2)
    s.rect(0, 470, W, 130, s.lineal([(0, "#3c6b55"), (1, "#2a4d40")]), stroke=None)
    farola(s, 700, 500, encendida=True)
    for x, k in ((40, 0.9), (380, 0.7)):
        arbol(s, x, 500, k, "#2f5a4a", "pino")
    rnd = random.Random(9)
    for _ in range(8):
        x, y = rnd.uniform(100, 650), rnd.uniform(430, 560)
        s.circ(x, y, 8, "#fff5a0", stroke=None, fill_opacity="0.3")
        s.circ(x, y, 3, "#fffbe0", stroke=None)
    return s


def parque():
    s = Svg(W, H)
    cielo(s, "#86cdf0", "#e3f5fb")
    nube(s, 130, 70, 0.9)
    nube(s, 600, 110, 1.2)
    s.path("M0 330 Q200 280 420 320 T800 300 L800 600 L0 600 Z", "#a6d98f", stroke=None)
    s.rect(0, 380, W, 220, s.lineal([(0, P["hierba"]), (1, "#66b257")]), stroke=None)
    s.path("M0 380 Q200 360 400 380 T800 378 L800 390 L0 390 Z", P["hierba"], stroke=None)
    # estanque
    s.elipse(600, 470, 150, 40, s.lineal([(0, "#7fd0f0"), (1, P["mar"])]), stroke="#3f8fb0")
    s.elipse(560, 462, 40, 8, "#ffffff", stroke=None, fill_opacity="0.5")
    # pato
    s.elipse(650, 465, 20, 12, "#ffffff", stroke="#aab2bc", sw=2)
    s.circ(664, 450, 9, "#ffffff", stroke="#aab2bc", sw=2)
    s.poli([(672, 450), (682, 452), (672, 455)], P["naranja"], sw=1.5)
    # camino
    s.path("M120 600 Q200 480 320 420 Q380 395 460 392 L470 404 Q380 420 330 460 Q260 520 260 600 Z",
           "#e9d6b0", stroke="#cdb890", sw=2)
    for x, y, k in ((80, 400, 1.2), (300, 360, 0.8), (740, 390, 1.1), (460, 350, 0.7)):
        arbol(s, x, y, k)
    # banco
    for yy in (430, 446):
        s.rect(160, yy, 140, 12, P["madera"], rx=4)
    s.rect(160, 462, 140, 12, P["madera"], rx=4)
    s.rect(170, 470, 10, 36, "#5a5f6a")
    s.rect(280, 470, 10, 36, "#5a5f6a")
    for x, c in ((40, P["rosa"]), (70, P["amarillo"]), (380, P["morado"]), (420, P["rosa"]), (720, P["amarillo"]),
                 (760, P["rojo"]), (350, P["amarillo"])):
        flor(s, x, 540 + (x % 3) * 10, c)
    return s


def dormitorio():
    s = Svg(W, H)
    pared(s, 430, "#e3e8fb", "#d3daf5", zocalo="#ffffff")
    for x in range(30, 800, 70):
        for y in range(30, 400, 70):
            s.circ(x + (y // 70 % 2) * 35, y, 4, "#c6cff2", stroke=None)
    ventana(s, 80, 80, 150, 150, ("#24306a", "#4a5aa0"), cortinas=P["amarillo"], noche=True)
    s.circ(190, 120, 18, "#fff3c4", stroke=None)
    suelo_madera(s, 430, "#d8b487")
    # cama
    s.rect(380, 260, 24, 220, P["madera"], rx=8)
    s.rect(740, 320, 24, 160, P["madera"], rx=8)
    s.rect(400, 340, 350, 70, "#ffffff", stroke="#c2c9d2", rx=10)
    s.rect(400, 360, 350, 80, P["azul"], rx=14)
    for x in range(430, 740, 60):
        s.rect(x, 374, 30, 30, claro(P["azul"], 0.3), stroke=None, rx=6)
    s.elipse(450, 340, 44, 22, "#ffffff", stroke="#c2c9d2")
    # mesilla, lámpara y estantería
    s.rect(270, 380, 90, 80, P["madera_clara"], rx=6)
    s.rect(298, 408, 34, 6, oscuro(P["madera_clara"], 0.3), rx=3, stroke=None)
    s.rect(310, 340, 10, 40, "#5a5f6a")
    s.path("M286 340 L344 340 L332 300 L298 300 Z", P["rosa"])
    s.rect(520, 120, 200, 14, P["madera"], rx=4)
    libros_en_balda(s, 526, 640, 120, 56, 5)
    s.circ(680, 100, 18, P["naranja"])
    s.elipse(520, 530, 110, 26, P["rosa"])
    return s


def campo():
    s = Svg(W, H)
    cielo(s, "#9fd6f2", "#f0f9fc")
    sol(s, 650, 90, 40)
    nube(s, 200, 90, 1.1)
    s.poli([(0, 360), (160, 170), (330, 360)], "#8fa8c8", stroke="#6f88a8")
    s.poli([(120, 170 + 50), (160, 170), (200, 220), (180, 232), (160, 218), (140, 232)], "#ffffff",
           stroke="#c2d2e4")
    s.poli([(220, 360), (430, 130), (640, 360)], "#7d96ba", stroke="#5f7aa0")
    s.poli([(380, 185), (430, 130), (480, 185), (455, 200), (430, 186), (405, 200)], "#ffffff", stroke="#c2d2e4")
    s.path("M0 350 Q200 300 400 340 T800 320 L800 600 L0 600 Z", "#a6d98f", stroke=None)
    s.path("M0 420 Q300 380 560 420 T800 410 L800 600 L0 600 Z", P["hierba"], stroke=None)
    # granja
    s.rect(520, 270, 120, 90, P["rojo"])
    s.poli([(510, 274), (580, 220), (650, 274)], "#b04040")
    s.rect(560, 310, 40, 50, "#ffffff", stroke=oscuro(P["rojo"], 0.4))
    s.linea("M560 310 L600 360 M600 310 L560 360", oscuro(P["rojo"], 0.4), 3)
    # valla
    for x in range(0, 800, 40):
        s.rect(x + 10, 440, 10, 50, "#f0e2c8", stroke="#b8a07a", sw=2, rx=3)
    s.rect(0, 452, W, 8, "#f0e2c8", stroke="#b8a07a", sw=2)
    s.rect(0, 472, W, 8, "#f0e2c8", stroke="#b8a07a", sw=2)
    s.rect(0, 490, W, 110, s.lineal([(0, "#74bb62"), (1, "#5aa64f")]), stroke=None)
    arbol(s, 120, 450, 0.9)
    for x, c in ((260, P["amarillo"]), (300, P["rosa"]), (480, P["amarillo"]), (700, P["morado"])):
        flor(s, x, 540, c)
    return s


def jardin():
    s = Svg(W, H)
    cielo(s, "#93d2f0", "#eaf7fc")
    nube(s, 420, 70, 1.0)
    # fachada de la casa de la abuela
    s.rect(0, 120, 360, 300, "#f7e0b5")
    s.poli([(-20, 130), (180, 30), (380, 130)], "#c9705a")
    ventana(s, 50, 190, 90, 80, marco="#ffffff")
    s.rect(210, 250, 90, 170, P["turquesa"], rx=10)
    s.circ(285, 340, 5, P["amarillo"], sw=2)
    s.rect(190, 410, 130, 14, "#d8c7a8", rx=4)
    # emparrado
    for x in (420, 560, 700):
        s.rect(x, 200, 14, 230, P["madera"], rx=4)
    s.rect(400, 190, 340, 16, P["madera"], rx=5)
    for x in range(420, 730, 34):
        s.circ(x, 214, 18, P["hoja"])
    for x in range(440, 720, 60):
        s.circ(x, 236, 7, P["morado"], sw=2)
        s.circ(x + 8, 246, 7, P["morado"], sw=2)
    s.rect(0, 420, W, 180, s.lineal([(0, P["hierba"]), (1, "#62ad55")]), stroke=None)
    # macetas
    for x, c in ((70, P["rojo"]), (130, P["rosa"]), (480, P["amarillo"]), (640, P["morado"])):
        s.path("M%s 470 L%s 470 L%s 510 L%s 510 Z" % (x - 24, x + 24, x + 18, x - 18), P["naranja"])
        for dx in (-10, 0, 10):
            flor(s, x + dx, 444 - abs(dx), c, 0.9)
    s.path("M340 600 Q360 520 420 470 L470 470 Q430 520 460 600 Z", "#e4d3ad", stroke="#cdb890", sw=2)
    return s


ESCENAS = [
    # id, nombre, categoría, etiquetas, función
    ("esc-patio-colegio", "Patio del colegio", "Escuela", ["patio", "colegio", "escuela", "recreo", "día"], patio),
    ("esc-aula", "Aula de clase", "Escuela", ["aula", "clase", "pizarra", "pupitre", "colegio"], aula),
    ("esc-biblioteca", "Biblioteca", "Escuela", ["biblioteca", "libros", "leer", "estantería"], biblioteca),
    ("esc-bosque-encantado", "Bosque encantado", "Naturaleza", ["bosque", "árboles", "magia", "luces", "setas"],
     bosque),
    ("esc-playa", "Playa soleada", "Naturaleza", ["playa", "mar", "arena", "verano", "sol"], playa),
    ("esc-campo", "Campo y montañas", "Naturaleza", ["campo", "montaña", "granja", "valla"], campo),
    ("esc-noche-estrellada", "Noche estrellada en el pueblo", "Naturaleza",
     ["noche", "estrellas", "luna", "pueblo", "oscuro"], noche),
    ("esc-sala-estar", "Sala de estar", "Casa", ["sala", "salón", "sofá", "casa", "hogar"], sala),
    ("esc-cocina", "Cocina", "Casa", ["cocina", "comida", "nevera", "casa"], cocina),
    ("esc-dormitorio", "Dormitorio", "Casa", ["dormitorio", "habitación", "cama", "noche", "casa"], dormitorio),
    ("esc-jardin", "Jardín de la abuela", "Casa", ["jardín", "flores", "casa", "abuela"], jardin),
    ("esc-calle", "Calle de la ciudad", "Ciudad", ["calle", "ciudad", "tiendas", "acera", "farola"], calle),
    ("esc-parque", "Parque", "Ciudad", ["parque", "banco", "estanque", "árboles", "pato"], parque),
]
