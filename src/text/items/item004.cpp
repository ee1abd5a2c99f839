// Item 4: the scenario compared and combined with Revisado.docx into a new
// document, every change accepted. Each open document has one window.
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"
#include "text/rutinas.hpp"

namespace tervoxa::textocal::items {

namespace {

constexpr std::string_view kDiferente =
    "Se detectaron cambios en el documento pero no corresponden al proceso de Comparación y combinación. ";

// The parenthesis is left open on purpose: each caller appends text that begins with ")" and
// completes the sentence.
std::string Apertura(texto::Document& d) {
    return "Realizó la comparación y combinación sobre el documento (" + d.Name();
}

}  // namespace

// The number of open documents picks the path. A single document is judged by its name, its
// combination check and its remaining revisions. With several open, a document named as a
// comparison result is looked for first, and the active one is only a fallback that can explain a
// failure but never earn the point.
void Reactivo004(Corrida& c) {
    texto::Application& app = c.App();
    texto::Documents documentos = app.Documents();
    if (documentos.Count() == 1) {
        // The one document open: the combination is looked for in it.
        texto::Document& d = app.ActiveDocument();
        const bool combinado = SeRealizoLaCombinacion(c.ctx, d);
        // Acceptance is read from the revision count: zero means that no tracked change is left
        // pending.
        const bool sinCambios = d.RevisionsCount() == 0;
        const std::string nombre = UCase(d.Name());
        // Under the scenario's own name, an uncombined document counts as the untouched starting
        // state, while a combined one means the changes went into the original instead of a new
        // document.
        if (nombre == "WC03Q04.DOCX" || nombre == "WC03Q04.DOC" || nombre == "WC03Q04") {
            if (!combinado)
                c.Falla(1, kNoResuelto);
            else if (sinCambios)
                c.Falla(1, Apertura(d) + ") y no en uno nuevo. ");
            else
                c.Falla(1, Apertura(d) + ") y no sobre uno nuevo. Tampoco aceptó todos los cambios. ");
        } else if (nombre == "REVISADO.DOCX") {
            if (!combinado)
                c.Falla(1, kDiferente);
            else if (sinCambios)
                c.Falla(1, Apertura(d) + ") y no sobre uno nuevo. ");
            else
                c.Falla(1, Apertura(d) + ") y no sobre uno nuevo. Tampoco aceptó todos los cambios. ");
        } else if (!combinado) {
            c.Falla(1, kDiferente);
        } else if (sinCambios) {
            // The only right answer with a single document open: combined, no revisions left, and
            // a name that is neither the scenario's nor the revised file's.
            c.Acierto(1);
        } else {
            c.Falla(1, Apertura(d) + ") y no sobre uno nuevo. Tampoco aceptó todos los cambios. ");
        }
        return;
    }

    // Several documents: the first whose name says it is the result of a
    // comparison, activated and inspected; without one, the active document.
    texto::Document* resultado = nullptr;
    for (long i = 1; i <= documentos.Count() && !resultado; ++i) {
        // Both prefixes are 18 characters long, so a numbered name such as "Combinar resultado 3"
        // still matches, in any letter case.
        const std::string prefijo = UCase(Left(documentos.Item(i).Name(), 18));
        if (prefijo == "COMPARAR RESULTADO" || prefijo == "COMBINAR RESULTADO") resultado = &documentos.Item(i);
    }
    if (resultado) {
        resultado->Activate();
        const bool combinado = SeRealizoLaCombinacion(c.ctx, *resultado);
        if (!combinado)
            c.Falla(1, "Se detectaron cambios pero no corresponden al proceso de Comparación y combinación. ");
        else if (resultado->RevisionsCount() == 0)
            c.Acierto(1);
        else
            c.Falla(1, "Realizó la comparación y combinación correctamente pero no aceptó todos los cambios. ");
        return;
    }
    // No open document carries a result name, so a combination found here was made in an existing
    // document; the revision count only chooses between the two messages.
    texto::Document& d = app.ActiveDocument();
    if (!SeRealizoLaCombinacion(c.ctx, d))
        c.Falla(1, "No se encontró un documento nuevo en el cual se pueda evaluar el proceso de comparación y "
                   "combinación. ");
    else if (d.RevisionsCount() == 0)
        c.Falla(1, Apertura(d) + ") y no en uno nuevo. ");
    else
        c.Falla(1, Apertura(d) + ") y no en uno nuevo. Además no aceptó todos los cambios. ");
}

}  // namespace tervoxa::textocal::items
