/*
 * Checks how item 34 grades a comment added to the subtitle ACTOS REGISTRADOS. The changes place a
 * comment through Comenta, on that subtitle or on another, and the table expects letter case to be
 * ignored but accents to count.
 */
#include "office/text/marcadores.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate comments the subtitle ACTOS REGISTRADOS with `texto`.
std::function<void(BancoTexto&)> EnSubtitulo(const char* texto) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        // The subtitle is reached through the paragraph that holds the bookmark "msg", so the
        // change does not depend on its text or position.
        escenarios_texto::Comenta(d, d.Bookmarks().Item("msg").Range().Paragraphs().First().Xml(), texto);
    };
}

// The comment on the other subtitle, Servicios.
void EnOtroSubtitulo(BancoTexto& b) {
    texto::Document& d = b.Documento();
    const texto::Paragraphs ps = d.Paragraphs();
    // Item counts from 1, so Count() - 1 is the last paragraph but one: with 10 paragraphs, the
    // ninth.
    escenarios_texto::Comenta(d, ps.Item(ps.Count() - 1).Xml(), "AGREGUE FOTOGRAFÍA AQUÍ");
}

class Item034 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item034, Califica) { Comprueba(34, GetParam()); }

// Wrong text, missing accents and an empty comment get separate messages. The right text on the
// wrong subtitle still scores 0, and its message quotes both the comment and the text it was put
// on.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item034,
    CasosDe(34, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", EnSubtitulo("AGREGUE FOTOGRAFÍA AQUÍ"), 1, {""}},
        Caso{"en_minusculas", EnSubtitulo("Agregue fotografía aquí"), 1, {""}},
        Caso{"sin_acentos", EnSubtitulo("Agregue fotografia aqui"), 0, {"Faltan acentos (Agregue fotografia aqui)."}},
        Caso{"otro_texto", EnSubtitulo("Agregue una foto"), 0,
             {"El comentario agregado (Agregue una foto) no es el solicitado."}},
        Caso{"sin_texto", EnSubtitulo(""), 0,
             {"Activó un comentario para el subtítulo ACTOS REGISTRADOS pero no escribió ningún texto."}},
        Caso{"en_otro_subtitulo", EnOtroSubtitulo, 0,
             {"Agregó un comentario (AGREGUE FOTOGRAFÍA AQUÍ) pero al texto (Servicios) y no al subtítulo ACTOS "
              "REGISTRADOS."}}}),
    NombreCaso);

}  // namespace
