// Shared document "Procuraduria del consumidor" (selector 4): a notice of
// the consumer agency. Its first paragraph, the heading "PROCURADURÍA
// FEDERAL DEL CONSUMIDOR", is formatted directly in Arial 15, bold, all
// capitals and blue (1C5DA4); the same words close the notice as a plain
// paragraph. The rest is the default format, Calibri 11, which is what the
// heading shows once its direct formatting is cleared.
//
// "CONSUMIDOR" is the first instance of its paragraph six times (both
// headings and four paragraphs) and "CONSUMIDORES" three times, in
// paragraphs of their own; each is followed by punctuation or the end of
// its paragraph, so that the word unit the selection takes is the word alone.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

void Escenario104(std::string& bytes) {
    const std::string formato =
        "<w:rFonts w:ascii=\"Arial\" w:hAnsi=\"Arial\" w:cs=\"Arial\"/><w:b/><w:bCs/><w:caps/>"
        "<w:color w:val=\"1C5DA4\"/><w:sz w:val=\"30\"/><w:szCs w:val=\"30\"/>";
    const std::string encabezado = "<w:p><w:pPr><w:jc w:val=\"center\"/><w:rPr>" + formato +
                                   "</w:rPr></w:pPr><w:r><w:rPr>" + formato +
                                   "</w:rPr><w:t>PROCURADURÍA FEDERAL DEL CONSUMIDOR</w:t></w:r></w:p>";
    const std::string cuerpo =
        encabezado +
        Parrafo("La Procuraduría es el organismo público encargado de defender los derechos de quien compra un "
                "bien o contrata un servicio, y de procurar la equidad en las relaciones de compra y venta.") +
        Parrafo("Todo proveedor está obligado a informar con claridad el precio total de sus productos, incluidos "
                "impuestos y cargos adicionales, al CONSUMIDOR.") +
        Parrafo("Derechos de los CONSUMIDORES: recibir los bienes y servicios en las condiciones pactadas y exigir "
                "la garantía correspondiente.") +
        Parrafo("Cuando una compra se realiza a plazos, el contrato debe indicar la tasa de interés, el número de "
                "pagos y el costo total que pagará el CONSUMIDOR; cualquier cargo no pactado puede reclamarse "
                "ante la Procuraduría.") +
        Parrafo("La publicidad engañosa está prohibida: ningún anuncio puede inducir a error al CONSUMIDOR, ni "
                "ocultar las restricciones de una promoción.") +
        Parrafo("Para presentar una queja, los CONSUMIDORES, sin costo alguno, pueden acudir a cualquier oficina "
                "de la Procuraduría, llamar al teléfono de atención o registrarla en línea.") +
        Parrafo("En la conciliación participan el proveedor y el CONSUMIDOR, y un conciliador propone soluciones "
                "para llegar a un acuerdo sin necesidad de juicio.") +
        Parrafo("La Procuraduría también publica estudios de calidad y precios para orientar a los "
                "CONSUMIDORES.") +
        Parrafo("Atentamente,") + Parrafo("PROCURADURÍA FEDERAL DEL CONSUMIDOR");
    bytes = Documento(cuerpo, [](texto::Document& d) { Predeterminados(d, "Calibri", 11); });
}

}  // namespace tervoxa::escenarios_texto
