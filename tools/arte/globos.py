"""Bocadillos, cartelas y onomatopeyas (400 × 300).

El cuerpo de cada globo contiene por completo la caja interior donde el
lienzo escribe el texto (13 % del ancho a cada lado, 18 % del alto arriba y
abajo); la cola queda siempre fuera de esa caja. La placa de onomatopeya
lleva ya sus letras y no espera texto encima.
"""

import math

from svg_base import Svg, PALETA as P, num, suave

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
TELEFONO_DENTRO = dict(cx=200, cy=146, rx=186, ry=118, n=4)
TELEFONO_FUERA = dict(cx=200, cy=146, rx=196, ry=128, n=4)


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


def _globo_con_cola(punta_izquierda=True, discontinuo=False, con_cola=True):
    s = Svg(W, H)
    extra = {"stroke_dasharray": "14 10"} if discontinuo else {}
    cola = _cola(not punta_izquierda)
    cuerpo = suave(_superelipse())
    # contorno completo (cuerpo + cola) y después el relleno blanco encima,
    # para que la unión entre ambos no deje línea
    s.path(cuerpo, "#ffffff", stroke=TINTA, sw=GROSOR, **extra)
    if con_cola:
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


def pensamiento(discontinuo=False, con_cola=True):
    s = Svg(W, H)
    extra = {"stroke_dasharray": "10 8"} if discontinuo else {}
    bultos = []
    for x, y in _repartir(_superelipse(**NUBE, pasos=240), 20):
        bultos.append((x, y, 24))
    for x, y, r in bultos:
        s.circ(x, y, r, "#ffffff", stroke=TINTA, sw=GROSOR, **extra)
    for x, y, r in bultos:
        s.circ(x, y, r - GROSOR / 2, "#ffffff", stroke=None)
    s.path(suave(_superelipse(**NUBE)), "#ffffff", stroke=None)
    for x, y, r in ((28, 280, 10), (12, 294, 5)) if con_cola else ():
        s.circ(x, y, r, "#ffffff", stroke=TINTA, sw=4, **extra)
    return s


def pensamiento_susurrado():
    return pensamiento(discontinuo=True)


def _puntas(dentro, fuera, n):
    """Contorno en estrella: n valles sobre una superelipse y n picos sobre otra."""
    valles = _repartir(_superelipse(**dentro, pasos=240), n)
    picos = _repartir(_superelipse(**fuera, pasos=240), 2 * n)[1::2]
    pts = []
    for v, p in zip(valles, picos):
        pts += [v, p]
    return pts


def grito(con_cola=True):
    s = Svg(W, H)
    pts = _puntas(GRITO_DENTRO, GRITO_FUERA, 22)
    # el pico más cercano a la esquina inferior izquierda se alarga y hace de cola
    k = min(range(1, len(pts), 2), key=lambda i: math.dist(pts[i], (30, 292)))
    if con_cola:
        pts[k] = (30, 292)
    s.poli(pts, "#ffffff", stroke=TINTA, sw=GROSOR)
    return s


def cartela(fondo="#ffffff", filete="#f4a259"):
    s = Svg(W, H)
    s.rect(24, 30, 352, 240, fondo, stroke=TINTA, sw=GROSOR, rx=6)
    s.rect(34, 40, 332, 220, "none", stroke=filete, sw=3, rx=3)
    return s


def cartela_amarilla():
    return cartela("#fbe38a", "#e0a93a")


def pergamino():
    """Cartela de pergamino con los dos extremos enrollados."""
    s = Svg(W, H)
    papel = "#f6e6bf"
    borde = "#8a6a3a"
    s.path("M40 44 Q200 24 360 44 L360 256 Q200 276 40 256 Z", papel, stroke=borde, sw=GROSOR - 1)
    for x in (40, 360):
        s.rect(x - 16, 30, 32, 240, "#e8cf98", stroke=borde, sw=GROSOR - 1, rx=16)
        s.elipse(x, 34, 14, 8, "#d9b878", stroke=borde, sw=3)
        s.linea("M%s 60 L%s 240" % (x - 6, x - 6), "#fff3d0", 4)
    return s


def voz_telefono(con_cola=True):
    """Voz que llega por teléfono o por radio: contorno en zigzag y cola de rayo."""
    s = Svg(W, H)
    pts = _puntas(TELEFONO_DENTRO, TELEFONO_FUERA, 30)
    rayo = [(104, 246), (132, 254), (96, 272), (114, 274), (40, 298), (80, 266), (62, 266), (86, 246)]
    s.poli(pts, "#ffffff", stroke=TINTA, sw=GROSOR)
    if con_cola:
        s.poli(rayo, "#ffffff", stroke=TINTA, sw=GROSOR)
        s.poli(rayo, "#ffffff", stroke=None)
    s.path(suave(_superelipse(cx=200, cy=146, rx=178, ry=110)), "#ffffff", stroke=None)
    return s


# Trazos de las letras de "¡PUM!" (¡, P, U, M y !) con la línea de arriba en
# y = 0 y la de abajo en y = 100; los puntos de las exclamaciones van aparte.
_LETRAS_PUM = ("M0 42 L0 100 M28 100 L28 0 L56 0 Q78 0 78 27 Q78 54 56 54 L28 54 "
               "M104 0 L104 68 Q104 100 128 100 Q152 100 152 68 L152 0 M178 100 L178 0 L207 56 L236 0 L236 100 "
               "M266 0 L266 62")
_PUNTOS_PUM = ((0, 10), (266, 92))


def pum():
    """Placa de onomatopeya con estallido y las letras ¡PUM! trazadas a mano."""
    s = Svg(W, H)
    s.poli(_puntas(dict(cx=200, cy=150, rx=150, ry=104, n=2.4), dict(cx=200, cy=150, rx=198, ry=146, n=2.4), 14),
           P["amarillo"], stroke=TINTA, sw=GROSOR)
    s.poli(_puntas(dict(cx=200, cy=150, rx=120, ry=80, n=2.4), dict(cx=200, cy=150, rx=158, ry=112, n=2.4), 14),
           P["naranja"], stroke=None)
    x0, y0 = 67, 100
    s.linea(_LETRAS_PUM, TINTA, 30, transform="translate(%d %d)" % (x0, y0))
    s.linea(_LETRAS_PUM, P["rojo"], 18, transform="translate(%d %d)" % (x0, y0))
    for x, y in _PUNTOS_PUM:
        s.circ(x0 + x, y0 + y, 13, P["rojo"], stroke=TINTA, sw=6)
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
    ("globo-cartela-amarilla", "Cartela amarilla", "Cartelas", ["cartela", "narrador", "mientras tanto", "tiempo"],
     cartela_amarilla),
    ("globo-pergamino", "Cartela de pergamino", "Cartelas", ["cartela", "pergamino", "érase una vez", "cuento"],
     pergamino),
    ("globo-telefono", "Voz por teléfono o radio", "Bocadillos", ["teléfono", "radio", "llamada", "voz", "máquina"],
     voz_telefono),
    ("globo-pensamiento-susurrado", "Pensamiento susurrado", "Bocadillos",
     ["pensamiento", "susurro", "soñar", "nube", "secreto"], pensamiento_susurrado),
    ("globo-pum", "Onomatopeya ¡PUM!", "Onomatopeyas", ["pum", "golpe", "explosión", "ruido", "onomatopeya"], pum),
]


# Los cuerpos sin cola de los globos que la tienen: el lienzo los dibuja
# cuando el usuario apunta la cola a otro sitio y dibuja él la cola.
SIN_COLA = [
    ("redondo", lambda: _globo_con_cola(True, con_cola=False)),
    ("dialogo-derecha", lambda: _globo_con_cola(False, con_cola=False)),
    ("susurro", lambda: _globo_con_cola(True, discontinuo=True, con_cola=False)),
    ("pensamiento", lambda: pensamiento(con_cola=False)),
    ("pensamiento-susurrado", lambda: pensamiento(discontinuo=True, con_cola=False)),
    ("grito", lambda: grito(con_cola=False)),
    ("telefono", lambda: voz_telefono(con_cola=False)),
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
        if not dentro_de_superelipse(x, y, **TELEFONO_DENTRO):
            raise ValueError("la caja de texto se sale de la voz del teléfono en %s,%s" % (x, y))
