"""Bocadillos y cartela (400 × 300).

El cuerpo de cada globo contiene por completo la caja interior donde el
lienzo escribe el texto (13 % del ancho a cada lado, 18 % del alto arriba y
abajo); la cola queda siempre fuera de esa caja.
"""

import math

from svg_base import Svg, PALETA as P, num, suave, polar

W, H = 400, 300
MARGEN_X, MARGEN_Y = 0.13 * W, 0.18 * H
CAJA = (MARGEN_X, MARGEN_Y, W - MARGEN_X, H - MARGEN_Y)
TINTA = "#2e2740"
GROSOR = 5
CX, CY, RX, RY = 200, 150, 194, 124
EXPONENTE = 3.2
GRITO_DENTRO = dict(cx=200, cy=150, rx=176, ry=118, n=4)
GRITO_FUERA = dict(cx=200, cy=150, rx=196, ry=142, n=4)
NUBE = dict(cx=200, cy=150, rx=176, ry=116, n=4)


def _superelipse(cx=CX, cy=CY, rx=RX, ry=RY, n=EXPONENTE, pasos=72):
    pts = []
    for i in range(pasos):
        t = 2 * math.pi * i / pasos
        c, s = math.cos(t), math.sin(t)
        x = cx + rx * math.copysign(abs(c) ** (2 / n), c)
        y = cy + ry * math.copysign(abs(s) ** (2 / n), s)
        pts.append((x, y))
    return pts


def _repartir(pts, n):
    """n puntos a igual distancia sobre el contorno cerrado pts."""
    tramos = [math.dist(pts[i], pts[(i + 1) % len(pts)]) for i in range(len(pts))]
    total = sum(tramos)
    salida, acumulado, i = [], 0.0, 0
    for k in range(n):
        objetivo = total * k / n
        while acumulado + tramos[i] < objetivo:
            acumulado += tramos[i]
            i += 1
        t = (objetivo - acumulado) / tramos[i]
        p, q = pts[i], pts[(i + 1) % len(pts)]
        salida.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return salida


def dentro_de_superelipse(x, y, cx=CX, cy=CY, rx=RX, ry=RY, n=EXPONENTE):
    return abs((x - cx) / rx) ** n + abs((y - cy) / ry) ** n <= 1


def _cola(espejo):
    """Cola hacia la esquina inferior izquierda (o derecha, en espejo)."""
    a, b, p = (92, 262), (142, 268), (58, 296)
    ca = ((a[0] + p[0]) / 2 + 6, (a[1] + p[1]) / 2)
    cb = ((b[0] + p[0]) / 2 + 16, (b[1] + p[1]) / 2 - 4)
    pts = [a, ca, p, cb, b]
    if espejo:
        pts = [(W - x, y) for x, y in pts]
    return "M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(num(v) for xy in pts for v in xy)


def _globo_con_cola(punta_izquierda=True, discontinuo=False):
    s = Svg(W, H)
    extra = {"stroke_dasharray": "14 10"} if discontinuo else {}
    cola = _cola(not punta_izquierda)
    cuerpo = suave(_superelipse())
    # contorno completo (cuerpo + cola) y después el relleno blanco encima,
    # para que la unión entre ambos no deje línea
    s.path(cuerpo, "#ffffff", stroke=TINTA, sw=GROSOR, **extra)
    s.path(cola + " Z", "#ffffff", stroke=TINTA, sw=GROSOR, **extra)
    s.path(cola + " Z", "#ffffff", stroke=None)
    s.path(suave(_superelipse(rx=RX - GROSOR / 2 - 1, ry=RY - GROSOR / 2 - 1)), "#ffffff", stroke=None)
    return s


def redondo():
    return _globo_con_cola(True)


def redondo_derecha():
    return _globo_con_cola(False)


def susurro():
    return _globo_con_cola(True, discontinuo=True)


def pensamiento():
    s = Svg(W, H)
    bultos = []
    for x, y in _repartir(_superelipse(**NUBE, pasos=240), 20):
        bultos.append((x, y, 24))
    for x, y, r in bultos:
        s.circ(x, y, r, "#ffffff", stroke=TINTA, sw=GROSOR)
    for x, y, r in bultos:
        s.circ(x, y, r - GROSOR / 2, "#ffffff", stroke=None)
    s.path(suave(_superelipse(**NUBE)), "#ffffff", stroke=None)
    for x, y, r in ((28, 280, 10), (12, 294, 5)):
        s.circ(x, y, r, "#ffffff", stroke=TINTA, sw=4)
    return s


def grito():
    s = Svg(W, H)
    valles = _repartir(_superelipse(**GRITO_DENTRO, pasos=240), 22)
    picos = _repartir(_superelipse(**GRITO_FUERA, pasos=240), 44)[1::2]
    pts = []
    for v, p in zip(valles, picos):
        pts += [v, p]
    # el pico más cercano a la esquina inferior izquierda se alarga y hace de cola
    k = min(range(1, len(pts), 2), key=lambda i: math.dist(pts[i], (30, 292)))
    pts[k] = (30, 292)
    s.poli(pts, "#ffffff", stroke=TINTA, sw=GROSOR)
    return s


def cartela():
    s = Svg(W, H)
    s.rect(24, 30, 352, 240, "#ffffff", stroke=TINTA, sw=GROSOR, rx=6)
    s.rect(34, 40, 332, 220, "none", stroke="#f4a259", sw=3, rx=3)
    return s


GLOBOS = [
    ("globo-redondo", "Bocadillo redondo", "Bocadillos", ["bocadillo", "globo", "diálogo", "hablar"], redondo),
    ("globo-dialogo-derecha", "Bocadillo con cola a la derecha", "Bocadillos",
     ["bocadillo", "globo", "diálogo", "hablar"], redondo_derecha),
    ("globo-pensamiento", "Globo de pensamiento", "Bocadillos", ["pensamiento", "pensar", "nube", "idea"],
     pensamiento),
    ("globo-grito", "Bocadillo de grito", "Bocadillos", ["grito", "gritar", "susto", "exclamación"], grito),
    ("globo-susurro", "Bocadillo de susurro", "Bocadillos", ["susurro", "secreto", "bajito"], susurro),
    ("globo-cartela", "Cartela de narración", "Bocadillos", ["cartela", "narrador", "texto", "título"], cartela),
]


def comprobar_caja():
    """La caja de texto cabe en el cuerpo de los globos con forma de superelipse."""
    x0, y0, x1, y1 = CAJA
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        if not dentro_de_superelipse(x, y, rx=RX - GROSOR, ry=RY - GROSOR):
            raise ValueError("la caja de texto se sale del globo en %s,%s" % (x, y))
        if not dentro_de_superelipse(x, y, **GRITO_DENTRO):
            raise ValueError("la caja de texto se sale del grito en %s,%s" % (x, y))
        if not dentro_de_superelipse(x, y, **NUBE):
            raise ValueError("la caja de texto se sale de la nube en %s,%s" % (x, y))
