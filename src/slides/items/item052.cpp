// Item 52: the presentation packaged for CD into the folder Respaldos of the
// candidate's documents folder. Only the file system is looked at: the
// files of Respaldos that carry the archive attribute, or else the other
// folders the candidate made in the documents folder.
#include <array>
#include <string>

#include "engine/powerpoint/powerpoint.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"
#include "slides/items/comunes.hpp"

namespace tervoxa::diapocal::items {

namespace {

// The extra folders found, from index 1 (index 0 stays empty).
using Carpetas = std::array<std::string, 201>;

// The folders of the documents folder other than the pictures folder and
// one named as the presentation; more than the list holds is a subscript
// failure.
long CarpetasAdicionales(const std::string& documentos, const std::string& presentacion, Carpetas& carpetas) {
    long n = 0;
    for (const archivos::EntradaCarpeta& e : archivos::ListaEntradas(documentos, "*.*")) {
        if ((e.atributos & archivos::kAtributoCarpeta) == 0) continue;
        if (e.nombre == "Mis imágenes" || e.nombre == "." || e.nombre == ".." || UCase(e.nombre) == presentacion)
            continue;
        if (++n >= static_cast<long>(carpetas.size()))
            throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo", "msCarpetas");
        carpetas[static_cast<std::size_t>(n)] = e.nombre;
    }
    return n;
}

}  // namespace

void Reactivo052(Corrida& c) {
    const std::string documentos = c.ctx.gsMisDocumentos;
    const std::string presentacion = UCase(motor::powerpoint::NombreEscenario(52));  // PC03Q52.PPT
    const std::string respaldos = documentos + "\\RESPALDOS";                        // found without regard to case
    if (archivos::ExisteCarpeta(respaldos)) {
        std::string archivados;
        for (const archivos::EntradaCarpeta& e : archivos::ListaEntradas(respaldos, "*.*"))
            if (e.nombre != "." && e.nombre != ".." && (e.atributos & archivos::kAtributoArchivo) != 0)
                archivados += e.nombre + ",";
        archivados = UCase(archivados);
        if (InStr(archivados, presentacion) > 0 && InStr(archivados, "AUTORUN") > 0)
            c.Acierto(1);
        else
            c.Falla(1, "No empaquetó de forma correcta la presentación. (Faltan archivos)");
        return;
    }

    Carpetas carpetas;
    const long n = CarpetasAdicionales(documentos, presentacion, carpetas);
    if (n == 0) {
        c.Falla(1, kSinResolver);
        return;
    }
    // The first folder that holds the presentation names where it went;
    // without one, a single folder is no work and several are counted.
    c.Falla(1, n == 1 ? std::string(kSinResolver)
                      : "Generó " + std::to_string(n) +
                            " carpetas adicionales dentro de la carpeta mis documentos pero en niguna empaquetó la "
                            "presentación");
    for (long k = 1; k <= n; ++k) {
        const std::string& carpeta = carpetas[static_cast<std::size_t>(k)];
        if (archivos::ExisteArchivo(documentos + "\\" + carpeta + "\\" + presentacion)) {
            c.Falla(1, "Empaquetó la presentación, pero en una carpeta llamada " + carpeta +
                           " en lugar de la solicitada Respaldos");
            return;
        }
    }
}

}  // namespace tervoxa::diapocal::items
