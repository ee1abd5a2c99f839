/*
 * Turns builder functions into .pptx bytes and supplies the helpers they draw with. Construye runs
 * one builder, which normally calls Presentacion; that writes a blank package to disk, opens it as
 * a model, lets the callback fill it, then saves and reads the file back. The text helpers work on
 * slides the callback has already added.
 */
#include "scenarios/presentaciones/escenarios.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "office/opc/paquete.hpp"
#include "office/xml/relaciones.hpp"
#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "scenarios/comun.hpp"

namespace tervoxa::escenarios_diapo {

namespace fs = std::filesystem;

const Escenario* Busca(std::string_view tipo, int id) { return escenarios_comun::Busca(Todos(), tipo, id); }

std::string Construye(const Escenario& e) {
    std::string bytes;
    e.construye(bytes);
    return bytes;
}

void RegistraComoRecursos() {
    static std::once_flag una;
    // If registration throws, the flag stays unset and the next call tries again.
    std::call_once(una, [] { escenarios_comun::RegistraComoRecursos(Todos(), &Construye); });
}

namespace {

constexpr std::string_view kNs = diapo::kNsDePresentacion;
constexpr std::string_view kRel = xml::kRel;

}  // namespace

std::string Presentacion(const std::function<void(diapo::Presentation&)>& llena, std::string_view tema) {
    // Declared before the model, so it outlives both the model and the final read.
    const archivos::CarpetaPrivada dir("tervoxa-escenario-diapo");
    const fs::path ruta = dir.Ruta() / "presentacion.pptx";
    diapo::PaqueteEnBlanco(tema).Guardar(ruta);
    {
        // The block destroys the model after Save and before the file is read.
        diapo::Presentation p(ruta);
        if (llena) llena(p);
        p.Save();
    }
    return archivos::LeeDocumento(ruta, archivos::kMaxDocumento);
}

void PonTexto(diapo::Slide& s, long tipoMarcador, std::string_view texto) {
    diapo::Shapes formas = s.Shapes();
    for (long i = 1; i <= formas.Count(); ++i) {
        diapo::Shape f = formas.Item(i);
        if (f.EsMarcador() && f.PlaceholderFormat().Type() == tipoMarcador) {
            f.TextFrame().TextRange().Text(texto);
            return;
        }
    }
    // Reached when the layout lacks that placeholder, so a wrong layout stops the build instead of
    // losing text.
    throw std::runtime_error("la diapositiva no tiene el marcador " + std::to_string(tipoMarcador));
}

diapo::Slide DiapositivaConLista(diapo::Presentation& p, long indice, std::string_view titulo,
                                 std::string_view lista) {
    diapo::Slide s = p.Slides().Add(indice, diapo::ppLayoutObject);
    PonTexto(s, diapo::ppPlaceholderTitle, titulo);
    PonTexto(s, diapo::ppPlaceholderObject, lista);
    return s;
}

diapo::Shape Rotulo(diapo::Slide& s, double izquierda, double arriba, double ancho, double alto,
                    std::string_view texto) {
    diapo::Shape r = s.Shapes().AddShape(1, izquierda, arriba, ancho, alto);
    r.Fill().Visible(diapo::msoFalse);
    r.Line().Visible(diapo::msoFalse);
    r.TextFrame().TextRange().Text(texto);
    r.TextFrame().TextRange().Font().Color().RGB(0);
    // Returned so that callers can restyle it, as Escenario004 does for its 60-point text.
    return r;
}

}  // namespace tervoxa::escenarios_diapo
