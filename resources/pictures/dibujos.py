#!/usr/bin/env python3
"""Draws every picture of the three programs as an SVG file in this folder.

Run it from anywhere: python3 resources/pictures/dibujos.py
The SVG files it writes are the sources the build embeds; edit the drawing
here and run it again rather than editing the SVG files by hand.

Conventions of the drawings:
- sizes are in pixels, one SVG user unit per pixel;
- windows that cut their shape out with a key colour have the key colour
  (cyan #00FFFF or red #FF0000) exactly where they must be see-through, and
  the silhouette of their card is drawn on whole pixels (stepped corners), so
  no smoothed edge pixel mixes the key colour with the card;
- text uses Liberation Sans (fonts-liberation2), Spanish with its accents.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import metricas  # noqa: E402

CARPETA = os.path.dirname(os.path.abspath(__file__))
FUENTE = "Liberation Sans"

# Shared neutral frame.
TINTA = "#1F2A37"        # headings, primary buttons
PIZARRA = "#475467"      # body text
GRIS = "#667085"         # secondary text
BORDE = "#D0D5DD"        # hairlines, button borders
FONDO = "#F2F4F7"        # soft panels
BLANCO = "#FFFFFF"
OSCURO = "#243040"       # clock and counters card
OSCURO2 = "#182230"      # their digit panels
ROJO_SUAVE = "#B42318"   # cancel icon (never the red key colour)
AMBAR = "#B54708"        # send-to-the-end icon

# One accent per program, by program code.
ACENTOS = {
    "001": {"color": "#2F6DB5", "tinte": "#E8F0FA", "nombre": "Textalen", "tipo": "Procesador de textos"},
    "002": {"color": "#2E8555", "tinte": "#E7F4EC", "nombre": "Hojalen", "tipo": "Hoja de cálculo"},
    "003": {"color": "#C8642A", "tinte": "#FCEEE4", "nombre": "Diapolen", "tipo": "Presentaciones"},
}
VERDE = ACENTOS["002"]["color"]
AZUL = ACENTOS["001"]["color"]
NARANJA = ACENTOS["003"]["color"]

CIAN = "#00FFFF"
ROJO = "#FF0000"

escritos = []


def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Dibujo:
    def __init__(self, nombre, ancho, alto, titulo):
        self.nombre, self.ancho, self.alto, self.titulo = nombre, ancho, alto, titulo
        self.partes = []

    def add(self, s):
        self.partes.append(s)
        return self

    def guarda(self):
        cabeza = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                  f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{self.ancho}" '
                  f'height="{self.alto}" viewBox="0 0 {self.ancho} {self.alto}">\n'
                  f'<title>{esc(self.titulo)}</title>\n')
        texto = cabeza + "\n".join(self.partes) + "\n</svg>\n"
        with open(os.path.join(CARPETA, self.nombre + ".svg"), "w", encoding="utf-8") as f:
            f.write(texto)
        escritos.append((self.nombre, self.ancho, self.alto))


# ---------------------------------------------------------------- primitives

def rect(x, y, w, h, fill, rx=0, stroke=None, sw=1, extra=""):
    s = f'<rect x="{x}" y="{y}" width="{w}" height="{h}"'
    if rx:
        s += f' rx="{rx}" ry="{rx}"'
    s += f' fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + extra + "/>"


def circulo(cx, cy, r, fill, stroke=None, sw=1):
    s = f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{sw}"'
    return s + "/>"


def linea(x1, y1, x2, y2, color, sw=1, cap="round"):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{color}" '
            f'stroke-width="{sw}" stroke-linecap="{cap}"/>')


def trazo(d, color, sw=2, fill="none", cap="round"):
    return (f'<path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{sw}" '
            f'stroke-linecap="{cap}" stroke-linejoin="round"/>')


def relleno(d, color):
    return f'<path d="{d}" fill="{color}"/>'


def texto(x, y, s, tam, color, peso="normal", ancla="start"):
    return (f'<text x="{x}" y="{y}" font-family="{FUENTE}" font-size="{tam}" '
            f'font-weight="{peso}" fill="{color}" text-anchor="{ancla}">{esc(s)}</text>')


def parrafo(x, y, s, tam, color, ancho_max, interlinea=None, peso="normal"):
    """Wrapped text; returns (svg, y below the last line)."""
    interlinea = interlinea or round(tam * 1.45)
    partes = []
    for linea_ in metricas.parte_lineas(s, tam, ancho_max, peso):
        partes.append(texto(x, y, linea_, tam, color, peso))
        y += interlinea
    return "\n".join(partes), y


def grupo(contenido, dx=0, dy=0, escala=1.0):
    t = f"translate({dx} {dy})"
    if escala != 1.0:
        t += f" scale({escala})"
    return f'<g transform="{t}">\n{contenido}\n</g>'


def _retranqueos(r):
    # Horizontal inset of each pixel row of a corner of radius r, top row first.
    return [round(r - math.sqrt(max(0.0, r * r - (r - i - 0.5) ** 2))) for i in range(r)]


def silueta(x, y, w, h, r, esquinas=(True, True, True, True)):
    """Path of a rectangle whose rounded corners are stepped on whole pixels.

    esquinas: top-left, top-right, bottom-right, bottom-left.
    """
    ins = _retranqueos(r)
    tl, tr, br, bl = esquinas
    p = []
    if tl:
        for i in range(r - 1, -1, -1):
            p += [(x + ins[i], y + i + 1), (x + ins[i], y + i)]
    else:
        p.append((x, y))
    if tr:
        for i in range(r):
            p += [(x + w - ins[i], y + i), (x + w - ins[i], y + i + 1)]
    else:
        p.append((x + w, y))
    if br:
        for j in range(r - 1, -1, -1):
            p += [(x + w - ins[j], y + h - j - 1), (x + w - ins[j], y + h - j)]
    else:
        p.append((x + w, y + h))
    if bl:
        for j in range(r):
            p += [(x + ins[j], y + h - j), (x + ins[j], y + h - j - 1)]
    else:
        p.append((x, y + h))
    limpio = []
    for q in p:
        if not limpio or limpio[-1] != q:
            limpio.append(q)
    return "M " + " L ".join(f"{a} {b}" for a, b in limpio) + " Z"


def tarjeta(x, y, w, h, r, fill, borde=None, esquinas=(True, True, True, True)):
    """A card drawn on whole pixels, optionally with a one-pixel border."""
    if borde:
        return (relleno(silueta(x, y, w, h, r, esquinas), borde) + "\n" +
                relleno(silueta(x + 1, y + 1, w - 2, h - 2, max(r - 1, 0), esquinas), fill))
    return relleno(silueta(x, y, w, h, r, esquinas), fill)


# ---------------------------------------------------------------- product mark

def marca(x, y, tam, colores=(VERDE, AZUL, NARANJA), separador=BLANCO):
    """Three fanned cards, one per program colour, in a tam x tam box."""
    s = tam / 100.0
    piezas = []
    for angulo, color in zip((-18, 0, 18), colores):
        piezas.append(
            f'<rect x="27" y="14" width="46" height="62" rx="9" ry="9" fill="{color}" '
            f'stroke="{separador}" stroke-width="4" transform="rotate({angulo} 50 92)"/>')
    # A few text lines on the front card.
    piezas.append(f'<g transform="rotate(18 50 92)">'
                  f'<rect x="35" y="26" width="26" height="5" rx="2.5" fill="{separador}" opacity="0.9"/>'
                  f'<rect x="35" y="37" width="30" height="5" rx="2.5" fill="{separador}" opacity="0.9"/>'
                  f'<rect x="35" y="48" width="20" height="5" rx="2.5" fill="{separador}" opacity="0.9"/></g>')
    return f'<g transform="translate({x} {y}) scale({s:.4f})">\n' + "\n".join(piezas) + "\n</g>"


# ---------------------------------------------------------------- icons (24 x 24 grid)

def icono(nombre, color, sw=2.2):
    if nombre == "check":
        return trazo("M 5.5 12.5 L 10 17 L 18.5 7.5", color, sw + 0.4)
    if nombre == "despues":
        return "\n".join([linea(3.5, 12, 15.5, 12, color, sw),
                          trazo("M 10.5 7 L 15.5 12 L 10.5 17", color, sw),
                          linea(20, 5.5, 20, 18.5, color, sw)])
    if nombre == "reiniciar":
        return "\n".join([trazo("M 18.36 8.5 A 7.5 7.5 0 1 0 19.5 12", color, sw),
                          trazo("M 18.6 3.6 L 18.6 8.6 L 13.6 8.6", color, sw)])
    if nombre == "cancelar":
        return "\n".join([circulo(12, 12, 8.5, "none", color, sw),
                          linea(8.8, 8.8, 15.2, 15.2, color, sw),
                          linea(15.2, 8.8, 8.8, 15.2, color, sw)])
    if nombre == "reloj":
        return "\n".join([circulo(12, 12.5, 8.5, "none", color, sw),
                          linea(12, 12.5, 12, 7.8, color, sw),
                          linea(12, 12.5, 15.5, 14.5, color, sw),
                          linea(9.5, 2.5, 14.5, 2.5, color, sw)])
    if nombre == "lista":
        partes = []
        for yy in (6.5, 12, 17.5):
            partes.append(circulo(5.5, yy, 1.7, color))
            partes.append(linea(9.5, yy, 19.5, yy, color, sw))
        return "\n".join(partes)
    if nombre == "revisar":
        return "\n".join([rect(5, 4, 14, 17, "none", 2, color, sw),
                          rect(9, 2.2, 6, 3.6, BLANCO, 1.2, color, sw * 0.8),
                          trazo("M 8.5 12.5 L 11 15 L 15.5 10", color, sw)])
    if nombre == "actualizar":
        return "\n".join([trazo("M 18.4 9 A 7 7 0 0 0 5.6 9.5", color, sw),
                          trazo("M 18.6 4.2 L 18.6 9.2 L 13.6 9.2", color, sw),
                          trazo("M 5.6 15 A 7 7 0 0 0 18.4 14.5", color, sw),
                          trazo("M 5.4 19.8 L 5.4 14.8 L 10.4 14.8", color, sw)])
    if nombre == "primero":
        return "\n".join([linea(6.5, 6, 6.5, 18, color, sw),
                          relleno("M 18 6.5 L 18 17.5 L 9.5 12 Z", color)])
    if nombre == "atras":
        return relleno("M 16 6 L 16 18 L 7 12 Z", color)
    if nombre == "adelante":
        return relleno("M 8 6 L 8 18 L 17 12 Z", color)
    if nombre == "ultimo":
        return "\n".join([linea(17.5, 6, 17.5, 18, color, sw),
                          relleno("M 6 6.5 L 6 17.5 L 14.5 12 Z", color)])
    if nombre == "cerrar":
        return "\n".join([linea(7, 7, 17, 17, color, sw), linea(17, 7, 7, 17, color, sw)])
    if nombre == "flecha_der":
        return "\n".join([linea(5, 12, 18, 12, color, sw), trazo("M 12.5 6.5 L 18 12 L 12.5 17.5", color, sw)])
    if nombre == "flecha_izq":
        return "\n".join([linea(19, 12, 6, 12, color, sw), trazo("M 11.5 6.5 L 6 12 L 11.5 17.5", color, sw)])
    if nombre == "letra":
        return "\n".join([trazo("M 3 19 L 8.5 5 L 14 19", color, sw), linea(5.2, 14, 11.8, 14, color, sw),
                          trazo("M 15 19 L 18 11.5 L 21 19", color, sw * 0.8),
                          linea(16.2, 16.3, 19.8, 16.3, color, sw * 0.8)])
    if nombre == "abajo":
        return "\n".join([trazo("M 6 8 L 12 14 L 18 8", color, sw), linea(5, 19, 19, 19, color, sw)])
    if nombre == "pantalla":
        return "\n".join([rect(3, 4, 18, 12, "none", 2, color, sw), linea(12, 16, 12, 20, color, sw),
                          linea(8, 20.5, 16, 20.5, color, sw)])
    if nombre == "documento":
        return "\n".join([trazo("M 6 3 L 14 3 L 19 8 L 19 21 L 6 21 Z", color, sw),
                          trazo("M 14 3 L 14 8 L 19 8", color, sw)])
    raise KeyError(nombre)


def icono_en(nombre, x, y, tam, color, sw=2.2):
    return grupo(icono(nombre, color, sw), x, y, tam / 24.0)


# ---------------------------------------------------------------- buttons

def boton_cerrar_pequeno():
    d = Dibujo("boton_cerrar", 13, 13, "Cerrar")
    d.add(rect(0.5, 0.5, 12, 12, "#E4E7EC", 3, "#98A2B3", 1))
    d.add(linea(4, 4, 9, 9, TINTA, 1.5))
    d.add(linea(9, 4, 4, 9, TINTA, 1.5))
    d.guarda()


def boton_redondo(nombre, w, h, titulo, icono_, primario):
    d = Dibujo(nombre, w, h, titulo)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 1.5
    if primario:
        d.add(circulo(cx, cy, r, TINTA))
        d.add(icono_en(icono_, cx - 12, cy - 12, 24, BLANCO, 2.6))
    else:
        d.add(circulo(cx, cy, r, BLANCO, "#98A2B3", 1.5))
        d.add(icono_en(icono_, cx - 12, cy - 12, 24, TINTA, 2.6))
    d.guarda()


def boton_texto(nombre, w, h, titulo, etiqueta, tam, icono_=None, estilo="primario", color_icono=None,
                radio=8):
    d = Dibujo(nombre, w, h, titulo)
    if estilo == "primario":
        d.add(rect(0, 0, w, h, TINTA, radio))
        color_txt = BLANCO
    else:
        d.add(rect(0.5, 0.5, w - 1, h - 1, BLANCO, radio, "#98A2B3", 1))
        color_txt = TINTA
    ti = round(h * 0.56)
    ancho_txt = metricas.ancho(etiqueta, tam, "bold")
    hueco = 8 if icono_ else 0
    total = ancho_txt + (ti + hueco if icono_ else 0)
    x0 = (w - total) / 2
    if icono_:
        d.add(icono_en(icono_, x0, (h - ti) / 2, ti, color_icono or color_txt, 2.4))
        x0 += ti + hueco
    base = h / 2 + tam * 0.36
    d.add(texto(round(x0, 1), round(base, 1), etiqueta, tam, color_txt, "bold"))
    assert total <= w - 12, (nombre, total, w)
    d.guarda()


def botones_paginas():
    boton_cerrar_pequeno()
    boton_texto("boton_continuar", 86, 30, "Continuar", "Continuar", 13, None, "primario", radio=7)
    boton_redondo("boton_siguiente", 44, 45, "Continuar...", "flecha_der", True)
    boton_redondo("boton_regresar", 45, 45, "Regresar...", "flecha_izq", False)
    boton_texto("boton_generar_pdf", 272, 41, "Generar informe en PDF", "Generar informe en PDF", 15,
                "documento", "primario", radio=9)


# Exercise bar buttons: four commands (160 x 36) and three side-window toggles (36 x 36).
BARRA_BOTON = (160, 36)
BARRA_ICONO = (36, 36)


def botones_barra():
    w, h = BARRA_BOTON
    boton_texto("barra_evaluar", w, h, "Evaluar", "Evaluar", 14, "check", "primario", "#7CD4A0")
    boton_texto("barra_dejar_para_despues", w, h, "Dejar para después", "Dejar para después", 12,
                "despues", "claro", AMBAR)
    boton_texto("barra_reiniciar", w, h, "Reiniciar", "Reiniciar", 14, "reiniciar", "claro", PIZARRA)
    boton_texto("barra_cancelar", w, h, "Cancelar", "Cancelar", 14, "cancelar", "claro", ROJO_SUAVE)
    for nombre, titulo, ic in (("barra_reloj", "Mostrar/Ocultar reloj", "reloj"),
                               ("barra_ejercicios", "Mostrar/Ocultar Ejercicios", "lista"),
                               ("barra_revisar", "Revisar resultados...", "revisar")):
        d = Dibujo(nombre, *BARRA_ICONO, titulo)
        d.add(rect(0.5, 0.5, 35, 35, BLANCO, 8, "#98A2B3", 1))
        d.add(icono_en(ic, 6, 6, 24, PIZARRA, 2.2))
        d.guarda()


def botones_revision():
    for nombre, titulo, ic in (("revision_actualizar", "Actualizar", "actualizar"),
                               ("revision_primero", "Primero", "primero"),
                               ("revision_atras", "Atras...", "atras"),
                               ("revision_adelante", "Adelante...", "adelante"),
                               ("revision_ultimo", "Último", "ultimo")):
        d = Dibujo(nombre, 32, 32, titulo)
        d.add(rect(0.5, 0.5, 31, 31, BLANCO, 8, "#98A2B3", 1))
        d.add(icono_en(ic, 5, 5, 22, TINTA, 2.2))
        d.guarda()
    d = Dibujo("revision_cerrar", 30, 30, "Cerrar")
    d.add(rect(0.5, 0.5, 29, 29, "#E4E7EC", 8, "#98A2B3", 1))
    d.add(icono_en("cerrar", 5, 5, 20, TINTA, 2.4))
    d.guarda()


# ---------------------------------------------------------------- program emblems

def emblema(codigo, x, y, tam, color):
    """A white line drawing of the kind of document the program works on, in a tam box."""
    s = tam / 100.0
    p = []
    if codigo == "001":      # text page
        p.append(rect(18, 6, 64, 88, "none", 8, color, 5))
        for i, largo in enumerate((44, 44, 36, 44, 28)):
            p.append(linea(30, 26 + 13 * i, 30 + largo, 26 + 13 * i, color, 5))
    elif codigo == "002":    # grid of cells
        p.append(rect(8, 16, 84, 68, "none", 8, color, 5))
        for xx in (36, 64):
            p.append(linea(xx, 16, xx, 84, color, 4))
        for yy in (39, 61):
            p.append(linea(8, yy, 92, yy, color, 4))
        p.append(rect(36, 39, 28, 22, color, 0))
    else:                    # slide on a stand
        p.append(rect(6, 12, 88, 58, "none", 8, color, 5))
        p.append(linea(50, 70, 50, 88, color, 5))
        p.append(linea(34, 90, 66, 90, color, 5))
        p.append(rect(20, 28, 26, 26, color, 4))
        p.append(linea(56, 32, 80, 32, color, 5))
        p.append(linea(56, 44, 80, 44, color, 5))
    return f'<g transform="translate({x} {y}) scale({s:.4f})">\n' + "\n".join(p) + "\n</g>"


# ---------------------------------------------------------------- start window

INICIO = (640, 360)
# Where the start window's labels go (left, top, width, height); the picture
# leaves these areas plain white.
INICIO_ETIQUETAS = {"LblApl": (264, 206, 340, 22), "LblVersion": (264, 304, 340, 16),
                    "LblDR": (264, 324, 340, 16)}


def inicio(codigo):
    a = ACENTOS[codigo]
    w, h = INICIO
    d = Dibujo(f"inicio_fondo_{codigo}", w, h, f"Tervoxa Nalvora - {a['nombre']}")
    d.add(rect(0, 0, w, h, CIAN))
    d.add(tarjeta(0, 0, w, h, 18, BLANCO, BORDE))
    d.add(tarjeta(0, 0, 232, h, 18, a["color"], esquinas=(True, False, False, True)))
    d.add(emblema(codigo, 56, 92, 120, BLANCO))
    d.add(texto(116, 268, a["nombre"], 22, BLANCO, "bold", "middle"))
    d.add(texto(116, 292, a["tipo"], 14, BLANCO, "normal", "middle"))
    d.add(marca(262, 40, 56))
    d.add(texto(328, 78, "Tervoxa Nalvora", 30, TINTA, "bold"))
    d.add(texto(264, 130, "Práctica para la certificación en ofimática", 16, PIZARRA))
    d.add(texto(264, 160, a["tipo"], 16, a["color"], "bold"))
    d.add(rect(264, 180, 48, 4, a["color"], 2))
    # Plain band under the version and notice labels.
    d.add(linea(264, 292, 604, 292, BORDE, 1, "butt"))
    # Waiting dots.
    d.add(texto(264, 262, "Preparando la prueba", 13, GRIS))
    xx = 264 + metricas.ancho("Preparando la prueba", 13) + 8
    for i, op in enumerate((1.0, 0.6, 0.3)):
        d.add(f'<circle cx="{xx + 10 * i:.1f}" cy="258" r="3" fill="{a["color"]}" opacity="{op}"/>')
    d.guarda()


# ---------------------------------------------------------------- logo (curtain and certificate)

def logo():
    d = Dibujo("logo_tervoxa", 682, 248, "Tervoxa Nalvora")
    d.add(rect(0, 0, 682, 248, BLANCO))
    d.add(marca(30, 44, 150))
    d.add(texto(202, 128, "Tervoxa Nalvora", 56, TINTA, "bold"))
    d.add(rect(204, 148, 64, 5, VERDE, 2.5))
    d.add(rect(274, 148, 64, 5, AZUL, 2.5))
    d.add(rect(344, 148, 64, 5, NARANJA, 2.5))
    d.add(texto(204, 188, "Práctica para la certificación en ofimática", 21, PIZARRA))
    assert 202 + metricas.ancho("Tervoxa Nalvora", 56, "bold") < 660
    d.guarda()


def icono_programa():
    d = Dibujo("icono_tervoxa", 64, 64, "Tervoxa Nalvora")
    d.add(marca(0, 0, 64))
    d.guarda()


# ---------------------------------------------------------------- candidate pages (743 x 479)

PAGINA = (743, 479)
# Card of the welcome and information pages; outside it the window is see-through.
CARTA = (40, 28, 663, 447)
CUERPO_ARRIBA, CUERPO_ABAJO = 100, 376   # free area between header and version line
TEXTO_IZQ, TEXTO_DER = 72, 672


def tricolor(x, y, w, h):
    tercio = w // 3
    return "\n".join([rect(x, y, tercio, h, VERDE), rect(x + tercio, y, tercio, h, AZUL),
                      rect(x + 2 * tercio, y, w - 2 * tercio, h, NARANJA)])


def marco_pagina(d, clave, titulo, etiqueta_derecha):
    x, y, w, h = CARTA
    d.add(rect(0, 0, d.ancho, d.alto, clave))
    d.add(tarjeta(x, y, w, h, 16, BLANCO, BORDE))
    # Header with the product's name.
    d.add(tarjeta(x, y, w, 64, 16, FONDO, esquinas=(True, True, False, False)))
    d.add(tricolor(x, y + 64, w, 4))
    d.add(marca(62, 38, 42))
    d.add(texto(114, 53, "Tervoxa Nalvora · Práctica para la certificación en ofimática", 11, GRIS, "bold"))
    d.add(texto(113, 79, titulo, 22, TINTA, "bold"))
    assert metricas.ancho(titulo, 22, "bold") < 600 - 113 - 100, titulo
    if etiqueta_derecha:
        d.add(texto(624, 67, etiqueta_derecha, 12, GRIS, "bold", "end"))
    # Footer behind the back/forward buttons and the application line.
    d.add(tarjeta(x, 410, w, y + h - 410, 16, FONDO, esquinas=(False, False, True, True)))
    d.add(linea(x, 410.5, x + w, 410.5, BORDE, 1, "butt"))


def vinetas(d, puntos, y, tam=13, x=TEXTO_IZQ, ancho=TEXTO_DER - TEXTO_IZQ, color_punto=AZUL,
            separacion=7, interlinea=None):
    interlinea = interlinea or round(tam * 1.42)
    for p in puntos:
        d.add(circulo(x + 4, y - tam * 0.33, 3, color_punto))
        s, y = parrafo(x + 18, y, p, tam, PIZARRA, ancho - 18, interlinea)
        d.add(s)
        y += separacion
    return y


def bienvenida(entrenamiento):
    nombre = "bienvenida_entrenamiento_fondo" if entrenamiento else "bienvenida_simulacion_fondo"
    titulo = "Prueba de entrenamiento" if entrenamiento else "Simulación de examen"
    d = Dibujo(nombre, *PAGINA, titulo)
    marco_pagina(d, CIAN, "Bienvenida", "Entrenamiento" if entrenamiento else "Simulación")
    cx = 379  # centre of the name label (184 + 390 / 2)
    d.add(texto(cx, 119, "Te damos la bienvenida,", 13, GRIS, "normal", "middle"))
    d.add(texto(cx, 176, titulo, 17, TINTA, "bold", "middle"))
    # Tile for the number of items (label 272, 200, 41 x 25).
    d.add(rect(212, 188, 161, 74, FONDO, 12))
    d.add(texto(292.5, 251, "ejercicios", 13, GRIS, "normal", "middle"))
    # Tile for the time (label 488, 200, 41 x 25 on the simulation page).
    d.add(rect(428, 188, 161, 74, FONDO, 12))
    if entrenamiento:
        d.add(icono_en("reloj", 438, 207, 22, PIZARRA, 2.2))
        d.add(texto(516, 225, "Sin límite", 18, TINTA, "bold", "middle"))
        d.add(texto(508.5, 251, "el reloj avanza", 13, GRIS, "normal", "middle"))
        texto_ = ("Practica a tu ritmo: el reloj cuenta el tiempo que usas, sin límite, y durante la "
                  "prueba puedes revisar los resultados de los ejercicios que ya evaluaste. Los "
                  "ejercicios se resuelven en el editor de LibreOffice, sobre el documento de cada uno.")
    else:
        d.add(texto(508.5, 251, "minutos", 13, GRIS, "normal", "middle"))
        texto_ = ("Esta prueba reproduce las condiciones del examen: tienes 50 minutos y el reloj cuenta "
                  "hacia atrás; al llegar a cero la prueba termina y se califica. Los ejercicios se "
                  "resuelven en el editor de LibreOffice, sobre el documento de cada uno.")
    s, fin = parrafo(88, 298, texto_, 14, PIZARRA, 567, 21)
    d.add(s)
    assert fin - 21 < 372, nombre
    d.guarda()


def usuario():
    d = Dibujo("usuario_fondo", *PAGINA, "Registro")
    x, y, w, h = 24, 12, 695, 455
    d.add(rect(0, 0, d.ancho, d.alto, CIAN))
    d.add(tarjeta(x, y, w, h, 16, BLANCO, BORDE))
    # Left column: the product and the three steps.
    d.add(tarjeta(x, y, 316, 416, 16, FONDO, esquinas=(True, False, False, False)))
    d.add(marca(52, 44, 84))
    d.add(texto(56, 172, "Tervoxa Nalvora", 28, TINTA, "bold"))
    s, yy = parrafo(56, 200, "Práctica para la certificación en ofimática", 15, PIZARRA, 260, 21)
    d.add(s)
    pasos = ["Escribe tu nombre y tus apellidos.",
             "Elige el tipo de prueba: Entrenamiento o Simulador.",
             "Pulsa «Continuar» para ver la bienvenida y las instrucciones."]
    yy = 262
    for i, p in enumerate(pasos, 1):
        color = (VERDE, AZUL, NARANJA)[i - 1]
        d.add(circulo(68, yy - 5, 12, color))
        d.add(texto(68, yy, str(i), 13, BLANCO, "bold", "middle"))
        s, yy = parrafo(92, yy, p, 13, PIZARRA, 228, 18)
        d.add(s)
        yy += 14
    assert yy < 420
    # Right column: the registration form (labels at 392, boxes at 480..641).
    d.add(texto(364, 104, "Registro", 26, TINTA, "bold"))
    s, yy = parrafo(364, 134, "Escribe tus datos tal como quieres que aparezcan en tu constancia.",
                    14, PIZARRA, 300, 20)
    d.add(s)
    assert yy < 200
    d.add(rect(364, 186, 48, 4, AZUL, 2))
    # Footer behind the notice and version lines (both at top 440).
    d.add(tarjeta(x, 428, w, y + h - 428, 16, FONDO, esquinas=(False, False, True, True)))
    d.add(linea(x, 428.5, x + w, 428.5, BORDE, 1, "butt"))
    d.guarda()


INSTRUCCIONES = [
    "Cada ejercicio se abre en el editor de LibreOffice con su propio documento de trabajo.",
    "La barra de ejercicios, al pie de la pantalla, muestra la tarea que debes realizar.",
    "Haz los cambios en el documento abierto; no necesitas guardarlo antes de pulsar «Evaluar».",
    "«Evaluar» califica el ejercicio y abre el siguiente; «Dejar para después» lo envía al final "
    "de la prueba y «Reiniciar» lo abre de nuevo desde el documento original.",
    "Entrenamiento: el reloj avanza desde 000:00. Simulación: 50 minutos, el reloj cuenta hacia atrás.",
    "Se califica sobre 1000 puntos y se aprueba con 700; al final puedes generar tu constancia en PDF.",
]

SUGERENCIAS = [
    "Lee la tarea completa antes de empezar: puede pedir varios cambios y se califica cada uno.",
    "Trabaja sólo en el documento del ejercicio y no cierres el editor: si se cierra, al pulsar "
    "«Evaluar» el ejercicio se abre de nuevo sin calificarse.",
    "Si el documento quedó en mal estado, pulsa «Reiniciar» para empezar desde el original.",
    "Si un ejercicio te cuesta, déjalo para después y sigue con los demás; volverá al final.",
    "Puedes arrastrar el reloj y los contadores, o mostrarlos y ocultarlos desde la barra.",
    "Si la letra de la tarea es pequeña, haz clic sobre el texto para cambiar su tamaño.",
]

IMPORTANTE = [
    "Al pulsar «Evaluar» el ejercicio queda calificado y ya no puedes volver a él.",
    "Al dejar un ejercicio para después o reiniciarlo se pierden los cambios que hiciste en él.",
    "Los ejercicios dejados para después vuelven cuando terminas los demás; el último ejercicio "
    "de la prueba no puede dejarse para después.",
    "En la simulación, cuando el reloj llega a cero la prueba termina; los ejercicios que falten "
    "cuentan como no resueltos, igual que si cancelas la prueba.",
    "Mientras dura la prueba no abras otros programas; la barra de tareas permanece oculta.",
    "Al terminar verás tu puntuación (de 0 a 1000; se aprueba con 700) y podrás obtener tu constancia.",
]


def pagina_informativa(nombre, titulo, clave, paso, puntos, color, cierre=None):
    d = Dibujo(nombre, *PAGINA, titulo)
    marco_pagina(d, clave, titulo, f"Paso {paso} de 4")
    # Spread the points over the body: the spare height goes between them.
    lineas_ = sum(len(metricas.parte_lineas(p, 13, TEXTO_DER - TEXTO_IZQ - 18)) for p in puntos)
    libre = CUERPO_ABAJO - 14 - 132 - 18 * (lineas_ - 1) - (26 if cierre else 0)
    separacion = max(8, min(18, libre // len(puntos)))
    y = vinetas(d, puntos, 132, 13, color_punto=color, separacion=separacion, interlinea=18)
    if cierre:
        d.add(texto(TEXTO_IZQ, y + 4, cierre, 13, TINTA, "bold"))
        y += 22
    assert y - 8 <= CUERPO_ABAJO, (nombre, y)
    d.guarda()


def controles():
    d = Dibujo("controles_fondo", *PAGINA, "Controles de la barra de ejercicios")
    marco_pagina(d, CIAN, "Controles de la barra de ejercicios", "Paso 2 de 4")
    filas = [
        ("check", "Evaluar", "Califica el ejercicio actual y abre el siguiente.", "oscuro"),
        ("despues", "Dejar para después", "Envía el ejercicio al final de la prueba.", AMBAR),
        ("reiniciar", "Reiniciar", "Abre otra vez el ejercicio desde el documento original.", PIZARRA),
        ("cancelar", "Cancelar", "Termina la prueba; lo no evaluado cuenta como no resuelto.",
         ROJO_SUAVE),
        ("letra", "Texto de la tarea", "Haz clic sobre él para cambiar el tamaño de la letra.",
         PIZARRA),
        ("reloj", "Mostrar/Ocultar reloj", "Muestra u oculta la ventana del reloj.", PIZARRA),
        ("lista", "Mostrar/Ocultar Ejercicios",
         "Contadores de ejercicios resueltos, restantes y para después.", PIZARRA),
        ("revisar", "Revisar resultados...", "Sólo en el entrenamiento: resultados evaluados.",
         PIZARRA),
        ("abajo", "Minimizar / Maximizar", "Baja la barra para ver más del documento y la sube.",
         PIZARRA),
        ("pantalla", "Ajustar Resolución de pantalla",
         "Acomoda la barra y el editor tras un cambio de pantalla.", PIZARRA),
    ]
    columnas = (TEXTO_IZQ, 386)
    for i, (ic, nombre, desc, color) in enumerate(filas):
        x = columnas[i // 5]
        y = 118 + 50 * (i % 5)
        if color == "oscuro":
            d.add(rect(x, y, 30, 30, TINTA, 7))
            d.add(icono_en(ic, x + 4, y + 4, 22, "#7CD4A0", 2.4))
        else:
            d.add(rect(x + 0.5, y + 0.5, 29, 29, BLANCO, 7, "#98A2B3", 1))
            d.add(icono_en(ic, x + 4, y + 4, 22, color, 2.2))
        d.add(texto(x + 40, y + 12, nombre, 13, TINTA, "bold"))
        lineas_ = metricas.parte_lineas(desc, 12, 252)
        assert len(lineas_) <= 2, (nombre, lineas_)
        assert metricas.ancho(nombre, 13, "bold") <= 252, nombre
        for j, t in enumerate(lineas_):
            d.add(texto(x + 40, y + 28 + 14 * j, t, 12, PIZARRA))
    assert 118 + 50 * 4 + 30 <= CUERPO_ABAJO
    d.guarda()


# ---------------------------------------------------------------- clock and counters

def reloj():
    d = Dibujo("reloj_fondo", 240, 87, "Tiempo de examen")
    d.add(rect(0, 0, 240, 87, CIAN))
    d.add(tarjeta(0, 0, 240, 87, 14, OSCURO))
    # Digit slots run from 40 to 221 across, 19 to 64 down.
    d.add(rect(34, 13, 194, 57, OSCURO2, 9))
    d.add(icono_en("reloj", 8, 30, 20, "#98A2B3", 2.2))
    d.add(texto(131, 81, "TIEMPO DE EXAMEN", 9, "#98A2B3", "bold", "middle"))
    d.guarda()


def digitos():
    for n in range(10):
        d = Dibujo(f"reloj_digito_{n}", 33, 45, f"Reloj: {n}")
        d.add(texto(16.5, 37, str(n), 40, "#F2F4F7", "bold", "middle"))
        d.guarda()
        d = Dibujo(f"ejercicios_digito_{n}", 20, 30, f"Contador: {n}")
        d.add(texto(10, 23.6, str(n), 24, "#F2F4F7", "bold", "middle"))
        d.guarda()
    d = Dibujo("reloj_puntos", 33, 45, "Reloj: dos puntos")
    d.add(circulo(16.5, 16, 3.2, "#F2F4F7"))
    d.add(circulo(16.5, 30, 3.2, "#F2F4F7"))
    d.guarda()


def ejercicios():
    d = Dibujo("ejercicios_fondo", 193, 137, "Ejercicios")
    d.add(rect(0, 0, 193, 137, CIAN))
    d.add(tarjeta(0, 0, 193, 137, 14, OSCURO))
    d.add(texto(96.5, 23, "EJERCICIOS", 11, "#C0CAD6", "bold", "middle"))
    d.add(linea(16, 33.5, 177, 33.5, "#3A4758", 1, "butt"))
    columnas = [(47, ["Resueltos"], "#5FBF8A"), (105, ["Restantes"], "#6FA0DC"),
                (156, ["Para", "después"], "#E59A5C")]
    for cx, lineas_, color in columnas:
        d.add(circulo(cx, 46, 3.5, color))
        y0 = 68 if len(lineas_) == 1 else 62
        for i, t in enumerate(lineas_):
            d.add(texto(cx, y0 + 12 * i, t, 10, "#C0CAD6", "normal", "middle"))
            assert metricas.ancho(t, 10) < 50
    # Digit slots: pairs at 27/47, 85/105, 136/156, 20 x 30 at top 92.
    for x in (25, 83, 134):
        d.add(rect(x, 88, 44, 38, OSCURO2, 7))
    d.guarda()


# ---------------------------------------------------------------- review window

def revision():
    d = Dibujo("revision_fondo", 385, 250, "Revisión de resultados")
    d.add(rect(0, 0, 385, 250, CIAN))
    d.add(tarjeta(0, 0, 385, 250, 14, BLANCO, BORDE))
    d.add(tarjeta(0, 0, 6, 192, 14, AZUL, esquinas=(True, False, False, False)))
    d.add(tarjeta(0, 192, 385, 58, 14, FONDO, esquinas=(False, False, True, True)))
    d.add(linea(0, 192.5, 385, 192.5, BORDE, 1, "butt"))
    d.add(texto(18, 215, "Revisión", 15, TINTA, "bold"))
    d.add(texto(18, 232, "de resultados", 12, GRIS))
    d.guarda()


# ---------------------------------------------------------------- results window

def resultados():
    d = Dibujo("resultados_fondo", 740, 476, "Resultados de la prueba")
    x, y, w, h = 24, 8, 692, 460
    d.add(rect(0, 0, 740, 476, CIAN))
    d.add(tarjeta(x, y, w, h, 16, BLANCO, BORDE))
    # Right panel under the labels (376..645 across, 120..362 down).
    d.add(rect(356, 100, 310, 272, FONDO, 14))
    # Left column.
    d.add(marca(52, 30, 70))
    d.add(texto(56, 144, "Resultados", 30, TINTA, "bold"))
    d.add(rect(58, 156, 48, 4, AZUL, 2))
    puntos = ["Tu prueba ha terminado.",
              "La puntuación va de 0 a 1000 puntos; se aprueba con 700 o más.",
              "Pulsa «Generar informe en PDF» para guardar tu constancia con el porcentaje de "
              "aciertos por categoría.",
              "Pulsa el botón de cerrar (×) de la esquina para salir del programa."]
    yy = vinetas(d, puntos, 190, 13, x=56, ancho=270, separacion=9, interlinea=18)
    assert yy < 372, yy
    # Dark footer: the version line (light grey text) sits at 389..404.
    d.add(tarjeta(x, 376, w, y + h - 376, 16, TINTA, esquinas=(False, False, True, True)))
    d.add(marca(612, 414, 36, separador=TINTA))
    d.add(texto(604, 437, "Tervoxa Nalvora", 13, "#98A2B3", "bold", "end"))
    d.guarda()


# ---------------------------------------------------------------- exercise bar

def barra(codigo):
    a = ACENTOS[codigo]
    d = Dibujo(f"barra_fondo_{codigo}", 1024, 120, f"Barra de ejercicios - {a['nombre']}")
    d.add(rect(0, 0, 1024, 120, "#EEF1F5"))
    d.add(rect(0, 0, 1024, 4, a["color"]))
    d.add(rect(0, 4, 1024, 1, BORDE))
    d.guarda()


# What each picture serves: (window, control, notes). Written to INDEX.md.
USOS = {
    "inicio_fondo_001": ("frmInicio", "`Fondos`(1), textalen", "Key colour cyan around the card. Blue accent. "
                         "Plain white areas for `LblApl` (264, 206, 340 x 22), `LblVersion` (264, 304, 340 x 16) "
                         "and `LblDR` (264, 324, 340 x 16)."),
    "inicio_fondo_002": ("frmInicio", "`Fondos`(2), hojalen", "As 001, green accent."),
    "inicio_fondo_003": ("frmInicio", "`Fondos`(3), diapolen", "As 001, orange accent."),
    "logo_tervoxa": ("FrmSponsorScreen; FrmResultados", "`ImgLogo`; `LOGO` (certificate)",
                     "White background, no key colour. The certificate needs it as a raster image "
                     "(render at 682 x 248 to PNG or JPEG)."),
    "icono_tervoxa": ("FrmUsuario, FrmBienvenida and other windows with an icon", "window icon",
                      "Transparent background; scales to any icon size."),
    "usuario_fondo": ("FrmUsuario", "background", "Key colour cyan. The form column (x 340-719) is white "
                      "under `LblApl`, `Label1`, `Label2`, the text boxes, `CmbTipo` and `CmdIniciar`; "
                      "footer #F2F4F7 under `LblDR` and `LblVersion` (top 440)."),
    "bienvenida_entrenamiento_fondo": ("FrmBienvenidaST", "background",
                                       "Key colour cyan. `LblNombre` on white; `LblPreguntas` on a #F2F4F7 "
                                       "tile; the time tile says \"Sin límite\" (no `LblTiempo` here)."),
    "bienvenida_simulacion_fondo": ("FrmBienvenida", "background", "Key colour cyan. `LblPreguntas` and "
                                    "`LblTiempo` each on a #F2F4F7 tile captioned \"ejercicios\" and "
                                    "\"minutos\"."),
    "instrucciones_fondo": ("FrmInstrucciones", "background", "Key colour RED (#FF0000). Page 1 text."),
    "controles_fondo": ("FrmControles", "background", "Key colour cyan. Page 2: the exercise bar's "
                        "controls with their captions and tool tips."),
    "sugerencias_fondo": ("FrmSugerencias", "background", "Key colour RED (#FF0000). Page 3 text."),
    "importante_fondo": ("FrmImportante", "background", "Key colour cyan. Page 4 text."),
    "boton_continuar": ("FrmUsuario", "`CmdIniciar` (\"Continuar\")", "Transparent corners."),
    "boton_siguiente": ("welcome and information pages", "`CmdIniciar` (\"Continuar...\")",
                        "Transparent around the circle."),
    "boton_regresar": ("welcome and information pages", "`CmdRegresar` (\"Regresar...\")",
                       "Transparent around the circle."),
    "boton_cerrar": ("all pages; FrmResultados", "`CmdCancelar` (\"Cerrar\"); `CmdEnd` (\"Cerrar\")",
                     "Light square with a dark cross."),
    "boton_generar_pdf": ("FrmResultados", "`CmdGen` (\"Generar informe en PDF\")", "Transparent corners."),
    "resultados_fondo": ("FrmResultados", "background", "Key colour cyan. Labels sit on a #F2F4F7 panel "
                         "(356-666 x 100-372); `LblVersion` (light grey text) on the dark footer #1F2A37."),
    "revision_fondo": ("FrmRevision", "background", "Key colour cyan. Labels on white; the navigation "
                       "buttons on a #F2F4F7 band (y 192-250)."),
    "revision_actualizar": ("FrmRevision", "`CmdRef` (\"Actualizar\")", ""),
    "revision_primero": ("FrmRevision", "`CmdBottom` (\"Primero\")", ""),
    "revision_atras": ("FrmRevision", "`CmdBack` (\"Atras...\")", ""),
    "revision_adelante": ("FrmRevision", "`CmdNext` (\"Adelante...\")", ""),
    "revision_ultimo": ("FrmRevision", "`CmdTop` (\"ültimo\")", ""),
    "revision_cerrar": ("FrmRevision", "`CmdCancelar` (\"Cerrar\")", ""),
    "reloj_fondo": ("FrmReloj", "background", "Key colour cyan. Dark card; the digit slots lie on the "
                    "display panel (34-228 x 13-70)."),
    "reloj_puntos": ("FrmReloj", "`ImgPuntos`", "Transparent; light dots for the dark panel."),
    "ejercicios_fondo": ("FrmEjercicios", "background", "Key colour cyan. Captions \"Resueltos\", "
                         "\"Restantes\", \"Para después\" above three digit panels (top 88-126)."),
    "barra_fondo_001": ("FrmMotordeReactivos", "background, textalen", "Stretch to the screen's width "
                        "(it has only full-width bands). #EEF1F5 under the labels; blue top line."),
    "barra_fondo_002": ("FrmMotordeReactivos", "background, hojalen", "As 001, green top line."),
    "barra_fondo_003": ("FrmMotordeReactivos", "background, diapolen", "As 001, orange top line."),
    "barra_evaluar": ("FrmMotordeReactivos", "`CmdNext` (\"Evaluar\")", "2400 x 540 twips."),
    "barra_dejar_para_despues": ("FrmMotordeReactivos", "`CmdSkip` (\"Dejar para después\")",
                                 "2400 x 540 twips."),
    "barra_reiniciar": ("FrmMotordeReactivos", "`CmdReset` (\"Reiniciar\")", "2400 x 540 twips."),
    "barra_cancelar": ("FrmMotordeReactivos", "`CmdEnd` (\"Cancelar\")", "2400 x 540 twips."),
    "barra_reloj": ("FrmMotordeReactivos", "`ImgReloj` (\"Mostrar/Ocultar reloj\")", "540 x 540 twips."),
    "barra_ejercicios": ("FrmMotordeReactivos", "`ImgEjercicios` (\"Mostrar/Ocultar Ejercicios\")",
                         "540 x 540 twips."),
    "barra_revisar": ("FrmMotordeReactivos", "`ImgReporte` (\"Revisar resultados...\")", "540 x 540 twips."),
}
for _n in range(10):
    USOS[f"reloj_digito_{_n}"] = ("FrmReloj", f"`ImgDigitos`({_n})",
                                  "Transparent; light digit for the dark display panel.")
    USOS[f"ejercicios_digito_{_n}"] = ("FrmEjercicios", f"`ImgDigitos`({_n})",
                                       "Transparent; light digit for the dark digit panels.")


INDICE_CABEZA = """# Pictures

Every picture the three programs show, as SVG drawn for this product. The files
are written by `dibujos.py` (run `python3 resources/pictures/dibujos.py`); change
the drawing there, not in the SVG files. This table is written by the same script.

- Sizes are pixels (twips / 15). Render each picture at exactly this size.
- Key colours: where a window is cut to its shape, the see-through area is
  painted in exactly the key colour (cyan #00FFFF, or red #FF0000 where the
  window's key colour is red), and that colour appears nowhere else. The card
  outlines lie on whole pixels, so no smoothed edge mixes the key colour in.
- Buttons, digits and the colon have transparent backgrounds: draw them over
  the window's picture.
- Text in the pictures uses Liberation Sans (Debian package fonts-liberation2).
- Accent colours: textalen blue #2F6DB5, hojalen green #2E8555, diapolen
  orange #C8642A; shared frame in greys (#1F2A37 ink, #475467 text, #F2F4F7
  panels, #D0D5DD lines).
- The exercise bar's command buttons are 160 x 36 and its side-window buttons
  36 x 36; with the bar's layout rules both button rows fit the 120-pixel bar
  at either top margin (360 or 480 twips).
- CMake: `resources/pictures/CMakeLists.txt` puts the absolute paths of all SVG
  files in the global property `TERVOXA_PICTURES` (sorted by name) and the
  folder in `TERVOXA_PICTURES_DIR`.

| file | window | control | size (px) | notes |
|---|---|---|---|---|
"""


def escribe_indice():
    filas = []
    for nombre, ancho, alto in sorted(escritos):
        ventana, control, notas = USOS[nombre]
        filas.append(f"| {nombre}.svg | {ventana} | {control} | {ancho} x {alto} | {notas} |")
    with open(os.path.join(CARPETA, "INDEX.md"), "w", encoding="utf-8") as f:
        f.write(INDICE_CABEZA + "\n".join(filas) + "\n")


def main():
    for c in ACENTOS:
        inicio(c)
        barra(c)
    logo()
    icono_programa()
    usuario()
    bienvenida(True)
    bienvenida(False)
    pagina_informativa("instrucciones_fondo", "Instrucciones", ROJO, 1, INSTRUCCIONES, AZUL)
    controles()
    pagina_informativa("sugerencias_fondo", "Sugerencias", ROJO, 3, SUGERENCIAS, VERDE)
    pagina_informativa("importante_fondo", "Importante", CIAN, 4, IMPORTANTE, NARANJA,
                       "Pulsa la flecha de continuar cuando estés listo para comenzar.")
    botones_paginas()
    botones_barra()
    botones_revision()
    reloj()
    digitos()
    ejercicios()
    revision()
    resultados()
    escribe_indice()
    print(f"{len(escritos)} pictures written")


if __name__ == "__main__":
    main()
