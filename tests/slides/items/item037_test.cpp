/*
 * Runs the grading of an automatic date in the footer of the slide layout against a table of
 * edits. Each case changes the bench's presentation through small helpers, then Comprueba compares
 * the score and diagnosis with the expected ones. PieDe finds the footer placeholder that the
 * other helpers fill or delete. The messages that quote the footer are built from the same text
 * the case types, so the two must match to the letter. Dates count as today's only against the
 * bench's fixed clock.
 */
#include <optional>

#include "runtime/cadenas.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// The title-slide layout, the only one the preparation leaves.
diapo::Shapes Diseno(BancoDiapo& b) { return b.Presentacion().SlideMaster().CustomLayouts().Item(1).Shapes(); }

// Goes through the shapes from 1 and returns the first footer placeholder; with no shapes, or none
// of that type, the result is empty.
std::optional<diapo::Shape> PieDe(const diapo::Shapes& formas) {
    for (long k = 1; k <= formas.Count(); ++k) {
        diapo::Shape s = formas.Item(k);
        // EsMarcador is tested first so that PlaceholderFormat is asked only of placeholders; the
        // cases with AddShape put a plain shape in the way.
        if (s.EsMarcador() && s.PlaceholderFormat().Type() == diapo::ppPlaceholderFooter) return s;
    }
    return std::nullopt;
}

// The layout's footer placeholder says `texto` (the bench's clock stands
// at 6 November 2013).
std::function<void(BancoDiapo&)> Pie(std::string texto) {
    return [=](BancoDiapo& b) {
        std::optional<diapo::Shape> pie = PieDe(Diseno(b));
        // A failed ASSERT records the failure and leaves this lambda only, before the empty
        // optional is dereferenced. It needs a function returning void, which this one is.
        ASSERT_TRUE(pie.has_value());
        pie->TextFrame().TextRange().Text(texto);
    };
}

// A footer of its own on slide 1 saying `texto`, the layout's left empty.
std::function<void(BancoDiapo&)> PieEnDiapositiva(std::string texto) {
    return [=](BancoDiapo& b) {
        diapo::Slide s = b.Presentacion().Slides().Item(1);
        // Made visible whatever the text, so an empty `texto` still leaves slide 1 with a footer,
        // and the diagnosis quotes it as "()".
        s.HeadersFooters().Footer().Visible(diapo::msoTrue);
        s.HeadersFooters().Footer().Text(texto);
    };
}

const std::string kBorrado = "Eliminó el marcador de posición del píe de página en el patrón de diapositivas.";
std::string NoEsFecha(const std::string& texto) {
    return "El contenido (" + texto +
           ") del marcador de posicion del píe de página del patrón de diapositivas no corresponde a una fecha que se "
           "actualice de forma automática.";
}
// For text that does read as a date, but of another day. "06/11/2012" gets this message though
// only its year differs, while "Fecha" gets NoEsFecha.
std::string OtroDia(const std::string& texto) {
    return "La fecha (" + texto +
           ") del marcador de posición del píe de página del patrón de diapositivas no corresponde a la fecha actual.";
}

class Item037 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item037, Califica) { Comprueba(37, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item037,
    CasosDe(37, {
        Caso{"intacto", nullptr, 0, {std::string(diapocal::kSinResolver)}},
        Caso{"fecha_larga_de_hoy", Pie("miércoles, 6 de noviembre de 2013"), 1, {""}},
        Caso{"fecha_larga_sin_dia_de_la_semana", Pie("6 de Noviembre de 2013"), 1, {""}},
        Caso{"fecha_con_diagonales_de_hoy", Pie("06/11/2013"), 1, {""}},
        Caso{"fecha_larga_de_otro_dia", Pie("martes, 5 de noviembre de 2013"), 0,
             {OtroDia("martes, 5 de noviembre de 2013")}},
        Caso{"fecha_corta_de_otro_anio", Pie("06/11/2012"), 0, {OtroDia("06/11/2012")}},
        // Quoted as typed, not upper-cased.
        Caso{"una_palabra", Pie("Fecha"), 0, {NoEsFecha("Fecha")}},
        Caso{"vacio_con_pie_en_la_diapositiva", PieEnDiapositiva("Análisis 2013"), 0,
             {"Agregó un píe de página (Análisis 2013) a la diapositiva en vez agregarlo al patrón de diapositiva."}},
        Caso{"vacio_con_pie_vacio_en_la_diapositiva", PieEnDiapositiva(""), 0,
             {"Agregó un píe de página () a la diapositiva en vez agregarlo al patrón de diapositiva."}},
        // The slide search of the type-mismatch diagnosis fails in its turn:
        // the frame's own handling stores the rows.
        Caso{"vacio_sin_diapositivas",
             [](BancoDiapo& b) {
                 diapo::Slides diapositivas = b.Presentacion().Slides();
                 // Deletes from the last slide down, so the numbers still to be visited do not
                 // shift. Going upwards with three slides, deleting 1 would turn 2 into 1 and the
                 // loop would skip it.
                 for (long i = diapositivas.Count(); i >= 1; --i) diapositivas.Item(i).Delete();
             },
             0, {std::string(Trim(diapocal::kNoEvaluable))}, {"CalificaReactivo"}},
        Caso{"marcador_borrado", [](BancoDiapo& b) { PieDe(Diseno(b))->Delete(); }, 0, {kBorrado}},
        // A shape that is no placeholder ahead of the footer is passed over.
        Caso{"forma_libre_antes_del_pie",
             [](BancoDiapo& b) {
                 // The layout must still have its footer here, as the result is dereferenced
                 // directly. Deleting it and adding the free shape before a new placeholder puts
                 // the footer behind that shape, where Pie then has to find it.
                 PieDe(Diseno(b))->Delete();
                 Diseno(b).AddShape(1, 10, 10, 50, 20);
                 Diseno(b).AddPlaceholder(diapo::ppPlaceholderFooter);
                 Pie("6 de noviembre de 2013")(b);
             },
             1, {""}},
        Caso{"forma_libre_y_marcador_borrado",
             [](BancoDiapo& b) {
                 // The free shape remains but does not stand in for the footer: the answer is the
                 // same as with the placeholder simply deleted.
                 PieDe(Diseno(b))->Delete();
                 Diseno(b).AddShape(1, 10, 10, 50, 20);
             },
             0, {kBorrado}}}),
    NombreCaso);

}  // namespace
