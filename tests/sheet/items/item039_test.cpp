/*
 * Grades item 39, which asks for a mail link on Hoja1, on the logo or on a cell. Vinculos builds a
 * function that adds links in a given order, so the cases can mix right and wrong ones. One right
 * link is enough for the point, whatever wrong ones stand beside it.
 */
#include "sheet/prueba_hoja.hpp"

namespace {

using namespace prueba_hoja;

constexpr const char* kCorreo = "mailto:ventas@papeleriaolmedo.com.mx";

// Links on cells of Hoja1, in order, and optionally one on the logo.
std::function<void(BancoHoja&)> Vinculos(std::vector<std::pair<std::string, std::string>> celdas,
                                         std::string enLogo = {}) {
    return [=](BancoHoja& b) {
        hoja::Worksheet& h = b.Hoja("Hoja1");
        // The order of the list matters when no link is right, since the diagnosis quotes the last
        // one.
        for (const auto& [celda, direccion] : celdas) h.Hyperlinks().Add(h.Range(celda), direccion);
        // Added after the cell links, so a link on the logo is the last one.
        if (!enLogo.empty()) h.Hyperlinks().Add(h.Shapes().Item("Picture 2"), enLogo);
    };
}

const bool kSolucion = RegistraSolucion(39, [](hoja::Application& app) {
    hoja::Worksheet& h = app.ActiveWorkbook().Sheets().Item("Hoja1");
    h.Hyperlinks().Add(h.Shapes().Item("Picture 2"), kCorreo);
});

class Item039 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item039, Califica) { Comprueba(39, GetParam()); }

// The diagnosis quotes the address without its "mailto:" prefix.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item039,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"en_el_logo", Vinculos({}, kCorreo), 1, {""}},
        Caso{"en_una_celda", Vinculos({{"A10", kCorreo}}), 1, {""}},
        Caso{"primero_mal_segundo_bien", Vinculos({{"A10", "mailto:compras@papeleriaolmedo.com.mx"}, {"A11", kCorreo}}),
             1, {""}},
        Caso{"celda_mal_logo_bien", Vinculos({{"A10", "mailto:compras@papeleriaolmedo.com.mx"}}, kCorreo), 1, {""}},
        // Every link is wrong: the diagnosis names the last one.
        Caso{"dos_mal",
             Vinculos({{"A10", "mailto:compras@papeleriaolmedo.com.mx"}, {"A11", "mailto:info@papeleriaolmedo.com.mx"}}),
             0, {"El hipervínculo agregado (info@papeleriaolmedo.com.mx) no es el solicitado."}}),
    NombreCaso);

// A sheet with shapes but without "Picture 2" cannot be graded: logged, stored as wrong.
TEST(Item039Falla, LogoRenombradoConOtrasFormas) {
    BancoHoja b;
    b.Escenario(39);
    hoja::Worksheet& h = b.Hoja("Hoja1");
    // From here on the shape must be looked up by its new name.
    h.Shapes().Item("Picture 2").Name("Logotipo");
    // The link itself is right, so the missing shape name is what stops the grading.
    h.Hyperlinks().Add(h.Shapes().Item("Logotipo"), kCorreo);
    auto r = b.Califica(39, 1);
    EXPECT_EQ(r.puntaje, 0);
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.Diagnostico(), Trim(hojacal::kNoEvaluable));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
