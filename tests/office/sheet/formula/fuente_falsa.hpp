/*
 * Keeps a workbook in maps and answers the questions the formula engine asks through FuenteDatos.
 * A test first fills it with cells, names and tables, and evaluation then reads values, used
 * extents and table areas from it. Sheet, name and table lookups compare through UCase, so case
 * does not matter. Calls to Valor are counted, which lets a test bound how many cells a formula
 * reads.
 */
#pragma once
// An in-memory workbook for the formula tests: cells, defined names and tables.
#include <map>
#include <tuple>

#include "office/sheet/formula/formula.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::formula::prueba {

// The data rows follow the header directly, and the totals row, if present, follows them. A header
// in row 2 with 3 data rows puts the data in rows 3 to 5 and the totals in row 6.
struct TablaFalsa {
    std::string nombre, hoja;
    int filaEncabezado = 1, col1 = 1;
    std::vector<std::string> columnas;
    int filasDatos = 0;
    bool conTotales = false;
};

class FuenteFalsa : public FuenteDatos {
public:
    // Also registers the sheet, so Hoja is needed only for a sheet without cells. A second write
    // to the same address replaces the value.
    void Pon(const std::string& hoja, const std::string& dir, Variant v) {
        auto r = LeeDireccionA1(dir);
        celdas_[{UCase(hoja), r->fila1, r->col1}] = std::move(v);
        hojas_[UCase(hoja)] = true;
    }
    void Hoja(const std::string& hoja) { hojas_[UCase(hoja)] = true; }
    // An empty sheet gives the name workbook scope.
    void Nombra(const std::string& nombre, const std::string& texto, const std::string& hoja = {}) {
        nombres_[{UCase(nombre), UCase(hoja)}] = texto;
    }
    void Agrega(TablaFalsa t) { tablas_.push_back(std::move(t)); }
    // Mutable because Valor is const. Existentes and UltimaCelda do not add to it.
    mutable int lecturas = 0;

    Variant Valor(const std::string& hoja, int fila, int col) const override {
        ++lecturas;
        auto it = celdas_.find({UCase(hoja), fila, col});
        return it == celdas_.end() ? Variant() : it->second;
    }
    bool ExisteHoja(const std::string& hoja) const override { return hojas_.count(UCase(hoja)) > 0; }
    // The row and the column are separate maxima and may come from different cells: A9 and D2 give
    // {9, 4}. A sheet without cells gives {0, 0}.
    std::pair<int, int> UltimaCelda(const std::string& hoja) const override {
        int f = 0, c = 0;
        for (auto& [k, v] : celdas_)
            if (std::get<0>(k) == UCase(hoja)) f = std::max(f, std::get<1>(k)), c = std::max(c, std::get<2>(k));
        return {f, c};
    }
    // The cells held, row by row, as the workbook gives them.
    void Existentes(const Referencia& a, const std::function<void(int, int)>& f) const override {
        const std::string h = UCase(a.hoja);
        // Column 0 sorts before any real column, so the walk starts at the first cell held in
        // fila1 or below. Columns need the extra test inside: for B2:C3 the walk also passes D2,
        // which must be skipped.
        for (auto it = celdas_.lower_bound({h, a.fila1, 0});
             it != celdas_.end() && std::get<0>(it->first) == h && std::get<1>(it->first) <= a.fila2; ++it) {
            const int c = std::get<2>(it->first);
            if (c >= a.col1 && c <= a.col2) f(std::get<1>(it->first), c);
        }
    }
    std::optional<std::string> Nombre(const std::string& nombre, const std::string& hoja) const override {
        auto it = nombres_.find({UCase(nombre), UCase(hoja)});
        // A name scoped to the sheet hides the workbook one, which is tried only when the first
        // lookup misses.
        if (it == nombres_.end()) it = nombres_.find({UCase(nombre), ""});
        if (it == nombres_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<Referencia> Tabla(const ReferenciaTabla& t, const std::string& hoja, int fila,
                                    int col) const override {
        const TablaFalsa* x = nullptr;
        for (auto& tb : tablas_) {
            bool dentro = UCase(tb.hoja) == UCase(hoja) && fila >= tb.filaEncabezado &&
                          col >= tb.col1 && col < tb.col1 + static_cast<int>(tb.columnas.size());
            // Without a table name, the position of the asking cell picks the table. If several
            // match, the last one added wins.
            if (t.tabla.empty() ? dentro : UCase(tb.nombre) == UCase(t.tabla)) x = &tb;
        }
        if (!x) return std::nullopt;
        // Gives 0 for an unknown column, which no real column uses; the caller then returns no
        // area.
        auto colDe = [&](const std::string& n) -> int {
            for (size_t i = 0; i < x->columnas.size(); ++i)
                if (UCase(x->columnas[i]) == UCase(n)) return x->col1 + static_cast<int>(i);
            return 0;
        };
        int c1 = x->col1, c2 = x->col1 + static_cast<int>(x->columnas.size()) - 1;
        if (!t.columna.empty()) {
            c1 = c2 = colDe(t.columna);
            if (!t.columnaFin.empty()) c2 = colDe(t.columnaFin);
            if (!c1 || !c2) return std::nullopt;
        }
        int datos1 = x->filaEncabezado + 1, datos2 = x->filaEncabezado + x->filasDatos;
        int f1 = datos1, f2 = datos2;
        switch (t.elemento) {
        case ElementoTabla::Todo: f1 = x->filaEncabezado; f2 = datos2 + (x->conTotales ? 1 : 0); break;
        case ElementoTabla::Encabezados: f1 = f2 = x->filaEncabezado; break;
        case ElementoTabla::Totales:
            if (!x->conTotales) return std::nullopt;
            f1 = f2 = datos2 + 1;
            break;
        case ElementoTabla::EstaFila:
            // A formula level with the header or the totals has no data row of its own to refer
            // to.
            if (fila < datos1 || fila > datos2) return std::nullopt;
            f1 = f2 = fila;
            break;
        // Any other element keeps the data rows alone, without header or totals.
        default: break;
        }
        return Referencia::Area(f1, c1, f2, c2, x->hoja);
    }

private:
    // Keyed by sheet, row and column in that order; Existentes relies on it to walk one sheet row
    // by row.
    std::map<std::tuple<std::string, int, int>, Variant> celdas_;
    std::map<std::string, bool> hojas_;
    std::map<std::pair<std::string, std::string>, std::string> nombres_;
    std::vector<TablaFalsa> tablas_;
};

}  // namespace tervoxa::formula::prueba
