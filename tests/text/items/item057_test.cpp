#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node Ancla(BancoTexto& b) {
    return b.Documento().Cuerpo().find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "wp:anchor"; });
}

// The picture's position: each side measured from `desde` at `emu`.
std::function<void(BancoTexto&)> Posicion(const char* desdeV, const char* emuV, const char* desdeH, const char* emuH) {
    return [=](BancoTexto& b) {
        pugi::xml_node a = Ancla(b);
        a.child("wp:positionV").attribute("relativeFrom").set_value(desdeV);
        a.child("wp:positionV").child("wp:posOffset").text().set(emuV);
        a.child("wp:positionH").attribute("relativeFrom").set_value(desdeH);
        a.child("wp:positionH").child("wp:posOffset").text().set(emuH);
        b.Documento().MarcarCambiado();
    };
}

void SinImagen(BancoTexto& b) {
    pugi::xml_node r = Ancla(b).parent().parent();
    r.parent().remove_child(r);
    b.Documento().MarcarCambiado();
}
void DosImagenes(BancoTexto& b) {
    pugi::xml_node r = Ancla(b).parent().parent();
    r.parent().insert_copy_after(r, r);
    b.Documento().MarcarCambiado();
}

// 2.5 cm and 11 cm as the editor writes them (900000 and 3960000 EMU:
// 70.87 and 311.81 pt); 70.9 pt is 900430 EMU.
const char* const kHorizontal = "Estableció la posición horizontal absoluta en (11.14) cm.";

class Item057 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item057, Califica) { Comprueba(57, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item057,
    CasosDe(57, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        // The starting offsets count as untouched whatever they are measured from.
        Caso{"intacto_desde_el_margen", Posicion("margin", "635", "margin", "-4445"), 0,
             {std::string(textocal::kNoResuelto)}},
        Caso{"pedida", Posicion("margin", "900000", "margin", "3960000"), 1, {""}},
        // 2.4 cm and 11.2 cm round to 3 and 11.
        Caso{"dentro_de_la_banda", Posicion("margin", "864000", "margin", "4032000"), 1, {""}},
        // 5 cm down: the vertical message, and the horizontal one, since
        // 311.81 pt is not the 311.85 pt of 11 cm in the other suite.
        Caso{"vertical_errada", Posicion("margin", "1800000", "margin", "3960000"), 0,
             {"Estableció la posición vertical absoluta en (5.06) cm. " + std::string(kHorizontal)}},
        Caso{"horizontal_errada", Posicion("margin", "900430", "margin", "1800000"), 0,
             {"Estableció la posición horizontal absoluta en (5.06) cm."}},
        Caso{"vertical_desde_el_parrafo", Posicion("paragraph", "900000", "margin", "3960000"), 0,
             {"No estableció la posición vertical absoluta de la imagen por debajo del margen."}},
        Caso{"horizontal_desde_la_columna", Posicion("margin", "900000", "column", "3960000"), 0,
             {"No estableció la posición horizontal absoluta de la imagen a la derecha del margen."}},
        Caso{"ambas_desde_el_parrafo", Posicion("paragraph", "900000", "column", "3960000"), 0,
             {"No estableció la posición vertical absoluta de la imagen por debajo del margen. No estableció la "
              "posición horizontal absoluta de la imagen a la derecha del margen."}},
        Caso{"sin_imagen", SinImagen, 0, {"No existe ningún objeto en el documento."}},
        Caso{"dos_imagenes", DosImagenes, 0, {"No existe ningún objeto en el documento."}}}),
    NombreCaso);

// Positions are quoted with a decimal point whatever the system writes.
TEST(Item057Regional, ConComaDecimalLaPosicionSeEscribeConPunto) {
    const ConRegional coma(Regional::EsES());
    Comprueba(57, Caso{"horizontal_errada", Posicion("margin", "900430", "margin", "1800000"), 0,
                       {"Estableció la posición horizontal absoluta en (5.06) cm."}});
}

}  // namespace
