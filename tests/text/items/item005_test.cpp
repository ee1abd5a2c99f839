#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The start of the first paragraph whose text begins with `texto`.
long InicioDe(texto::Document& d, std::string_view texto) {
    texto::Paragraphs ps = d.Paragraphs();
    for (long i = 1; i <= ps.Count(); ++i)
        if (ps.Item(i).Range().Text().starts_with(texto)) return ps.Item(i).Range().Start();
    ADD_FAILURE() << "sin el párrafo " << texto;
    return 0;
}

// The document map as the candidate left it, and the cursor `desplazamiento`
// characters after the start of the paragraph that begins with `parrafo`.
std::function<void(BancoTexto&)> Mapa(bool abierto, const char* parrafo, long desplazamiento = 0) {
    return [=](BancoTexto& b) {
        b.App().ActiveWindow().DocumentMap = abierto;
        const long pos = InicioDe(b.Documento(), parrafo) + desplazamiento;
        b.Documento().Seleccion() = {pos, pos};
    };
}

class Item005 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item005, Califica) { Comprueba(5, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item005,
    CasosDe(5, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"en_el_titulo", Mapa(true, "Exploración lunar"), 1, {""}},
        // The cursor alone, without the map, is not the task.
        Caso{"en_el_titulo_sin_mapa", Mapa(false, "Exploración lunar"), 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"en_otro_titulo", Mapa(true, "Vuelos tripulados"), 0,
             {"No movió el cursor al Título Exploración Lunar."}},
        Caso{"dentro_del_titulo", Mapa(true, "Exploración lunar", 3), 0,
             {"No movió el cursor al Título Exploración Lunar."}}}),
    NombreCaso);

// The check closes the map it found open.
TEST(Item005Mapa, QuedaCerradoTrasCalificar) {
    BancoTexto b;
    b.Escenario(5);
    Mapa(true, "Vuelos tripulados")(b);
    b.Califica(5);
    EXPECT_FALSE(b.App().ActiveWindow().DocumentMap);
}

}  // namespace
