/*
 * Checks how item 32 grades the comment on the title, which must read "Revisar Comunicado" and
 * cover the title's whole text. The scenario already has a comment, so the changes edit its text,
 * delete it or narrow its range, working on the comments part and on the title's paragraph.
 */
#include "office/xml/relaciones.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Root element of the comments part, found through the document part's relationships. The result
// of the lookup is dereferenced unchecked, so the document must have such a part.
pugi::xml_node Comentarios(BancoTexto& b) {
    texto::Document& d = b.Documento();
    return d.Paquete().Xml(*xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "comments")).document_element();
}

// The candidate rewrites the title's comment.
std::function<void(BancoTexto&)> Texto(const char* texto) {
    return [=](BancoTexto& b) {
        Comentarios(b).child("w:comment").select_node(".//w:t").node().text().set(texto);
        b.Documento().MarcarCambiado();
    };
}

// The candidate deletes the comment.
void Borra(BancoTexto& b) {
    // A comment lives in two places: its text in the comments part, and its range marks and
    // reference run in the paragraph. Both go, so that no mark points to a comment that is gone.
    pugi::xml_node comentarios = Comentarios(b);
    comentarios.remove_child(comentarios.child("w:comment"));
    pugi::xml_node titulo = b.Documento().Cuerpo().child("w:p");
    titulo.remove_child(titulo.child("w:commentRangeStart"));
    titulo.remove_child(titulo.child("w:commentRangeEnd"));
    titulo.remove_child(titulo.select_node("w:r[w:commentReference]").node());
    b.Documento().MarcarCambiado();
}

// The comment made again on "VISUAL STUDIO 6" only.
void SoloEnParteDelTitulo(BancoTexto& b) {
    pugi::xml_node titulo = b.Documento().Cuerpo().child("w:p");
    pugi::xml_node inicio = titulo.child("w:commentRangeStart");
    pugi::xml_node tramo = inicio.next_sibling("w:r");
    tramo.child("w:t").text().set("MICROSOFT ");
    // Without it the space at the end of "MICROSOFT " would not count as text.
    tramo.child("w:t").append_attribute("xml:space") = "preserve";
    // Start mark and run change places, then a copy of the run goes after the mark: "MICROSOFT ",
    // start mark, "VISUAL STUDIO 6". The range now begins at the second run.
    titulo.insert_move_after(inicio, tramo);
    titulo.insert_copy_after(tramo, inicio).child("w:t").text().set("VISUAL STUDIO 6");
    b.Documento().MarcarCambiado();
}

class Item032 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item032, Califica) { Comprueba(32, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item032,
    CasosDe(32, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Texto("Revisar Comunicado"), 1, {""}},
        Caso{"en_minusculas_con_blancos", Texto(" revisar comunicado "), 1, {""}},
        Caso{"intacto_en_mayusculas", Texto("COMUNICADO OFICIAL"), 0, {std::string(textocal::kNoResuelto)}},
        Caso{"otro_texto", Texto("Revisar"), 0, {"El comentario establecido (Revisar) no es correcto."}},
        Caso{"comentario_borrado", Borra, 0,
             {"No existe un comentario en el párrafo del título para evaluar este inciso."}},
        Caso{"comentario_en_parte_del_titulo", Luego(SoloEnParteDelTitulo, Texto("Revisar Comunicado")), 0,
             {"El comentario no esta asociado al texto MICROSOFT VISUAL STUDIO 6"}}}),
    NombreCaso);

}  // namespace
