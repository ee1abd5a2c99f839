// Item 62: the first sheet protected with the password PRISMA, its cells
// H4:H5 left unlocked for editing. The item probes with failures as answers:
// clearing A1:H6 fails on a protected sheet, and unprotecting with PRISMA
// fails when another password was set. An unprotected sheet loses A1:H6 (the
// workbook is never saved after grading).
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

void Reactivo062(Corrida& c) {
    hoja::Application& app = c.App();
    c.IgnoraFallas(true);
    c.Paso([&] { app.Range("A1:H6").Select(); });
    const bool borrado = c.Paso([&] { app.Selection().Clear(); });
    if (borrado) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const bool desprotegida = c.Paso([&] { app.ActiveWorkbook().Worksheets().Item(1).Unprotect("PRISMA"); });
    if (!desprotegida) {
        c.Falla(1, "No estableció la contraseña PRISMA para proteger la hoja. ");
        return;
    }
    // A read that fails is passed over and the branch is taken, as in the
    // ignore-failures mode of the frame.
    Variant bloqueadas;
    const bool leido = c.Paso([&] { bloqueadas = app.Range("H4:H5").Locked(); });
    if (!leido || (!bloqueadas.EsNulo() && !bloqueadas.EsVacio() && !CBool(bloqueadas))) {
        c.Acierto(1);
    } else {
        c.Falla(1,
                "La hoja está protegida pero el rango de celdas H4:H5 no fué desbloqueado para permitir su edición. ");
    }
}

}  // namespace tervoxa::hojacal::items
