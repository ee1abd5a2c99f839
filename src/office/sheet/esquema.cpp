// Range members about the block a range sits in, searching it and the
// outline levels of rows: CurrentRegion, Find, Next, OutlineLevel; the
// labels of averaging subtotal rows.
#include <algorithm>
#include <string>
#include <vector>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/subtotales.hpp"
#include "office/sheet/textos.hpp"
#include "runtime/conversion.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::hoja {

namespace {
// "*" any run, "?" one character, "~" takes the next one literally; both
// texts already upper-cased when the search ignores case.
bool Coincide(std::string_view patron, std::string_view texto) {
    // Walks both texts at once and remembers only the last star. On a mismatch it goes back there
    // and lets the star swallow one character more. With "*AB*" on "XAAB", the star first takes X,
    // then XA, after which AB matches and the final star takes the empty rest.
    std::size_t p = 0, t = 0, estrella = std::string_view::npos, marca = 0;
    // Step over one UTF-8 character.
    auto siguiente = [](std::string_view s, std::size_t i) { return i + utf8::Siguiente(s, i).largo; };
    while (t < texto.size()) {
        if (p < patron.size() && patron[p] == '*') {
            estrella = ++p;
            marca = t;
            continue;
        }
        if (p < patron.size()) {
            // Steps by characters, not bytes, so one question mark matches an accented letter too.
            if (patron[p] == '?') {
                p = siguiente(patron, p);
                t = siguiente(texto, t);
                continue;
            }
            // After a tilde the comparison uses the next character, so "~*" matches a real
            // asterisk. A tilde at the very end of the pattern stands for itself.
            std::size_t q = patron[p] == '~' && p + 1 < patron.size() ? p + 1 : p;
            std::size_t finQ = siguiente(patron, q), finT = siguiente(texto, t);
            if (patron.substr(q, finQ - q) == texto.substr(t, finT - t)) {
                p = finQ;
                t = finT;
                continue;
            }
        }
        // With no star seen so far there is nothing to stretch, so the first mismatch settles it.
        if (estrella == std::string_view::npos) return false;
        p = estrella;
        marca = siguiente(texto, marca);
        t = marca;
    }
    while (p < patron.size() && patron[p] == '*') ++p;
    // The text is used up here; the match holds only if nothing but stars was left in the pattern.
    return p == patron.size();
}
}  // namespace

// Grows the rectangle by up to one row or column on each side per pass, until a pass finds the
// surrounding ring empty.
Range Range::CurrentRegion() const {
    hoja::Worksheet& h = *hoja_;
    Rect x = rect_;
    for (bool crece = true; crece;) {
        crece = false;
        // The limits reach one cell beyond the block, so cells touching only at a corner count.
        // From B2 with only C3 filled, row 3 and column 3 are both found filled and the result is
        // B2:C3.
        const long c1 = std::max(1L, x.col1 - 1), c2 = std::min(kMaxColumnas, x.col2 + 1);
        const long f1 = std::max(1L, x.fila1 - 1), f2 = std::min(kMaxFilas, x.fila2 + 1);
        auto filaLlena = [&](long f) {
            for (long c = c1; c <= c2; ++c)
                if (h.CeldaLlena(f, c)) return true;
            return false;
        };
        auto columnaLlena = [&](long c) {
            for (long f = f1; f <= f2; ++f)
                if (h.CeldaLlena(f, c)) return true;
            return false;
        };
        if (x.fila1 > 1 && filaLlena(x.fila1 - 1)) --x.fila1, crece = true;
        if (x.fila2 < kMaxFilas && filaLlena(x.fila2 + 1)) ++x.fila2, crece = true;
        if (x.col1 > 1 && columnaLlena(x.col1 - 1)) --x.col1, crece = true;
        if (x.col2 < kMaxColumnas && columnaLlena(x.col2 + 1)) ++x.col2, crece = true;
    }
    // A lone cell shows its own region; otherwise the filled block only.
    return Range(h, x);
}

std::optional<Range> Range::Find(std::string_view que, const Range* despues, long buscarEn, long mirar, long orden,
                                 long direccion, bool mayusculas) const {
    hoja::Worksheet& h = *hoja_;
    // Only cells that exist can match: search the part of the range that
    // the used range covers.
    Rect usado = h.UsedRange().Area();
    // Intersects the two rectangles. If they do not meet, a first row or column ends up greater
    // than the last, and there is nothing to search.
    Rect r{std::max(rect_.fila1, usado.fila1), std::max(rect_.col1, usado.col1), std::min(rect_.fila2, usado.fila2),
           std::min(rect_.col2, usado.col2)};
    if (r.fila1 > r.fila2 || r.col1 > r.col2) return std::nullopt;
    std::string patron(que);
    // Pattern and cell text go through the same conversion, since Coincide compares bytes exactly.
    if (!mayusculas) patron = MayusculasSinCaso(patron);
    // A partial search is a whole match with a star at each end: "ab" becomes "*ab*" and finds
    // "xaby". Wildcards typed by the caller keep working inside it.
    if (mirar != xlWhole) patron = "*" + patron + "*";

    // The cells in search order; the search starts after `despues` and
    // comes round to it last.
    std::vector<std::pair<long, long>> celdas;
    if (orden == xlByColumns) {
        for (long c = r.col1; c <= r.col2; ++c)
            for (long f = r.fila1; f <= r.fila2; ++f) celdas.emplace_back(f, c);
    } else {
        for (long f = r.fila1; f <= r.fila2; ++f)
            for (long c = r.col1; c <= r.col2; ++c) celdas.emplace_back(f, c);
    }
    if (direccion == xlPrevious) std::reverse(celdas.begin(), celdas.end());
    // Without `despues` the search starts after the top left cell of the range, which is therefore
    // looked at last.
    const long fa = despues ? despues->Row() : rect_.fila1;
    const long ca = despues ? despues->Column() : rect_.col1;
    // Stays 0 when the starting cell lies outside the part being searched, and the search then
    // begins at the first cell of the list.
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        if (celdas[i].first == fa && celdas[i].second == ca) {
            inicio = i + 1;
            break;
        }
    }
    for (std::size_t k = 0; k < celdas.size(); ++k) {
        // The remainder wraps the walk round. In A1:A3 after A1, `inicio` is 1 and the order is
        // A2, A3, A1. The list cannot be empty here, because an empty intersection has already
        // returned.
        auto [f, c] = celdas[(inicio + k) % celdas.size()];
        // Blank cells are passed over, so even a pattern that matches an empty text does not stop
        // at them.
        if (!h.CeldaLlena(f, c)) continue;
        Range celda(h, Rect{f, c, f, c});
        Variant v = buscarEn == xlFormulas ? celda.FormulaLocal() : celda.Value();
        std::string texto = v.EsVacio() ? std::string() : CStr(v);
        if (!mayusculas) texto = MayusculasSinCaso(texto);
        if (Coincide(patron, texto)) return celda;
    }
    return std::nullopt;
}

// Starts from the top left cell whatever the size of the range: for B2:D4 it gives C2.
Range Range::Next() const { return Range(*hoja_, Rect{rect_.fila1, rect_.col1, rect_.fila1, rect_.col1}).Offset(0, 1); }

// Answers for whole rows or whole columns only; a range covering the entire sheet is read by its
// rows. Levels count from 1 here and from 0 in the XML, and a range with mixed levels gives Null.
Variant Range::OutlineLevel() const {
    hoja::Worksheet& h = *hoja_;
    std::optional<long> nivel;
    // Takes the first level as the reference and returns false as soon as another one differs,
    // which ends the loop early.
    auto junta = [&](long n) {
        if (nivel && *nivel != n) return false;
        nivel = n;
        return true;
    };
    if (rect_.col1 == 1 && rect_.col2 == kMaxColumnas) {
        for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
            auto fila = h.Fila(f);
            // A row that is not in the XML has no outline and counts as level 1.
            if (!junta(1 + (fila ? fila.attribute("outlineLevel").as_int() : 0))) return Variant::Nulo();
        }
        return Variant(*nivel);
    }
    if (rect_.fila1 == 1 && rect_.fila2 == kMaxFilas) {
        auto cols = h.Xml().document_element().child("cols");
        for (long c = rect_.col1; c <= rect_.col2; ++c) {
            long n = 1;
            for (auto col : cols.children("col")) {
                // One col element covers the columns from min to max: with min 2, max 4 and
                // outlineLevel 1, columns B to D read as level 2. A column that no element covers
                // stays at 1.
                if (col.attribute("min").as_int() <= c && c <= col.attribute("max").as_int())
                    n = 1 + col.attribute("outlineLevel").as_int();
            }
            if (!junta(n)) return Variant::Nulo();
        }
        return Variant(*nivel);
    }
    Falla(err::DefinidoPorAplicacion, "No se puede obtener la propiedad OutlineLevel de la clase Range.");
}

void Range::OutlineLevel(long nivel) const {
    if (rect_.col1 != 1 || rect_.col2 != kMaxColumnas) {
        Falla(err::DefinidoPorAplicacion, "No se puede asignar la propiedad OutlineLevel de la clase Range.");
    }
    // Levels 1 to 8 are stored as 0 to 7.
    if (nivel < 1 || nivel > 8) Falla(err::DefinidoPorAplicacion, "Nivel de esquema no válido.");
    hoja::Worksheet& h = *hoja_;
    for (long f = rect_.fila1; f <= rect_.fila2; ++f) {
        auto fila = h.CrearFila(f);
        // The old attribute goes first, so a row never carries two. Level 1 leaves it out
        // altogether, because a missing attribute means 0.
        fila.remove_attribute("outlineLevel");
        if (nivel > 1) fila.append_attribute("outlineLevel") = nivel - 1;
    }
    // The sheet records the deepest level it uses.
    long maximo = 0;
    // Looks at all rows of the sheet, not just those changed, because lowering the deepest rows
    // can also lower the maximum.
    for (auto fila : h.Xml().document_element().child("sheetData").children("row"))
        maximo = std::max<long>(maximo, fila.attribute("outlineLevel").as_int());
    auto formato = HijoEnOrden(h.Xml().document_element(), "sheetFormatPr", OrdenHoja());
    // The schema requires this attribute on sheetFormatPr, so an element that lacks it needs one.
    if (!formato.attribute("defaultRowHeight")) formato.append_attribute("defaultRowHeight") = "15";
    formato.remove_attribute("outlineLevelRow");
    if (maximo > 0) formato.append_attribute("outlineLevelRow") = maximo;
    h.Parent().MarcarCambiado();
}

namespace {
// Whether the row's cells in `r`'s columns hold formulas and every one is a
// SUBTOTAL that averages (function 1, or 101 that skips hidden rows).
bool FilaDePromedios(Worksheet& h, const Rect& r, long fila) {
    bool alguna = false;
    for (long c = r.col1; c <= r.col2; ++c) {
        const Range celda = h.Cells(fila, c);
        // Cells without a formula, such as the label, do not decide anything; a row with no
        // formula at all ends as false.
        if (!CBool(celda.HasFormula())) continue;
        std::string f = UCase(CStr(celda.Formula()));
        // With the spaces gone and the case raised, "= subtotal(1, B2:B5)" also fits the prefix.
        // The comma in the prefix keeps functions 10 and 11 from passing as 1.
        f.erase(std::remove(f.begin(), f.end(), ' '), f.end());
        if (f.rfind("=SUBTOTAL(1,", 0) != 0 && f.rfind("=SUBTOTAL(101,", 0) != 0) return false;
        alguna = true;
    }
    return alguna;
}
}  // namespace

void EtiquetasDePromedios(const Range& region) {
    Worksheet& h = region.Worksheet();
    const Rect& r = region.Area();
    // Starts at the second row, since each label is compared with the cell above it.
    for (long fila = r.fila1 + 1; fila <= r.fila2; ++fila) {
        if (!FilaDePromedios(h, r, fila)) continue;
        for (long c = r.col1; c <= r.col2; ++c) {
            const Range celda = h.Cells(fila, c);
            const Variant v = celda.Value();
            if (CBool(celda.HasFormula()) || !v.EsTexto()) continue;
            const std::string texto = CStr(v);
            // The group name is taken from the row just above the subtotal: under "Norte", the
            // label "Norte Resultado" becomes "Promedio Norte". Any other text is left alone, and
            // an empty cell above is ruled out so that a bare " Resultado" does not match.
            const std::string grupo = CStr(h.Cells(fila - 1, c).Value());
            if (texto == "Gran Promedio") {
                celda.Value(Variant("Promedio general"));
            } else if (!grupo.empty() && texto == grupo + " Resultado") {
                celda.Value(Variant("Promedio " + grupo));
            }
        }
    }
}

}  // namespace tervoxa::hoja
