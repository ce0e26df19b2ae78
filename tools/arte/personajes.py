"""Personajes: cuerpos en varias posturas (sin cabeza) y cabezas con
expresión que se superponen al mismo lienzo.

El cuello y la cabeza de un grupo ocupan siempre el mismo sitio del lienzo
de 400 × 600, de modo que cualquier cabeza del grupo encaja en cualquiera de
sus posturas.
"""

import math

from svg_base import Svg, PALETA as P, oscuro, claro, mezclar, num, suave

ANCHO, ALTO = 400, 600
SUELO = 578

# Medidas de cada complexión. Las posiciones del cuello y de la cabeza son
# las que comparten todas las posturas de un grupo; "rodilla" y "libro"
# colocan la pierna sentada y el libro leído, e "infantil" abre los brazos
# que la cabeza grande taparía.
NINO = dict(cabeza=(200, 186), radio=70, cuello=(236, 276), hombros=272, media_espalda=50,
            cintura=350, cadera=394, media_cadera=36, brazo=(62, 56), grueso_brazo=22,
            grueso_pierna=26, pierna=(96, 88), rodilla=108, libro=96, infantil=True)
ADULTO = dict(cabeza=(200, 112), radio=58, cuello=(156, 196), hombros=192, media_espalda=60,
              cintura=292, cadera=342, media_cadera=42, brazo=(88, 80), grueso_brazo=22,
              grueso_pierna=28, pierna=(122, 114), rodilla=130, libro=112)
ANCHO_ADULTO = dict(ADULTO, media_espalda=68, media_cadera=48, grueso_brazo=25, grueso_pierna=31)
ADOLESCENTE = dict(cabeza=(200, 140), radio=62, cuello=(186, 226), hombros=222, media_espalda=52,
                   cintura=316, cadera=364, media_cadera=36, brazo=(78, 72), grueso_brazo=20,
                   grueso_pierna=25, pierna=(110, 100), rodilla=118, libro=104)
PEQUENO = dict(cabeza=(200, 282), radio=78, cuello=(338, 372), hombros=368, media_espalda=46,
               cintura=428, cadera=462, media_cadera=38, brazo=(48, 42), grueso_brazo=22,
               grueso_pierna=28, pierna=(60, 52), rodilla=74, libro=80, infantil=True)

PIEL = {"clara": "#f6cfa9", "media": "#e3a878", "morena": "#b07a52", "rosada": "#f2c29b", "oscura": "#9a6442",
        "escamas": "#6cbf6a"}

# Posturas: ángulos en grados desde la vertical hacia abajo; positivo = hacia
# fuera del cuerpo. Cada miembro: (ángulo superior, ángulo inferior).
POSTURAS = {
    "01": dict(nombre="de pie", brazo_i=(10, 6), brazo_d=(10, 6), pierna_i=(4, 2), pierna_d=(4, 2)),
    "02": dict(nombre="saludando", brazo_i=(10, 6), brazo_d=(125, 168), pierna_i=(4, 2),
               pierna_d=(4, 2), mano_d="abierta"),
    "03": dict(nombre="caminando", brazo_i=(22, 40), brazo_d=(-8, -22), pierna_i=(16, 2),
               pierna_d=(-4, 18), paso=True),
    "04": dict(nombre="celebrando", brazo_i=(140, 165), brazo_d=(140, 165), pierna_i=(12, 6),
               pierna_d=(12, 6), mano_i="abierta", mano_d="abierta",
               # con la cabeza grande de los niños los brazos se abren más
               nino=dict(brazo_i=(112, 138), brazo_d=(112, 138))),
    "05": dict(nombre="señalando", brazo_i=(10, 6), brazo_d=(22, 100), pierna_i=(6, 2),
               pierna_d=(6, 2), mano_d="indice", nino=dict(brazo_d=(75, 95))),
    "06": dict(nombre="sentado", brazo_i=(8, -30), brazo_d=(8, -30), sentado=True),
    "07": dict(nombre="leyendo un libro", brazo_i=(12, -78), brazo_d=(12, -78), pierna_i=(4, 2),
               pierna_d=(4, 2), libro=True),
    "08": dict(nombre="con bastón", brazo_i=(10, 6), brazo_d=(18, 12), pierna_i=(4, 2),
               pierna_d=(4, 2), baston=True),
    # En el aire, la pierna de delante recogida; "levantar_*" separa ese pie del suelo.
    "09": dict(nombre="corriendo", brazo_i=(38, 128), brazo_d=(-14, -80), pierna_i=(26, 8),
               pierna_d=(-8, 40), levantar_d=58),
    "10": dict(nombre="saltando", brazo_i=(150, 170), brazo_d=(150, 170), pierna_i=(30, -22),
               pierna_d=(30, -22), levantar_i=46, levantar_d=46, mano_i="abierta", mano_d="abierta",
               nino=dict(brazo_i=(118, 142), brazo_d=(118, 142))),
    "11": dict(nombre="en jarras", brazo_i=(52, -48), brazo_d=(52, -48), pierna_i=(8, 4),
               pierna_d=(8, 4)),
}


def _dir(angulo, lado):
    a = math.radians(angulo)
    return math.sin(a) * lado, math.cos(a)


def _cadena(origen, longitudes, angulos, lado):
    pts = [origen]
    x, y = origen
    for l, a in zip(longitudes, angulos):
        dx, dy = _dir(a, lado)
        x, y = x + dx * l, y + dy * l
        pts.append((x, y))
    return pts


def _punto_en(p, q, t):
    return p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t


# ---------------------------------------------------------------------------
# Cuerpos

def _torso(s, c, m, color, largo_extra=0):
    cx = 200
    hy = m["hombros"]
    e = m["media_espalda"]
    ci = m["cintura"]
    ca = m["cadera"] + largo_extra
    mc = m["media_cadera"] + 6
    d = ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s "
         "C%s %s %s %s %s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s "
         "C%s %s %s %s %s %s Z") % tuple(num(v) for v in (
        cx - e, hy + 18, cx - e, hy - 6, cx - e + 22, hy - 6,
        cx + e - 22, hy - 6, cx + e, hy - 6, cx + e, hy + 18,
        cx + e - 2, ci - 40, cx + mc - 6, ci, cx + mc, ca - 10,
        cx + mc, ca, cx + mc, ca + 8, cx + mc - 12, ca + 8,
        cx - mc + 12, ca + 8, cx - mc, ca + 8, cx - mc, ca,
        cx - mc, ca - 10, cx - mc + 6, ci, cx - e + 2, ci - 40))
    s.path(d, color)
    # sombra suave bajo el cuello
    s.path("M%s %s Q%s %s %s %s Z" % (num(cx - 20), num(hy - 5), num(cx), num(hy + 22), num(cx + 20), num(hy - 5)),
           oscuro(color, 0.18), stroke=None)


def _vestido(s, m, color, largo):
    cx = 200
    hy = m["hombros"]
    e = m["media_espalda"]
    ci = m["cintura"]
    bajo = m["cadera"] + largo
    vuelo = m["media_cadera"] + 34 + largo * 0.25
    d = ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s "
         "Q%s %s %s %s Q%s %s %s %s L%s %s Z") % tuple(num(v) for v in (
        cx - e, hy + 18, cx - e, hy - 6, cx - e + 22, hy - 6,
        cx + e - 22, hy - 6, cx + e, hy - 6, cx + e, hy + 18,
        cx + e - 6, ci - 10,
        cx + vuelo - 20, bajo - 40, cx + vuelo, bajo,
        cx, bajo + 14, cx - vuelo, bajo,
        cx - e + 6, ci - 10))
    s.path(d, color)
    # cintura y pliegues
    s.linea("M%s %s Q%s %s %s %s" % (num(cx - e + 6), num(ci - 10), num(cx), num(ci - 2), num(cx + e - 6), num(ci - 10)),
            oscuro(color, 0.3), 3)
    for dx in (-0.45, 0.0, 0.45):
        s.linea("M%s %s L%s %s" % (num(cx + dx * 40), num(ci + 8), num(cx + dx * vuelo), num(bajo - 4)),
                oscuro(color, 0.22), 2.5)


def _falda(s, m, color, largo):
    cx = 200
    ci = m["cintura"]
    bajo = m["cadera"] + largo
    vuelo = m["media_cadera"] + 22 + largo * 0.12
    d = "M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx - m["media_cadera"] - 4, ci - 4, cx + m["media_cadera"] + 4, ci - 4,
        cx + vuelo - 6, bajo - 60, cx + vuelo, bajo,
        cx, bajo + 10, cx - vuelo, bajo))
    s.path(d, color)
    s.linea("M%s %s L%s %s M%s %s L%s %s" % (num(cx - 14), num(ci + 14), num(cx - 24), num(bajo - 4),
                                             num(cx + 14), num(ci + 14), num(cx + 24), num(bajo - 4)),
            oscuro(color, 0.22), 2.5)


def _caderas(s, m, color):
    cx = 200
    ci = m["cintura"]
    ca = m["cadera"]
    mc = m["media_cadera"] + 6
    s.path("M%s %s L%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx - mc, ci - 10, cx + mc, ci - 10, cx + mc + 2, ca + 18,
        cx + mc + 2, ca + 30, cx + mc - 14, ca + 30, cx - mc + 14, ca + 30,
        cx - mc - 2, ca + 30, cx - mc - 2, ca + 18)), color)


def _zapato(s, pie, lado, color, paso=False):
    x, y = pie
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        x - 15 + lado * 4, y - 6, x + lado * 6, y - 18, x + 16 + lado * 10, y - 4,
        x + 22 + lado * 10, y + 8, x + lado * 6, y + 9,
        x - 18 + lado * 2, y + 10, x - 15 + lado * 4, y - 6)), color)
    s.path("M%s %s Q%s %s %s %s" % (num(x - 8 + lado * 4), num(y - 8), num(x + lado * 6), num(y - 14),
                                    num(x + 8 + lado * 8), num(y - 8)), "none", stroke=claro(color, 0.5), sw=3)


def _mano(s, punto, anterior, piel, tipo, grueso):
    x, y = punto
    r = grueso * 0.62
    if tipo == "indice":
        dx, dy = x - anterior[0], y - anterior[1]
        n = math.hypot(dx, dy) or 1
        dx, dy = dx / n, dy / n
        s.miembro([(x, y), (x + dx * (r + 14), y + dy * (r + 14))], piel, 8)
        s.circ(x, y, r, piel)
        s.circ(x - dy * 2 + dx * 4, y + 4, r * 0.45, piel, sw=2)
    elif tipo == "abierta":
        s.circ(x, y, r * 1.12, piel)
        dx, dy = x - anterior[0], y - anterior[1]
        n = math.hypot(dx, dy) or 1
        dx, dy = dx / n, dy / n
        for k in (-0.5, -0.17, 0.17, 0.5):
            ang = math.atan2(dy, dx) + k
            fx, fy = x + math.cos(ang) * r * 1.25, y + math.sin(ang) * r * 1.25
            s.miembro([(x + math.cos(ang) * r * 0.6, y + math.sin(ang) * r * 0.6), (fx, fy)], piel, 6, sw=2)
        s.circ(x, y, r * 0.95, piel, stroke=None)
    else:
        s.circ(x, y, r, piel)


def _brazo(s, m, lado, angulos, ropa, piel, manga, mano):
    hx = 200 + lado * (m["media_espalda"] - 10)
    hy = m["hombros"] + 12
    pts = _cadena((hx, hy), m["brazo"], angulos, lado)
    g = m["grueso_brazo"]
    s.miembro(pts, piel, g)
    if manga == "corta":
        s.miembro([pts[0], _punto_en(pts[0], pts[1], 0.62)], ropa, g + 8)
    elif manga != "ninguna":
        s.miembro([pts[0], pts[1], _punto_en(pts[1], pts[2], 0.8)], ropa, g + 6)
    _mano(s, pts[2], pts[1], piel, mano, g)
    return pts


def _pierna(s, m, lado, angulos, pierna_color, zapato, sentado=False, elevacion=0):
    hx = 200 + lado * m["media_cadera"] * 0.55
    hy = m["cadera"] + 4
    if sentado:
        muslo, espinilla = m["pierna"]
        rodilla = (hx + m["rodilla"], hy + 8)
        rodilla = (rodilla[0] + lado * 6, rodilla[1])
        pie = (rodilla[0] + 10, hy + espinilla + 10)
        pts = [(hx, hy), rodilla, pie]
    else:
        pts = _cadena((hx, hy), m["pierna"], angulos, lado)
        # el pie siempre apoya en el suelo
        ajuste = SUELO - 6 - elevacion - pts[2][1]
        pts[1] = (pts[1][0], pts[1][1] + ajuste * 0.5)
        pts[2] = (pts[2][0], pts[2][1] + ajuste)
    s.miembro(pts, pierna_color, m["grueso_pierna"])
    _zapato(s, (pts[2][0], pts[2][1] + 4), lado if not sentado else 1, zapato)
    return pts


def _libro_abierto(s, cx, cy, ancho=118):
    tapa = "#b5452f"
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        cx - ancho / 2 - 6, cy - 30, cx + ancho / 2 + 6, cy - 30, cx + ancho / 2 + 8, cy + 42,
        cx - ancho / 2 - 8, cy + 42)), tapa)
    for lado in (-1, 1):
        x0 = cx + lado * 2
        x1 = cx + lado * ancho / 2
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            x0, cy - 26, (x0 + x1) / 2, cy - 40, x1, cy - 30, x1, cy + 34,
            (x0 + x1) / 2, cy + 24, x0, cy + 36)), P["crema"], stroke=oscuro(P["crema"], 0.4), sw=2.5)
        for k in range(4):
            y = cy - 16 + k * 12
            s.linea("M%s %s L%s %s" % (num(x0 + lado * 10), num(y), num(x1 - lado * 10), num(y - 4)),
                    "#c9bfae", 2.5)


def _baston(s, mano):
    x, y = mano
    s.linea("M%s %s L%s %s" % (num(x + 4), num(y - 8), num(x + 8), num(SUELO)), oscuro(P["tronco"], 0.4), 12)
    s.linea("M%s %s L%s %s" % (num(x + 4), num(y - 8), num(x + 8), num(SUELO - 2)), P["tronco"], 7)
    s.linea("M%s %s Q%s %s %s %s" % (num(x - 14), num(y - 4), num(x - 2), num(y - 26), num(x + 6), num(y - 6)),
            oscuro(P["tronco"], 0.4), 12)
    s.linea("M%s %s Q%s %s %s %s" % (num(x - 14), num(y - 4), num(x - 2), num(y - 26), num(x + 6), num(y - 6)),
            P["tronco"], 7)


def _taburete(s, m):
    top = m["cadera"] + 22
    s.rect(150, top, 150, 20, P["madera"], rx=8)
    for x in (162, 272):
        s.rect(x, top + 18, 16, SUELO - top - 16, oscuro(P["madera"], 0.15), rx=5)
    s.rect(166, top + 80, 118, 10, oscuro(P["madera"], 0.15), rx=4)
    s.rect(150, top, 150, 7, claro(P["madera"], 0.3), stroke=None, rx=4)


def _cola(s, m, color):
    """Cola de dragón que sale de la cadera y se enrosca en el suelo, con sus púas."""
    ca = m["cadera"]
    lomo = [(214, ca - 6), (276, ca + 36), (330, SUELO - 40), (372, SUELO - 62), (382, SUELO - 96)]
    vientre = [(370, SUELO - 70), (336, SUELO - 16), (266, ca + 70), (204, ca + 30)]
    s.path(suave(lomo + vientre), color)
    for k in range(1, 4):
        x, y = lomo[k]
        s.poli([(x - 12, y - 4), (x + 4, y - 26), (x + 12, y + 6)], claro(color, 0.35), sw=2.5)


def _alas(s, m, color):
    """Alas plegadas que asoman por detrás de los hombros."""
    hy = m["hombros"]
    for lado in (-1, 1):
        x0 = 200 + lado * (m["media_espalda"] - 14)
        pts = [(x0, hy + 6), (x0 + lado * 46, hy - 58), (x0 + lado * 104, hy - 40), (x0 + lado * 92, hy + 2),
               (x0 + lado * 104, hy + 40), (x0 + lado * 76, hy + 30), (x0 + lado * 72, hy + 74),
               (x0 + lado * 40, hy + 56), (x0 + lado * 10, hy + 66)]
        s.poli(pts, color)
        for k in (3, 5, 7):
            s.linea("M%s %s L%s %s" % (num(pts[1][0]), num(pts[1][1]), num(pts[k][0]), num(pts[k][1])),
                    oscuro(color, 0.3), 3)


def _barriga(s, m, color):
    hy, ci = m["hombros"], m["cintura"]
    alto = (ci - hy) / 2 + 26
    cy = hy + alto + 6
    s.elipse(200, cy, m["media_espalda"] * 0.62, alto, color, stroke=oscuro(color, 0.3), sw=2.5)
    for k in (-1, 0, 1):
        y = cy + k * alto * 0.45
        ancho = m["media_espalda"] * 0.62 * (0.9 if k == 0 else 0.72)
        s.linea("M%s %s Q%s %s %s %s" % (num(200 - ancho), num(y), num(200), num(y + 8), num(200 + ancho), num(y)),
                oscuro(color, 0.2), 2.5)


def _fonendo(s, m):
    """Fonendoscopio colgado del cuello, con la campana sobre el pecho."""
    hy = m["hombros"]
    gris = "#5a6070"
    s.linea("M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(num(v) for v in (
        178, hy - 2, 172, hy + 50, 196, hy + 78, 222, hy + 56, 222, hy - 2)), gris, 5)
    s.linea("M%s %s L%s %s" % (num(196), num(hy + 78), num(200), num(hy + 104)), gris, 5)
    s.circ(200, hy + 112, 11, "#d9dee5", stroke=gris, sw=3)


def cuerpo(pj, postura):
    m = pj["medidas"]
    pose = dict(POSTURAS[postura])
    if m.get("infantil"):
        pose.update(pose.get("nino", {}))
    s = Svg(ANCHO, ALTO, grosor=3)
    ropa, piel = pj["camisa"], pj["piel"]
    sentado = pose.get("sentado", False)

    # sombra en el suelo
    s.elipse(200 if not sentado else 225, SUELO + 6, 110, 12, "#000000", stroke=None, fill_opacity="0.12")
    if sentado:
        _taburete(s, m)

    # piernas
    color_pierna = pj.get("pantalon") if pj.get("tipo_pierna") == "pantalon" else pj.get("medias", piel)
    if pj.get("cola"):
        _cola(s, m, pj["cola"])
    if pj.get("alas"):
        _alas(s, m, pj["alas"])
    for lado, clave in ((-1, "pierna_i"), (1, "pierna_d")):
        _pierna(s, m, lado, pose.get(clave, (0, 0)), color_pierna, pj["zapatos"], sentado,
                pose.get("levantar" + clave[-2:], 0))

    # cuello
    c0, c1 = m["cuello"]
    s.rect(200 - 14, c0, 28, c1 - c0 + 6, piel)
    s.rect(200 - 14, c0, 28, 16, oscuro(piel, 0.15), stroke=None)

    # tronco y ropa
    estilo = pj["ropa"]
    if estilo == "vestido":
        _vestido(s, m, ropa, pj.get("largo", 70))
    else:
        if pj.get("tipo_pierna") == "pantalon":
            _caderas(s, m, pj["pantalon"])
        elif estilo == "falda":
            _falda(s, m, pj["falda"], pj.get("largo", 70))
        _torso(s, None, m, ropa, largo_extra=(8 if estilo == "falda" else 0))
        if pj.get("chaqueta"):
            ch = pj["chaqueta"]
            e = m["media_espalda"]
            bajo = pj.get("bajo_chaqueta", 8)
            for lado in (-1, 1):
                x0 = 200 + lado * e
                s.path("M%s %s Q%s %s %s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                    200 + lado * 10, m["hombros"] - 6, x0, m["hombros"] - 6, x0, m["hombros"] + 18,
                    x0 - lado * 2, m["cintura"] - 20, 200 + lado * (m["media_cadera"] + 6), m["cadera"] + bajo,
                    200 + lado * 14, m["cadera"] + bajo, 200 + lado * 12, m["hombros"] + 40,
                    200 + lado * 10, m["hombros"] - 6)), ch)
            for k in range(3):
                s.circ(200 - 20, m["hombros"] + 50 + k * 34, 4.5, pj.get("botones", P["amarillo"]), sw=2)
    # detalles de la ropa
    hy = m["hombros"]
    if pj.get("raya"):
        s.rect(200 - m["media_espalda"] + 4, hy + 48, 2 * m["media_espalda"] - 8, 16, pj["raya"], stroke=None)
    if pj.get("cuello_camisa"):
        cc = pj["cuello_camisa"]
        for lado in (-1, 1):
            s.poli([(200, hy + 4), (200 + lado * 28, hy - 6), (200 + lado * 24, hy + 16)], cc, sw=2.5)
    if pj.get("bufanda"):
        b = pj["bufanda"]
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            170, hy - 10, 200, hy + 8, 230, hy - 10, 234, hy + 6, 200, hy + 26, 166, hy + 6)), b)
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
            212, hy + 14, 230, hy + 78, 214, hy + 84, 200, hy + 20)), b)
    if pj.get("bolsillo"):
        s.rect(212, hy + 30, 24, 22, oscuro(ropa, 0.12), rx=4, sw=2)
    if pj.get("barriga"):
        _barriga(s, m, pj["barriga"])
    if pj.get("fonendo"):
        _fonendo(s, m)

    # brazos
    mano_i = pose.get("mano_i", "cerrada")
    mano_d = pose.get("mano_d", "cerrada")
    manga = pj.get("manga", "corta")
    libro = pose.get("libro", False)
    if libro:
        _libro_abierto(s, 200, m["hombros"] + m["libro"])
    pi = _brazo(s, m, -1, pose["brazo_i"], ropa if not pj.get("chaqueta") else pj["chaqueta"], piel, manga, mano_i)
    pd = _brazo(s, m, 1, pose["brazo_d"], ropa if not pj.get("chaqueta") else pj["chaqueta"], piel, manga, mano_d)
    if pose.get("baston"):
        _baston(s, pd[2])
    return s.texto()


# ---------------------------------------------------------------------------
# Cabezas

def _ojos(s, x, y, r, expresion, ojos_color):
    sep = r * 0.36
    oy = y + r * 0.06
    tinta = P["tinta"]
    for lado in (-1, 1):
        ox = x + lado * sep
        if expresion == "feliz":
            s.linea("M%s %s Q%s %s %s %s" % (num(ox - r * 0.13), num(oy + r * 0.04), num(ox), num(oy - r * 0.16),
                                             num(ox + r * 0.13), num(oy + r * 0.04)), tinta, r * 0.07)
        elif expresion == "sorprendido":
            s.elipse(ox, oy, r * 0.13, r * 0.16, "#ffffff", stroke=tinta, sw=r * 0.04)
            s.circ(ox, oy + r * 0.02, r * 0.07, ojos_color, stroke=None)
            s.circ(ox + r * 0.03, oy - r * 0.02, r * 0.025, "#ffffff", stroke=None)
        elif expresion == "asustado":
            # muy abiertos y con la pupila encogida
            s.elipse(ox, oy, r * 0.12, r * 0.15, "#ffffff", stroke=tinta, sw=r * 0.04)
            s.circ(ox, oy + r * 0.01, r * 0.045, ojos_color, stroke=tinta, sw=r * 0.015)
        elif expresion == "pensativo":
            # la mirada se va hacia arriba, a un lado
            s.elipse(ox, oy, r * 0.09, r * 0.12, "#ffffff", stroke=tinta, sw=r * 0.025)
            s.circ(ox + r * 0.035, oy - r * 0.045, r * 0.055, ojos_color, stroke=None)
            s.circ(ox + r * 0.05, oy - r * 0.06, r * 0.018, "#ffffff", stroke=None)
        else:
            ry = r * (0.12 if expresion != "enfadado" else 0.1)
            s.elipse(ox, oy, r * 0.09, ry, ojos_color, stroke=tinta, sw=r * 0.025)
            s.circ(ox + r * 0.03, oy - r * 0.04, r * 0.03, "#ffffff", stroke=None)


def _cejas(s, x, y, r, expresion, color):
    sep = r * 0.36
    by = y - r * 0.2
    for lado in (-1, 1):
        bx = x + lado * sep
        interior = (bx - lado * r * 0.13, by)
        exterior = (bx + lado * r * 0.13, by)
        if expresion == "triste":
            interior = (interior[0], by - r * 0.1)
            exterior = (exterior[0], by + r * 0.04)
        elif expresion == "enfadado":
            interior = (interior[0], by + r * 0.08)
            exterior = (exterior[0], by - r * 0.08)
        elif expresion == "sorprendido":
            interior = (interior[0], by - r * 0.12)
            exterior = (exterior[0], by - r * 0.1)
        elif expresion == "feliz":
            interior = (interior[0], by - r * 0.04)
            exterior = (exterior[0], by - r * 0.02)
        elif expresion == "asustado":
            interior = (interior[0], by - r * 0.16)
            exterior = (exterior[0], by - r * 0.04)
        elif expresion == "pensativo":
            # una ceja levantada y la otra recta
            alza = r * (0.12 if lado > 0 else 0.0)
            interior = (interior[0], by - alza + r * 0.02)
            exterior = (exterior[0], by - alza)
        medio_y = (interior[1] + exterior[1]) / 2 - r * 0.04
        s.linea("M%s %s Q%s %s %s %s" % (num(interior[0]), num(interior[1]), num(bx), num(medio_y),
                                         num(exterior[0]), num(exterior[1])), color, r * 0.065)


def _boca(s, x, y, r, expresion):
    my = y + r * 0.42
    tinta = P["tinta"]
    boca = "#a8384a"
    if expresion == "feliz":
        s.path("M%s %s Q%s %s %s %s Z" % (num(x - r * 0.24), num(my - r * 0.06), num(x), num(my + r * 0.36),
                                          num(x + r * 0.24), num(my - r * 0.06)), boca, stroke=tinta, sw=r * 0.04)
        s.path("M%s %s Q%s %s %s %s Z" % (num(x - r * 0.1), num(my + r * 0.1), num(x), num(my + r * 0.04),
                                          num(x + r * 0.1), num(my + r * 0.1)), "#f07a8a", stroke=None)
        s.path("M%s %s L%s %s L%s %s Z" % (num(x - r * 0.18), num(my - r * 0.04), num(x + r * 0.18),
                                           num(my - r * 0.04), num(x), num(my + r * 0.03)), "#ffffff", stroke=None)
    elif expresion == "triste":
        s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.15), num(my + r * 0.08), num(x), num(my - r * 0.08),
                                         num(x + r * 0.15), num(my + r * 0.08)), tinta, r * 0.055)
    elif expresion == "sorprendido":
        s.elipse(x, my + r * 0.04, r * 0.09, r * 0.12, boca, stroke=tinta, sw=r * 0.04)
    elif expresion == "asustado":
        # boca abierta y temblorosa, con los dientes apretados
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (num(x - r * 0.2), num(my + r * 0.06), num(x),
                                                       num(my - r * 0.06), num(x + r * 0.2), num(my + r * 0.06),
                                                       num(x), num(my + r * 0.22), num(x - r * 0.2),
                                                       num(my + r * 0.06)), boca, stroke=tinta, sw=r * 0.04)
        s.linea("M%s %s L%s %s L%s %s L%s %s L%s %s" % (num(x - r * 0.15), num(my + r * 0.06), num(x - r * 0.07),
                                                       num(my + r * 0.03), num(x), num(my + r * 0.07),
                                                       num(x + r * 0.07), num(my + r * 0.03), num(x + r * 0.15),
                                                       num(my + r * 0.06)), "#ffffff", r * 0.04)
    elif expresion == "pensativo":
        s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.04), num(my + r * 0.05), num(x + r * 0.08), num(my + r * 0.08),
                                         num(x + r * 0.17), num(my - r * 0.01)), tinta, r * 0.05)
    elif expresion == "enfadado":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (num(x - r * 0.17), num(my + r * 0.07), num(x),
                                                       num(my - r * 0.07), num(x + r * 0.17), num(my + r * 0.07),
                                                       num(x), num(my + r * 0.02), num(x - r * 0.17),
                                                       num(my + r * 0.07)), boca, stroke=tinta, sw=r * 0.045)
    else:
        s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.13), num(my), num(x), num(my + r * 0.08),
                                         num(x + r * 0.13), num(my)), tinta, r * 0.05)


def _gafas(s, x, y, r):
    c = "#5a4a6a"
    oy = y + r * 0.06
    for lado in (-1, 1):
        s.circ(x + lado * r * 0.36, oy, r * 0.2, "#ffffff", stroke=c, sw=r * 0.05, fill_opacity="0.25")
    s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.16), num(oy - r * 0.02), num(x), num(oy - r * 0.1),
                                     num(x + r * 0.16), num(oy - r * 0.02)), c, r * 0.05)


def _cuernos(s, x, y, r, cresta, cuerno):
    """Cresta de púas por detrás y dos cuernos curvos."""
    for k in (-2, -1, 0, 1, 2):
        bx, by = x + k * r * 0.34, y - r * 0.9 + abs(k) * r * 0.14
        s.poli([(bx - r * 0.2, by + r * 0.1), (bx + k * r * 0.06, by - r * 0.34), (bx + r * 0.2, by + r * 0.1)],
               cresta)
    for lado in (-1, 1):
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            x + lado * r * 0.38, y - r * 0.78, x + lado * r * 0.6, y - r * 1.3, x + lado * r * 0.98, y - r * 1.34,
            x + lado * r * 0.74, y - r * 1.1, x + lado * r * 0.7, y - r * 0.62)), cuerno)


def _sudor(s, x, y, r):
    """Gota de sudor frío en la sien y dos rayitas de temblor."""
    gx, gy = x + r * 0.72, y - r * 0.5
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (num(gx), num(gy - r * 0.16), num(gx - r * 0.1), num(gy + r * 0.02),
                                                   num(gx), num(gy + r * 0.06), num(gx + r * 0.1), num(gy + r * 0.02),
                                                   num(gx), num(gy - r * 0.16)), "#7cc8f0", sw=1.5)
    for lado in (-1, 1):
        bx = x + lado * r * 1.2
        s.linea("M%s %s L%s %s M%s %s L%s %s" % (num(bx), num(y - r * 0.3), num(bx + lado * r * 0.1), num(y - r * 0.36),
                                               num(bx + lado * r * 0.02), num(y - r * 0.1),
                                               num(bx + lado * r * 0.14), num(y - r * 0.12)), P["tinta"], r * 0.04)


def cabeza(pj, expresion):
    m = pj["medidas"]
    x, y = m["cabeza"]
    r = m["radio"]
    s = Svg(ANCHO, ALTO, grosor=3)
    piel = pj["piel"]
    pelo = pj["pelo"]
    peinado = pj["peinado"]

    # pelo de detrás
    if peinado == "coletas":
        for lado in (-1, 1):
            s.path(suave([(x + lado * r * 0.9, y - r * 0.3), (x + lado * r * 1.45, y - r * 0.1),
                          (x + lado * r * 1.5, y + r * 0.5), (x + lado * r * 1.22, y + r * 0.95),
                          (x + lado * r * 1.05, y + r * 0.5), (x + lado * r * 0.88, y + r * 0.1)]), pelo)
            s.circ(x + lado * r * 0.98, y - r * 0.22, r * 0.13, pj.get("adorno", P["amarillo"]))
    elif peinado == "melena":
        s.path(suave([(x - r * 1.05, y - r * 0.2), (x - r * 0.8, y - r * 1.0), (x, y - r * 1.18),
                       (x + r * 0.8, y - r * 1.0), (x + r * 1.05, y - r * 0.2), (x + r * 1.2, y + r * 0.9),
                       (x + r * 1.05, y + r * 1.45), (x + r * 0.5, y + r * 1.3), (x, y + r * 0.9),
                       (x - r * 0.5, y + r * 1.3), (x - r * 1.05, y + r * 1.45), (x - r * 1.2, y + r * 0.9)]), pelo)
    elif peinado == "mono":
        s.circ(x, y - r * 1.08, r * 0.42, pelo)
        s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.28), num(y - r * 1.1), num(x), num(y - r * 1.3),
                                         num(x + r * 0.28), num(y - r * 1.1)), oscuro(pelo, 0.25), r * 0.05)
    elif peinado == "coleta":
        s.path(suave([(x + r * 0.7, y - r * 0.7), (x + r * 1.3, y - r * 0.5), (x + r * 1.45, y + r * 0.3),
                       (x + r * 1.2, y + r * 0.9), (x + r * 1.0, y + r * 0.3), (x + r * 0.8, y - r * 0.1)]), pelo)
        s.circ(x + r * 0.95, y - r * 0.55, r * 0.13, pj.get("adorno", P["rojo"]))
    elif peinado == "cuernos":
        _cuernos(s, x, y, r, pelo, pj["cuernos"])

    # orejas
    for lado in (-1, 1):
        s.elipse(x + lado * r * 0.96, y + r * 0.1, r * 0.18, r * 0.22, piel)
        s.elipse(x + lado * r * 0.98, y + r * 0.1, r * 0.08, r * 0.11, oscuro(piel, 0.15), stroke=None)
        if pj.get("pendientes"):
            s.circ(x + lado * r * 0.98, y + r * 0.38, r * 0.07, pj["pendientes"], sw=2)

    # cara con un degradado muy suave
    g = s.radial([(0, claro(piel, 0.25)), (0.7, piel), (1, mezclar(piel, "#e8967a", 0.25))],
                 cx=0.45, cy=0.4, r=0.65)
    s.elipse(x, y, r, r * 0.96, g, stroke=oscuro(piel, 0.45))
    if pj.get("hocico"):
        s.elipse(x, y + r * 0.36, r * 0.44, r * 0.27, pj["hocico"], stroke=None)
        for lado in (-1, 1):
            s.elipse(x + lado * r * 0.12, y + r * 0.2, r * 0.035, r * 0.025, oscuro(piel, 0.5), stroke=None)
    if pj.get("barba"):
        s.path(suave([(x - r * 0.95, y + r * 0.05), (x - r * 0.68, y + r * 0.4), (x - r * 0.3, y + r * 0.64),
                      (x, y + r * 0.68), (x + r * 0.3, y + r * 0.64), (x + r * 0.68, y + r * 0.4),
                      (x + r * 0.95, y + r * 0.05), (x + r * 0.8, y + r * 0.7), (x, y + r * 1.08),
                      (x - r * 0.8, y + r * 0.7)]), pj["barba"])

    # pelo de delante
    if peinado in ("coletas", "corto", "melena", "coleta"):
        if peinado == "corto":
            pts = [(x - r * 1.02, y + r * 0.05), (x - r * 1.05, y - r * 0.6), (x - r * 0.6, y - r * 1.1),
                   (x + r * 0.2, y - r * 1.18), (x + r * 0.85, y - r * 0.9), (x + r * 1.04, y - r * 0.3),
                   (x + r * 1.0, y + r * 0.05), (x + r * 0.88, y - r * 0.3), (x + r * 0.62, y - r * 0.46),
                   (x + r * 0.5, y - r * 0.38), (x + r * 0.3, y - r * 0.56), (x + r * 0.1, y - r * 0.42),
                   (x - r * 0.15, y - r * 0.6), (x - r * 0.35, y - r * 0.42), (x - r * 0.6, y - r * 0.56),
                   (x - r * 0.8, y - r * 0.3), (x - r * 0.88, y - r * 0.3)]
            s.path("M" + " L".join("%s %s" % (num(a), num(b)) for a, b in pts) + " Z", pelo)
        else:
            s.path(suave([(x - r * 1.04, y + r * 0.1), (x - r * 1.0, y - r * 0.6), (x - r * 0.5, y - r * 1.05),
                          (x + r * 0.3, y - r * 1.08), (x + r * 0.9, y - r * 0.75), (x + r * 1.05, y + r * 0.1),
                          (x + r * 0.85, y - r * 0.35), (x + r * 0.35, y - r * 0.5), (x - r * 0.05, y - r * 0.62),
                          (x - r * 0.55, y - r * 0.4), (x - r * 0.88, y - r * 0.2)]), pelo)
        s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.55), num(y - r * 0.85), num(x - r * 0.1), num(y - r * 1.0),
                                         num(x + r * 0.35), num(y - r * 0.9)), claro(pelo, 0.3), r * 0.06)
        if pj.get("diadema"):
            s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.92), num(y - r * 0.45), num(x), num(y - r * 1.25),
                                             num(x + r * 0.92), num(y - r * 0.45)), oscuro(pj["diadema"], 0.35),
                    r * 0.16)
            s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.92), num(y - r * 0.45), num(x), num(y - r * 1.25),
                                             num(x + r * 0.92), num(y - r * 0.45)), pj["diadema"], r * 0.1)
    elif peinado == "mono":
        s.path(suave([(x - r * 1.03, y + r * 0.05), (x - r * 1.02, y - r * 0.55), (x - r * 0.55, y - r * 0.98),
                      (x + r * 0.55, y - r * 0.98), (x + r * 1.02, y - r * 0.55), (x + r * 1.03, y + r * 0.05),
                      (x + r * 0.8, y - r * 0.4), (x + r * 0.3, y - r * 0.62), (x - r * 0.3, y - r * 0.62),
                      (x - r * 0.8, y - r * 0.4)]), pelo)
        for lado in (-1, 1):
            s.linea("M%s %s Q%s %s %s %s" % (num(x + lado * r * 0.2), num(y - r * 0.72), num(x + lado * r * 0.6),
                                             num(y - r * 0.8), num(x + lado * r * 0.85), num(y - r * 0.3)),
                    oscuro(pelo, 0.2), r * 0.04)
    elif peinado == "calvo":
        for lado in (-1, 1):
            s.path(suave([(x + lado * r * 0.78, y - r * 0.5), (x + lado * r * 1.12, y - r * 0.35),
                          (x + lado * r * 1.12, y + r * 0.25), (x + lado * r * 0.95, y + r * 0.3),
                          (x + lado * r * 0.86, y - r * 0.1)]), pelo)
        s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.3), num(y - r * 0.7), num(x), num(y - r * 0.82),
                                         num(x + r * 0.3), num(y - r * 0.7)), claro(piel, 0.5), r * 0.08)

    if pj.get("rizo"):
        s.linea("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % tuple(num(v) for v in (
            x - r * 0.05, y - r * 1.0, x - r * 0.1, y - r * 1.35, x + r * 0.3, y - r * 1.35, x + r * 0.22,
            y - r * 1.15, x + r * 0.16, y - r * 1.03, x + r * 0.02, y - r * 1.1, x + r * 0.08, y - r * 1.2)),
            pelo, r * 0.08)

    # rasgos
    ceja = pj.get("cejas", oscuro(pelo, 0.2))
    _ojos(s, x, y, r, expresion, pj.get("ojos", "#3b2a26"))
    _cejas(s, x, y, r, expresion, ceja)
    # mejillas
    mej = "#f08080" if expresion != "enfadado" else "#e25050"
    op = "0.45" if expresion not in ("feliz", "enfadado") else "0.6"
    for lado in (-1, 1):
        s.elipse(x + lado * r * 0.58, y + r * 0.3, r * 0.15, r * 0.09, mej, stroke=None, fill_opacity=op)
    # nariz
    s.linea("M%s %s Q%s %s %s %s" % (num(x - r * 0.05), num(y + r * 0.22), num(x), num(y + r * 0.28),
                                     num(x + r * 0.05), num(y + r * 0.22)), oscuro(piel, 0.35), r * 0.045)
    if pj.get("bigote"):
        s.path(suave([(x - r * 0.32, y + r * 0.38), (x - r * 0.15, y + r * 0.26), (x, y + r * 0.32),
                      (x + r * 0.15, y + r * 0.26), (x + r * 0.32, y + r * 0.38), (x, y + r * 0.4)]),
               pj["bigote"])
        _boca(s, x, y + r * 0.06, r, expresion)
    else:
        _boca(s, x, y, r, expresion)
    if expresion == "triste":
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (num(x - r * 0.42), num(y + r * 0.16),
                                                       num(x - r * 0.5), num(y + r * 0.32), num(x - r * 0.42),
                                                       num(y + r * 0.36), num(x - r * 0.34), num(y + r * 0.32),
                                                       num(x - r * 0.42), num(y + r * 0.16)), "#7cc8f0", sw=1.5)
    if expresion == "enfadado":
        # pequeño símbolo de enfado junto a la frente
        cx, cy = x + r * 0.72, y - r * 0.72
        for a in (45, 135, 225, 315):
            ax, ay = math.cos(math.radians(a)), math.sin(math.radians(a))
            s.linea("M%s %s Q%s %s %s %s" % (num(cx + ax * r * 0.05), num(cy + ay * r * 0.18),
                                             num(cx + ax * r * 0.1), num(cy + ay * r * 0.1),
                                             num(cx + ax * r * 0.18), num(cy + ay * r * 0.05)),
                    "#e04848", r * 0.05)
    if expresion == "asustado":
        _sudor(s, x, y, r)
    if expresion == "pensativo":
        for k, rr in enumerate((0.05, 0.07, 0.09)):
            s.circ(x + r * (0.82 + k * 0.2), y - r * (0.78 + k * 0.22), r * rr, "#ffffff", stroke=P["tinta"],
                   sw=r * 0.03)
    if pj.get("gafas"):
        _gafas(s, x, y, r)
    return s.texto()


# ---------------------------------------------------------------------------
# Reparto

PERSONAJES = [
    dict(id="nina", nombre="Valeria", edad="niña", medidas=NINO, piel=PIEL["clara"], pelo="#8a4b2a",
         peinado="coletas", adorno=P["amarillo"], diadema=P["coral"], ropa="vestido", camisa=P["coral"],
         largo=56, cuello_camisa="#ffffff", manga="corta", tipo_pierna="medias", medias="#f7e4c8",
         zapatos=P["morado"], posiciones=["01", "02", "03", "04", "05", "06", "09", "10"],
         etiquetas=["niña", "niños", "colegio", "protagonista", "coletas"], categoria="Niños"),
    dict(id="nino", nombre="Mateo", edad="niño", medidas=NINO, piel=PIEL["media"], pelo="#3f2a20",
         peinado="corto", ropa="camiseta", camisa=P["azul"], raya=P["amarillo"], manga="corta",
         tipo_pierna="pantalon", pantalon=P["azul_osc"], zapatos=P["rojo"],
         posiciones=["01", "02", "03", "04", "05", "06", "09", "10"],
         etiquetas=["niño", "niños", "colegio", "protagonista"], categoria="Niños"),
    dict(id="abuela", nombre="Abuela Rosa", edad="abuela", medidas=ADULTO, piel=PIEL["rosada"],
         pelo="#d5d9e0", cejas="#a0a6b0", peinado="mono", gafas=True, ropa="falda", camisa="#f3e6d0",
         chaqueta=P["morado"], falda="#5a7fa8", largo=150, manga="larga", tipo_pierna="medias",
         medias="#e8c8a8", zapatos="#7a4a3a", posiciones=["01", "02", "03", "06", "07", "05", "11"],
         etiquetas=["abuela", "familia", "mayor", "leyenda", "cuentos"], categoria="Familia"),
    dict(id="maestra", nombre="Maestra Lucía", edad="maestra", medidas=ADULTO, piel=PIEL["media"],
         pelo="#b5452f", peinado="melena", pendientes=P["amarillo"], ropa="camisa", camisa=P["turquesa"],
         bufanda=P["naranja"], manga="larga", tipo_pierna="pantalon", pantalon="#3a4668",
         zapatos="#5a3a2a", posiciones=["01", "02", "03", "05", "07", "04", "11"],
         etiquetas=["maestra", "profesora", "colegio", "escuela", "adulto"], categoria="Escuela"),
    dict(id="abuelo", nombre="Abuelo Tomás", edad="abuelo", medidas=ADULTO, piel=PIEL["clara"],
         pelo="#e4e7ec", cejas="#b8bec8", peinado="calvo", gafas=True, bigote="#e4e7ec", ropa="camisa",
         camisa="#f3e6d0", chaqueta="#7c9a5a", manga="larga", tipo_pierna="pantalon", pantalon="#8a8f9a",
         zapatos="#5a3a2a", posiciones=["01", "02", "03", "06", "08", "05", "04"],
         etiquetas=["abuelo", "familia", "mayor", "bastón"], categoria="Familia"),
    dict(id="mama", nombre="Mamá Elena", edad="madre", medidas=ADULTO, piel=PIEL["morena"], pelo="#2f2a36",
         peinado="coleta", adorno=P["rojo"], pendientes=P["amarillo"], ropa="camisa", camisa=P["naranja"],
         bolsillo=True, manga="larga", tipo_pierna="pantalon", pantalon=P["azul"], zapatos="#ffffff",
         posiciones=["01", "02", "03", "04", "05", "06", "09", "11"],
         etiquetas=["madre", "mamá", "familia", "adulto"], categoria="Familia"),
    dict(id="doctora", nombre="Doctora Carmen", edad="médica", medidas=ADULTO, piel=PIEL["oscura"],
         pelo="#1f1a24", peinado="mono", ropa="camisa", camisa=P["azul"], chaqueta="#f4f7fa", bajo_chaqueta=40,
         botones="#aab2bc", fonendo=True, manga="larga", tipo_pierna="pantalon", pantalon="#3a4668",
         zapatos="#ffffff", posiciones=["01", "02", "03", "05", "06", "11", "04"],
         etiquetas=["médico", "médica", "doctora", "hospital", "salud", "enfermera", "adulto"],
         categoria="Oficios"),
    dict(id="papa", nombre="Papá Javier", edad="padre", medidas=ANCHO_ADULTO, piel=PIEL["clara"],
         pelo="#9a4a2a", peinado="corto", barba="#9a4a2a", bigote="#9a4a2a", ropa="camisa", camisa="#6f9bd1",
         cuello_camisa="#ffffff", manga="corta", tipo_pierna="pantalon", pantalon="#6a5a4a", zapatos="#4a3a2e",
         posiciones=["01", "02", "03", "04", "05", "06", "09"],
         etiquetas=["padre", "papá", "familia", "adulto", "barba"], categoria="Familia"),
    dict(id="adolescente", nombre="Lucas", edad="adolescente", medidas=ADOLESCENTE, piel=PIEL["morena"],
         pelo="#1c1820", peinado="corto", ropa="camiseta", camisa=P["morado"], raya="#ffffff", manga="larga",
         tipo_pierna="pantalon", pantalon="#3c5a8a", zapatos="#f2f5f8",
         posiciones=["01", "02", "03", "04", "05", "06", "09", "10"],
         etiquetas=["adolescente", "chico", "joven", "hermano mayor", "instituto"], categoria="Niños"),
    dict(id="bebe", nombre="Leo", edad="bebé", medidas=PEQUENO, piel=PIEL["media"], pelo="#d9a05b",
         peinado="corto", rizo=True, ropa="camiseta", camisa=P["amarillo"], manga="corta",
         tipo_pierna="pantalon", pantalon=P["turquesa"], zapatos=P["rosa"],
         posiciones=["01", "02", "03", "04", "05", "06", "10"],
         etiquetas=["bebé", "niño pequeño", "hermano", "familia", "peque"], categoria="Niños"),
    dict(id="dragon", nombre="Chispa, la dragona", edad="dragona", medidas=NINO, piel=PIEL["escamas"],
         pelo="#3d8f4c", cejas="#2f6b3a", peinado="cuernos", cuernos="#fff3d0", hocico="#b8e6a8",
         ojos="#7a3a8a", ropa="camiseta", camisa=PIEL["escamas"], barriga="#f7e08a", manga="ninguna",
         tipo_pierna="medias", medias=PIEL["escamas"], zapatos="#3d8f4c", cola="#5aaf5a", alas="#8fd08a",
         posiciones=["01", "02", "03", "04", "05", "09", "10"],
         etiquetas=["dragón", "dragona", "fantasía", "criatura", "cuento", "animal"], categoria="Fantasía"),
]

EXPRESIONES = ["neutral", "feliz", "triste", "sorprendido", "enfadado", "asustado", "pensativo"]
