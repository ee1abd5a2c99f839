#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The paragraph whose text is `texto`.
pugi::xml_node ParrafoCon(texto::Document& d, std::string_view texto) {
    const texto::Paragraphs ps = d.Paragraphs();
    for (long i = 1; i <= ps.Count(); ++i) {
        std::string t = ps.Item(i).Range().Text();
        if (!t.empty() && t.back() == '\r') t.pop_back();
        if (t == texto) return ps.Item(i).Xml();
    }
    ADD_FAILURE() << "no paragraph " << texto;
    return {};
}

// A bookmark over the characters [desde, hasta) of the paragraph whose text
// is `texto`, its runs rewritten as the editor saves them; `hasta` past the
// text puts its end in the next paragraph (the mark included).
std::function<void(BancoTexto&)> Marca(std::string nombre, std::string texto, std::size_t desde, std::size_t hasta) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node p = ParrafoCon(d, texto);
        for (pugi::xml_node r = p.child("w:r"); r; r = p.child("w:r")) p.remove_child(r);
        const auto corrida = [&](std::string_view t) {
            if (t.empty()) return;
            pugi::xml_node w = p.append_child("w:r").append_child("w:t");
            w.append_attribute("xml:space") = "preserve";
            w.text().set(std::string(t).c_str());
        };
        const auto inicio = [&](pugi::xml_node donde) {
            donde.append_attribute("w:id") = "90";
            donde.append_attribute("w:name") = nombre.c_str();
        };
        corrida(texto.substr(0, desde));
        inicio(p.append_child("w:bookmarkStart"));
        if (hasta <= texto.size()) {
            corrida(texto.substr(desde, hasta - desde));
            p.append_child("w:bookmarkEnd").append_attribute("w:id") = "90";
            corrida(texto.substr(hasta));
        } else {
            corrida(texto.substr(desde));
            pugi::xml_node siguiente = p.next_sibling("w:p");
            pugi::xml_node ppr = siguiente.child("w:pPr");
            (ppr ? siguiente.insert_child_after("w:bookmarkEnd", ppr) : siguiente.prepend_child("w:bookmarkEnd"))
                .append_attribute("w:id") = "90";
        }
        d.MarcarCambiado();
    };
}

class Item040 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item040, Califica) { Comprueba(40, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item040,
    CasosDe(40, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        // A bookmark at a place, as the editor inserts it at the cursor.
        Caso{"al_inicio_del_titulo", Marca("Marca1", "Su grupo", 0, 0), 1, {""}},
        // Exists does not mind the case of the name.
        Caso{"nombre_en_minusculas", Marca("marca1", "Su grupo", 0, 0), 1, {""}},
        Caso{"sobre_el_titulo_y_su_marca_de_parrafo", Marca("Marca1", "Su grupo", 0, 9), 1, {""}},
        Caso{"otro_nombre", Marca("Marca2", "Su grupo", 0, 0), 0,
             {"No existe un marcador con el nombre Marca1."}},
        Caso{"al_final_del_titulo", Marca("Marca1", "Su grupo", 8, 8), 0,
             {"No insertó el marcador a la izquierda del título Su grupo"}},
        Caso{"nueve_caracteres_de_otro_titulo", Marca("Marca1", "Los Vientos del Sur", 0, 9), 0,
             {"No insertó el marcador en la posición correcta."}},
        Caso{"solo_sobre_su", Marca("Marca1", "Su grupo", 0, 2), 0,
             {"No insertó el marcador al inicio del título Su grupo"}},
        // Over the heading's eight characters alone: neither a place nor
        // the heading with its mark.
        Caso{"sobre_el_titulo_sin_su_marca", Marca("Marca1", "Su grupo", 0, 8), 0,
             {"No insertó el marcador al inicio del título Su grupo"}}}),
    NombreCaso);

}  // namespace
