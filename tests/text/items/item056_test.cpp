#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Every row of the table `alto` twips high with the rule `regla`.
std::function<void(BancoTexto&)> Filas(const char* alto, const char* regla) {
    return [=](BancoTexto& b) {
        for (pugi::xml_node tr : b.Documento().Cuerpo().child("w:tbl").children("w:tr")) {
            pugi::xml_node h = tr.child("w:trPr").child("w:trHeight");
            h.remove_attributes();
            h.append_attribute("w:val") = alto;
            if (regla) h.append_attribute("w:hRule") = regla;
        }
        b.Documento().MarcarCambiado();
    };
}

void SinTabla(BancoTexto& b) {
    b.Documento().Cuerpo().remove_child(b.Documento().Cuerpo().child("w:tbl"));
    b.Documento().MarcarCambiado();
}
void DosTablas(BancoTexto& b) {
    pugi::xml_node t = b.Documento().Cuerpo().child("w:tbl");
    pugi::xml_node copia = b.Documento().Cuerpo().insert_copy_after(t, t);
    for (pugi::xml_node m = copia.find_node([](pugi::xml_node n) { return std::string_view(n.name()).starts_with("w:bookmark"); });
         m; m = copia.find_node([](pugi::xml_node n) { return std::string_view(n.name()).starts_with("w:bookmark"); }))
        m.parent().remove_child(m);
    b.Documento().MarcarCambiado();
}

class Item056 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item056, Califica) { Comprueba(56, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item056,
    CasosDe(56, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        // The starting height made exact is still the starting height.
        Caso{"intacto_exacto", Filas("340", "exact"), 0, {std::string(textocal::kNoResuelto)}},
        // 1.5 cm as the editor writes it: 850 twips (1.499 cm).
        Caso{"exacto_del_editor", Filas("850", "exact"), 1, {""}},
        Caso{"exacto", Filas("851", "exact"), 1, {""}},
        // Stored without its quotes, as every row is.
        Caso{"al_menos", Filas("850", "atLeast"), 0, {"No ajustó el alto de las filas al valor Exacto."}},
        Caso{"automatico", Filas("850", nullptr), 0, {"No ajustó el alto de las filas al valor Exacto."}},
        // 1 cm, quoted as text cut to five characters, with a decimal point.
        Caso{"un_centimetro", Filas("567", "exact"), 0, {"El alto de las filas en la tabla (1.000) cm. no es correcto."}},
        Caso{"sin_tabla", SinTabla, 0, {"No existe una tabla en el documento."}},
        Caso{"dos_tablas", DosTablas, 0, {"Existen (2) tablas en el documento."}}}),
    NombreCaso);

// A system that writes decimals with a comma changes nothing: the height
// is always written with a decimal point, so 1.5 cm is in the band and a
// wrong height is quoted with its point.
TEST(Item056Regional, ConComaDecimalElAltoSeEscribeConPunto) {
    const ConRegional coma(Regional::EsES());
    Comprueba(56, Caso{"exacto", Filas("850", "exact"), 1, {""}});
    Comprueba(56, Caso{"un_centimetro", Filas("567", "exact"), 0,
                       {"El alto de las filas en la tabla (1.000) cm. no es correcto."}});
}

}  // namespace
