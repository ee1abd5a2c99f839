// Scenario "MKT": a marketing plan of four slides.
//   1 "Plan de mercadotecnia": a mosaic of 32 tiles drawn before the title,
//     so that the title is the slide's 33rd shape; no comments;
//   2 the plan's goals;
//   3 "Estrategias de lanzamiento": exactly seven shapes, the text "Plan de
//     lanzamiento" right under the title, near the upper left corner, for
//     the pen to circle (the texts are borderless rectangles: the editor
//     saves a text box back as one);
//   4 the budget.
#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

namespace {
constexpr long kRectangulo = 1, kFlechaDerecha = 33;
}  // namespace

void Escenario003(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s1 = p.Slides().Add(1, diapo::ppLayoutTitleOnly);
        PonTexto(s1, diapo::ppPlaceholderTitle, "Plan de mercadotecnia");
        // Eight by four tiles along the bottom of the slide.
        for (int fila = 0; fila < 4; ++fila)
            for (int columna = 0; columna < 8; ++columna)
                s1.Shapes().AddShape(kRectangulo, 72 + columna * 72, 300 + fila * 54, 64, 46);
        // The title after them: the 33rd shape.
        pugi::xml_node titulo = s1.Shapes().Item(1).Xml();
        titulo.parent().append_move(titulo);
        p.Cambio();

        diapo::Slide s2 = p.Slides().Add(2, diapo::ppLayoutObject);
        PonTexto(s2, diapo::ppPlaceholderTitle, "Objetivos");
        PonTexto(s2, diapo::ppPlaceholderObject,
                 "Aumentar la participación de mercado\rLanzar dos productos nuevos\rFidelizar a los clientes");

        diapo::Slide s3 = p.Slides().Add(3, diapo::ppLayoutTitleOnly);
        PonTexto(s3, diapo::ppPlaceholderTitle, "Estrategias de lanzamiento");
        Rotulo(s3, 100, 112, 320, 30, "Plan de lanzamiento");
        Rotulo(s3, 100, 200, 300, 30, "Preventa en línea");
        Rotulo(s3, 100, 260, 300, 30, "Presentación en tiendas");
        Rotulo(s3, 100, 320, 300, 30, "Campaña en redes sociales");
        s3.Shapes().AddShape(kFlechaDerecha, 450, 250, 150, 60);
        s3.Shapes().AddShape(kRectangulo, 450, 340, 200, 80).TextFrame().TextRange().Text("Temporada de verano");

        diapo::Slide s4 = p.Slides().Add(4, diapo::ppLayoutObject);
        PonTexto(s4, diapo::ppPlaceholderTitle, "Presupuesto");
        PonTexto(s4, diapo::ppPlaceholderObject, "Publicidad: 40%\rPromociones: 35%\rEventos: 25%");
    });
}

}  // namespace tervoxa::escenarios_diapo
