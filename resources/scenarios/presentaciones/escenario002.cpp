// Scenario "Cronograma": a project's year plan in three slides. Slide 1,
// "Cronograma anual", is a chart of 32 shapes: the title, the twelve
// months, five activities with their bars, and as shape 31 a right arrow
// (56.625 x 18 points at 463.5, 398.25) that marks today, with its label.
#include <array>

#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

namespace {
constexpr long kRectangulo = 1, kFlechaDerecha = 33;
}  // namespace

void Escenario002(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s1 = p.Slides().Add(1, diapo::ppLayoutTitleOnly);
        PonTexto(s1, diapo::ppPlaceholderTitle, "Cronograma anual");
        constexpr std::array<std::string_view, 12> meses = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                                            "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
        constexpr double kColumna = 48, kInicio = 144;
        for (std::size_t i = 0; i < meses.size(); ++i) Rotulo(s1, kInicio + kColumna * i, 126, kColumna, 24, meses[i]);
        struct Actividad {
            std::string_view nombre;
            int desde, meses;
        };
        constexpr Actividad actividades[] = {
            {"Planeación", 0, 2}, {"Diseño", 2, 3}, {"Desarrollo", 4, 5}, {"Pruebas", 8, 3}, {"Entrega", 11, 1}};
        for (std::size_t i = 0; i < std::size(actividades); ++i)
            Rotulo(s1, 18, 162 + 45 * i, 120, 24, actividades[i].nombre);
        for (std::size_t i = 0; i < std::size(actividades); ++i)
            s1.Shapes().AddShape(kRectangulo, kInicio + kColumna * actividades[i].desde, 166 + 45 * i,
                                 kColumna * actividades[i].meses, 18);
        // Shapes 1 to 23 so far; seven milestone marks make the arrow the 31st.
        for (int i = 0; i < 7; ++i) Rotulo(s1, kInicio + 72 * i, 420, 36, 20, "◆");
        s1.Shapes().AddShape(kFlechaDerecha, 463.5, 398.25, 56.625, 18);
        Rotulo(s1, 526, 396, 80, 22, "Hoy");

        diapo::Slide s2 = p.Slides().Add(2, diapo::ppLayoutObject);
        PonTexto(s2, diapo::ppPlaceholderTitle, "Responsables");
        PonTexto(s2, diapo::ppPlaceholderObject,
                 "Planeación: Dirección\rDiseño y desarrollo: Sistemas\rPruebas y "
                 "entrega: Calidad");
        diapo::Slide s3 = p.Slides().Add(3, diapo::ppLayoutObject);
        PonTexto(s3, diapo::ppPlaceholderTitle, "Presupuesto");
        PonTexto(s3, diapo::ppPlaceholderObject, "Primer semestre: 40 %\rSegundo semestre: 60 %");
    });
}

}  // namespace tervoxa::escenarios_diapo
