// Scenario "Sismos": a seismic report of five slides.
//   1 title slide "¡Fenómenos naturales!": a band drawn before the title,
//     the title, a subtitle and a text (the exercise that works on
//     this slide keeps every other shape);
//   2 "Reporte sismológico" on the title-and-content layout with its list in
//     a shape of its own, not in the content placeholder: two shapes, and a
//     two-content layout applied on it adds both content placeholders;
//   3 "Últimos sismos", its title in the master's plain format;
//   4 "Sismos más importantes": a text, a table without a style and a
//     comment;
//   5 recommendations.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/slides/numeros.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

namespace {
constexpr long kSubtitulo = 4;  // the subtitle placeholder's number
constexpr long kHorizontal = 1;

// A table frame of 3 columns at (x, y) EMU, its rows given as cell texts,
// without a table style.
std::string Tabla(long id, long x, long y, const std::vector<std::vector<std::string>>& filas) {
    const long ancho = 2438400;  // per column
    const long alto = 370840;    // per row
    std::string t = "<p:graphicFrame xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\" "
                    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><p:nvGraphicFramePr><p:cNvPr id=\"" +
                    std::to_string(id) + "\" name=\"Tabla " + std::to_string(id - 1) +
                    "\"/><p:cNvGraphicFramePr><a:graphicFrameLocks noGrp=\"1\"/></p:cNvGraphicFramePr><p:nvPr/>"
                    "</p:nvGraphicFramePr><p:xfrm><a:off x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                    "\"/><a:ext cx=\"" + std::to_string(3 * ancho) + "\" cy=\"" +
                    std::to_string(alto * static_cast<long>(filas.size())) +
                    "\"/></p:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\">"
                    "<a:tbl><a:tblPr firstRow=\"1\" bandRow=\"1\"/><a:tblGrid>";
    for (int c = 0; c < 3; ++c) t += "<a:gridCol w=\"" + std::to_string(ancho) + "\"/>";
    t += "</a:tblGrid>";
    for (const auto& fila : filas) {
        t += "<a:tr h=\"" + std::to_string(alto) + "\">";
        for (const auto& celda : fila)
            t += "<a:tc><a:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"es-ES\" dirty=\"0\"/><a:t>" + celda +
                 "</a:t></a:r></a:p></a:txBody><a:tcPr/></a:tc>";
        t += "</a:tr>";
    }
    return t + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
}

// A rectangle without fill or line holding `texto`, at (x, y) points. Not
// flagged as a text box: the editor drops that flag when it saves, and the
// scenario reads the same before and after.
void Texto(diapo::Slide& s, double x, double y, double ancho, double alto, std::string_view texto) {
    const diapo::Shape f = s.Shapes().AddTextbox(kHorizontal, x, y, ancho, alto);
    f.Xml().child("p:nvSpPr").child("p:cNvSpPr").remove_attribute("txBox");
    f.Parent().Cambio();
    f.TextFrame().TextRange().Text(texto);
}

void AgregaXml(diapo::Presentation& p, const diapo::Slide& s, const std::string& xml) {
    pugi::xml_document fragmento;
    fragmento.load_string(xml.c_str());
    p.RaizDe(s.Parte()).child("p:cSld").child("p:spTree").append_copy(fragmento.first_child());
    p.Cambio();
}
}  // namespace

void Escenario006(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s1 = p.Slides().Add(1, diapo::ppLayoutTitle);
        PonTexto(s1, diapo::ppPlaceholderTitle, "¡Fenómenos naturales!");
        PonTexto(s1, kSubtitulo, "Reporte sismológico anual");
        const diapo::Shape banda = s1.Shapes().AddShape(1, 0, 0, 720, 36);
        banda.Xml().parent().insert_move_before(banda.Xml(), s1.Shapes().Item(1).Xml());
        p.Cambio();
        Texto(s1, 144, 450, 432, 40, "Centro de monitoreo sísmico");

        diapo::Slide s2 = p.Slides().Add(2, diapo::ppLayoutObject);
        PonTexto(s2, diapo::ppPlaceholderTitle, "Reporte sismológico");
        s2.Shapes().Item(2).Delete();
        Texto(s2, 36, 126, 648, 200, "Magnitud\rProfundidad\rEpicentro");

        diapo::Slide s3 = p.Slides().Add(3, diapo::ppLayoutTitleOnly);
        PonTexto(s3, diapo::ppPlaceholderTitle, "Últimos sismos");
        Texto(s3, 36, 126, 648, 120, "Oaxaca, magnitud 7.4\rGuerrero, magnitud 6.1");

        diapo::Slide s4 = p.Slides().Add(4, diapo::ppLayoutTitleOnly);
        PonTexto(s4, diapo::ppPlaceholderTitle, "Sismos más importantes");
        Texto(s4, 36, 126, 648, 40, "Los sismos de mayor magnitud registrados");
        AgregaXml(p, s4, Tabla(4, 457200, 2514600,
                               {{"País", "Año", "Magnitud"},
                                {"Chile", "1960", "9.5"},
                                {"Alaska", "1964", "9.2"},
                                {"Sumatra", "2004", "9.1"}}));
        s4.Comments().Add(10, 10, "Centro de monitoreo", "CM",
                          "Este es el sismo de mayor intensidad presentado este año");

        diapo::Slide s5 = p.Slides().Add(5, diapo::ppLayoutObject);
        PonTexto(s5, diapo::ppPlaceholderTitle, "Recomendaciones");
        PonTexto(s5, diapo::ppPlaceholderObject, "Ubique las zonas de seguridad\rTenga a la mano un botiquín");
    });
}

}  // namespace tervoxa::escenarios_diapo
