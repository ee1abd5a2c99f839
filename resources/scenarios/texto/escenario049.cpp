// Scenario of item 49: a supplier's contact card whose data are tagged with
// 13 custom XML elements of the schema "urn:bitsbytes:contacto"; the e-mail
// address, last in the document, is not tagged: the candidate tags it EMAIL.
#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {
std::string Etiquetado(std::string_view elemento, std::string_view texto) {
    return "<w:customXml w:uri=\"urn:bitsbytes:contacto\" w:element=\"" + std::string(elemento) +
           "\"><w:r><w:t xml:space=\"preserve\">" + std::string(texto) + "</w:t></w:r></w:customXml>";
}
std::string Renglon(std::string_view etiqueta, std::string_view elemento, std::string_view texto) {
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + std::string(etiqueta) + " </w:t></w:r>" +
           Etiquetado(elemento, texto) + "</w:p>";
}
}  // namespace

void Escenario049(std::string& bytes) {
    const std::string cuerpo =
        Parrafo("Ficha de proveedor", "Ttulo1") + Renglon("Empresa:", "EMPRESA", "Bits, Bytes and Chips") +
        Renglon("Giro:", "GIRO", "Cursos de computación") + Renglon("Contacto:", "NOMBRE", "Ana Robles") +
        Renglon("Puesto:", "PUESTO", "Gerente de ventas") + Renglon("Calle:", "CALLE", "Av. Juárez 118") +
        Renglon("Colonia:", "COLONIA", "Centro") + Renglon("Ciudad:", "CIUDAD", "Puebla") +
        Renglon("Estado:", "ESTADO", "Puebla") + Renglon("Código postal:", "CP", "72000") +
        Renglon("Teléfono:", "TELEFONO", "222 555 0101") + Renglon("Fax:", "FAX", "222 555 0102") +
        Renglon("Sitio:", "WEB", "www.bitsbytes.com.mx") + Renglon("RFC:", "RFC", "BBC980101AB1") +
        Parrafo("Correo electrónico: ventas@bitsbytes.com.mx");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
