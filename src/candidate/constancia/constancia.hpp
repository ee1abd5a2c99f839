#pragma once
// The results certificate: the PDF that the results window's button
// "Generar informe en PDF" (CmdGen) writes into the program's Constancias
// folder, announces in a message box and opens in the desktop's viewer.
//
//   constancia::DatosResultados datos;
//   datos.iTotalRes = iTotalRes_;              // Res rows counted at load
//   datos.giPuntaje = ctx.giPuntaje;           // the score out of 1000
//   datos.logo = Ctl("LOGO").Picture;          // constancia::kLogoConstancia
//   constancia::GeneraConstancia(ctx, datos);  // the whole click
//
// The PDF writer is the registered component "oPDF.cPDF": it is created
// through HKEY_CLASSES_ROOT of the program's registry store. When a step
// fails, the component's file is written again into the system folder from
// resource CUSTOM 107, registered with the `tervoxa-regsvr` command (started,
// not waited for) and the step runs again after a pause, a bounded number of
// times; when that does not help the click ends without a word.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/contexto.hpp"
#include "platform/pdf/componente.hpp"

namespace tervoxa::constancia {

// The certificate's logo (a PNG of 682 x 248 pixels) as the programs carry
// it: the resource the results window's hidden LOGO picture names.
inline constexpr std::string_view kLogoConstancia = "CONSTANCIA:1";

// What the results window hands over for one click.
struct DatosResultados {
    // Res rows counted when the window loaded. The page break no longer
    // depends on it: any table row that would lie below 750 opens a new page.
    std::int16_t iTotalRes = 0;
    std::int16_t giPuntaje = 0;  // the score out of 1000
    // The LOGO picture: a resource name "TYPE:id" or a file path; a PNG or JPEG.
    std::string logo{kLogoConstancia};
    // The program's version as "major.minor.revision", as the window's
    // version line shows it; empty: VersionDelPrograma().
    std::string version;
};

// The build's version (the project's VERSION), "major.minor.revision".
std::string VersionDelPrograma();

// The parts of the outside world the click uses; each one left empty takes
// the program's own. Tests replace them.
struct Servicios {
    // Show: opens the finished file; default: the desktop's viewer (xdg-open).
    pdf::AbridorDeArchivos abrePdf;
    // Starts the registration of the component file `archivo` and returns
    // without waiting for it; default: RegistraEnSegundoPlano.
    std::function<void(const std::filesystem::path& archivo)> registra;
    // The class registry the component is created from; default:
    // HKEY_CLASSES_ROOT of the program's registry store, read afresh for
    // every creation (the registration runs in another process).
    pdf::RegistroClases* clases = nullptr;
    // The reference date printed on every page (a serial date); default:
    // the program's reference date service.
    std::function<double()> fecha;
};

// How often one failing step is run again, and the pause before each new run
// (it leaves the registration command time to finish).
inline constexpr int kReintentosPorPaso = 10;
inline constexpr int kPausaEntreIntentosMs = 500;

// The click on CmdGen: writes one certificate of the run ctx.gsVoucher,
// shows its message and opens it. Never throws a run-time failure; returns
// the file written, or nothing when no certificate was written (no result
// row for the run, or a failure the component's re-installation did not mend,
// which is recorded and shown with its message).
std::optional<std::filesystem::path> GeneraConstancia(Contexto& ctx, const DatosResultados& datos,
                                                      const Servicios& servicios = {});

// The candidate's name made fit for one file name: path separators (/ and
// \), runs of dots (".."), control characters and bidirectional formatting
// characters (U+200E, U+200F, U+202A-U+202E, U+2066-U+2069) become "_"; a name that
// would not fit (with the rest of the certificate's file name) is shortened
// at a character boundary. Everything else is kept as written.
std::string NombreParaArchivo(std::string_view nombre);

// The certificate's file in `carpeta`: "Constancia <host> <name>.pdf", or the
// first free "Constancia <host> <name> (Copia n).pdf" (n = 1, 2, ...) when
// that file exists.
std::filesystem::path RutaDeConstancia(const std::filesystem::path& carpeta, std::string_view host,
                                       std::string_view nombreCompleto);

// The default registration: starts the `tervoxa-regsvr` command found beside
// the running executable with the file's path and "/s", in a process of its
// own that nobody waits for, with the registry store folder of ctx. Error 53
// when the command cannot be started.
void RegistraEnSegundoPlano(const Contexto& ctx, const std::filesystem::path& archivo);

// The registration command beside the running executable.
std::filesystem::path RutaRegsvr();

}  // namespace tervoxa::constancia
