/*
 * Finds out which sort a candidate applied by sorting a pristine workbook in turn and comparing it
 * with the candidate's sheet. CalificaOrden drives the work: it opens the copy once through
 * AbreOriginal, then calls OrdenaRango and checks cells with MismoValor until one sort matches.
 * The copy is found by name in the shared application, and each new sort starts from the rows the
 * previous one left.
 */
#include "sheet/original.hpp"

#include <filesystem>

#include "core/archivos_programa.hpp"
#include "platform/files/temporales.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::hojacal {

hoja::Workbook& AbreOriginal(Corrida& c, std::int16_t IdQ, std::int16_t NumIn, std::string_view nombre) {
    (void)NumIn;
    hoja::Application& app = c.App();
    const std::string archivo = std::string(nombre) + ".xlsx";
    // A copy left open (by an earlier item of the same host) is replaced.
    for (long i = app.Workbooks().Count(); i >= 1; --i) {
        hoja::Workbook& l = app.Workbooks().Item(i);
        // The loop counts down because Close takes a workbook out of the collection, which would
        // shift the indices still to be visited.
        if (UCase(l.Name()) == UCase(archivo)) l.Close(Variant(false));
    }
    // An item without a scenario falls back to id 0, and if the lookup finds nothing the failure
    // names that id.
    const int id = EscenarioDe(c.ctx.escenarios, IdQ).value_or(0);
    const auto datos = recursos::Busca("ESCENARIOS", id);
    if (!datos)
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado,
                               "No se encontró el escenario ESCENARIOS " + std::to_string(id), "AbreOriginal");
    const std::string_view bytes(reinterpret_cast<const char*>(datos->data()), datos->size());
    // The path only names the workbook: the copy lives in memory.
    const std::filesystem::path ruta = archivos::CarpetaDelProceso() / "tervoxa_original" / archivo;
    hoja::Workbook& libro = app.Workbooks().Open(ruta, bytes);
    libro.Activate();
    return libro;
}

void OrdenaRango(hoja::Application& app, const std::string& sLibro, const std::string& sHoja,
                 const std::string& sCeldaSel, const std::string& sClave, const std::string& sRango,
                 std::int16_t iOrden) {
    hoja::Workbook& libro = app.Workbooks().Item(std::string_view(sLibro));
    libro.Activate();
    hoja::Worksheet& hoja = libro.Worksheets().Item(std::string_view(sHoja));
    hoja.Range(sCeldaSel).Select();
    hoja::Sort orden = hoja.Sort();
    // The sheet's sort keeps its fields between calls, so without this the keys of the previous
    // column would still rank before the new one.
    orden.SortFields().Clear();
    orden.SortFields().Add(hoja.Range(sClave), hoja::xlSortOnValues, iOrden, hoja::xlSortNormal);
    // The tie-break key: column B of the rows below the header, so it never
    // reaches past the sorted range.
    const hoja::Range rango = hoja.Range(sRango);
    const hoja::Rect& r = rango.Area();
    // For B3:G20 this key is B4:B20, because the first row of the range is the header.
    orden.SortFields().Add(hoja::Range(hoja, hoja::Rect{r.fila1 + 1, 2, r.fila2, 2}), hoja::xlSortOnValues,
                           hoja::xlAscending, hoja::xlSortNormal);
    orden.SetRange(rango);
    orden.Header(hoja::xlYes);
    orden.MatchCase(false);
    orden.Orientation(hoja::xlTopToBottom);
    orden.SortMethod(1);
    orden.Apply();
}

bool MismoValor(const Variant& a, const Variant& b) {
    auto vacio = [](const Variant& v) { return v.EsVacio() || (v.EsTexto() && v.Texto().empty()); };
    auto numero = [](const Variant& v) { return v.EsNumero() || v.EsBooleano() || v.EsFecha(); };
    // Emptiness is settled before the types are compared: empty against 0 or false is true, empty
    // against 5 or "x" is false.
    if (vacio(a) || vacio(b)) {
        const Variant& otro = vacio(a) ? b : a;
        return vacio(otro) || (numero(otro) && CDbl(otro) == 0.0);
    }
    if (numero(a) && numero(b)) return CDbl(a) == CDbl(b);
    if (a.EsTexto() && b.EsTexto()) return a.Texto() == b.Texto();
    if (a.EsError() && b.EsError()) return a.Entero() == b.Entero();
    return false;
}

}  // namespace tervoxa::hojacal

namespace tervoxa::hojacal {

void CalificaOrden(Corrida& c, const ItemDeOrden& item) {
    AbreOriginal(c, c.IdQ, c.NumIn, "Original");
    hoja::Application& app = c.App();
    const std::string ultima = std::to_string(item.ultimaFila);
    const std::string rango = "B3:G" + ultima;
    for (std::int16_t orden = 1; orden <= 2; ++orden) {
        for (char columna = 'B'; columna <= 'G'; ++columna) {
            const std::string x(1, columna);
            // For column C and last row 20 this passes cell C3, key C3:C20 and range B3:G20.
            OrdenaRango(app, "Original.xlsx", item.hoja, x + "3", x + "3:" + x + ultima, rango, orden);
            hoja::Worksheet& candidato = app.Workbooks().Item("TERVOXA.XLSx").Worksheets().Item(item.hoja);
            hoja::Worksheet& copia = app.Workbooks().Item("Original.xlsx").Worksheets().Item(item.hoja);
            bool iguales = true;
            for (char col = 'B'; col <= 'G' && iguales; ++col) {
                // Row 2 lies above the sorted range and row 3 is its header, so no sort moves
                // them; a candidate who changed either matches no sort.
                for (long fila = 2; fila <= item.ultimaFila; ++fila) {
                    const std::string celda = std::string(1, col) + std::to_string(fila);
                    if (!MismoValor(candidato.Range(celda).Value(), copia.Range(celda).Value())) {
                        iguales = false;
                        break;
                    }
                }
            }
            if (iguales) {
                // Descending by column D reads [1][2]; an empty text there marks the requested
                // sort.
                const char* d = item.diagnosticos[orden - 1][columna - 'B'];
                if (*d == '\0')
                    c.Acierto(1);
                else
                    c.Falla(1, d);
                return;
            }
        }
    }
    c.Falla(1, item.modificado);
}

}  // namespace tervoxa::hojacal
