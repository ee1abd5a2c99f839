#include "text/prueba_texto.hpp"
#include "text/rutinas_documento.hpp"

namespace {

using namespace prueba_texto;

// The properties of numbers `numeros` emptied, as the editor leaves them
// when the candidate deletes them.
std::function<void(BancoTexto&)> Vacia(std::vector<long> numeros) {
    return [=](BancoTexto& b) {
        for (long n : numeros) b.Documento().BuiltInDocumentProperties(n, "");
    };
}
const std::vector<long> kPersonales = {3, 18, 5, 21, 4, 2, 1};

// The hidden paragraph that holds `texto` deleted.
std::function<void(BancoTexto&)> BorraOculto(const char* texto) {
    return [=](BancoTexto& b) {
        pugi::xml_node cuerpo = b.Documento().Cuerpo();
        for (pugi::xml_node p : cuerpo.children("w:p"))
            if (std::string(p.child("w:r").child("w:t").text().get()).starts_with(texto)) {
                cuerpo.remove_child(p);
                break;
            }
        b.Documento().MarcarCambiado();
    };
}

std::vector<long> Sin(long n) {
    std::vector<long> r;
    for (long k : kPersonales)
        if (k != n) r.push_back(k);
    return r;
}

class Item102 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item102, Califica) { Comprueba(102, GetParam()); }

const std::string kOcultoEliminado =
    "Eliminó el texto oculto del documento, en lugar de sólo las propiedades e información personal del documento";
const std::string kPropiedadesQuedan = "No eliminó todas las propiedades e información personal del documento";

INSTANTIATE_TEST_SUITE_P(
    Casos, Item102,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"propiedades_quitadas", Vacia(kPersonales), 1, {""}},
        Caso{"sin_el_texto_oculto", Luego(Vacia(kPersonales), Luego(BorraOculto("Leer con"), BorraOculto("Fecha"))),
             0, {kOcultoEliminado}},
        Caso{"sin_uno_de_los_ocultos", Luego(Vacia(kPersonales), BorraOculto("Fecha")), 0, {kOcultoEliminado}},
        Caso{"queda_la_empresa", Vacia(Sin(21)), 0, {kPropiedadesQuedan}},
        Caso{"queda_el_autor", Vacia(Sin(3)), 0, {kPropiedadesQuedan}},
        Caso{"solo_el_titulo", Vacia({1}), 0, {kPropiedadesQuedan}}),
    NombreCaso);

// The references are what the prepared scenario holds: stamped by the
// preparation (author, company and title; category and subject come from
// the exercise window), so the untouched document is told apart from an
// emptied one.
TEST(Item102Escenario, LasReferenciasSonLasPropiedadesEstampadas) {
    BancoTexto b;
    b.Escenario(102);
    const auto& r = b.Tablas().gsPropiedadesOriginales;
    EXPECT_EQ(r, textocal::PropiedadesDe(b.Documento()));
    for (std::size_t k : {0u, 3u, 7u}) EXPECT_FALSE(r[k].empty()) << textocal::kPropiedadesComparadas[k];
}

}  // namespace
