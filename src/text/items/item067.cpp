// Item 67 (never drawn): the default file folder set to RESPALDOS (sub-item
// 1) and the document Visual Studio.rtf opened from it (sub-item 2). The
// folder is the program's Mis Documentos\RESPALDOS, as the program spells
// it or as it lies on disk (the editor reports the latter); letter case
// aside.
#include <string>
#include <string_view>

#include "core/archivos_programa.hpp"
#include "engine/word/preparacion.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {

bool EsRespaldos(const Contexto& ctx, std::string_view ruta) {
    const std::string carpeta = AppPath(ctx) + std::string(motor::word::kCarpetaRespaldos);
    const std::string enDisco = archivos::Mapea(carpeta).string();
    const std::string r = UCase(ruta);
    return r == UCase(carpeta) || r == UCase(enDisco);
}

// The text after the last separator, in capitals ("" when the path ends
// with one).
std::string UltimaCarpeta(std::string_view ruta) {
    const std::size_t p = ruta.find_last_of("\\/");
    return UCase(p == std::string_view::npos ? ruta : ruta.substr(p + 1));
}

}  // namespace

void Reactivo067(Corrida& c) {
    texto::Application& app = c.App();
    // The option unset is the documents folder, as the word processor reports it.
    const std::string predeterminada =
        app.Options.DefaultFilePath.empty() ? c.ctx.gsMisDocumentos : app.Options.DefaultFilePath;
    if (EsRespaldos(c.ctx, predeterminada)) {
        c.Acierto(1);
    } else if (predeterminada == c.forma.gsRutaDocumentos) {
        c.Falla(1, kNoResuelto);
    } else {
        c.Falla(1, "Configuró la carpeta " + UltimaCarpeta(predeterminada) +
                       "como la predeterminada, en lugar de la carpeta RESPALDOS (Que se encuentra dentro de la "
                       "carpeta Mis documentos)");
    }

    const long abiertos = app.Documents().Count();
    if (abiertos == 0) {
        c.Falla(2, kNoResuelto);
        return;
    }
    if (abiertos > 1) {
        c.Falla(2, "Hay (" + std::to_string(abiertos) + ") documentos abiertos, por lo tanto este ejercicio no se evalúa");
        return;
    }
    texto::Document& d = app.ActiveDocument();
    const std::string nombre = d.Name();
    if (UCase(nombre) != UCase("Visual Studio.rtf")) {
        c.Falla(2, "El documento que abrió (" + nombre + ") no corresponde con (Visual Studio.rtf).");
    } else if (EsRespaldos(c.ctx, d.Path())) {
        c.Acierto(2);
    } else {
        c.Falla(2, "El archivo (" + nombre + ") que abrió se encuentra dentro de la carpeta (" +
                       UltimaCarpeta(d.Path()) +
                       ") en lugar de la carpeta RESPALDOS (Que se encuentra dentro de la carpeta Mis documentos)");
    }
}

}  // namespace tervoxa::textocal::items
