// Scenario of item 38: a services contract in one section, its clauses
// headed "CLAUSULA PRIMERA" to "CLAUSULA NOVENA". The candidate starts the
// clauses TERCERA and QUINTA on a new page each with next-page section
// breaks. The grader counts words per section as the word processor does
// (a paragraph mark and each sign are words of their own): the first
// section, up to the break before TERCERA with the mark that ends it, has
// 497; the last, from QUINTA to the end, 1951. Lines spaced 1.67 apart lay
// the three sections out on nine pages in the editor (one break: eight).
#include <string>

#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
// The fifth clause's delivery calendar: one paragraph per week.
std::string Calendario() {
    std::string s;
    // The number of weeks is part of the grader's count. Each entry counts 29 words: 25 words and
    // numbers, the colon, the comma, the full stop and the paragraph mark. So 57 entries give 57 x
    // 29 = 1653, and the other text from QUINTA on adds 298, which makes the 1951 of the last
    // section. One week more or less moves that total by 29 and can also change the number of
    // pages.
    for (int n = 1; n <= 57; ++n) {
        // The number stands twice in the sentence, and with one digit or two it is one word each
        // time, so week 9 and week 10 count the same.
        const std::string k = std::to_string(n);
        s += Parrafo("Entrega " + k + ": informe de avance de las actividades realizadas durante la semana " + k +
                     " del proyecto, con la relación de pendientes y de los riesgos identificados.");
    }
    return s;
}
}  // namespace

// Builds the whole contract as one run of paragraphs with no section break among them, then has
// Documento make the file while a callback reshapes the style Normal. The text fixes the word
// counts and the style fixes the page layout, so a change to either has to be checked against the
// figures at the top.
void Escenario038(std::string& bytes) {
    // Where a word is added matters. Text before the heading of TERCERA counts towards the 497 of
    // the first section, and text from the heading of QUINTA on, Calendario() included, towards
    // the 1951 of the last. Clauses TERCERA and CUARTA fall in the middle section, so rewording
    // them leaves both counts alone but may still move the page breaks. Punctuation signs count
    // too, so even an added comma changes a total.
    const std::string cuerpo =
        Parrafo("CONTRATO DE PRESTACIÓN DE SERVICIOS PROFESIONALES", "Ttulo1") +
        Parrafo("Contrato que celebran, por una parte, la empresa Distribuidora del Valle, S.A. de C.V., "
                "representada por su director general, a quien en lo sucesivo se le denominará EL CLIENTE, y "
                "por la otra parte la consultora Asesores Técnicos Unidos, S.C., representada por su socio "
                "administrador, a quien en lo sucesivo se le denominará EL PRESTADOR, al tenor de las "
                "siguientes declaraciones y cláusulas.") +
        Parrafo("DECLARACIONES", "Ttulo2") +
        Parrafo("I. Declara EL CLIENTE que es una sociedad mercantil constituida conforme a las leyes del país, "
                "que su representante cuenta con las facultades necesarias para obligarla en los términos de "
                "este contrato y que su domicilio fiscal se encuentra en la avenida Reforma número 245 de esta "
                "ciudad.") +
        Parrafo("II. Declara EL PRESTADOR que es una sociedad civil dedicada a la consultoría en sistemas de "
                "información, que cuenta con el personal, la experiencia y los recursos técnicos suficientes "
                "para prestar los servicios objeto de este contrato, y que se encuentra al corriente en el "
                "cumplimiento de sus obligaciones fiscales.") +
        Parrafo("III. Declaran ambas partes que se reconocen mutuamente la personalidad con la que comparecen y "
                "que es su voluntad celebrar el presente contrato sujetándose a las siguientes") +
        Parrafo("CLAUSULAS", "Ttulo2") +
        Parrafo("CLAUSULA PRIMERA. OBJETO.", "Ttulo2") +
        Parrafo("EL PRESTADOR se obliga a prestar a EL CLIENTE los servicios de análisis, diseño e implantación "
                "de un sistema de control de inventarios para sus tres almacenes regionales, conforme a la "
                "propuesta técnica que las partes firmaron y que forma parte de este contrato como anexo único.") +
        Parrafo("La propuesta técnica describe los módulos del sistema, la forma en que se capacitará al "
                "personal de EL CLIENTE y los requisitos de los equipos en los que el sistema operará. En caso "
                "de diferencia entre la propuesta y este contrato, prevalecerá lo dispuesto en este último.") +
        Parrafo("CLAUSULA SEGUNDA. VIGENCIA.", "Ttulo2") +
        Parrafo("La vigencia del presente contrato será de doce meses contados a partir de la fecha de su "
                "firma. Al término de la vigencia, las partes podrán prorrogarlo por periodos iguales mediante "
                "un convenio por escrito firmado por sus representantes.") +
        Parrafo("Cualquiera de las partes podrá dar por terminado este contrato antes de su vencimiento, "
                "siempre que lo notifique a la otra por escrito con treinta días naturales de anticipación; en "
                "ese caso EL CLIENTE pagará únicamente los servicios efectivamente prestados hasta la fecha de "
                "terminación y EL PRESTADOR entregará los avances, documentos y archivos que haya elaborado "
                "hasta ese día, así como los equipos, credenciales y materiales que EL CLIENTE le hubiera "
                "proporcionado para la prestación de los servicios en sus oficinas y almacenes regionales "
                "durante la vigencia del contrato, conforme a lo que prevé la presente cláusula.") +
        Parrafo("CLAUSULA TERCERA. HONORARIOS.", "Ttulo2") +
        Parrafo("EL CLIENTE pagará a EL PRESTADOR por los servicios objeto de este contrato la cantidad total "
                "de 480000 pesos más el impuesto al valor agregado, en doce pagos mensuales iguales, dentro de "
                "los diez días hábiles siguientes a la entrega de la factura correspondiente.") +
        Parrafo("Los pagos se harán mediante transferencia electrónica a la cuenta bancaria que EL PRESTADOR "
                "indique por escrito. Los honorarios pactados no se modificarán durante la vigencia del "
                "contrato.") +
        Parrafo("CLAUSULA CUARTA. LUGAR DE PRESTACIÓN DE LOS SERVICIOS.", "Ttulo2") +
        Parrafo("Los servicios se prestarán en las oficinas de EL CLIENTE y en sus almacenes regionales, en "
                "días y horas hábiles. EL CLIENTE proporcionará al personal de EL PRESTADOR el acceso a sus "
                "instalaciones, a sus equipos y a la información que requiera para el buen desarrollo de los "
                "trabajos.") +
        Parrafo("CLAUSULA QUINTA. CALENDARIO DE ENTREGAS.", "Ttulo2") +
        Parrafo("EL PRESTADOR entregará a EL CLIENTE cada semana un informe de avance, según el calendario "
                "siguiente:") +
        Calendario() +
        Parrafo("CLAUSULA SEXTA. CONFIDENCIALIDAD.", "Ttulo2") +
        Parrafo("EL PRESTADOR se obliga a guardar estricta confidencialidad sobre la información que EL CLIENTE "
                "le proporcione o a la que tenga acceso con motivo de este contrato, y a no divulgarla ni "
                "utilizarla para fines distintos de los servicios contratados, aun después de terminada la "
                "vigencia del contrato.") +
        Parrafo("CLAUSULA SÉPTIMA. RELACIÓN LABORAL.", "Ttulo2") +
        Parrafo("EL PRESTADOR es el único patrón del personal que ocupe para prestar los servicios y será el "
                "único responsable de las obligaciones que deriven de las leyes laborales y de seguridad "
                "social, por lo que libera a EL CLIENTE de cualquier reclamación que dicho personal presente en "
                "su contra.") +
        Parrafo("CLAUSULA OCTAVA. PENAS CONVENCIONALES.", "Ttulo2") +
        Parrafo("Por cada semana de retraso en una entrega, EL PRESTADOR pagará a EL CLIENTE una pena "
                "equivalente al uno por ciento del pago mensual correspondiente, sin que el total de las penas "
                "exceda el diez por ciento del monto del contrato.") +
        Parrafo("CLAUSULA NOVENA. JURISDICCIÓN.", "Ttulo2") +
        Parrafo("Para la interpretación y el cumplimiento de este contrato las partes se someten a las leyes y "
                "a los tribunales de esta ciudad, y renuncian a cualquier otro fuero que pudiera "
                "corresponderles por razón de sus domicilios presentes o futuros.") +
        Parrafo("Leído que fue el presente contrato y enteradas las partes de su contenido y alcance, lo firman "
                "por duplicado en esta ciudad el día primero de marzo del año dos mil veinticuatro.") +
        Parrafo("Por EL CLIENTE, el director general y apoderado") +
        Parrafo("Por EL PRESTADOR, el socio administrador");
    // The callback captures nothing and works on the document it is handed; the text in cuerpo is
    // already complete by then.
    bytes = Documento(cuerpo, [](texto::Document& d) {
        // Comes first so that the search for Normal below sees the styles this call leaves, and
        // the spacing is set on top of them.
        EstilosBasicos(d);
        // Normal: lines of 1.67, 6 points after each paragraph, justified.
        const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
        // The related part is dereferenced directly, so the document must already have a styles
        // part at this point. The pugi nodes are handles into its tree: what is appended through
        // them changes the part itself, with nothing to copy back.
        pugi::xml_node estilos = d.Paquete().Xml(*parte).document_element();
        pugi::xml_node normal = estilos.find_child_by_attribute("w:style", "w:styleId", "Normal");
        // An empty pugi node tests as false, so this branch runs only when no style has the id
        // Normal. An existing one keeps its name and its other settings.
        if (!normal) {
            normal = estilos.append_child("w:style");
            normal.append_attribute("w:type") = "paragraph";
            // Makes this the style of paragraphs that name none; without it they would not pick up
            // the spacing set below.
            normal.append_attribute("w:default") = "1";
            normal.append_attribute("w:styleId") = "Normal";
            // Added before w:pPr is created, since the schema wants a style's name ahead of its
            // paragraph properties.
            normal.append_child("w:name").append_attribute("w:val") = "Normal";
        }
        // A style may hold one w:pPr only, so an existing one is reused and a new one is made just
        // when there is none.
        pugi::xml_node ppr = normal.child("w:pPr") ? normal.child("w:pPr") : normal.append_child("w:pPr");
        // Goes in before w:jc because the schema fixes the order of the children of w:pPr.
        pugi::xml_node espacio = ppr.append_child("w:spacing");
        // In twentieths of a point: 120 / 20 = 6 points.
        espacio.append_attribute("w:after") = "120";
        // With the rule "auto" the value is in 240ths of a line: 400 / 240 = 1.67. Under "exact"
        // or "atLeast" the same 400 would mean 20 points, and the pages would fall differently.
        espacio.append_attribute("w:line") = "400";
        espacio.append_attribute("w:lineRule") = "auto";
        ppr.append_child("w:jc").append_attribute("w:val") = "both";
        // Called after the last edit, because the changes above were made on the pugi nodes and
        // not through a method of the document.
        d.MarcarCambiado();
    });
}

}  // namespace tervoxa::escenarios_texto
