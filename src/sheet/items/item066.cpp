// Item 66: the block A2:G11 of sheet Hoja1 as the task leaves it, compared
// cell by cell with the reference sheets SR (as delivered) and CORR (as
// solved) of the auxiliary workbook EJRES66, which the item copies into the
// candidate's workbook before its first sheet.
#include <filesystem>

#include "platform/files/temporales.hpp"
#include "platform/resources/resources.hpp"
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr int kAuxiliar = 301;

// The auxiliary workbook, opened from the program's resources. It is built
// in memory every time: nothing is written to or read back from a folder a
// user could change.
hoja::Workbook& AbreAuxiliar(hoja::Application& app) {
    for (long i = app.Workbooks().Count(); i >= 1; --i) {
        hoja::Workbook& l = app.Workbooks().Item(i);
        if (UCase(l.Name()) == "EJRES66.XLS") l.Close(Variant(false));
    }
    const auto datos = recursos::Busca("AUXILIARES", kAuxiliar);
    if (!datos)
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado,
                               "No se encontró el archivo auxiliar AUXILIARES " + std::to_string(kAuxiliar),
                               "Reactivo066");
    const std::string_view bytes(reinterpret_cast<const char*>(datos->data()), datos->size());
    return app.Workbooks().Open(archivos::CarpetaDelProceso() / "tervoxa_auxiliar" / "EJRES66.xls", bytes);
}
}  // namespace

void Reactivo066(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Workbook& candidato = app.Workbooks().Item("TERVOXA.XLSx");
    hoja::Workbook& auxiliar = AbreAuxiliar(app);
    auxiliar.Activate();
    auxiliar.Sheets().Copy({"SR", "CORR"}, &candidato.Sheets().Item(1L));
    auxiliar.Close(Variant(false));
    candidato.Activate();

    hoja::Worksheet& hoja1 = candidato.Sheets().Item("Hoja1");
    hoja::Worksheet& sr = candidato.Sheets().Item("SR");
    hoja::Worksheet& corr = candidato.Sheets().Item("CORR");
    bool intacto = false;
    for (char col = 'B'; col <= 'F'; ++col) {
        bool distinta = false;
        for (long fila = 2; fila <= 11; ++fila) {
            const std::string celda = std::string(1, col) + std::to_string(fila);
            if (!MismoValor(hoja1.Range(celda).Value(), sr.Range(celda).Value())) {
                distinta = true;
                break;
            }
            intacto = true;
            c.Falla(1, kNoResuelto);
        }
        if (distinta) break;
    }
    if (intacto) return;
    for (char col = 'A'; col <= 'G'; ++col) {
        for (long fila = 2; fila <= 11; ++fila) {
            const std::string celda = std::string(1, col) + std::to_string(fila);
            const Variant tiene = hoja1.Range(celda).Value();
            const Variant esperado = corr.Range(celda).Value();
            if (!MismoValor(tiene, esperado)) {
                c.Falla(1, "El valor de la celda (" + celda + "=" + Pegado(tiene) +
                               ") No corresponde con el esperado (" + Pegado(esperado) + "). La revisión se suspendió");
                return;
            }
            c.Acierto(1);
        }
    }
}

}  // namespace tervoxa::hojacal::items
