#include "text/maqueta_de_prueba.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The body paragraph whose text begins with `inicio`.
pugi::xml_node ParrafoQueEmpieza(texto::Document& d, std::string_view inicio) {
    for (pugi::xml_node p : d.Cuerpo().children("w:p")) {
        std::string t;
        for (pugi::xpath_node x : p.select_nodes(".//w:t")) t += x.node().text().get();
        if (t.starts_with(inicio)) return p;
    }
    return {};
}

// The paragraph "Con objeto de ..." cut (with its bookmark) and pasted
// before or after the paragraph that begins with `destino`.
std::function<void(BancoTexto&)> Mueve(std::string_view destino, bool despues) {
    return ConMaquetaDePrueba([destino = std::string(destino), despues](BancoTexto& b) {
        auto& d = b.Documento();
        pugi::xml_node p = ParrafoQueEmpieza(d, "Con objeto de");
        pugi::xml_node ancla = ParrafoQueEmpieza(d, destino);
        ASSERT_TRUE(p && ancla);
        if (despues) d.Cuerpo().insert_move_after(p, ancla);
        else d.Cuerpo().insert_move_before(p, ancla);
        d.MarcarCambiado();
    });
}

class Item018 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item018, Califica) { Comprueba(18, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item018,
    CasosDe(18, {
        Caso{"intacto", ConMaquetaDePrueba(), 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"debajo_del_subtitulo", Mueve("ACTOS REGISTRADOS", true), 1, {""}},
        Caso{"antes_del_subtitulo", Mueve("ACTOS REGISTRADOS", false), 0, {"No movió de forma correcta el párrafo."}},
        Caso{"al_final_de_la_seccion", Mueve("Las oficinas de la cabecera", true), 0,
             {"No movió de forma correcta el párrafo."}},
        Caso{"en_otra_seccion", Mueve("Además de los registros", true), 0,
             {"No movió de forma correcta el párrafo."}},
        // The line above is the editor's: a long paragraph's last line, not its start.
        Caso{"despues_de_un_parrafo_largo", Mueve("Durante el año", true), 0,
             {"No movió de forma correcta el párrafo."}},
        // The bookmark went with a retyped paragraph: the probe finds nothing to read.
        Caso{"sin_el_marcador",
             ConMaquetaDePrueba([](BancoTexto& b) {
                 auto& d = b.Documento();
                 pugi::xml_node p = ParrafoQueEmpieza(d, "Con objeto de");
                 p.remove_child("w:bookmarkStart");
                 p.remove_child("w:bookmarkEnd");
                 d.MarcarCambiado();
             }),
             0,
             {"No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja "
              "la tarea."},
             {"no existe"}},
        // No editor could lay the document out: a gap of ours, logged as such.
        Caso{"sin_maqueta", [](BancoTexto& b) { b.App().FabricaDeMaqueta = nullptr; }, 0,
             {"No fue posible evaluar el ejercicio en este equipo."}, {"Miembro no disponible"}}}),
    NombreCaso);

}  // namespace
