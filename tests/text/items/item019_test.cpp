/*
 * Checks the grading of item 19, which asks for the document to be left in reading layout, by
 * setting the active window's view before each case is graded.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

std::function<void(BancoTexto&)> Vista(long tipo, bool lectura) {
    return [tipo, lectura](BancoTexto& b) {
        auto& v = b.App().ActiveWindow().View;
        // The two settings are independent: reading layout is expected to score 1 over either view
        // type, and draft view without it scores 0.
        v.Type = tipo;
        v.ReadingLayout = lectura;
    };
}

class Item019 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item019, Califica) { Comprueba(19, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item019,
    CasosDe(19, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"lectura", Vista(texto::wdPrintView, true), 1, {""}},
        Caso{"lectura_desde_borrador", Vista(texto::wdNormalView, true), 1, {""}},
        Caso{"borrador", Vista(texto::wdNormalView, false), 0, {"No dejó el archivo en la vista Diseño de Lectura"}}}),
    NombreCaso);

}  // namespace
