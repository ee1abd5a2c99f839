/*
 * Grades item 1 on paragraph borders written straight into the scenario's first paragraph. Each
 * case pairs one edit with the score and diagnosis it must give, and the shared Comprueba runs the
 * edit and the grading. The cases vary the sides, the width and the shadow one at a time, so a
 * wrong diagnosis points at a single rule.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The first paragraph's borders as the editor writes them: the sides named
// (t, l, b, r), each `ancho` eighths of a point, with or without shadow.
std::function<void(BancoTexto&)> Bordes(std::string lados, int ancho, bool sombra) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node p = d.Paragraphs().First().Xml();
        pugi::xml_node ppr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
        pugi::xml_node bdr = ppr.append_child("w:pBdr");
        const std::pair<char, const char*> kLados[] = {{'t', "w:top"}, {'l', "w:left"}, {'b', "w:bottom"},
                                                       {'r', "w:right"}};
        // The array sets the order of the elements, not the letters passed: "tlbr" yields top,
        // left, bottom, right, the sequence WordprocessingML lays down for w:pBdr.
        for (auto [letra, nombre] : kLados) {
            if (lados.find(letra) == std::string::npos) continue;
            pugi::xml_node l = bdr.append_child(nombre);
            l.append_attribute("w:val") = "single";
            l.append_attribute("w:sz") = ancho;
            l.append_attribute("w:space") = 1;
            l.append_attribute("w:color") = "000000";
            if (sombra) l.append_attribute("w:shadow") = "true";
        }
        d.MarcarCambiado();
    };
}

class Item001 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item001, Califica) { Comprueba(1, GetParam()); }

// Widths are eighths of a point: 48 is the 6 pt asked for, 36 is 4 1/2, and 40 is 5 pt, for which
// the diagnosis must say "No especificado".
const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
    {"cuadro_6_pto_con_sombra", Bordes("tlbr", 48, true), 1, {""}},
    {"sin_borde_superior_es_el_estado_inicial", Bordes("lbr", 48, true), 0,
     {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
    {"sin_borde_derecho", Bordes("tlb", 48, true), 0, {"El tipo de borde no corresponde con el valor TODOS."}},
    {"solo_arriba_y_abajo", Bordes("tb", 48, true), 0, {"El tipo de borde no corresponde con el valor TODOS."}},
    {"cuadro_sin_sombra", Bordes("tlbr", 48, false), 0,
     {"El tipo de borde aplicado no corresponde al valor SOMBRA."}},
    {"cuadro_de_4_1_2_pto", Bordes("tlbr", 36, true), 0,
     {"El ancho establecido al borde (4 1/2 pto)  no es de 6 pto."}},
    {"cuadro_de_ancho_sin_nombre", Bordes("tlbr", 40, true), 0,
     {"El ancho establecido al borde (No especificado)  no es de 6 pto."}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Item001, CasosDe(1, kCasos), NombreCaso);

}  // namespace
