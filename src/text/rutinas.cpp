/*
 * Labels a border width and judges two kinds of document, the combined recipe and the imported
 * chart, by reading them through the word processor's object model. Each body runs as a lambda
 * inside Protegida, so its result lives outside the lambda and keeps what it held when a document
 * failure struck. That starting value is then the answer: an empty label, or false for the recipe.
 * The chart check instead looks at what Protegida returned and sets its own answer.
 */
#include "text/rutinas.hpp"

#include "core/bitacora.hpp"
#include "engine/calificador.hpp"
#include "office/text/formas.hpp"
#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "text/rutina_protegida.hpp"

namespace tervoxa::textocal {

std::string AnchoDeBorde(Contexto& ctx, long ancho) {
    static constexpr std::pair<double, std::string_view> kAnchos[] = {
        {0.25, "1/4 pto"}, {0.5, "1/2 pto"},   {0.75, "3/4 pto"}, {1, "1 pto"},  {1.5, "1 1/2 pto"},
        {2.25, "2 1/4 pto"}, {3, "3 pto"}, {4.5, "4 1/2 pto"}, {6, "6 pto"},
    };
    std::string texto;
    Protegida(ctx, "AnchoDeBorde", [&] {
        // Every width in the table is a multiple of 1/8, which a double holds exactly, so == is
        // reliable here: 18 gives 2.25 and "2 1/4 pto", while 10 gives 1.25 and keeps the default.
        const double puntos = static_cast<double>(ancho) / 8.0;
        texto = "No especificado";
        for (const auto& [p, t] : kAnchos)
            if (puntos == p) texto = t;
    });
    return texto;
}

bool SeRealizoLaCombinacion(Contexto& ctx, texto::Document& doc) {
    bool combinado = false;
    Protegida(ctx, "SeRealizoLaCombinacion", [&] {
        doc.Activate();
        texto::Selection s = doc.Parent().Selection();
        // Line 0 is taken as line 1, the first of the document.
        s.GoTo(texto::wdGoToLine, texto::wdGoToAbsolute, 1);
        s.MoveRight(texto::wdCharacter, 9, texto::wdExtend);
        // This return leaves only the lambda; combinado is still false, so the first test that
        // fails decides.
        if (s.Text() != "Guacamole" || CDbl(s.Font().Size()) != 12 ||
            CLng(s.ParagraphFormat().Alignment()) != texto::wdAlignParagraphCenter)
            return;
        s.GoTo(texto::wdGoToLine, texto::wdGoToAbsolute, 12);
        s.MoveRight(texto::wdCharacter, 8, texto::wdExtend);
        if (s.Text() != "2 huevos" || CDbl(s.Font().Size()) != 12) return;
        s.GoTo(texto::wdGoToLine, texto::wdGoToAbsolute, 17);
        s.MoveDown(texto::wdLine, 5, texto::wdExtend);
        combinado = CDbl(s.ParagraphFormat().LineSpacing()) == 18;
    });
    return combinado;
}

bool MSGraphObjectBearbeiten(Contexto& ctx, texto::Document& doc, std::string& mensaje) {
    mensaje.clear();
    bool difiere = false;
    const bool leido = Protegida(ctx, "MSGraphObjectBearbeiten", [&] {
        texto::Shapes formas = doc.InlineShapes();
        if (formas.Count() <= 0) {
            difiere = true;
            return;
        }
        const texto::OLEFormat ole = formas.Item(1).OLEFormat();
        if (ole.ClassType().find("MSGraph.Chart") == std::string::npos) {
            difiere = true;
            mensaje = kGraficoNoEvaluable;
            return;
        }
        const texto::DataSheet hoja = ole.DataSheet();
        for (long fila = 1; fila <= 9; ++fila) {
            for (long columna = 1; columna <= 2; ++columna) {
                const std::string_view esperado = kDatosGrafico[fila - 1][columna - 1];
                // The expected text only has to occur in the cell, so "36 %" passes for "36".
                // Cells count from 1 and the table from 0: cell (2, 2) is compared with entry
                // [1][1], "2.6".
                if (CStr(hoja.Cells(fila, columna)).find(esperado) == std::string::npos) {
                    difiere = true;
                    mensaje = kGraficoSinDatos;
                    return;
                }
            }
        }
    });
    if (!leido) {
        // An object that could not be read is not taken for the right data.
        difiere = true;
        mensaje = kGraficoNoEvaluable;
    }
    return difiere;
}

}  // namespace tervoxa::textocal
