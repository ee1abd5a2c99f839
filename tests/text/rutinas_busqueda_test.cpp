// The routines that look for a word in the candidate's document or check
// one paragraph's character format, on small documents built in code.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "office/text/modelo.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "text/rutinas_busqueda.hpp"

namespace {

using namespace tervoxa;
namespace et = tervoxa::escenarios_texto;

// Every body in these tests is put together from such runs. Both arguments go into the XML
// unescaped, so they must hold no markup characters of their own in the text. xml:space="preserve"
// keeps the blanks at the ends, which the sentences rely on: "Entonces el " and "hombrecillo" sit
// in separate runs and would otherwise join into one word. An empty rpr leaves w:rPr out, so the
// run takes the document's defaults.
std::string Tramo(const std::string& texto, const std::string& rpr = {}) {
    std::string r = "<w:r>";
    if (!rpr.empty()) r.append("<w:rPr>").append(rpr).append("</w:rPr>");
    return r.append("<w:t xml:space=\"preserve\">").append(texto).append("</w:t></w:r>");
}

// A document of `cuerpo` in Arial 11 (or the model's Calibri 11 default).
struct Doc {
    // The document is opened through app and d only points at it, so the two must live together. A
    // copied Doc would still point at the first one's document.
    texto::Application app;
    texto::Document* d;
    explicit Doc(const std::string& cuerpo, bool arial = true) {
        // The defaults are set by the callback while the document is being built, so they are in
        // place before it is opened. With arial false the callback does nothing and the model's
        // own defaults remain.
        d = &app.Documents().Open("prueba.docx", et::Documento(cuerpo, [arial](texto::Document& x) {
            if (arial) et::Predeterminados(x, "Arial", 11);
        }));
    }
};

// ---------------------------------------------------------------- BuscaTexto
// Paragraphs holding `palabra` as many times as `porParrafo` says, each
// instance with the run properties `formato` gives it by its number
// (1-based, in document order); `siguiente` (in `formatoSiguiente`)
// follows every instance.
struct Instancias {
    // One entry per paragraph. An entry of 0 still writes a paragraph, one without the word.
    std::vector<int> porParrafo;
    // Instances with no entry here are written without run properties. The keys count through the
    // whole document and do not restart in each paragraph.
    std::map<int, std::string> formato = {};
    std::string siguiente = " ";
    std::string formatoSiguiente = {};
};
// The number n keeps running across paragraphs, so with Quince the keys 11 and 12 are the two
// instances of the eleventh paragraph, and 15 is the one in the fourteenth and last.
std::string Cuerpo(const Instancias& k) {
    std::string cuerpo;
    int n = 0;
    for (int cuantas : k.porParrafo) {
        cuerpo += "<w:p>" + Tramo("Entonces el ");
        for (int j = 0; j < cuantas; ++j) {
            ++n;
            const auto f = k.formato.find(n);
            // The word always gets a run of its own, apart from the text around it, so its format
            // can differ without touching its neighbours.
            cuerpo += Tramo("hombrecillo", f == k.formato.end() ? "" : f->second) +
                      Tramo(k.siguiente, k.formatoSiguiente) + Tramo(" habló y el ");
        }
        cuerpo += Tramo("rey calló.") + "</w:p>";
    }
    return cuerpo;
}
// The scenario's layout: one instance per paragraph, two in the 11th's.
std::vector<int> Quince() { return {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1}; }

TEST(BuscaTexto, CuentaYRevisaLasInstancias) {
    // The search below passes the word in lower case, while the expected diagnoses are built from
    // this upper-case spelling.
    const std::string U = "HOMBRECILLO";
    const std::string noTodas(textocal::kNoCambioTodas);
    struct Caso {
        const char* nombre;
        Instancias instancias;
        int cuenta;
        std::string mensaje;
    };
    // The entries of Quince add up to 15 over 14 paragraphs. Dropping the last leaves 14
    // instances, and adding one more paragraph gives 16.
    std::vector<int> catorce = Quince();
    catorce.pop_back();
    std::vector<int> dieciseis = Quince();
    dieciseis.push_back(1);
    // Index 2 is the third paragraph. The document then holds the word 16 times, yet 15 are
    // expected, because the second one in that paragraph is not counted.
    std::vector<int> dosEnLaTercera = Quince();
    dosEnLaTercera[2] = 2;
    // Font sizes in w:sz are half-points, so 24 is 12 points against the default 11. A badly
    // formatted instance k gives k - 1 as the count: the row with instance 12 underlined expects
    // 11, which also shows that the second instance of the eleventh paragraph is examined. Fields
    // of Instancias left out of a row keep their default values.
    const Caso casos[] = {
        {"quince_bien", {Quince()}, 15, ""},
        {"catorce", {catorce}, 14, noTodas},
        {"ninguna", {{0, 0, 0}}, 0, noTodas},
        {"dieciseis", {dieciseis}, 16, "Se encontraron más de 15 instancias del texto '" + U + "'."},
        // Only the first instance of a paragraph counts, but the 11th's.
        {"dos_en_la_tercera", {dosEnLaTercera}, 15, ""},
        {"once_en_parrafos_de_una", {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, 15, ""},
        // A mis-formatted instance is not counted: the count before it.
        {"tercera_en_negrita", {Quince(), {{3, "<w:b/>"}}}, 2,
         "Aplicó un formato de negrita a una de las instancias del texto '" + U + "'."},
        {"decimoquinta_en_negrita", {Quince(), {{15, "<w:b/>"}}}, 14,
         "Aplicó un formato de negrita a una de las instancias del texto '" + U + "'."},
        {"en_times", {Quince(), {{5, "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\"/>"}}}, 4,
         "Cambió la fuente 'Arial' por 'Times New Roman' a una de las instancias del texto '" + U + "'."},
        {"arial_en_minusculas", {Quince(), {{5, "<w:rFonts w:ascii=\"arial\" w:hAnsi=\"arial\"/>"}}}, 15, ""},
        {"de_12_puntos", {Quince(), {{1, "<w:sz w:val=\"24\"/>"}}}, 0,
         "Cambió el tamaño de fuente '12 puntos' de una instancia del texto '" + U + "'."},
        // Size is checked before italics, italics before the font.
        {"cursiva_y_times", {Quince(), {{2, "<w:i/><w:rFonts w:ascii=\"Times New Roman\"/>"}}}, 1,
         "Aplicó formato de fuente cursiva a una de las instancias del texto '" + U + "'."},
        {"subrayada", {Quince(), {{12, "<w:u w:val=\"single\"/>"}}}, 11,
         "Aplicó un formato de subrayado a una de las instancias del texto '" + U + "'."},
        // Mis-formatted text right after the word is not part of it.
        {"seguida_de_negrita", {Quince(), {}, "X", "<w:b/>"}, 15, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Doc doc(Cuerpo(c.instancias));
        // Starting from a non-empty text makes the rows that expect "" prove that the routine
        // clears the message itself.
        std::string mensaje = "previo";
        // The caller's spelling does not matter: the texts name it upper-cased.
        EXPECT_EQ(textocal::BuscaTexto(*doc.d, "hombrecillo", mensaje), c.cuenta);
        EXPECT_EQ(mensaje, c.mensaje);
    }
}

// Deleted text of a tracked change is no longer the document's: the
// replaced words are not found, and the revisions tell the change.
TEST(BuscaTexto, ElTextoBorradoConControlDeCambiosNoCuenta) {
    // The third routine call below needs real tracked changes, so each paragraph carries one
    // deletion and one insertion. Their ids 2i and 2i + 1 run from 0 to 5 without repeats.
    std::string cuerpo;
    for (int i = 0; i < 3; ++i)
        cuerpo += "<w:p>" + Tramo("Entonces el ") +
                  "<w:del w:id=\"" + std::to_string(2 * i) + "\" w:author=\"A\"><w:r><w:delText>duendecillo</w:delText>"
                  "</w:r></w:del><w:ins w:id=\"" + std::to_string(2 * i + 1) + "\" w:author=\"A\">" + Tramo("hombrecillo") +
                  "</w:ins>" + Tramo(" habló.") + "</w:p>";
    Doc doc(cuerpo);
    std::string mensaje;
    EXPECT_EQ(textocal::BuscaTexto(*doc.d, "DUENDECILLO", mensaje), 0);
    EXPECT_EQ(mensaje, textocal::kNoCambioTodas);
    // Inserted text does count even though its revision is still pending: three paragraphs, three
    // instances.
    EXPECT_EQ(textocal::BuscaTexto(*doc.d, "HOMBRECILLO", mensaje), 3);
    // The result is true here, with revisions in the document, and false below for a document
    // without them. Read it by these two cases rather than by the name.
    EXPECT_TRUE(textocal::DeVerdadNoHizoNada(*doc.d));

    Doc limpio(Cuerpo({Quince()}));
    EXPECT_FALSE(textocal::DeVerdadNoHizoNada(*limpio.d));
}

// ---------------------------------------------------------- BuscaTextoFormato
TEST(BuscaTextoFormato, CuentaLasPalabrasConSuFormato) {
    // Bold together with the underline that skips blanks, the pair the formatted rows search for.
    const std::string negritaPalabras = "<w:b/><w:u w:val=\"words\"/>";
    // Six paragraphs each ending in CONSUMIDOR followed by `fin`.
    const auto seis = [](const std::map<int, std::string>& formato, const std::string& palabra = "CONSUMIDOR",
                         const std::string& fin = ".") {
        std::string cuerpo;
        // The paragraphs are numbered from 1, matching the keys of formato. The ending goes into
        // the unformatted run that follows, so it never shares the word's format.
        for (int i = 1; i <= 6; ++i) {
            const auto f = formato.find(i);
            cuerpo += "<w:p>" + Tramo("Los derechos del ") + Tramo(palabra, f == formato.end() ? "" : f->second) +
                      Tramo(fin + " Así lo dice la ley.") + "</w:p>";
        }
        return cuerpo;
    };
    struct Caso {
        const char* nombre;
        std::string cuerpo;
        bool negrita;
        // The underline sought, as the model's constant; 0 matches a word with no underline.
        long subrayado;
        int cuenta;
    };
    std::map<int, std::string> todas;
    for (int i = 1; i <= 6; ++i) todas[i] = negritaPalabras;
    // Copied once all six entries are filled, so only the fifth differs. The expected count is 4:
    // counting stops at the fifth, and the sixth is left out although its format is right.
    std::map<int, std::string> cuatro = todas;
    cuatro[5] = "<w:b/><w:u w:val=\"single\"/>";
    // A different word and a different format act differently. CONSUMIDORES only makes its own
    // paragraph contribute nothing, so the last row still counts the 6 paragraphs after it, while
    // a wrong format ends the count.
    const Caso casos[] = {
        {"seis_sin_formato", seis({}), false, 0, 6},
        // The first instance already differs: none counted.
        {"seis_sin_formato_buscadas_en_negrita", seis({}), true, texto::wdUnderlineWords, 0},
        {"seis_en_negrita_subrayado_de_palabras", seis(todas), true, texto::wdUnderlineWords, 6},
        {"la_quinta_con_subrayado_sencillo", seis(cuatro), true, texto::wdUnderlineWords, 4},
        {"todas_convertidas_en_consumidores", seis({}, "CONSUMIDORES"), false, 0, 0},
        // A word unit takes the blanks after it: "CONSUMIDOR " is another text.
        {"seguida_de_un_blanco", seis({}, "CONSUMIDOR", " "), false, 0, 0},
        {"en_minusculas", seis({}, "consumidor"), false, 0, 6},
        {"al_final_del_parrafo",
         "<w:p>" + Tramo("PROCURADURÍA FEDERAL DEL CONSUMIDOR") + "</w:p>" + seis({}), false, 0, 7},
        // Only a paragraph's first instance is looked at.
        {"tras_consumidores_en_su_parrafo",
         "<w:p>" + Tramo("Los CONSUMIDORES y el CONSUMIDOR.") + "</w:p>" + seis({}), false, 0, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Doc doc(c.cuerpo);
        // The flags after the word are bold and then italic; italic stays false for the whole
        // table and is tried on its own below.
        EXPECT_EQ(textocal::BuscaTextoFormato(*doc.d, "CONSUMIDOR", c.negrita, false, c.subrayado), c.cuenta);
    }
    // Only the first paragraph is italic. Searching for italics counts it and stops at the second,
    // giving 1; searching without italics stops at the first, giving 0.
    Doc cursiva(seis({{1, "<w:i/>"}}));
    EXPECT_EQ(textocal::BuscaTextoFormato(*cursiva.d, "CONSUMIDOR", false, true, 0), 1);
    EXPECT_EQ(textocal::BuscaTextoFormato(*cursiva.d, "CONSUMIDOR", false, false, 0), 0);
}

// ------------------------------------------------------------- CuentaParrafo
TEST(CuentaParrafo, ElEncabezadoDosVeces) {
    // CuentaParrafo takes no text to look for, so this heading has to match the one the routine
    // expects.
    const std::string encabezado = "<w:p>" + Tramo("PROCURADURÍA FEDERAL DEL CONSUMIDOR") + "</w:p>";
    const std::string otro = "<w:p>" + Tramo("La procuraduría protege a quien compra.") + "</w:p>";
    struct Caso {
        const char* nombre;
        std::string cuerpo;
        bool resultado;
        std::string mensaje;
    };
    // The whole paragraph is compared without regard to case, so a final period makes it a
    // different one and leaves a count of 1. Exactly two matches pass; zero has its own diagnosis,
    // and the other counts are quoted in theirs.
    const Caso casos[] = {
        {"dos_veces", encabezado + otro + encabezado, true, ""},
        {"en_minusculas", encabezado + otro + "<w:p>" + Tramo("Procuraduría federal del consumidor") + "</w:p>", true, ""},
        {"eliminado", otro + otro, false, "El párrafo a evaluar fue eliminado o modificado"},
        {"con_punto_final", encabezado + "<w:p>" + Tramo("PROCURADURÍA FEDERAL DEL CONSUMIDOR.") + "</w:p>", false,
         "Se encontro 1 veces el párrafo a evaluar"},
        {"tres_veces", encabezado + encabezado + otro + encabezado, false, "Se encontro 3 veces el párrafo a evaluar"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Doc doc(c.cuerpo, false);
        std::string mensaje = "previo";
        EXPECT_EQ(textocal::CuentaParrafo(*doc.d, mensaje), c.resultado);
        EXPECT_EQ(mensaje, c.mensaje);
    }
}

// ------------------------------------- the character format of a paragraph
// The heading's format, element by element.
const std::vector<std::pair<std::string, std::string>> kFormatoEncabezado = {
    {"rFonts", "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/>"},
    {"b", "<w:b/>"},
    {"caps", "<w:caps/>"},
    {"color", "<w:color w:val=\"1C5DA4\"/>"},
    {"sz", "<w:sz w:val=\"30\"/>"},
};
// The heading's format with `cambio` (element name, XML) in place of the
// element of that name, or added.
std::string FormatoEncabezadoCon(const std::pair<std::string, std::string>& cambio) {
    std::string rpr;
    // Tells a replacement from an addition, so that the new element is never written twice.
    bool puesto = false;
    for (const auto& [nombre, xml] : kFormatoEncabezado) {
        // The replacement takes the old element's place, leaving a single element of that name in
        // the run properties.
        if (nombre == cambio.first) {
            rpr += cambio.second;
            puesto = true;
        } else {
            rpr += xml;
        }
    }
    // A name the heading lacks, such as "i", is appended after sz. The pair {"", ""} matches
    // nothing and appends nothing, which gives the heading's format unchanged.
    return puesto ? rpr : rpr + cambio.second;
}
// The second paragraph is plain, so a test can also ask about a paragraph that lacks the heading's
// format.
std::string ParrafoEvaluado(const std::string& rpr) {
    return "<w:p>" + Tramo("PROCURADURÍA FEDERAL DEL CONSUMIDOR", rpr) + "</w:p>" + "<w:p>" +
           Tramo("Texto que sigue.") + "</w:p>";
}

// One row per property, in the order they are read: what takes the
// heading's format away in that property alone, what gives the default
// format that property alone, and the diagnosis RevisaFormatoParrafo gives.
struct Fila {
    // Used only to name the row when a check fails.
    const char* propiedad;
    // The first part is the element name that FormatoEncabezadoCon looks up, the second the XML
    // that takes its place. A wrong name would append a second element instead of replacing the
    // first.
    std::pair<std::string, std::string> quitaOriginal;
    std::string ponEnPredeterminado;
    // Compared character for character, including any blank at the end.
    std::string mensaje;
};
// Each row must change one property alone, or an earlier one would be diagnosed instead. That is
// why the UnderlineColor row keeps w:val="none": the underline stays absent and only its colour
// differs. The size 28 is 14 points, different both from the heading's 15 and from the default 11,
// so it serves both columns.
const std::vector<Fila> kFilas = {
    {"Name", {"rFonts", "<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\"/>"},
     "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\"/>", "La fuente es Arial"},
    {"Size", {"sz", "<w:sz w:val=\"28\"/>"}, "<w:sz w:val=\"28\"/>", "El tamaño de la fuente es de14pts."},
    {"Bold", {"b", "<w:b w:val=\"0\"/>"}, "<w:b/>", "Aplicó un formato Negrita al párrafo"},
    {"Italic", {"i", "<w:i/>"}, "<w:i/>", "Aplicó un formato cursiva al párrafo"},
    {"Underline", {"u", "<w:u w:val=\"single\"/>"}, "<w:u w:val=\"single\"/>", "Aplicó un formato Subrayado al párrafo"},
    {"UnderlineColor", {"u", "<w:u w:val=\"none\" w:color=\"FF0000\"/>"}, "<w:u w:val=\"none\" w:color=\"FF0000\"/>",
     "El color del texto es diferente a Automatico"},
    {"StrikeThrough", {"strike", "<w:strike/>"}, "<w:strike/>", "Aplicó un formato Tachado al párrafo"},
    {"DoubleStrikeThrough", {"dstrike", "<w:dstrike/>"}, "<w:dstrike/>", "Aplicó un formato Doble tachado al párrafo"},
    {"Outline", {"outline", "<w:outline/>"}, "<w:outline/>", "Aplicó un formato Contorno al párrafo"},
    {"Emboss", {"emboss", "<w:emboss/>"}, "<w:emboss/>", "Aplicó un formato Relieve al párrafo"},
    {"Shadow", {"shadow", "<w:shadow/>"}, "<w:shadow/>", "Aplicó un formato Sombra al párrafo"},
    {"Hidden", {"vanish", "<w:vanish/>"}, "<w:vanish/>", "El texto se encuentra oculto"},
    {"SmallCaps", {"smallCaps", "<w:smallCaps/>"}, "<w:smallCaps/>", "Aplicó un formato de minúsculas al párrafo"},
    {"AllCaps", {"caps", "<w:caps w:val=\"0\"/>"}, "<w:caps/>", "Aplicó un formato de Mayúsculas al párrafo"},
    {"Color", {"color", "<w:color w:val=\"auto\"/>"}, "<w:color w:val=\"1C5DA4\"/>",
     "El color de la fuente no es Automatico"},
    {"Engrave", {"imprint", "<w:imprint/>"}, "<w:imprint/>", "Aplicó un formato de Gravado al párrafo"},
    {"Superscript", {"vertAlign", "<w:vertAlign w:val=\"superscript\"/>"}, "<w:vertAlign w:val=\"superscript\"/>",
     "Aplicó formato superíndice al párrafo "},
    {"Subscript", {"vertAlign", "<w:vertAlign w:val=\"subscript\"/>"}, "<w:vertAlign w:val=\"subscript\"/>",
     "Aplicó formato subíndice al párrafo "},
    {"Spacing", {"spacing", "<w:spacing w:val=\"20\"/>"}, "<w:spacing w:val=\"20\"/>",
     "Modificó el espacio entre caractéres"},
    {"Scaling", {"w", "<w:w w:val=\"150\"/>"}, "<w:w w:val=\"150\"/>", "Modificó la escala de los caractéres"},
    {"Position", {"position", "<w:position w:val=\"6\"/>"}, "<w:position w:val=\"6\"/>",
     "Modificó la posición del texto con relación a la linea de base"},
    {"Kerning", {"kern", "<w:kern w:val=\"24\"/>"}, "<w:kern w:val=\"24\"/>",
     "El tamaño de fuente mínimo para el que Word ajustará el espacio de texto no es de 12 pts."},
    {"Animation", {"effect", "<w:effect w:val=\"sparkle\"/>"}, "<w:effect w:val=\"sparkle\"/>",
     "Aplicó una animación al texto"},
};

TEST(FormatoDeParrafo, ElFormatoDelEncabezadoPropiedadPorPropiedad) {
    {
        // The empty change gives the complete heading format. Paragraph numbers start at 1, so 2
        // is the plain paragraph after it.
        Doc doc(ParrafoEvaluado(FormatoEncabezadoCon({"", ""})), false);
        EXPECT_TRUE(textocal::ParrafoConFormatoOriginal(*doc.d, 1));
        EXPECT_FALSE(textocal::ParrafoConFormatoOriginal(*doc.d, 2));
    }
    for (const Fila& f : kFilas) {
        SCOPED_TRACE(f.propiedad);
        Doc doc(ParrafoEvaluado(FormatoEncabezadoCon(f.quitaOriginal)), false);
        // Needed for the Hidden row, whose whole heading is hidden text; it is set for each row so
        // that all are read under the same view.
        doc.app.ActiveWindow().View.ShowAll = true;
        EXPECT_FALSE(textocal::ParrafoConFormatoOriginal(*doc.d, 1));
    }
}

TEST(FormatoDeParrafo, ElFormatoPredeterminadoYLaPrimeraDiferencia) {
    {
        // With no run properties and arial false, the paragraph has the model's Calibri 11, the
        // format RevisaFormatoParrafo accepts. The same paragraph fails ParrafoConFormatoOriginal,
        // so the two checks expect different formats.
        Doc doc(ParrafoEvaluado(""), false);
        std::string mensaje = "previo";
        EXPECT_TRUE(textocal::RevisaFormatoParrafo(*doc.d, 1, mensaje));
        EXPECT_EQ(mensaje, "");
        EXPECT_FALSE(textocal::ParrafoConFormatoOriginal(*doc.d, 1));
    }
    for (const Fila& f : kFilas) {
        SCOPED_TRACE(f.propiedad);
        Doc doc(ParrafoEvaluado(f.ponEnPredeterminado), false);
        // Hidden text is text while the view shows every mark.
        doc.app.ActiveWindow().View.ShowAll = true;
        std::string mensaje;
        EXPECT_FALSE(textocal::RevisaFormatoParrafo(*doc.d, 1, mensaje));
        EXPECT_EQ(mensaje, f.mensaje);
    }
    // The first difference in the table's order is the one told.
    Doc calibri14Mayusculas(ParrafoEvaluado("<w:caps/><w:sz w:val=\"28\"/>"), false);
    std::string mensaje;
    // The caps element comes first in the XML, but Size comes before AllCaps in kFilas, so the
    // size is reported. The order of the elements in the run has no influence.
    EXPECT_FALSE(textocal::RevisaFormatoParrafo(*calibri14Mayusculas.d, 1, mensaje));
    EXPECT_EQ(mensaje, "El tamaño de la fuente es de14pts.");
}

TEST(FormatoDeParrafo, UnValorMixtoOUnParrafoQueNoHayNoSonElEsperado) {
    // Half the heading is bold and half is not, so the paragraph has no single bold value. That
    // counts as a difference from the expected format and gives the same diagnosis as a fully bold
    // paragraph.
    const std::string mitad = "<w:p>" + Tramo("PROCURADURÍA FEDERAL ") + Tramo("DEL CONSUMIDOR", "<w:b/>") + "</w:p>";
    Doc doc(mitad, false);
    std::string mensaje;
    EXPECT_FALSE(textocal::RevisaFormatoParrafo(*doc.d, 1, mensaje));
    EXPECT_EQ(mensaje, "Aplicó un formato Negrita al párrafo");
    // A paragraph the document does not have: false, and no diagnosis.
    EXPECT_FALSE(textocal::RevisaFormatoParrafo(*doc.d, 5, mensaje));
    EXPECT_EQ(mensaje, "");
    EXPECT_FALSE(textocal::ParrafoConFormatoOriginal(*doc.d, 5));
}

}  // namespace
