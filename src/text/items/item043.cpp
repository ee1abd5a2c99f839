// Item 43: the formats of the two titles. The first (bookmark "uno", two
// lines): Verdana 16, bold, blue, centred; the second (bookmark "dos"):
// Berlin Sans FB 13, bold, green, in two text columns. Each sub-item is
// graded on its own; the first failing test of a title is its diagnosis.
#include <string>

#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
// What one title asks beside its font: the last test and its diagnosis,
// and what the untouched title shows there.
struct Titulo {
    std::int16_t inciso;
    const char* marcador;
    const char* fuente;  // in capitals
    long color;
    const char* colorMal;
    double tamano;
};

void CalificaTitulo(Corrida& c, const Titulo& t) {
    texto::Selection s = c.App().Selection();
    s.GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, t.marcador);
    const texto::Font f = s.Font();
    const std::string nombre = CStr(f.Name());
    const long color = CLng(f.Color());
    const long negrita = CLng(f.Bold());
    const Variant tamano = f.Size();
    const bool esPrimero = t.inciso == 1;
    const long alineacion = esPrimero ? CLng(s.ParagraphFormat().Alignment()) : 0;
    const long columnas = esPrimero ? 0 : s.PageSetup().TextColumns().Count();
    const bool comoEstaba = esPrimero ? (alineacion == texto::wdUndefined || alineacion == texto::wdAlignParagraphLeft)
                                      : columnas == 1;
    if (UCase(nombre) == "TIMES NEW ROMAN" && color == texto::wdColorAutomatic && negrita != -1 &&
        CDbl(tamano) == 12 && comoEstaba) {
        c.Falla(t.inciso, kNoResuelto);
    } else if (UCase(nombre) != t.fuente) {
        c.Falla(t.inciso, "La fuente asignada (" + nombre + ") no es correcta. ");
    } else if (color != t.color) {
        c.Falla(t.inciso, t.colorMal);
    } else if (negrita == 0) {
        c.Falla(t.inciso, "No estableció el formato negritas. ");
    } else if (CDbl(tamano) != t.tamano) {
        c.Falla(t.inciso, "El tamaño de la fuente (" + CStr(tamano) + " pto.) no es correcto. ");
    } else if (esPrimero && alineacion != texto::wdAlignParagraphCenter) {
        c.Falla(t.inciso, "No centró las dos línea de título. ");
    } else if (!esPrimero && columnas != 2) {
        c.Falla(t.inciso, "El número de columnas (" + std::to_string(columnas) + ") no es correcto. ");
    } else {
        c.Acierto(t.inciso);
    }
}
}  // namespace

void Reactivo043(Corrida& c) {
    CalificaTitulo(c, {1, "uno", "VERDANA", 12611584, "El color asignado al título no es AZUL. ", 16});
    CalificaTitulo(c, {2, "dos", "BERLIN SANS FB", 5296274, "El color asignado al título no es VERDE MAR. ", 13});
}

}  // namespace tervoxa::textocal::items
