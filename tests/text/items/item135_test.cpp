#include "runtime/conversion.hpp"
#include "text/items/parrafos_prueba.hpp"
#include "text/maqueta_de_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The test's layout: 80 characters a line, `lineas` lines a page.
void Maqueta(BancoTexto& b, long lineas = 40) {
    b.Documento().PonMaqueta(std::make_shared<MaquetaDePrueba>(b.Documento(), 80, lineas));
}

// Spacing of one paragraph as the editor writes it: `antes` and `despues`
// points, the line spacing `linea` (240 single, 360 one and a half, 480
// double).
struct Espaciado {
    double antes = 12;
    double despues = 0;
    int linea = 240;
};

// Each paragraph of the main story gets the spacing `de` gives for the page
// its end lies on (in the test's layout of `lineas` lines a page).
std::function<void(BancoTexto&)> PorPagina(std::function<Espaciado(long)> de, long lineas = 40) {
    return [=](BancoTexto& b) {
        Maqueta(b, lineas);
        texto::Document& d = b.Documento();
        std::vector<std::pair<pugi::xml_node, long>> paginas;
        const texto::Paragraphs parrafos = d.Paragraphs();
        for (long i = 1; i <= parrafos.Count(); ++i)
            paginas.emplace_back(parrafos.Item(i).Xml(),
                                 CLng(parrafos.Item(i).Range().Information(texto::wdActiveEndAdjustedPageNumber)));
        for (const auto& [p, pagina] : paginas) {
            const Espaciado e = de(pagina);
            pugi::xml_node ppr = PropiedadesDe(p);
            if (pugi::xml_node viejo = ppr.child("w:spacing")) ppr.remove_child(viejo);
            pugi::xml_node s = ppr.append_child("w:spacing");
            s.append_attribute("w:before") = std::to_string(static_cast<int>(e.antes * 20)).c_str();
            s.append_attribute("w:after") = std::to_string(static_cast<int>(e.despues * 20)).c_str();
            s.append_attribute("w:line") = std::to_string(e.linea).c_str();
            s.append_attribute("w:lineRule") = "auto";
        }
        d.MarcarCambiado();
    };
}

// Page 1 as the task asks (single, 12 before), the other pages single
// without space before; `excepto` changes the spacing of one page.
std::function<void(BancoTexto&)> Resuelto(long pagina = 0, Espaciado excepto = {}, long lineas = 40) {
    return PorPagina(
        [=](long p) {
            if (p == pagina) return excepto;
            return p == 1 ? Espaciado{} : Espaciado{0, 0, 240};
        },
        lineas);
}

class Item135 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item135, Califica) { Comprueba(135, GetParam()); }

const Caso kCasos[] = {
    {"intacto", [](BancoTexto& b) { Maqueta(b); }, 0, {std::string(textocal::kNoResuelto)}},
    {"solo_la_pagina_1_con_12_antes", Resuelto(), 1, {""}},
    {"interlineado_1_5_en_la_pagina_1", Resuelto(1, {12, 0, 360}), 0, {"Cambió el interlineado de los parrafos."}},
    {"6_antes_en_la_pagina_1", Resuelto(1, {6, 0, 240}), 0,
     {"El espaciado anterior que aplicó (6 pto.) no es correcto."}},
    {"la_pagina_2_conserva_12_antes", Resuelto(2, {12, 0, 240}), 0,
     {"Modificó los espaciados de la página 2, en lugar de sólo la página 1."}},
    {"interlineado_doble_en_la_pagina_3", Resuelto(3, {0, 0, 480}), 0,
     {"Modificó los espaciados de la página 3, en lugar de sólo la página 1."}},
    // Nothing beyond the first page: no paragraph to judge the task on.
    {"todo_en_la_pagina_1", Resuelto(1, {12, 6, 240}, 100000), 0,
     {"No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja la "
      "tarea."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item135, CasosDe(135, kCasos), NombreCaso);

// A paragraph of page 2 set apart: the rows before it on page 2 passed, the
// later one decides.
TEST(Item135Paginas, UnParrafoTardioDeLaPagina2Decide) {
    BancoTexto b;
    b.Escenario(135);
    Resuelto()(b);
    texto::Document& d = b.Documento();
    const texto::Paragraphs parrafos = d.Paragraphs();
    long ultimo = 0;
    for (long i = 1; i <= parrafos.Count(); ++i)
        if (CLng(parrafos.Item(i).Range().Information(texto::wdActiveEndAdjustedPageNumber)) == 2) ultimo = i;
    ASSERT_GT(ultimo, 0);
    pugi::xml_node s = parrafos.Item(ultimo).Xml().child("w:pPr").child("w:spacing");
    s.attribute("w:before") = "240";
    d.MarcarCambiado();
    const auto r = b.Califica(135);
    EXPECT_EQ(r.puntaje, 0);
    EXPECT_EQ(r.Diagnostico(1), "Modificó los espaciados de la página 2, en lugar de sólo la página 1.");
}

}  // namespace
