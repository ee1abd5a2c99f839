// Item 84: automatic recovery switched on, every 8 minutes, into the folder
// C:\RespaldosTQS. The settings are put back to the values the scenario
// opening noted, and the folder is removed, once the item is graded.
#include <filesystem>
#include <system_error>

#include "platform/files/files.hpp"
#include "runtime/conversion.hpp"
#include "sheet/ajustes_anotados.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr std::string_view kCarpeta = "C:\\RespaldosTQS";

// The folder as the item compares it. An editor reports its folder as a
// local path: the one the path layer gives for C:\RespaldosTQS reads as that
// Windows path, so the candidate who chose that folder is taken at it.
std::string Carpeta(const std::string& leida) {
    if (leida.empty() || leida.front() != '/') return leida;
    std::error_code ec1, ec2;
    const auto a = std::filesystem::weakly_canonical(std::filesystem::path(leida), ec1);
    const auto b = std::filesystem::weakly_canonical(archivos::Mapea(kCarpeta), ec2);
    if (!ec1 && !ec2 && a == b) return std::string(kCarpeta);
    return leida;
}
}  // namespace

void Reactivo084(Corrida& c) {
    hoja::Application& app = c.App();
    const motor::AjustesHost anotados = AjustesAnotados(c);
    auto& ar = app.AutoRecover;
    const std::string carpeta = Carpeta(ar.Path);
    bool restaura = true;
    if (!ar.Enabled && CStr(Variant(ar.Time)) == anotados.msTiempoAutoRecuperacion &&
        carpeta == anotados.msRutaAutoRecuperacion) {
        c.Falla(1, kNoResuelto);
        restaura = false;
    } else if (!ar.Enabled) {
        c.Falla(1, "No activó la Autorrecuperación. ");
    } else if (UCase(carpeta) == UCase(kCarpeta) && ar.Time == 8) {
        c.Acierto(1);
    } else {
        if (ar.Time != 8)
            c.Falla(1, "El tiempo de autoguardado establecido (" + CStr(Variant(ar.Time)) + ") no es 8 minutos. ");
        if (carpeta != kCarpeta) {
            if (carpeta == anotados.msRutaAutoRecuperacion)
                c.AgregaFalla(1, "No modificó la ubicación de guardado. (" + carpeta + ")");
            else
                c.AgregaFalla(1, "Estableció (" + carpeta +
                                 ") como la ruta para los archivos de autorrecuperación en lugar de C:\\RespaldosTQS ");
        }
    }
    if (restaura) {
        ar.Time = CLng(Variant(anotados.msTiempoAutoRecuperacion));
        ar.Path = anotados.msRutaAutoRecuperacion;
        ar.Enabled = false;
    }
    if (archivos::ExisteCarpeta(kCarpeta)) {
        archivos::BorraArchivos(kCarpeta, "*.*", true);
        archivos::BorraCarpeta(kCarpeta);
    }
}

}  // namespace tervoxa::hojacal::items
