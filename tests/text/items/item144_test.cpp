#include "office/text/secciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

constexpr const char* kCarta[] = {"12240", "15840"};
constexpr const char* kA4[] = {"11906", "16838"};

// The paper of section `k` (1-based) as its properties store it.
std::function<void(BancoTexto&)> Papel(int k, const char* const (&tamano)[2]) {
    return [=](BancoTexto& b) {
        pugi::xml_node s = b.Documento().Sections().Item(k).Xml();
        s.child("w:pgSz").attribute("w:w").set_value(tamano[0]);
        s.child("w:pgSz").attribute("w:h").set_value(tamano[1]);
        b.Documento().MarcarCambiado();
    };
}
// The editor lays the document out on `paginas` pages: the first section
// on page 1, the second from page 2 on, the third on the last page.
std::function<void(BancoTexto&)> Paginas(long paginas) {
    return [=](BancoTexto& b) {
        const texto::Sections s = b.Documento().Sections();
        std::vector<texto::LineaDeMaqueta> lineas;
        for (long k = 1; k <= s.Count(); ++k) {
            const texto::Range r = s.Item(k).Range();
            const long pagina = k == 1 ? 1 : k == s.Count() ? paginas : 2;
            lineas.push_back({r.Start(), r.End(), pagina});
        }
        PonPaginas(b, paginas, lineas);
    };
}
// One section break taken out: two sections left.
void DosSecciones(BancoTexto& b) {
    pugi::xml_node s = b.Documento().Cuerpo().select_node("w:p/w:pPr/w:sectPr").node();
    s.parent().remove_child(s);
    b.Documento().MarcarCambiado();
}

const std::string kPaginas = "El número de páginas encontradas no se aproximan a la respuesta esperada.";

class Item144 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item144, Califica) { Comprueba(144, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item144,
    CasosDe(144, {
        Caso{"intacto", Paginas(3), 0, {std::string(textocal::kNoResuelto)}},
        Caso{"carta_en_las_columnas", Luego(Papel(2, kCarta), Paginas(5)), 1, {""}},
        Caso{"a4_en_las_columnas", Luego(Papel(2, kA4), Paginas(5)), 0,
             {"No configuró el tamaño del papel carta solamente para el texto en columnas."}},
        Caso{"cuatro_paginas", Luego(Papel(2, kCarta), Paginas(4)), 0, {kPaginas}},
        // Page 2 is what is read: letter on every page is right as well.
        Caso{"carta_en_todo", Luego(Luego(Papel(1, kCarta), Papel(2, kCarta)), Paginas(5)), 1, {""}},
        // No third section to read: told as a wrong page count, no layout asked.
        Caso{"dos_secciones", DosSecciones, 0, {kPaginas}}}),
    NombreCaso);

// The scenario as the task needs it: three sections, the middle one in two
// columns on A3 paper, the others on letter paper; the task shown says
// "Carta" where the bank's text says "A4".
TEST(Item144, Escenario) {
    BancoTexto b;
    b.Escenario(144);
    const texto::Sections s = b.Documento().Sections();
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s.Item(1).PageSetup().PaperSize(), texto::wdPaperLetter);
    EXPECT_EQ(s.Item(2).PageSetup().PaperSize(), texto::wdPaperA3);
    EXPECT_EQ(s.Item(2).PageSetup().TextColumns().Count(), 2);
    EXPECT_EQ(s.Item(3).PageSetup().PaperSize(), texto::wdPaperLetter);
    EXPECT_EQ(b.Documento().Name(), "Generos literarios.doc");
}

}  // namespace
