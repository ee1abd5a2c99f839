// The inspection routines the word-processing graders share.
#include <gtest/gtest.h>

#include <memory>

#include "office/opc/compuesto.hpp"
#include "office/text/documento_de_prueba.hpp"
#include "scenarios/texto/receta.hpp"
#include "support/programa.hpp"
#include "text/grafico_prueba.hpp"
#include "text/maqueta_de_parrafos.hpp"
#include "text/prueba_texto.hpp"
#include "text/rutinas.hpp"

namespace {

using namespace prueba_texto;

TEST(AnchoDeBorde, LosAnchosDelProcesadorYLosDemas) {
    BancoTexto b;
    // The width counts eighths of a point: 12 is 12/8 = 1 1/2 pto and 18 is 2 1/4 pto. Not every
    // multiple has a text: 10 and 16 would be 1 1/4 and 2 points, yet they answer "No
    // especificado". The negatives show that the sign is not dropped: -8 is not read as 8.
    const std::pair<long, const char*> casos[] = {
        {2, "1/4 pto"},   {4, "1/2 pto"},         {6, "3/4 pto"},         {8, "1 pto"},
        {12, "1 1/2 pto"}, {18, "2 1/4 pto"},     {24, "3 pto"},          {36, "4 1/2 pto"},
        {48, "6 pto"},    {0, "No especificado"}, {1, "No especificado"}, {10, "No especificado"},
        {16, "No especificado"}, {72, "No especificado"}, {-8, "No especificado"}, {-48, "No especificado"},
    };
    for (const auto& [ancho, texto] : casos) EXPECT_EQ(textocal::AnchoDeBorde(b.Ctx(), ancho), texto) << ancho;
    EXPECT_EQ(b.Ctx().gsProcedimiento, "AnchoDeBorde");
}


// The recipe check on documents made from the reviewed recipe with one
// difference each; lines are paragraphs.
struct Receta {
    texto::Application app;
    texto::Document* doc;
    explicit Receta(std::string cuerpo) {
        // The layout source goes in before the document is opened. Without one the check cannot
        // tell the lines and raises an error, as SinMaquetaLaFaltaEsNuestra shows.
        app.FabricaDeMaqueta = maqueta_de_parrafos::Fabrica();
        doc = &app.Documents().Open("Receta.docx", escenarios_texto::Documento(cuerpo));
    }
};
std::string Cambia(std::string cuerpo, const std::string& de, const std::string& a) {
    // Replaces the first occurrence only, and returns the text unchanged when `de` is missing. A
    // pattern that no longer fits the recipe therefore shows up as a failed case: the unaltered
    // recipe answers true where false is expected.
    const auto i = cuerpo.find(de);
    if (i != std::string::npos) cuerpo.replace(i, de.size(), a);
    return cuerpo;
}

TEST(SeRealizoLaCombinacion, LasTresPruebasDeLaReceta) {
    const std::string revisada = escenarios_texto::CuerpoDeReceta(true);
    struct Caso {
        const char* nombre;
        std::string cuerpo;
        bool combinado;
        const char* seleccion;  // where the selection is left
    };
    // Font sizes are in half-points, so 24 is 12 pt and 28 is 14 pt; line spacing is in twentieths
    // of a point, so 360 is 18 pt and 370 is 18.5 pt. The selection tells which text the check
    // stopped at, the title or the ingredient, and a null `seleccion` leaves it unchecked. The
    // pattern for the title's size takes in "Guacamole" so that it cannot hit another run of the
    // same size.
    const Caso casos[] = {
        {"revisada", revisada, true, nullptr},
        {"titulo_en_minusculas", Cambia(revisada, ">Guacamole<", ">guacamole<"), false, "guacamole"},
        {"titulo_a_la_izquierda", Cambia(revisada, "<w:jc w:val=\"center\"/>", ""), false, "Guacamole"},
        {"titulo_de_14_pto", Cambia(revisada, "<w:sz w:val=\"24\"/></w:rPr><w:t xml:space=\"preserve\">Guacamole",
                                    "<w:sz w:val=\"28\"/></w:rPr><w:t xml:space=\"preserve\">Guacamole"),
         false, "Guacamole"},
        {"tres_huevos", Cambia(revisada, ">2 huevos", ">3 huevos"), false, "3 huevos"},
        {"pasos_a_18_5_pto", Cambia(revisada, "w:line=\"360\"", "w:line=\"370\""), false, nullptr},
        {"borrador", escenarios_texto::CuerpoDeReceta(false), false, "Guacamole"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoTexto b;  // a program run for the routine's context and log
        Receta r(c.cuerpo);
        EXPECT_EQ(textocal::SeRealizoLaCombinacion(b.Ctx(), *r.doc), c.combinado);
        if (c.seleccion) {
            EXPECT_EQ(r.app.Selection().Text(), c.seleccion);
        }
        EXPECT_EQ(b.Ctx().gsProcedimiento, "SeRealizoLaCombinacion");
        // A recipe that does not match is an ordinary answer: false, with nothing logged.
        EXPECT_TRUE(b.Bitacora().empty());
    }
}

// A document whose lines no editor can tell is no answer of the document's:
// the gap reaches the caller instead of reading as "not combined".
TEST(SeRealizoLaCombinacion, SinMaquetaLaFaltaEsNuestra) {
    BancoTexto b;
    // This application gets no FabricaDeMaqueta, while the recipe is the revised one that answers
    // true with a layout. The missing layout is thus the only difference that can cause the error.
    texto::Application app;
    texto::Document& d = app.Documents().Open("Receta.docx", escenarios_texto::Documento(escenarios_texto::CuerpoDeReceta(true)));
    try {
        textocal::SeRealizoLaCombinacion(b.Ctx(), d);
        ADD_FAILURE() << "no failure";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_TRUE(motor::EsFaltaDelModelo(e)) << e.Numero();
    }
}

TEST(MSGraphObjectBearbeiten, SinGraficoOObjetoIlegible) {
    const char* kImagen =
        "<w:p><w:r><w:drawing><wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><wp:extent cx=\"9525\" cy=\"9525\"/>"
        "<wp:docPr id=\"1\" name=\"Imagen 1\"/><a:graphic><a:graphicData "
        "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"/></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    struct Caso {
        const char* nombre;
        std::string cuerpo;
        const char* mensaje;
        std::size_t lineas;  // of the log
    };
    // Both cases answer true, so the result alone does not tell a document without shapes from one
    // whose object cannot be read; the message and the log do.
    const Caso casos[] = {
        {"sin_formas", escenarios_texto::Parrafo("Su discografía"), "", 0},
        // A picture is no embedded object: the failure reading it is logged
        // and answered as an object that cannot be evaluated, never as a match.
        {"una_imagen", escenarios_texto::Parrafo("Su discografía") + kImagen,
         "El componente Microsoft Graph instalado en su computadora no permite evaluar esta pregunta. ", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoTexto b;
        texto::Application app;
        texto::Document& d = app.Documents().Open("G.docx", escenarios_texto::Documento(c.cuerpo));
        // Starts filled so that the case without shapes proves the routine empties it.
        std::string mensaje = "previo";
        EXPECT_TRUE(textocal::MSGraphObjectBearbeiten(b.Ctx(), d, mensaje));
        EXPECT_EQ(mensaje, c.mensaje);
        EXPECT_EQ(b.Bitacora().size(), c.lineas);
        EXPECT_EQ(b.Ctx().gsProcedimiento, "MSGraphObjectBearbeiten");
    }
}

}  // namespace

namespace {

using namespace prueba_texto;

// The data walk: every expected text contained in its cell, the first cell
// that does not hold its text ends it.
TEST(MSGraphObjectBearbeiten, LosDatosDelLibro) {
    const std::string kSinDatos = "No importó de forma correcta los datos del archivo Discos(Ruta-Solar).xls ";
    struct Caso {
        const char* nombre;
        std::string progId, datos;
        bool difiere;
        std::string mensaje;
    };
    // Containment runs one way: the longer heading "Disco (título)" still holds the expected text,
    // while an empty cell does not, and case counts. The last case has the right data in an object
    // of another class, so the class alone is enough to refuse it.
    const Caso casos[] = {
        {"los_datos", "MSGraph.Chart.8", Grafico(), false, ""},
        {"encabezado_mas_largo_lo_contiene", "MSGraph.Chart.8", Grafico(1, 1, "Disco (título)"), false, ""},
        {"un_valor_distinto", "MSGraph.Chart.8", Grafico(6, 2, "35"), true, kSinDatos},
        {"la_ultima_celda_vacia", "MSGraph.Chart.8", Grafico(9, 2, ""), true, kSinDatos},
        {"mayusculas_distintas", "MSGraph.Chart.8", Grafico(2, 1, "MAREA LENTA (1971)"), true, kSinDatos},
        {"objeto_de_otra_clase", "Excel.Sheet.8", Grafico(), true,
         "El componente Microsoft Graph instalado en su computadora no permite evaluar esta pregunta. "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoTexto b;
        texto::Application app;
        texto::Document& d =
            app.Documents().Open("G.docx", prueba::ConObjetoIncrustado({}, c.progId, c.datos, "", "wmf"));
        std::string mensaje;
        EXPECT_EQ(textocal::MSGraphObjectBearbeiten(b.Ctx(), d, mensaje), c.difiere);
        EXPECT_EQ(mensaje, c.mensaje);
        // Nothing is logged even for the object of another class: it is refused without a failure,
        // unlike the picture above, which gives the same message but leaves one log line.
        EXPECT_TRUE(b.Bitacora().empty());
    }
}

}  // namespace
