/*
 * Edits the anchored picture of scenario 62 straight in the document's XML and checks the score
 * and diagnostic item 62 gives for the result. A Caso holds a name, the edit to run, the expected
 * score and the expected texts. The point is earned with brightness and contrast both at 92; a
 * renamed picture loses it even with both values right, and a removed or doubled one has a message
 * of its own.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

pugi::xml_node Imagen(BancoTexto& b) { return b.Documento().Cuerpo().select_node(".//wp:anchor").node(); }

// Brightness and contrast as the file stores them: <a:lum> in the
// picture's fill, each as the change from 50 % in thousandths of a
// percent, times two.
std::function<void(BancoTexto&)> Ajusta(int brillo, int contraste) {
    return [=](BancoTexto& b) {
        pugi::xml_node lum = Imagen(b).select_node(".//a:blip").node().append_child("a:lum");
        // Ajusta(92, 60) writes bright = (92 - 50) * 2000 = 84000 and contrast = (60 - 50) * 2000
        // = 20000; a setting of 50 would write 0.
        lum.append_attribute("bright") = (brillo - 50) * 2000;
        lum.append_attribute("contrast") = (contraste - 50) * 2000;
        b.Documento().MarcarCambiado();
    };
}

void Renombra(BancoTexto& b) {
    Imagen(b).child("wp:docPr").attribute("name").set_value("Imagen 7");
    b.Documento().MarcarCambiado();
}
void QuitaImagen(BancoTexto& b) {
    // Three steps up from wp:anchor, past w:drawing and w:r, is the paragraph, which is removed
    // whole.
    pugi::xml_node p = Imagen(b).parent().parent().parent();
    p.parent().remove_child(p);
    b.Documento().MarcarCambiado();
}
void DuplicaImagen(BancoTexto& b) {
    pugi::xml_node p = Imagen(b).parent().parent().parent();
    pugi::xml_node otra = p.parent().insert_copy_after(p, p);
    // The copy keeps the picture's name, so it still passes for the original; the new id keeps the
    // two drawings from sharing one.
    otra.select_node(".//wp:docPr").node().attribute("id").set_value("9");
    b.Documento().MarcarCambiado();
}

class Item062 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item062, Califica) { Comprueba(62, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item062,
    CasosDe(62, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"pedido", Ajusta(92, 92), 1, {""}},
        Caso{"solo_el_contraste_mal", Ajusta(92, 60), 0, {"Establecio el contrate de la imagen a un 60%"}},
        Caso{"solo_el_brillo_mal", Ajusta(70, 92), 0, {"Establecio el brillo de la imagen a un 70%"}},
        Caso{"ambos_mal", Ajusta(70, 60), 0,
             {"Establecio el brillo de la imagen a un 70% Establecio el contrate de la imagen a un 60%"}},
        Caso{"otra_imagen", Luego(Ajusta(92, 92), Renombra), 0, {"La imagen en le documento no es la original."}},
        Caso{"sin_imagen", QuitaImagen, 0,
             {"No hay ninguna imagen en el documento por lo que este ejercicio no se evalúa."}},
        Caso{"dos_imagenes", DuplicaImagen, 0,
             {"Existe más de una imagen en el documento por lo que este ejercicio no se evalúa."}}}),
    NombreCaso);

}  // namespace
