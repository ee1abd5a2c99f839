// Item 118: the style "Título 2" changed to size 16 and centred paragraphs,
// nothing else. The live style is read as the preparation read the
// scenario's (text/estilo_capturado.hpp) and compared group by group: the
// font, the paragraph, the style itself.
#include "runtime/conversion.hpp"
#include "text/calificador.hpp"
#include "text/estilo_capturado.hpp"

namespace tervoxa::textocal::items {

namespace {

constexpr std::string_view kMas = "Modificó más caracteristicas del estilo Título2";

class ComparaEstilo {
public:
    ComparaEstilo(const PropiedadesEstilo& vivo, const PropiedadesEstilo& original) : vivo_(vivo), original_(original) {
        if (vivo_.size() != original_.size())
            throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo", "EstiloOriginal");
    }

    // Every property of group `g` as the snapshot has it, but `cambia`,
    // which must read `debe`.
    bool Igual(GrupoEstilo g, std::string_view cambia = {}, const Variant& debe = {}) const {
        for (std::size_t i = 0; i < vivo_.size(); ++i) {
            const auto& [nombre, valor] = vivo_[i];
            if (GrupoDe(nombre) != g) continue;
            if (!tervoxa::Igual(valor, nombre == cambia ? debe : original_[i].second)) return false;
        }
        return true;
    }

private:
    const PropiedadesEstilo& vivo_;
    const PropiedadesEstilo& original_;
};

}  // namespace

void Reactivo118(Corrida& c) {
    const PropiedadesEstilo vivo = CapturaEstilo(c.ActiveDocument().Styles().Item("Título 2"));
    const ComparaEstilo estilo(vivo, c.forma.EstiloOriginal);
    if (estilo.Igual(GrupoEstilo::Fuente) && estilo.Igual(GrupoEstilo::Parrafo) && estilo.Igual(GrupoEstilo::Estilo)) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (estilo.Igual(GrupoEstilo::Fuente, "Font.Size", Variant(16L)) &&
        estilo.Igual(GrupoEstilo::Parrafo, "ParagraphFormat.Alignment", Variant(texto::wdAlignParagraphCenter)) &&
        estilo.Igual(GrupoEstilo::Estilo))
        c.Acierto(1);
    else
        c.Falla(1, kMas);
}

}  // namespace tervoxa::textocal::items
