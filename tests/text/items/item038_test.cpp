#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Next-page section breaks before the clauses whose headings begin with
// each of `clausulas` ("CLAUSULA TERCERA"), as the editor writes a page
// break with a page style: the section's properties in an empty paragraph
// of their own before the heading. The editor lays the result out on
// `paginas` pages.
std::function<void(BancoTexto&)> Saltos(std::vector<std::string> clausulas, long paginas) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node cuerpo = d.Cuerpo();
        for (const std::string& clausula : clausulas) {
            pugi::xml_node titulo = cuerpo.find_child([&](pugi::xml_node n) {
                return std::string_view(n.select_node(".//w:t").node().text().get()).starts_with(clausula);
            });
            ASSERT_TRUE(titulo) << clausula;
            pugi::xml_node seccion =
                cuerpo.insert_child_before("w:p", titulo).append_child("w:pPr").append_copy(cuerpo.child("w:sectPr"));
            seccion.prepend_child("w:type").append_attribute("w:val") = "nextPage";
        }
        d.MarcarCambiado();
        PonPaginas(b, paginas);
    };
}

const std::vector<std::string> kPedidos{"CLAUSULA TERCERA", "CLAUSULA QUINTA"};
const std::string kFaltan = "No insertó los saltos de sección página siguiente necesarios. ";
const std::string kDeMas = "Insertó más saltos de página de los necesarios. ";

class Item038 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item038, Califica) { Comprueba(38, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item038,
    CasosDe(38, {
        Caso{"intacto", [](BancoTexto& b) { PonPaginas(b, 7); }, 0, {std::string(textocal::kNoResuelto)}},
        // Page breaks without sections leave one section: untouched.
        Caso{"saltos_de_pagina_sin_seccion", [](BancoTexto& b) { PonPaginas(b, 9); }, 0,
             {std::string(textocal::kNoResuelto)}},
        Caso{"ambos_saltos", Saltos(kPedidos, 9), 1, {""}},
        // The first section ends before TERCERA with as many words as when
        // both breaks are there: the QUINTA break is the missing one.
        Caso{"solo_tercera", Saltos({"CLAUSULA TERCERA"}, 8), 0,
             {kFaltan + "No insertó el salto de sección para la CLAUSULA QUINTA."}},
        Caso{"solo_quinta", Saltos({"CLAUSULA QUINTA"}, 8), 0,
             {kFaltan + "No insertó el salto de sección para la CLAUSULA TERCERA."}},
        Caso{"antes_de_cuarta_y_quinta", Saltos({"CLAUSULA CUARTA", "CLAUSULA QUINTA"}, 9), 0,
             {"Error al insertar el salto de sección para la CLAUSULA TERCERA."}},
        Caso{"antes_de_tercera_y_sexta", Saltos({"CLAUSULA TERCERA", "CLAUSULA SEXTA"}, 9), 0,
             {"Error al insertar el salto de sección para la CLAUSULA QUINTA."}},
        Caso{"tres_secciones_en_diez_paginas", Saltos(kPedidos, 10), 0,
             {kDeMas + "Insertó 2 saltos de sección."}},
        Caso{"tres_saltos", Saltos({"CLAUSULA TERCERA", "CLAUSULA QUINTA", "CLAUSULA SEXTA"}, 10), 0,
             {kDeMas + "Insertó 3 saltos de sección."}},
        // Two sections on nine pages: only the section is told.
        Caso{"solo_tercera_en_nueve_paginas", Saltos({"CLAUSULA TERCERA"}, 9), 0,
             {"No insertó el salto de sección para la CLAUSULA QUINTA."}}}),
    NombreCaso);

}  // namespace
