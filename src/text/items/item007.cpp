// Item 7: a quick paragraph style "Elementos" whose font colour is red.
//
// The item runs under its own failure handler: a document without the style
// is the starting state; a failure of our model goes to the grader's rule;
// any other failure is logged and stored as a diagnosis (never as a right
// row), and only when the editor itself is gone is it started again.
#include "core/bitacora.hpp"
#include "engine/host_editor.hpp"
#include "office/text/falla.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {

constexpr std::string_view kColor = "Color de fuente: ";
constexpr std::string_view kInterlineado = ", Interlineado:";

// The colour a style description names: what stands between "Color de
// fuente: " and ", Interlineado:", trimmed. A description that names no
// line spacing after the colour ends the colour at the next ", " (or at its
// end); "" when it names no colour.
std::string ColorDescrito(const std::string& descripcion) {
    const long p = InStr(1, descripcion, kColor, Comparacion::Texto);
    if (p == 0) return "";
    const long desde = p + static_cast<long>(kColor.size());
    long hasta = InStr(desde, descripcion, kInterlineado, Comparacion::Texto);
    if (hasta == 0) hasta = InStr(desde, descripcion, ", ");
    if (hasta == 0) return Trim(Mid(descripcion, desde));
    return Trim(Mid(descripcion, desde, hasta - desde));
}

void CierraSinGuardar(texto::Application& app) {
    if (app.HayDocumentoActivo()) app.ActiveDocument().Close(Variant(texto::wdDoNotSaveChanges));
}

// The editor is gone: a new one takes its place, as the next item expects.
void ReiniciaSiFalta(Corrida& c) {
    if (!c.motor) return;
    auto* host = dynamic_cast<motor::HostConEditor*>(&c.motor->Host());
    if (!host || host->HostPresente()) return;
    c.ctx.gbCerrandoAplicacion = -1;
    host->TerminaHost();
    host->AbreAplicacion();
    host->MuestraAplicacion();
    c.ctx.gbCerrandoAplicacion = 0;
}

}  // namespace

void Reactivo007(Corrida& c) {
    c.ConManejador(
        [&] {
            texto::Application& app = c.App();
            texto::Document& doc = app.ActiveDocument();
            texto::Style estilo = doc.Styles().Item("Elementos");
            if (estilo.Type() != texto::wdStyleTypeParagraph) {
                CierraSinGuardar(app);
                c.Falla(1, "El tipo del estilo no es Lista. ");
                return;
            }
            bool cierra = true;
            if (InStr(1, estilo.Description(), "Estilo rápido", Comparacion::Texto) > 0) {
                if (ColorDescrito(estilo.Description()) == "Rojo") {
                    c.Acierto(1);
                    cierra = false;
                } else {
                    c.Falla(1, "El formato del estilo agregado no corresponde con el formato solicitado");
                }
            } else {
                c.Falla(1, "El estilo 'Elementos' no corresponde con un 'estilo rápido'");
            }
            // The style goes and the view returns to the top while the
            // document is still open; a failing document is closed after.
            estilo.Delete();
            app.ActiveWindow().VerticalPercentScrolled = 0;
            if (cierra) CierraSinGuardar(app);
        },
        [&](const ErrorDeEjecucion& e) {
            if (e.Numero() == texto::errt::MiembroInexistente) {
                CierraSinGuardar(c.App());
                c.Falla(1, kNoResuelto);
                return;
            }
            if (motor::EsFaltaDelModelo(e)) throw e;
            ManejaError(c.ctx, static_cast<double>(e.Numero()), e.Descripcion(), motor::kObjetoMotor,
                        kNombreCalificador1, kEstiloInformacion, kTipoFalla, false);
            ReiniciaSiFalta(c);
            // A sub-item that was not judged is not stored as right.
            if (c.sMensajes[1].empty() && c.puntaje == 0) c.Falla(1, kNoEvaluable);
        });
}

}  // namespace tervoxa::textocal::items
