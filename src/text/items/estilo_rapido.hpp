#pragma once
// What the items that ask for a new quick paragraph style share: the style
// looked up by name, its type and its description judged, then the style
// deleted and the view scrolled to the top; a failing document is closed
// without saving.
//
// The item runs under its own failure handler: a document without the style
// is the starting state; a failure of our model goes to the grader's rule;
// any other failure is logged and stored as a diagnosis (never as a right
// row), and only when the editor itself is gone is it started again.
#include <functional>
#include <string>
#include <string_view>

#include "core/bitacora.hpp"
#include "engine/host_editor.hpp"
#include "office/text/falla.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace estilo_rapido {

inline void CierraSinGuardar(texto::Application& app) {
    if (app.HayDocumentoActivo()) app.ActiveDocument().Close(Variant(texto::wdDoNotSaveChanges));
}

// The editor is gone: a new one takes its place, as the next item expects.
inline void ReiniciaSiFalta(Corrida& c) {
    if (!c.motor) return;
    auto* host = dynamic_cast<motor::HostConEditor*>(&c.motor->Host());
    if (!host || host->HostPresente()) return;
    c.ctx.gbCerrandoAplicacion = -1;
    host->TerminaHost();
    host->AbreAplicacion();
    host->MuestraAplicacion();
    c.ctx.gbCerrandoAplicacion = 0;
}

}  // namespace estilo_rapido

// The quick style `nombre`: right when it is a paragraph style whose
// description names a quick style and `formatoPedido` accepts that
// description. `calificador` names the grader in the log.
inline void CalificaEstiloRapido(Corrida& c, std::string_view nombre,
                                 const std::function<bool(const std::string&)>& formatoPedido,
                                 std::string_view calificador) {
    using estilo_rapido::CierraSinGuardar;
    c.ConManejador(
        [&] {
            texto::Application& app = c.App();
            texto::Document& doc = app.ActiveDocument();
            texto::Style estilo = doc.Styles().Item(nombre);
            if (estilo.Type() != texto::wdStyleTypeParagraph) {
                CierraSinGuardar(app);
                c.Falla(1, "El tipo del estilo no es Lista. ");
                return;
            }
            bool cierra = true;
            const std::string descripcion = estilo.Description();
            if (InStr(1, descripcion, "Estilo rápido", Comparacion::Texto) > 0) {
                if (formatoPedido(descripcion)) {
                    c.Acierto(1);
                    cierra = false;
                } else {
                    c.Falla(1, "El formato del estilo agregado no corresponde con el formato solicitado");
                }
            } else {
                c.Falla(1, "El estilo '" + std::string(nombre) + "' no corresponde con un 'estilo rápido'");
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
            ManejaError(c.ctx, static_cast<double>(e.Numero()), e.Descripcion(), motor::kObjetoMotor, calificador,
                        kEstiloInformacion, kTipoFalla, false);
            estilo_rapido::ReiniciaSiFalta(c);
            // A sub-item that was not judged is not stored as right.
            if (c.sMensajes[1].empty() && c.puntaje == 0) c.Falla(1, kNoEvaluable);
        });
}

}  // namespace tervoxa::textocal::items
