// Item 37: today's date in the footer placeholder of the slide master's
// title-slide layout (the preparation leaves that layout alone with an
// empty footer placeholder).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/formato.hpp"
#include "slides/calificador.hpp"

namespace tervoxa::diapocal::items {

namespace {

// The first placeholder of the shapes whose kind is the footer; shapes that
// are no placeholders are passed over.
std::optional<diapo::Shape> PieDePagina(const diapo::Shapes& formas) {
    const long n = formas.Count();
    for (long k = 1; k <= n; ++k) {
        diapo::Shape s = formas.Item(k);
        if (s.Type() == diapo::msoPlaceholder && s.PlaceholderFormat().Type() == diapo::ppPlaceholderFooter) return s;
    }
    return std::nullopt;
}

// A long-form date ("miércoles, 6 de noviembre de 2013") taken to the day,
// the month's number and the year joined by hyphens; other texts keep what
// the replacements do not touch.
std::string Normaliza(const std::string& texto) {
    static constexpr std::array<std::string_view, 7> kDias = {"LUNES",   "MARTES", "MIÉRCOLES", "JUEVES",
                                                              "VIERNES", "SÁBADO", "DOMINGO"};
    static constexpr std::array<std::string_view, 12> kMeses = {"ENERO",      "FEBRERO", "MARZO",     "ABRIL",
                                                                "MAYO",       "JUNIO",   "JULIO",     "AGOSTO",
                                                                "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    std::string d = Replace(UCase(texto), "DE", "-");
    for (std::string_view dia : kDias) d = Replace(d, dia, "");
    d = Replace(d, ",", "");
    for (std::size_t m = 0; m < kMeses.size(); ++m) d = Replace(d, kMeses[m], std::to_string(m + 1));
    return d;
}

}  // namespace

void Reactivo037(Corrida& c) {
    std::optional<diapo::Shape> pie;
    ConManejadorDeTipos(
        c,
        [&] {
            pie = PieDePagina(c.ActivePresentation().SlideMaster().CustomLayouts().Item(1).Shapes());
            if (!pie) {
                c.Falla(1, "Eliminó el marcador de posición del píe de página en el patrón de diapositivas.");
                return;
            }
            const std::string texto = pie->TextFrame().TextRange().TrimText();
            // A text that is no date fails here with a type mismatch.
            const double fecha = CDate(Variant(Normaliza(texto)));
            const double hoy = c.ctx.forms.Now().Serial();
            if (Format(Variant::Fecha(fecha), "yyyy-mm-dd") == Format(Variant::Fecha(hoy), "yyyy-mm-dd")) {
                c.Acierto(1);
            } else {
                c.Falla(1, "La fecha (" + texto +
                               ") del marcador de posición del píe de página del patrón de diapositivas no "
                               "corresponde a la fecha actual.");
            }
        },
        [&](Corrida& cc) {
            const std::string texto = pie->TextFrame().TextRange().TrimText();
            if (!texto.empty()) {
                cc.Falla(1, "El contenido (" + texto +
                                ") del marcador de posicion del píe de página del patrón de diapositivas no corresponde "
                                "a una fecha que se actualice de forma automática.");
                return;
            }
            cc.Falla(1, kSinResolver);
            // A footer put on the first slide instead of the master.
            diapo::Shapes formas = cc.ActivePresentation().Slides().Item(1).Shapes();
            if (std::optional<diapo::Shape> propio = PieDePagina(formas))
                cc.Falla(1, "Agregó un píe de página (" + propio->TextFrame().TextRange().TrimText() +
                                ") a la diapositiva en vez agregarlo al patrón de diapositiva.");
        });
}

}  // namespace tervoxa::diapocal::items
