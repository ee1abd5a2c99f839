// "Documento de trabajo" (selector 7): an economic outlook of Latin America
// over four letter pages, in Calibri 12, every paragraph single spaced with
// 12 points before and none after. It opens on "El producto interno bruto",
// so the insertion point where the document opens is followed by the words
// "El producto "; the point bookmark "Predicciones" sits just before the
// heading "Predicciones latinoamericanas". Six comments in document order,
// the fourth one, "¿decidió?", on the single word "decidió". Two paragraphs
// of hidden text hold "Leer con atención" and "Fecha trágica". One WordArt
// stands in the text as a character, on the "deflate inflate" path. The
// headings use "Título 1" and "Título 2" with whole-number measures; there
// is no floating shape, no page colour, no protection, no different first
// page and no style beyond Normal and the two headings.
#include <string>
#include <string_view>

#include "office/xml/relaciones.hpp"
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {

// Wraps `t` in one run, the piece from which the paragraphs below are built. `t` and `rPr` are
// copied in as they stand: `t` must already be valid XML text, with any ampersand or angle bracket
// escaped, and `rPr` is the inside of the run properties, not the element itself.
std::string Texto(std::string_view t, std::string_view rPr = {}) {
    std::string r = "<w:r>";
    // The properties have to come before the text, since the schema wants them first in a run.
    // With an empty `rPr` the element is left out and the run takes its look from the paragraph's
    // style and the document defaults.
    if (!rPr.empty()) r.append("<w:rPr>").append(rPr).append("</w:rPr>");
    // Without xml:space="preserve" the spaces at either end of the text may be dropped on loading.
    // Sentences here are cut around a commented word, as in "Las ", "cifras", " provienen", and
    // would otherwise close up into "Lascifrasprovienen".
    return r.append("<w:t xml:space=\"preserve\">").append(t).append("</w:t></w:r>");
}

// The text `t` under the comment `id` (its text is added by Comentarios).
std::string Comentado(int id, std::string_view t) {
    // The same id goes into the range start, the range end and the reference, and it is what ties
    // them to one entry of the comments part. A different value in one of the three would leave
    // the range open or the mark pointing at another comment.
    const std::string i = std::to_string(id);
    // The range encloses just the run with `t`, so the comment covers exactly those words. The
    // reference sits in a run of its own after the range end and adds no text to the sentence.
    // Comentado returns runs, not a paragraph, so its result has to be joined with others inside a
    // call to P.
    return "<w:commentRangeStart w:id=\"" + i + "\"/>" + Texto(t) + "<w:commentRangeEnd w:id=\"" + i +
           "\"/><w:r><w:commentReference w:id=\"" + i + "\"/></w:r>";
}

// Closes a series of runs into a paragraph. `runs` is markup, not plain text: it takes the output
// of Texto and Comentado in any mixture, and also other paragraph content such as the bookmark
// before "Predicciones". Plain words passed here directly would land outside a run. The views may
// point at temporaries of the calling expression, because their content is copied into `p` before
// the call returns.
std::string P(std::string_view runs, std::string_view estilo = {}) {
    std::string p = "<w:p>";
    // `estilo` is the style's id, "Ttulo1", and not the name "Título 1" that the user sees. The
    // paragraph properties must be the first child of the paragraph, so they are written ahead of
    // the runs. With no style the paragraph falls back to the default one and takes its spacing
    // from the values set in Espaciado.
    if (!estilo.empty()) p.append("<w:pPr><w:pStyle w:val=\"").append(estilo).append("\"/></w:pPr>");
    return p.append(runs).append("</w:p>");
}

// A paragraph whose text is hidden (its mark too).
std::string Oculto(std::string_view t) {
    // Hiding takes two marks: one in the paragraph properties, for the paragraph mark, and one on
    // the run, for the words. With the run alone hidden, the visible mark would still leave an
    // empty line on the page, with its 12 points of space before. The text stays in the document's
    // content although it is not laid out.
    return "<w:p><w:pPr><w:rPr><w:vanish/></w:rPr></w:pPr>" + Texto(t, "<w:vanish/>") + "</w:p>";
}

// A centred paragraph holding the WordArt "Documento de trabajo" as a
// character: a DrawingML shape whose text follows the preset path
// textDeflateInflate.
std::string WordArt() {
    // The inline element is what makes the shape behave as a character of its line; an anchor
    // element would make it float. Sizes are in EMU, 360000 to the centimetre, so 3600000 by
    // 540000 is 10 by 1.5 cm, and the pair appears twice, in the extent and in the shape's
    // transform, and should change together. The rectangle has neither fill nor outline and the
    // insets are zero, so only the bent text shows, at 48 half-points, which is 24 points. The
    // prefixes wp, a and wps are declared here, but w must come from the document's root.
    return "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:drawing>"
           "<wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
           "<wp:extent cx=\"3600000\" cy=\"540000\"/><wp:docPr id=\"1\" name=\"WordArt 1\"/>"
           "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
           "<a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
           "<wps:wsp xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
           "<wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"3600000\" cy=\"540000\"/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></wps:spPr>"
           "<wps:txbx><w:txbxContent><w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr>"
           "<w:b/><w:color w:val=\"2F5597\"/><w:sz w:val=\"48\"/></w:rPr><w:t>Documento de trabajo</w:t></w:r>"
           "</w:p></w:txbxContent></wps:txbx>"
           "<wps:bodyPr wrap=\"none\" lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\">"
           "<a:prstTxWarp prst=\"textDeflateInflate\"><a:avLst/></a:prstTxWarp><a:normAutofit/></wps:bodyPr>"
           "</wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// The texts of the comments 0 to 5, by "Revisor", in the comments part.
void Comentarios(texto::Document& d) {
    // NuevoComentario is given no id, so the order of this list is what pairs the texts with the
    // numbers used in Comentado. Counting from 0, "¿decidió?" is number 3 and belongs to
    // Comentado(3, "decidió"). A text inserted or moved here needs the same change in the ids of
    // the body. The six texts follow the order of the commented words in the document.
    for (std::string_view t : {"Revisar la fuente de las cifras", "¿Incluir a Centroamérica?",
                               "Actualizar con los datos de 2024", "¿decidió?", "Confirmar el porcentaje",
                               "Agregar la bibliografía"})
        NuevoComentario(d, t);
}

// Every paragraph single spaced, 12 points before and none after.
void Espaciado(texto::Document& d) {
    // The spacing goes into the document defaults of the styles part, not into each paragraph,
    // which is why P and Oculto write none of their own. A style or paragraph that sets one of
    // these attributes itself takes precedence over the default.
    const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "styles");
    // Without a styles part there are no defaults to edit, so the document is left as it is and is
    // not marked as changed.
    if (!parte) return;
    // The node is a handle into the part's own tree, so the edits below act on the package
    // directly. The path is only followed, not created: if one of its elements is absent, pugixml
    // yields a null node, on which the calls below do nothing and raise no error. The spacing
    // element therefore has to exist before Espaciado runs.
    pugi::xml_node e = d.Paquete()
                           .Xml(*parte)
                           .document_element()
                           .child("w:docDefaults")
                           .child("w:pPrDefault")
                           .child("w:pPr")
                           .child("w:spacing");
    // Clearing comes first because append_attribute does not look for an existing attribute of
    // that name. Appending over an old w:after would leave two of them, which is not well-formed
    // XML. It also removes settings not listed here that could compete with the new ones.
    e.remove_attributes();
    // Space before and after is counted in twentieths of a point: 240 / 20 = 12 points.
    e.append_attribute("w:before") = "240";
    e.append_attribute("w:after") = "0";
    // With the "auto" rule, w:line is counted in 240ths of a line, so 240 is exactly single
    // spacing and 360 would be one and a half. The same number under the rule "exact" would mean a
    // fixed height of 12 points, so the two attributes belong together.
    e.append_attribute("w:line") = "240";
    e.append_attribute("w:lineRule") = "auto";
    // The tree was edited through pugixml and not through a method of the document, so the change
    // is reported by hand, as Escenario106 does after replacing its last section.
    d.MarcarCambiado();
}

}  // namespace

// The work falls into two stages. First the helpers above, which do not touch a document, build
// the whole body as a string; then Documento receives it with a function that adds what lives
// outside the body: defaults, styles and comment texts. The ids written in the first stage have to
// agree with the order used in the second.
void Escenario107(std::string& bytes) {
    // The order of the terms is the order of the document. The title must stay first for the text
    // to open on "El producto ", and the Comentado calls run from 0 to 5 down the page. The
    // bookmark's start and end stand side by side ahead of the heading's run, inside the same
    // paragraph, so it marks a point and encloses no text. Lengthening or cutting paragraphs can
    // change the number of pages.
    const std::string cuerpo =
        P(Texto("El producto interno bruto de América Latina: perspectivas 2024-2025"), "Ttulo1") + WordArt() +
        Oculto("Leer con atención: las cifras de este documento son preliminares y no deben citarse sin la "
               "autorización del área de estudios económicos.") +
        P(Texto("Este documento reúne las estimaciones del equipo de análisis regional sobre la evolución de la "
                "actividad económica de los países de América Latina y el Caribe. Las ") +
          Comentado(0, "cifras") +
          Texto(" provienen de los institutos nacionales de estadística, de los bancos centrales y de las encuestas "
                "propias del equipo, y se expresan en términos reales, a precios del año base de cada país. El "
                "propósito es ofrecer un punto de partida común para las discusiones internas, no una posición "
                "oficial de la institución.")) +
        P(Texto("Panorama regional"), "Ttulo2") +
        P(Texto("Después de la fuerte recuperación que siguió a la pandemia, la región volvió a un ritmo de "
                "crecimiento moderado. El consumo de los hogares sostuvo la demanda interna durante la primera "
                "mitad del año, apoyado en la mejora del empleo formal y en la llegada de remesas, mientras que "
                "la inversión fija mostró un comportamiento desigual entre las economías de ") +
          Comentado(1, "Sudamérica") +
          Texto(" y las del norte del continente. La inflación cedió en casi todos los países, aunque los precios "
                "de los servicios siguieron subiendo más rápido que los de los bienes.")) +
        P(Texto("Las exportaciones de materias primas perdieron impulso por la caída de los precios "
                "internacionales del cobre, de la soya y del petróleo. En cambio, las manufacturas ligadas al "
                "mercado de Norteamérica crecieron a tasas de dos dígitos, favorecidas por la relocalización de "
                "cadenas de suministro. El turismo recuperó los niveles previos a la pandemia en el Caribe y en "
                "buena parte de Centroamérica, con efectos visibles sobre el empleo en los servicios.")) +
        P(Texto("El mercado laboral se mantuvo firme. La tasa de desocupación regional bajó por tercer año "
                "consecutivo, aunque la informalidad sigue afectando a la mitad de los trabajadores. Los salarios "
                "reales aumentaron ligeramente gracias a la menor inflación, lo que devolvió parte del poder de "
                "compra perdido en los años anteriores. Las brechas entre hombres y mujeres en la participación "
                "laboral se redujeron, pero muy lentamente y con grandes diferencias entre países.")) +
        P(Texto("Política monetaria y fiscal"), "Ttulo2") +
        P(Texto("Los bancos centrales comenzaron a reducir sus tasas de interés de referencia conforme la inflación "
                "se acercaba a sus metas. El ciclo de recortes ha sido gradual, porque las autoridades temen que "
                "una baja demasiado rápida presione el tipo de cambio y reavive las expectativas de precios. Los "
                "datos ") +
          Comentado(2, "más recientes") +
          Texto(" muestran que la política monetaria sigue en terreno restrictivo en la mayoría de las economías "
                "grandes de la región.")) +
        P(Texto("En su reunión de marzo, el banco central de la mayor economía del sur ") + Comentado(3, "decidió") +
          Texto(" mantener su tasa sin cambios, a pesar de las presiones de los sectores productivos para acelerar "
                "los recortes. La junta de gobierno explicó que la inflación subyacente aún no mostraba una "
                "tendencia clara a la baja y que la incertidumbre sobre las cuentas públicas obligaba a actuar con "
                "prudencia. Los mercados recibieron la decisión con calma y la moneda se mantuvo estable.")) +
        P(Texto("En el frente fiscal, los gobiernos enfrentan la tarea de reducir sus déficits sin sacrificar la "
                "inversión pública. La deuda bruta del gobierno central promedia más de la mitad del producto, y "
                "el pago de intereses absorbe una parte creciente de los ingresos tributarios. Varios países "
                "aprobaron reformas para ampliar la base de contribuyentes y combatir la evasión, con resultados "
                "que apenas empiezan a notarse en la recaudación.")) +
        P(Texto("El crédito bancario al sector privado creció a un ritmo menor que en los años anteriores. Las "
                "empresas pequeñas y medianas reportan mayores dificultades para obtener financiamiento, en parte "
                "por las tasas de interés elevadas y en parte por los requisitos de garantías. Los bancos de "
                "desarrollo han ampliado sus programas de garantía y de redescuento para compensar esta "
                "situación, con énfasis en los proyectos de energía limpia y de vivienda social.")) +
        P(Texto("Los sistemas de pensiones son otra fuente de presión sobre las cuentas públicas. El "
                "envejecimiento de la población y la baja cobertura de los trabajadores informales obligan a "
                "revisar las contribuciones, las edades de retiro y los apoyos no contributivos. Las reformas "
                "recientes en varios países muestran que los acuerdos amplios entre los partidos, los sindicatos "
                "y las empresas son indispensables para que los cambios sean duraderos.")) +
        Oculto("Fecha trágica: el 20 de agosto de 1982 comenzó la crisis de la deuda que marcó a la región "
               "durante toda una década.") +
        P(Texto("La experiencia de la crisis de la deuda de los años ochenta sigue presente en el diseño de las "
                "reglas fiscales. Hoy la mayor parte de la deuda está en moneda local y a plazos más largos, lo "
                "que reduce la vulnerabilidad ante los choques externos, pero no elimina el riesgo de que un "
                "aumento de las tasas internacionales encarezca el financiamiento de los gobiernos y de las "
                "empresas de la región.")) +
        P("<w:bookmarkStart w:id=\"0\" w:name=\"Predicciones\"/><w:bookmarkEnd w:id=\"0\"/>" +
              Texto("Predicciones latinoamericanas para el próximo bienio"),
          "Ttulo2") +
        P(Texto("El escenario central del equipo prevé un crecimiento regional cercano al ") +
          Comentado(4, "dos por ciento") +
          Texto(" en 2024 y ligeramente superior en 2025. Las economías con mayor apertura comercial hacia "
                "Norteamérica crecerían por encima del promedio, mientras que las que dependen de las materias "
                "primas avanzarían a un ritmo más lento. La inflación regional terminaría el periodo dentro de los "
                "rangos meta de la mayoría de los bancos centrales, lo que permitiría nuevos recortes de las tasas "
                "de interés.")) +
        P(Texto("Los riesgos del escenario son principalmente externos. Una desaceleración mayor de la economía "
                "china reduciría la demanda de cobre, hierro y soya; una recesión en los Estados Unidos afectaría "
                "a las manufacturas, al turismo y a las remesas. En el plano interno, los fenómenos climáticos "
                "extremos, como las sequías y las inundaciones, amenazan la producción agrícola y la generación "
                "de energía hidroeléctrica en varios países.")) +
        P(Texto("Entre las oportunidades destacan la transición energética, que aumenta la demanda mundial de "
                "litio y de cobre, y la relocalización de la industria, que atrae inversión extranjera directa "
                "hacia México, Centroamérica y algunos países andinos. Aprovecharlas exige mejorar la "
                "infraestructura de transporte, la formación de los trabajadores y la certidumbre jurídica para "
                "los inversionistas.")) +
        P(Texto("Perspectivas por subregión"), "Ttulo2") +
        P(Texto("México y Centroamérica aprovecharían la cercanía con el mercado de los Estados Unidos. La "
                "manufactura de autopartes, de equipo eléctrico y de dispositivos médicos seguiría atrayendo "
                "inversión, y las remesas continuarían sosteniendo el consumo de millones de familias. El "
                "principal obstáculo es la disponibilidad de agua y de energía en las zonas industriales del "
                "norte, donde los parques nuevos compiten por recursos cada vez más escasos.")) +
        P(Texto("En el Caribe, el turismo seguirá siendo el motor de la actividad. La llegada de cruceros y de "
                "visitantes por vía aérea superó las marcas anteriores a la pandemia, y los gobiernos invierten "
                "en aeropuertos y en puertos para recibir a más viajeros. Sin embargo, la temporada de huracanes "
                "representa un riesgo permanente para las cuentas externas y para la infraestructura de las "
                "islas, que dependen de las importaciones de alimentos y de combustibles.")) +
        P(Texto("Los países andinos enfrentan un panorama mixto. La producción minera se recupera lentamente "
                "después de los conflictos sociales y de las interrupciones en el transporte, mientras que la "
                "agricultura de exportación gana terreno en los mercados de Asia y de Europa. La incertidumbre "
                "política ha frenado algunos proyectos de inversión de gran tamaño, y los gobiernos buscan "
                "mecanismos de diálogo con las comunidades para destrabarlos.")) +
        P(Texto("En el Cono Sur, la cosecha agrícola se normalizaría tras la sequía del ciclo anterior, lo que "
                "impulsaría las exportaciones y la recaudación. Las economías de esta subregión tienen sistemas "
                "financieros más profundos y mercados de capitales más desarrollados, pero también una mayor "
                "exposición a los cambios en el apetito por riesgo de los inversionistas internacionales. La "
                "estabilización de los precios sigue siendo la prioridad en los países con inflación alta.")) +
        P(Texto("Recomendaciones"), "Ttulo2") +
        P(Texto("El equipo recomienda mantener una postura monetaria prudente mientras la inflación de los "
                "servicios no ceda, consolidar las finanzas públicas con reglas claras y creíbles, y proteger la "
                "inversión en infraestructura y en capital humano. También propone reforzar la coordinación "
                "regional para responder a los choques climáticos y financieros, y profundizar la integración "
                "comercial entre los países de la región.")) +
        P(Texto("En materia social, el equipo sugiere ampliar los programas de transferencias focalizadas hacia "
                "los hogares con niños pequeños y hacia las personas mayores sin pensión, que son los grupos más "
                "expuestos a la pobreza. La digitalización de los pagos ha reducido los costos de operación de "
                "estos programas y ha permitido llegar a poblaciones que antes quedaban fuera de su alcance, "
                "aunque todavía persisten brechas de conectividad en las zonas rurales.")) +
        P(Texto("Por último, se recomienda mejorar la calidad y la oportunidad de las estadísticas económicas. "
                "Varios países publican sus cuentas nacionales con meses de retraso y con revisiones frecuentes, "
                "lo que dificulta el diseño de las políticas públicas. Los convenios de cooperación entre los "
                "institutos de estadística de la región y el uso de nuevas fuentes de datos, como los registros "
                "administrativos y las facturas electrónicas, pueden acortar esos plazos.")) +
        P(Texto("Las estimaciones de este documento se revisarán cada trimestre, conforme se publiquen los datos "
                "oficiales de cuentas nacionales. Los comentarios y sugerencias pueden enviarse al área de "
                "estudios económicos antes de la próxima reunión del comité. La ") +
          Comentado(5, "bibliografía") + Texto(" y los cuadros estadísticos se incluirán en la versión final."));
    // The function needs no captures, since body and comments are linked by the ids already
    // written into the markup and not by shared variables.
    bytes = Documento(cuerpo, [](texto::Document& d) {
        Predeterminados(d, "Calibri", 12);
        // This edits the defaults in place, so the styles part and its spacing element must be
        // there by now.
        Espaciado(d);
        // P writes "Ttulo1" and "Ttulo2" as bare ids. Word treats an undefined id as Normal, so
        // the headings depend on the styles being defined in the document.
        EstilosBasicos(d);
        // The body already carries the ranges and references; this supplies the six texts they
        // point to. Without it the marks would refer to comments that do not exist.
        Comentarios(d);
    });
}

}  // namespace tervoxa::escenarios_texto
