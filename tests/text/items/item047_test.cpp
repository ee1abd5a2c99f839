#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The table replaced by one paragraph per row, its cells' texts joined by
// `separador` ("tab": a tab; otherwise that text), or with "marca" by one
// paragraph per cell; the layout then has `paginas` pages.
std::function<void(BancoTexto&)> Convierte(std::string separador, long paginas) {
    return [=](BancoTexto& b) {
        auto& d = b.Documento();
        pugi::xml_node tbl = d.Tables().Item(1).Xml();
        pugi::xml_node cuerpo = tbl.parent();
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            pugi::xml_node p;
            bool primera = true;
            for (pugi::xml_node tc : tr.children("w:tc")) {
                if (!p || separador == "marca") p = cuerpo.insert_child_before("w:p", tbl);
                if (!primera && separador == "tab") p.append_child("w:r").append_child("w:tab");
                else if (!primera && separador != "marca") {
                    pugi::xml_node t = p.append_child("w:r").append_child("w:t");
                    t.append_attribute("xml:space") = "preserve";
                    t.text().set(separador.c_str());
                }
                primera = false;
                pugi::xml_node t = p.append_child("w:r").append_child("w:t");
                t.append_attribute("xml:space") = "preserve";
                t.text().set(tc.child("w:p").child("w:r").child("w:t").text().get());
            }
        }
        cuerpo.remove_child(tbl);
        d.MarcarCambiado();
        PonPaginas(b, paginas);
    };
}

class Item047 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item047, Califica) { Comprueba(47, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item047,
    CasosDe(47, {
        Caso{"intacto", [](BancoTexto& b) { PonPaginas(b, 2); }, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"tabla_cambiada",
             [](BancoTexto& b) {
                 b.Documento().Tables().Item(1).Xml().remove_child("w:tr");
                 b.Documento().MarcarCambiado();
                 PonPaginas(b, 2);
             },
             0, {"Los cambios realizados al documento no permiten evaluar este inciso."}},
        Caso{"con_tabulaciones", Convierte("tab", 1), 1, {""}},
        Caso{"con_comas", Convierte(",", 1), 0, {"No convirtió correctamente la tabla en texto según lo solicitado."}},
        Caso{"con_marcas_de_parrafo", Convierte("marca", 3), 0,
             {"No convirtió correctamente la tabla en texto según lo solicitado."}},
        Caso{"con_tabulaciones_en_dos_paginas", Convierte("tab", 2), 0,
             {"No convirtió correctamente la tabla en texto según lo solicitado."}}}),
    NombreCaso);

// The counts the grader's paths expect, on the scenario converted through
// each separator: a tab gives the right answer's 43 paragraphs and 519
// words; a comma, which takes the blank before each price, fewer words.
TEST(Item047Escenario, CountsOfTheConvertedScenario) {
    struct Cuenta {
        const char* separador;
        long parrafos;
        long palabras;
    };
    for (const Cuenta& k : {Cuenta{"tab", 43, 519}, Cuenta{",", 43, 485}, Cuenta{"marca", 145, 519}}) {
        SCOPED_TRACE(k.separador);
        BancoTexto b;
        b.Escenario(47);
        EXPECT_EQ(b.Documento().Paragraphs().Count() + b.Documento().Tables().Item(1).Rows().Count(), 179);
        Convierte(k.separador, 1)(b);
        EXPECT_EQ(b.Documento().Paragraphs().Count(), k.parrafos);
        EXPECT_EQ(b.Documento().Words().Count(), k.palabras);
    }
}

}  // namespace
