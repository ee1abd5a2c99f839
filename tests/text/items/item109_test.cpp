#include "office/text/seleccion.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The insertion point left at the bookmark `nombre`.
void EnMarcador(BancoTexto& b) { b.App().Selection().GoTo(texto::wdGoToBookmark, texto::wdGoToNext, 1, "Predicciones"); }
// The insertion point `n` characters into the document.
std::function<void(BancoTexto&)> En(long n) {
    return [=](BancoTexto& b) { b.App().Selection().SetRange(n, n); };
}
// The bookmark's heading selected whole, as a jump that selects a range leaves it.
void HeadingSeleccionado(BancoTexto& b) {
    const texto::Range r = b.Documento().Bookmarks().Item("Predicciones").Range().Paragraphs().First().Range();
    b.App().Selection().SetRange(r.Start(), r.Start() + 12);
}

class Item109 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item109, Califica) { Comprueba(109, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item109,
    ::testing::Values(Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
                      Caso{"en_el_marcador", EnMarcador, 1, {""}},
                      Caso{"palabra_del_marcador_seleccionada", HeadingSeleccionado, 1, {""}},
                      Caso{"en_otro_lugar", En(3), 0, {"No movió el cursor al marcador Predicciones."}}),
    NombreCaso);

}  // namespace
