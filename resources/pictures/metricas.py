"""Advance widths of the TrueType fonts the pictures name, for line wrapping.

Reads only what measuring needs: the Unicode cmap (format 4), hhea and hmtx.
Kerning is ignored, so measured widths are a little generous.
"""
import struct

_RUTAS = {
    ("Liberation Sans", "normal"): "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    ("Liberation Sans", "bold"): "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
}
_cache = {}


class _Fuente:
    def __init__(self, ruta):
        with open(ruta, "rb") as f:
            self.datos = f.read()
        d = self.datos
        num = struct.unpack(">H", d[4:6])[0]
        self.tablas = {}
        for i in range(num):
            tag, _, off, length = struct.unpack(">4sIII", d[12 + 16 * i:28 + 16 * i])
            self.tablas[tag.decode()] = (off, length)
        head = self.tablas["head"][0]
        self.unidades = struct.unpack(">H", d[head + 18:head + 20])[0]
        hhea = self.tablas["hhea"][0]
        self.n_metricas = struct.unpack(">H", d[hhea + 34:hhea + 36])[0]
        self.avances = []
        hmtx = self.tablas["hmtx"][0]
        for i in range(self.n_metricas):
            self.avances.append(struct.unpack(">H", d[hmtx + 4 * i:hmtx + 4 * i + 2])[0])
        self.mapa = self._cmap()

    def _cmap(self):
        d = self.datos
        base = self.tablas["cmap"][0]
        n = struct.unpack(">H", d[base + 2:base + 4])[0]
        sub = None
        for i in range(n):
            plat, enc, off = struct.unpack(">HHI", d[base + 4 + 8 * i:base + 12 + 8 * i])
            if plat == 3 and enc == 1:
                sub = base + off
        mapa = {}
        segx2 = struct.unpack(">H", d[sub + 6:sub + 8])[0]
        segs = segx2 // 2
        ends = struct.unpack(">%dH" % segs, d[sub + 14:sub + 14 + segx2])
        p = sub + 16 + segx2
        starts = struct.unpack(">%dH" % segs, d[p:p + segx2])
        p += segx2
        deltas = struct.unpack(">%dh" % segs, d[p:p + segx2])
        p += segx2
        ro_pos = p
        ranges = struct.unpack(">%dH" % segs, d[p:p + segx2])
        for s in range(segs):
            for c in range(starts[s], ends[s] + 1):
                if c == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    g = (c + deltas[s]) & 0xFFFF
                else:
                    a = ro_pos + 2 * s + ranges[s] + 2 * (c - starts[s])
                    g = struct.unpack(">H", d[a:a + 2])[0]
                    if g:
                        g = (g + deltas[s]) & 0xFFFF
                mapa[c] = g
        return mapa

    def ancho(self, texto, tam):
        total = 0
        for ch in texto:
            g = self.mapa.get(ord(ch), 0)
            total += self.avances[min(g, self.n_metricas - 1)]
        return total * tam / self.unidades


def ancho(texto, tam, peso="normal", familia="Liberation Sans"):
    clave = (familia, peso)
    if clave not in _cache:
        _cache[clave] = _Fuente(_RUTAS[clave])
    return _cache[clave].ancho(texto, tam)


def parte_lineas(texto, tam, ancho_max, peso="normal"):
    """Breaks text at blanks into lines no wider than ancho_max pixels."""
    lineas, actual = [], ""
    for palabra in texto.split():
        prueba = palabra if not actual else actual + " " + palabra
        if ancho(prueba, tam, peso) <= ancho_max or not actual:
            actual = prueba
        else:
            lineas.append(actual)
            actual = palabra
    if actual:
        lineas.append(actual)
    return lineas
