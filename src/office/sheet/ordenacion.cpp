/*
 * Sorts rows of a sheet by one or more key columns. Sort and SortFields hold only a sheet pointer;
 * the settings live in the sheet's Extras, so separate handles to one sheet share them and they
 * outlast Apply. The range and keys must be set before Apply, which ranks the key values, works
 * out a row order and then moves the cells. Texts are ranked by CompararTextoEspanol, which turns
 * each character into weights and compares them level by level.
 */
#include "office/sheet/ordenacion.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::hoja {

namespace {
struct Peso {
    int primario;   // letter order (0 = ignored)
    int secundario; // accent
    int terciario;  // case: lower before upper
};

// Primary weights fall in separate bands: punctuation from 10, digits from 500, letters from 1000
// and other characters from 2000. Accented vowels share the primary weight of their base letter
// and differ only in the second.
Peso PesoDe(char32_t c) {
    auto letra = [](char32_t base, int acento, bool mayus) {
        // Letters sit after digits and punctuation; ñ between n and o.
        int orden = static_cast<int>(base - U'a') * 2 + 1000;
        return Peso{orden, acento, mayus ? 1 : 0};
    };
    if (c == U'-' || c == U'\'' || c == 0x2019) return {0, 0, 0};  // hyphens and apostrophes are passed over
    if (c >= U'a' && c <= U'z') return letra(c, 0, false);
    if (c >= U'A' && c <= U'Z') return letra(c - U'A' + U'a', 0, true);
    if (c == 0xF1) return {static_cast<int>(U'n' - U'a') * 2 + 1001, 0, 0};  // ñ
    if (c == 0xD1) return {static_cast<int>(U'n' - U'a') * 2 + 1001, 0, 1};  // Ñ
    struct Acentuada { char32_t cp; char32_t base; int acento; };
    static const Acentuada tabla[] = {
        {0xE1, U'a', 1}, {0xE0, U'a', 2}, {0xE2, U'a', 3}, {0xE4, U'a', 4}, {0xE3, U'a', 5}, {0xE5, U'a', 6},
        {0xE9, U'e', 1}, {0xE8, U'e', 2}, {0xEA, U'e', 3}, {0xEB, U'e', 4},
        {0xED, U'i', 1}, {0xEC, U'i', 2}, {0xEE, U'i', 3}, {0xEF, U'i', 4},
        {0xF3, U'o', 1}, {0xF2, U'o', 2}, {0xF4, U'o', 3}, {0xF6, U'o', 4}, {0xF5, U'o', 5},
        {0xFA, U'u', 1}, {0xF9, U'u', 2}, {0xFB, U'u', 3}, {0xFC, U'u', 4},
        {0xE7, U'c', 1}, {0xFD, U'y', 1}, {0xFF, U'y', 4}};
    for (auto& a : tabla) {
        if (c == a.cp) return letra(a.base, a.acento, false);
        // In Latin-1 these capitals sit 0x20 below the small letter. The exception is ÿ, where
        // that position holds ß, which must not be read as a y.
        if (c == a.cp - 0x20 && a.cp != 0xFF) return letra(a.base, a.acento, true);
    }
    if (c >= U'0' && c <= U'9') return {500 + static_cast<int>(c - U'0'), 0, 0};
    if (c < 0x80) return {10 + static_cast<int>(c), 0, 0};  // blanks and punctuation before digits
    return {2000 + static_cast<int>(c), 0, 0};
}
}  // namespace

// Compares the complete texts by letters, then by accents, and by case only on request, so an
// accent counts only when all letters agree. "canto" precedes "cantó", yet "cantó" precedes
// "cantor" because length is settled at the letter level. Characters of weight 0 are removed
// first, so "co-op" equals "coop".
int CompararTextoEspanol(std::string_view a, std::string_view b, bool distinguirMayusculas) {
    auto pa = AUtf32(a), pb = AUtf32(b);
    std::vector<Peso> wa, wb;
    for (auto c : pa) {
        auto p = PesoDe(c);
        if (p.primario) wa.push_back(p);
    }
    for (auto c : pb) {
        auto p = PesoDe(c);
        if (p.primario) wb.push_back(p);
    }
    for (int nivel = 0; nivel < 3; ++nivel) {
        if (nivel == 2 && !distinguirMayusculas) break;
        std::size_t n = std::min(wa.size(), wb.size());
        for (std::size_t i = 0; i < n; ++i) {
            int x = nivel == 0 ? wa[i].primario : nivel == 1 ? wa[i].secundario : wa[i].terciario;
            int y = nivel == 0 ? wb[i].primario : nivel == 1 ? wb[i].secundario : wb[i].terciario;
            if (x != y) return x < y ? -1 : 1;
        }
        // Past this point both lists have the same length, so the later levels compare every
        // position.
        if (nivel == 0 && wa.size() != wb.size()) return wa.size() < wb.size() ? -1 : 1;
    }
    return 0;
}

hoja::Sort Worksheet::Sort() { return hoja::Sort(*this); }

void SortFields::Clear() { hoja_->Extras().claves.clear(); }

void SortFields::Add(const hoja::Range& clave, long ordenarPor, long orden, long opcion) {
    (void)opcion;
    if (ordenarPor != xlSortOnValues) Falla(err::DefinidoPorAplicacion, "Solo se ordena por valores.");
    if (orden != xlAscending && orden != xlDescending) Falla(err::DefinidoPorAplicacion, "El criterio de orden no es válido.");
    auto& e = hoja_->Extras();
    Worksheet::Extra::Clave k;
    // The index is fixed here from the orientation in force at this moment, so the orientation has
    // to be set before keys are added. Only the first row or column of the key range counts.
    k.indice = e.orientacion == xlLeftToRight ? clave.Area().fila1 : clave.Area().col1;
    k.orden = orden;
    e.claves.push_back(k);
}

long SortFields::Count() const { return static_cast<long>(hoja_->Extras().claves.size()); }

// Only the rectangle is kept; Apply reads it on this object's own sheet.
void Sort::SetRange(const hoja::Range& r) { hoja_->Extras().rangoOrden = r.Area(); }
void Sort::Header(long v) { hoja_->Extras().encabezado = v; }
long Sort::Header() const { return hoja_->Extras().encabezado; }
void Sort::MatchCase(bool v) { hoja_->Extras().mayusculas = v; }
bool Sort::MatchCase() const { return hoja_->Extras().mayusculas; }
void Sort::Orientation(long v) { hoja_->Extras().orientacion = v; }
long Sort::Orientation() const { return hoja_->Extras().orientacion; }
void Sort::SortMethod(long v) { hoja_->Extras().metodo = v; }
long Sort::SortMethod() const { return hoja_->Extras().metodo; }

namespace {
// Rank of a value's type in ascending order, used when two keys differ in type. An empty text
// ranks with blank cells, so a formula giving "" also goes last.
int Clase(const Variant& v) {
    if (v.EsVacio()) return 5;
    if (v.EsNumero()) return 0;
    if (v.EsTexto()) return v.Texto().empty() ? 5 : 1;
    if (v.EsBooleano()) return 2;
    if (v.EsError()) return 3;
    return 4;
}
// Brings all number types to double so that integers, dates and decimals compare with each other.
double Real(const Variant& v) {
    return v.Tipo() == TipoVariant::Double || v.EsFecha() ? v.Real() : static_cast<double>(v.Entero());
}
}  // namespace

// The checks of settings and keys come before the first cell is changed. Only cells in the range's
// columns are moved.
void Sort::Apply() {
    auto& e = hoja_->Extras();
    if (!e.rangoOrden || e.claves.empty()) Falla(err::DefinidoPorAplicacion, "No hay rango o criterios de ordenación.");
    if (e.orientacion != xlTopToBottom) Falla(err::DefinidoPorAplicacion, "Solo se ordena de arriba abajo.");
    Rect r = *e.rangoOrden;
    bool cabecera = e.encabezado == xlYes;
    if (e.encabezado == xlGuess && r.Filas() > 1) {
        // A first row of texts over a column of numbers reads as a header.
        cabecera = true;
        for (long c = r.col1; c <= r.col2; ++c) {
            Variant a = hoja_->Cells(r.fila1, c).Value(), b = hoja_->Cells(r.fila1 + 1, c).Value();
            // Every column must have a text on top and something other than text below it; a
            // single column with text in both rows means no header. A blank second cell counts as
            // not text.
            if (!a.EsTexto() || b.EsTexto()) cabecera = false;
        }
    }
    long f0 = r.fila1 + (cabecera ? 1 : 0);
    // The range holds only its header, so there is nothing to sort.
    if (f0 > r.fila2) return;
    for (auto& k : e.claves) {
        if (k.indice < r.col1 || k.indice > r.col2) Falla(err::DefinidoPorAplicacion, "La clave de ordenación está fuera del rango.");
    }
    std::vector<long> filas;
    for (long f = f0; f <= r.fila2; ++f) filas.push_back(f);
    std::vector<std::vector<Variant>> claves(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        // Key values are read once while the sheet is intact, so the comparison does not go back
        // to the cells.
        for (auto& k : e.claves) claves[i].push_back(hoja_->Cells(filas[i], k.indice).Value());
    }
    // Holds positions, not row numbers: after sorting, orden[i] tells which old row lands in place
    // i. Values 30, 10, 20 give 1, 2, 0.
    std::vector<std::size_t> orden(filas.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = i;
    bool mayus = e.mayusculas;
    // The stable sort keeps rows with equal keys in their previous order.
    std::stable_sort(orden.begin(), orden.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < e.claves.size(); ++k) {
            const Variant& x = claves[a][k];
            const Variant& y = claves[b][k];
            int cx = Clase(x), cy = Clase(y);
            if (cx == 5 || cy == 5) {
                if (cx != cy) return cy == 5;  // blanks last in both directions
                continue;
            }
            int c = 0;
            if (cx != cy) c = cx < cy ? -1 : 1;
            else if (cx == 0) c = Real(x) < Real(y) ? -1 : (Real(x) > Real(y) ? 1 : 0);
            else if (cx == 1) c = CompararTextoEspanol(x.Texto(), y.Texto(), mayus);
            else if (cx == 2) c = x.Booleano() == y.Booleano() ? 0 : (x.Booleano() ? 1 : -1);  // FALSO before VERDADERO
            if (c == 0) continue;
            // Descending also reverses the order of types: errors, logical values, text, then
            // numbers.
            return e.claves[k].orden == xlDescending ? c > 0 : c < 0;
        }
        return false;
    });
    // Move the cells of each row: keep copies, clear the rows, then fill each
    // row from the copy of the row that sorts there.
    pugi::xml_document reserva;
    // The copies live in a separate document so that they survive the removal of the sheet's
    // cells.
    auto almacen = reserva.append_child("r");
    std::vector<std::vector<pugi::xml_node>> guardadas(filas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
        for (long c = r.col1; c <= r.col2; ++c) {
            auto n = hoja_->Celda(filas[i], c);
            if (n) {
                hoja_->Desagrupar(n);
                // The cell is looked up again so that the copy is taken from its node as it stands
                // after Desagrupar.
                n = hoja_->Celda(filas[i], c);
            }
            // An empty node is stored for a missing cell to keep positions aligned with c -
            // r.col1.
            guardadas[i].push_back(n ? almacen.append_copy(n) : pugi::xml_node());
        }
    }
    // All rows are cleared before any is filled, because each destination row may also be a
    // source. A gap in the source row thus leaves a gap in the new one.
    for (std::size_t i = 0; i < filas.size(); ++i) {
        for (long c = r.col1; c <= r.col2; ++c) hoja_->EliminarCelda(filas[i], c);
    }
    for (std::size_t i = 0; i < filas.size(); ++i) {
        std::size_t desde = orden[i];
        long filaNueva = filas[i], filaVieja = filas[desde];
        for (long c = r.col1; c <= r.col2; ++c) {
            auto copia = guardadas[desde][static_cast<std::size_t>(c - r.col1)];
            if (!copia) continue;
            auto destino = hoja_->CrearCelda(filaNueva, c);
            for (auto a = copia.first_attribute(); a; a = a.next_attribute()) {
                // The attribute r is the cell's address and must stay that of the new place.
                if (std::string_view(a.name()) == "r") continue;
                auto x = destino.attribute(a.name());
                if (!x) x = destino.append_attribute(a.name());
                x.set_value(a.value());
            }
            for (auto h = copia.first_child(); h; h = h.next_sibling()) destino.append_copy(h);
            if (auto f = destino.child("f")) {
                std::string t = f.text().get();
                // The formula text is shifted by the distance moved: from row 7 to row 3 that is
                // -4 rows and 0 columns.
                if (!t.empty()) f.text().set(DesplazarFormula(t, filaNueva - filaVieja, 0).c_str());
            }
        }
    }
    hoja_->Indexar();
    MarcarObjetosCambiados(hoja_->Parent());
}

}  // namespace tervoxa::hoja
