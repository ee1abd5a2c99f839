/*
 * Grades item 10 on a hyperlink written straight into the document's XML, varying its paragraph,
 * its address and its screen tip. Enlace registers the address as a relationship of the document
 * part and then wraps the paragraph's runs in a link that refers to it. A separate test checks
 * what the grading leaves in the document afterwards.
 */
#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kDireccion = "http://www.seguridad-internacional.org.mx/peligros.html";

// The runs of paragraph `parrafo` (1-based) wrapped in a link to `direccion`
// with screen tip `pista` (none without one), as the word processor writes it.
std::function<void(BancoTexto&)> Enlace(long parrafo, const char* direccion, const char* pista) {
    // The capture copies the pointers, not the characters, so `direccion` and `pista` must outlive
    // the returned function; the string literals used here do.
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node p = d.Paragraphs().Item(parrafo).Xml();
        std::string tipo(xml::kRel);  // appended: GCC's bounds warnings dislike + on temporaries
        tipo += "hyperlink";
        // The address is kept in the relationship; the link element carries only the id returned
        // here, so this comes before r:id is written.
        const std::string id = d.Paquete().AgregarRelacion(d.ParteDocumento(), tipo, direccion, true);
        pugi::xml_node h = p.insert_child_before("w:hyperlink", p.child("w:r"));
        h.append_attribute("r:id") = id.c_str();
        if (pista) h.append_attribute("w:tooltip") = pista;
        // Moving a run takes it out of the siblings after `h`, so the next one is looked up from
        // `h` again and not from `r`. The runs keep their order, and siblings that are not runs
        // stay outside the link.
        for (pugi::xml_node r = h.next_sibling("w:r"); r; r = h.next_sibling("w:r")) h.append_move(r);
        d.MarcarCambiado();
    };
}

class Item010 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item010, Califica) { Comprueba(10, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item010,
    CasosDe(10, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"enlace_con_pista", Enlace(1, kDireccion, "PELIGROS DEL SIGLO XXI"), 1, {""}},
        // The screen tip is compared in capitals.
        Caso{"pista_en_minusculas", Enlace(1, kDireccion, "Peligros del siglo XXI"), 1, {""}},
        Caso{"sin_pista", Enlace(1, kDireccion, nullptr), 0,
             {"La información de pantalla () para el hipervínculo no es la solicitada."}},
        Caso{"otra_direccion", Enlace(1, "http://www.otro-sitio.org/", "PELIGROS DEL SIGLO XXI"), 0,
             {"La dirección del hipervínculo (http://www.otro-sitio.org/) no es la solicitada."}},
        Caso{"en_otro_parrafo", Enlace(3, kDireccion, "PELIGROS DEL SIGLO XXI"), 0,
             {"Agregó un hipervínculo al texto (Los gobiernos respondieron con acuerdos de cooperación que "
              "permiten compartir información de inteligencia, congelar cuentas bancarias y extraditar a los "
              "responsables.) en lugar de hacerlo sobre el texto TERRORISMO INTERNACIONAL del título."}}}),
    NombreCaso);

// The link examined is removed, its text kept.
TEST(Item010Enlace, SeQuitaTrasCalificar) {
    BancoTexto b;
    b.Escenario(10);
    Enlace(1, kDireccion, "PELIGROS DEL SIGLO XXI")(b);
    b.Califica(10);
    EXPECT_EQ(b.Documento().Hyperlinks().Count(), 0);
    // The closing \r is the paragraph mark, which belongs to the paragraph's range.
    EXPECT_EQ(b.Documento().Paragraphs().First().Range().Text(), "TERRORISMO INTERNACIONAL\r");
}

}  // namespace
