/*
 * Changes the comments of scenario 101 and checks how item 101 grades the one with id 3. The edits
 * work on two places that must agree: the comments part, which holds the texts, and the body,
 * which holds the range marks and references. The number of comments is judged against the
 * original six, then the words the comment covers and its text.
 */
#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node Comentarios(BancoTexto& b) {
    texto::Document& d = b.Documento();
    // The comments part must exist, as the result is dereferenced unchecked. Borra empties it but
    // leaves the part, so later calls still find it.
    return d.Paquete().Xml(*xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "comments")).document_element();
}
std::string Id(int id) { return std::to_string(id); }

// The candidate rewrites the text of the comment on "decidió" (id 3).
std::function<void(BancoTexto&)> Texto(const char* texto) {
    return [=](BancoTexto& b) {
        // Replaces the first w:t alone, so the new text is the whole comment only if the old one
        // lay in a single run.
        Comentarios(b).find_child_by_attribute("w:comment", "w:id", "3").select_node(".//w:t").node().text().set(texto);
        b.Documento().MarcarCambiado();
    };
}

// The candidate deletes the comments of ids `ids`, their marks included.
std::function<void(BancoTexto&)> Borra(std::vector<int> ids) {
    return [=](BancoTexto& b) {
        for (int id : ids) {
            Comentarios(b).remove_child(Comentarios(b).find_child_by_attribute("w:comment", "w:id", Id(id).c_str()));
            for (const char* marca : {"w:commentRangeStart", "w:commentRangeEnd"}) {
                // A comment has a start and an end mark with the same id, at any depth of the
                // body, so the search goes through the whole tree once for each.
                pugi::xml_node m = b.Documento().Cuerpo().find_node([&](pugi::xml_node n) {
                    return std::string_view(n.name()) == marca && n.attribute("w:id").as_int() == id;
                });
                m.parent().remove_child(m);
            }
            // Takes the whole run that holds the reference; for id 3 the path is
            // //w:r[w:commentReference/@w:id='3'].
            pugi::xml_node ref = b.Documento().Cuerpo().select_node(
                ("//w:r[w:commentReference/@w:id='" + Id(id) + "']").c_str()).node();
            ref.parent().remove_child(ref);
        }
        b.Documento().MarcarCambiado();
    };
}

// A seventh comment on the whole first paragraph.
void Agrega(BancoTexto& b) {
    escenarios_texto::Comenta(b.Documento(), b.Documento().Cuerpo().child("w:p"), "Nuevo comentario");
}

// The comment on "decidió" stretched over the words that follow.
void AlcanceMayor(BancoTexto& b) {
    pugi::xml_node fin = b.Documento().Cuerpo().select_node("//w:commentRangeEnd[@w:id='3']").node();
    pugi::xml_node p = fin.parent();
    // Moves the end mark behind the second run after it, skipping siblings that are not runs. With
    // fewer than two runs there, nothing would move.
    p.insert_move_after(fin, fin.next_sibling("w:r").next_sibling("w:r"));
    b.Documento().MarcarCambiado();
}

class Item101 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item101, Califica) { Comprueba(101, GetParam()); }

// The text is compared by its ending, without regard to case or outer blanks, so "Por favor:
// verificar palabra" scores. Deleting ids 0 and 5 leaves four of six, hence "Eliminó 2"; Agrega
// makes seven, hence "Agregó 1". In alcance_mayor the text is right and the range alone costs the
// point.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item101,
    CasosDe(101, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"intacto_en_mayusculas", Texto("¿DECIDIÓ?"), 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Texto("¿Decidió? Verificar palabra"), 1, {""}},
        Caso{"en_minusculas_con_blancos", Texto(" ¿decidió? verificar palabra "), 1, {""}},
        Caso{"otro_texto_que_termina_igual", Texto("Por favor: verificar palabra"), 1, {""}},
        Caso{"otro_texto", Texto("Verificar"), 0, {"El comentario establecido (Verificar) no es correcto."}},
        Caso{"alcance_mayor", Luego(AlcanceMayor, Texto("¿Decidió? Verificar palabra")), 0,
             {"El comentario no esta asociado al texto DECIDIÓ"}},
        Caso{"sin_comentarios", Borra({0, 1, 2, 3, 4, 5}), 0,
             {"Eliminó los comentarios en el documento actual por lo que NO se puede evaluar este inciso."}},
        Caso{"cuatro_comentarios", Borra({0, 5}), 0,
             {"Eliminó 2 comentario(s) en el documento actual por lo que NO se puede evaluar este inciso."}},
        Caso{"siete_comentarios", Agrega, 0,
             {"Agregó 1 comentario(s) en el documento actual por lo que NO se puede evaluar este inciso."}}}),
    NombreCaso);

}  // namespace
