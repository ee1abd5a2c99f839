/*
 * Checks item 67, which has two rows worth a point each: the default file folder and the document
 * opened from the backup folder. The cases combine Predeterminada and Abre with folder functions
 * such as kRespaldos, so either half can be wrong while the other still scores. A second open
 * document costs the second row its point but not the first.
 */
#include "core/archivos_programa.hpp"
#include "engine/word/preparacion.hpp"
#include "platform/files/files.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

std::string Respaldos(BancoTexto& b) { return AppPath(b.Ctx()) + std::string(motor::word::kCarpetaRespaldos); }

// The default file folder as the editor reports it.
std::function<void(BancoTexto&)> Predeterminada(std::function<std::string(BancoTexto&)> carpeta) {
    // The folder comes as a function because the paths hang on the bench, which does not exist yet
    // when the case list is built; it is called when the case runs.
    return [=](BancoTexto& b) { b.App().Options.DefaultFilePath = carpeta(b); };
}
// Visual Studio.rtf opened from a folder (the program's spelling).
std::function<void(BancoTexto&)> Abre(std::function<std::string(BancoTexto&)> carpeta) {
    // The name is joined on in the program's spelling first, and the whole path is then mapped to
    // the one on disk.
    return [=](BancoTexto& b) { b.App().Documents().Open(archivos::Mapea(carpeta(b) + "\\Visual Studio.rtf")); };
}
const auto kRespaldos = [](BancoTexto& b) { return Respaldos(b); };
// The same folder as kRespaldos, but already mapped to its path on disk; both spellings must earn
// the point.
const auto kRespaldosEnDisco = [](BancoTexto& b) { return archivos::Mapea(Respaldos(b)).string(); };
const auto kMisDocumentos = [](BancoTexto& b) { return b.Ctx().gsMisDocumentos; };
// A folder beside the expected one; its diagnostic shows the last part of the path in capitals,
// FOTOS.
const auto kFotos = [](BancoTexto& b) { return b.Ctx().gsMisDocumentos + "\\Fotos"; };

const std::string kNoResuelto(textocal::kNoResuelto);

class Item067 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item067, Califica) { Comprueba(67, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item067,
    CasosDe(67, {
        Caso{"intacto", nullptr, 0, {kNoResuelto, kNoResuelto}},
        Caso{"respaldos_y_abierto_de_ella", Luego(Predeterminada(kRespaldos), Abre(kRespaldos)), 2, {"", ""}},
        // The editor reports the folder as it lies on disk.
        Caso{"respaldos_en_disco", Luego(Predeterminada(kRespaldosEnDisco), Abre(kRespaldos)), 2, {"", ""}},
        Caso{"otra_carpeta", Luego(Predeterminada(kFotos), Abre(kRespaldos)), 1,
             {"Configuró la carpeta FOTOScomo la predeterminada, en lugar de la carpeta RESPALDOS (Que se encuentra "
              "dentro de la carpeta Mis documentos)",
              ""}},
        Caso{"abierto_de_mis_documentos", Luego(Predeterminada(kRespaldos), Abre(kMisDocumentos)), 1,
             {"", "El archivo (Visual Studio.rtf) que abrió se encuentra dentro de la carpeta (MIS DOCUMENTOS) en "
                  "lugar de la carpeta RESPALDOS (Que se encuentra dentro de la carpeta Mis documentos)"}},
        Caso{"otro_documento", [](BancoTexto& b) { b.App().Documents().Add(); }, 0,
             {kNoResuelto, "El documento que abrió (Documento1) no corresponde con (Visual Studio.rtf)."}},
        Caso{"dos_documentos",
             Luego(Luego(Predeterminada(kRespaldos), Abre(kRespaldos)), [](BancoTexto& b) { b.App().Documents().Add(); }),
             1,
             {"", "Hay (2) documentos abiertos, por lo tanto este ejercicio no se evalúa"}}}),
    NombreCaso);

}  // namespace
