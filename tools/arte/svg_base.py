"""Piezas comunes del paquete de arte: paleta, contornos y un pequeño
constructor de documentos SVG.

Todo lo que se escribe aquí se limita a lo que QtSvg 6.4 dibuja igual que
los demás motores: trazados, rectángulos, círculos, elipses, polígonos y
degradados lineales o radiales, con colores #rrggbb y opacidad sólo en
elementos sueltos (fill-opacity / stroke-opacity).
"""

import math

# Paleta compartida por todo el paquete.
PALETA = {
    "tinta": "#2e2740",       # contorno más oscuro, sólo para detalles
    "blanco": "#ffffff",
    "crema": "#fff7e8",
    "cielo": "#8fd3f4",
    "cielo_claro": "#dff3fb",
    "nube": "#ffffff",
    "hierba": "#7cc66b",
    "hierba_osc": "#5aa64f",
    "hoja": "#4fae5b",
    "hoja_osc": "#3d8f4c",
    "tronco": "#a0694a",
    "madera": "#c98b5a",
    "madera_clara": "#e0b07a",
    "arena": "#f3d9a4",
    "mar": "#4fb3d9",
    "mar_osc": "#2f8fbf",
    "rojo": "#e85d5d",
    "coral": "#f07a6a",
    "naranja": "#f4a259",
    "amarillo": "#f7d154",
    "azul": "#4e8fd6",
    "azul_osc": "#3c5a8a",
    "morado": "#8e6cc9",
    "morado_osc": "#4b3a78",
    "rosa": "#f28bb0",
    "turquesa": "#3fb7a8",
    "gris": "#9aa3b0",
    "gris_claro": "#d9dee5",
    "pared": "#f6e3c4",
    "pared2": "#f2d1a8",
    "noche": "#1d2350",
    "noche2": "#3a3f7a",
}

_TINTA_CONTORNO = (0x2a, 0x22, 0x38)


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mezclar(a, b, t):
    """Color entre a y b (t = 0 da a, t = 1 da b)."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def oscuro(c, t=0.45):
    """Contorno suave: el mismo color llevado hacia la tinta común."""
    return mezclar(c, _hex(_TINTA_CONTORNO), t)


def claro(c, t=0.35):
    return mezclar(c, "#ffffff", t)


def num(v):
    """Número compacto para el SVG."""
    if abs(v - round(v)) < 0.005:
        return str(int(round(v)))
    return ("%.2f" % v).rstrip("0").rstrip(".")


def _atributos(fill, stroke, sw, extra):
    partes = []
    if fill is not None:
        partes.append('fill="%s"' % fill)
    if stroke is not None and sw:
        partes.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                      % (stroke, num(sw)))
    for k, v in extra.items():
        partes.append('%s="%s"' % (k.replace("_", "-"), v))
    return " ".join(partes)


def _contorno(fill, stroke):
    if stroke == "auto":
        if fill is None or fill.startswith("url("):
            return None
        return oscuro(fill)
    return stroke


class Svg:
    """Documento SVG con su tamaño, degradados y capas de dibujo."""

    def __init__(self, ancho, alto, grosor=3.0):
        self.ancho = ancho
        self.alto = alto
        self.grosor = grosor
        self.defs = []
        self.cuerpo = []
        self._ids = 0

    # --- degradados -------------------------------------------------
    def lineal(self, paradas, x1=0, y1=0, x2=0, y2=1):
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                    % (num(o), c, (' stop-opacity="%s"' % num(op)) if op is not None else "")
                    for o, c, op in _paradas(paradas))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, num(x1), num(y1), num(x2), num(y2), s))
        return "url(#%s)" % gid

    def radial(self, paradas, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join('<stop offset="%s" stop-color="%s"%s/>'
                    % (num(o), c, (' stop-opacity="%s"' % num(op)) if op is not None else "")
                    for o, c, op in _paradas(paradas))
        foco = ""
        if fx is not None:
            foco = ' fx="%s" fy="%s"' % (num(fx), num(fy))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, num(cx), num(cy), num(r), foco, s))
        return "url(#%s)" % gid

    # --- figuras ----------------------------------------------------
    def _sw(self, sw):
        return self.grosor if sw is None else sw

    def rect(self, x, y, w, h, fill, stroke="auto", sw=None, rx=0, **extra):
        st = _contorno(fill, stroke)
        r = (' rx="%s"' % num(rx)) if rx else ""
        self.cuerpo.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
                           % (num(x), num(y), num(w), num(h), r, _atributos(fill, st, self._sw(sw), extra)))

    def circ(self, cx, cy, r, fill, stroke="auto", sw=None, **extra):
        st = _contorno(fill, stroke)
        self.cuerpo.append('<circle cx="%s" cy="%s" r="%s" %s/>'
                           % (num(cx), num(cy), num(r), _atributos(fill, st, self._sw(sw), extra)))

    def elipse(self, cx, cy, rx, ry, fill, stroke="auto", sw=None, **extra):
        st = _contorno(fill, stroke)
        self.cuerpo.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                           % (num(cx), num(cy), num(rx), num(ry), _atributos(fill, st, self._sw(sw), extra)))

    def path(self, d, fill, stroke="auto", sw=None, **extra):
        st = _contorno(fill, stroke)
        self.cuerpo.append('<path d="%s" %s/>' % (d, _atributos(fill, st, self._sw(sw), extra)))

    def poli(self, puntos, fill, stroke="auto", sw=None, **extra):
        st = _contorno(fill, stroke)
        p = " ".join("%s,%s" % (num(x), num(y)) for x, y in puntos)
        self.cuerpo.append('<polygon points="%s" %s/>' % (p, _atributos(fill, st, self._sw(sw), extra)))

    def linea(self, d, color, sw, **extra):
        """Trazo abierto sin relleno (pelo, costuras, bocas)."""
        self.cuerpo.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
                           'stroke-linecap="round" stroke-linejoin="round"%s/>'
                           % (d, color, num(sw), "".join(' %s="%s"' % (k.replace("_", "-"), v)
                                                         for k, v in extra.items())))

    def miembro(self, puntos, color, ancho, contorno=None, sw=None):
        """Brazo o pierna: trazo grueso con su contorno debajo."""
        d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in puntos)
        c = contorno or oscuro(color)
        g = self._sw(sw)
        self.linea(d, c, ancho + 2 * g)
        self.linea(d, color, ancho)

    def crudo(self, texto):
        self.cuerpo.append(texto)

    def texto(self):
        cab = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
               'viewBox="0 0 %d %d">' % (self.ancho, self.alto, self.ancho, self.alto))
        defs = ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else ""
        return cab + "\n" + defs + ("\n" if defs else "") + "\n".join(self.cuerpo) + "\n</svg>\n"


def _paradas(paradas):
    for p in paradas:
        if len(p) == 2:
            yield p[0], p[1], None
        else:
            yield p


def puntos_path(puntos, cerrar=True):
    d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in puntos)
    return d + (" Z" if cerrar else "")


def suave(puntos, cerrar=True, tension=0.5):
    """Curva suave (Catmull-Rom a Bézier) que pasa por los puntos."""
    n = len(puntos)
    if n < 3:
        return puntos_path(puntos, cerrar)
    d = ["M%s %s" % (num(puntos[0][0]), num(puntos[0][1]))]
    tramos = n if cerrar else n - 1
    for i in range(tramos):
        p0 = puntos[(i - 1) % n] if (cerrar or i > 0) else puntos[i]
        p1 = puntos[i]
        p2 = puntos[(i + 1) % n]
        p3 = puntos[(i + 2) % n] if (cerrar or i + 2 < n) else p2
        k = tension / 3.0 * 2
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 2, p1[1] + (p2[1] - p0[1]) * k / 2)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 2, p2[1] - (p3[1] - p1[1]) * k / 2)
        d.append("C%s %s %s %s %s %s" % (num(c1[0]), num(c1[1]), num(c2[0]), num(c2[1]),
                                         num(p2[0]), num(p2[1])))
    if cerrar:
        d.append("Z")
    return " ".join(d)


def polar(cx, cy, r, grados):
    a = math.radians(grados)
    return cx + r * math.cos(a), cy + r * math.sin(a)
