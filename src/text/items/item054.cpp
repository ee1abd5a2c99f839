// Item 54: one endnote at the end of the document, numbered i, ii, iii,
// with the given text (compared in capitals). Numbering and place are those
// of the section at the bookmark "medicamentos".
#include "office/text/notas.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

void Reactivo054(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const long cuantas = d.Endnotes().Count();
    if (cuantas != 1) {
        if (cuantas == 0)
            c.Falla(1, kNoResuelto);
        else
            c.Falla(1, "Agregó (" + std::to_string(cuantas) + ") notas al documento. ");
        return;
    }
    const texto::Selection s = VeAlMarcador(c, "medicamentos");
    const std::string nota = d.Endnotes()(1).Range().Text();
    if (s.Endnotes().NumberStyle() != texto::wdNoteNumberStyleLowercaseRoman)
        c.Falla(1, "No selecionó el formato de numeración i, ii, iii,… ");
    else if (s.Endnotes().Location() != texto::wdEndOfDocument)
        c.Falla(1, "No colocó la nota al final del documento. ");
    else if (UCase(nota) == UCase("Estrictamente bajo supervisión de su médico"))
        c.Acierto(1);
    else
        c.Falla(1, "El texto de la nota (" + nota + ") no es el solicitado. ");
}

}  // namespace tervoxa::textocal::items
