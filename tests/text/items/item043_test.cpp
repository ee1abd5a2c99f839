/*
 * Builds right and nearly right answers to item 43 by editing the document's XML, then checks the
 * score and the diagnosis given for its two titles. Letra, Centra and Columnas change nothing when
 * called: they return edits that run later on a test bench, and Luego combines them. The edits
 * find the titles through the bookmarks "uno" and "dos", which must exist, and finish by marking
 * the document changed.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

struct Formato {
    const char* fuente;
    const char* color;  // RRGGBB
    bool negrita;
    int medios;  // half-points
};
// In half-points 32 is 16 points and 26 is 13; the case that sets 28 is told as 14.
const Formato kPrimero{"Verdana", "0070C0", true, 32};
const Formato kSegundo{"Berlin Sans FB", "92D050", true, 26};

pugi::xml_node Hijo(pugi::xml_node padre, const char* nombre) {
    pugi::xml_node n = padre.child(nombre);
    return n ? n : padre.append_child(nombre);
}
// Overwrites the attribute when it is there and adds it otherwise, so a second call doesn't leave
// two of the same name. pugixml copies the value, which lets callers pass a temporary string's
// c_str().
void Pon(pugi::xml_node n, const char* atributo, const char* valor) {
    (n.attribute(atributo) ? n.attribute(atributo) : n.append_attribute(atributo)).set_value(valor);
}

// The runs of the paragraphs the bookmark meets, formatted as the editor
// writes a font, colour, weight and size set on them.
std::function<void(BancoTexto&)> Letra(const char* marcador, Formato f) {
    // The edit runs after Letra has returned and holds copies of the pointers, not of the text, so
    // the strings passed must live on, as literals do.
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        const texto::Paragraphs ps = d.Bookmarks().Item(marcador).Range().Paragraphs();
        for (long i = 1; i <= ps.Count(); ++i) {
            for (pugi::xml_node r : ps.Item(i).Xml().children("w:r")) {
                // Run properties have to come first in a run, so missing ones are prepended ahead
                // of the text.
                pugi::xml_node rpr = r.child("w:rPr") ? r.child("w:rPr") : r.prepend_child("w:rPr");
                // Emptied before writing because bold is expressed by adding w:b: one left over
                // would survive in a format with negrita false.
                rpr.remove_children();
                pugi::xml_node fuentes = rpr.append_child("w:rFonts");
                for (const char* a : {"w:ascii", "w:hAnsi", "w:cs"}) Pon(fuentes, a, f.fuente);
                if (f.negrita) rpr.append_child("w:b");
                Pon(rpr.append_child("w:color"), "w:val", f.color);
                Pon(rpr.append_child("w:sz"), "w:val", std::to_string(f.medios).c_str());
            }
        }
        d.MarcarCambiado();
    };
}

// The first `cuantos` lines of the first title centred.
std::function<void(BancoTexto&)> Centra(long cuantos) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        const texto::Paragraphs ps = d.Bookmarks().Item("uno").Range().Paragraphs();
        // Items count from 1, and `cuantos` must not exceed the paragraphs the bookmark meets.
        // Centra(1) leaves the second line as it was, which gives the mixed alignment.
        for (long i = 1; i <= cuantos; ++i) {
            pugi::xml_node p = ps.Item(i).Xml();
            pugi::xml_node ppr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
            Pon(Hijo(ppr, "w:jc"), "w:val", "center");
        }
        d.MarcarCambiado();
    };
}

// The second title in a section of its own of `columnas` columns, as the
// editor writes columns given to a selection: continuous breaks before and
// after it.
std::function<void(BancoTexto&)> Columnas(int columnas) {
    return [=](BancoTexto& b) {
        texto::Document& d = b.Documento();
        pugi::xml_node titulo = d.Bookmarks().Item("dos").Range().Paragraphs().First().Xml();
        const pugi::xml_node final = d.Cuerpo().child("w:sectPr");
        // Section properties inside a paragraph end a section with that paragraph. Copying the
        // body's own keeps its page size and margins; only the break type and the column count are
        // then set.
        const auto corta = [&](pugi::xml_node p, int n) {
            pugi::xml_node ppr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
            pugi::xml_node s = ppr.append_copy(final);
            Pon(s.prepend_child("w:type"), "w:val", "continuous");
            Pon(Hijo(s, "w:cols"), "w:num", std::to_string(n).c_str());
        };
        // The paragraph before the title closes the text above in one column, then the title
        // closes the section that starts after it: Columnas(3) writes 1 and then 3. The title
        // therefore needs a paragraph before it.
        corta(titulo.previous_sibling("w:p"), 1);
        corta(titulo, columnas);
        d.MarcarCambiado();
    };
}

// Full answers for one title each, so a case can spoil the other title and expect a single
// diagnosis.
const auto kPrimeroBien = Luego(Letra("uno", kPrimero), Centra(2));
const auto kSegundoBien = Luego(Letra("dos", kSegundo), Columnas(2));
const std::string kIntacto(textocal::kNoResuelto);

class Item043 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item043, Califica) { Comprueba(43, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item043,
    CasosDe(43, {
        Caso{"intacto", nullptr, 0, {kIntacto, kIntacto}},
        Caso{"ambos_titulos", Luego(kPrimeroBien, kSegundoBien), 2, {"", ""}},
        // Each sub-item counts on its own.
        Caso{"solo_el_segundo", kSegundoBien, 1, {kIntacto, ""}},
        Caso{"segundo_a_14_puntos", Luego(kPrimeroBien, Luego(Letra("dos", {"Berlin Sans FB", "92D050", true, 28}),
                                                              Columnas(2))),
             1, {"", "El tamaño de la fuente (14 pto.) no es correcto."}},
        Caso{"segundo_sin_negrita",
             Luego(kPrimeroBien, Luego(Letra("dos", {"Berlin Sans FB", "92D050", false, 26}), Columnas(2))), 1,
             {"", "No estableció el formato negritas."}},
        Caso{"segundo_en_otro_verde",
             Luego(kPrimeroBien, Luego(Letra("dos", {"Berlin Sans FB", "00B050", true, 26}), Columnas(2))), 1,
             {"", "El color asignado al título no es VERDE MAR."}},
        Caso{"segundo_en_una_columna", Luego(kPrimeroBien, Letra("dos", kSegundo)), 1,
             {"", "El número de columnas (1) no es correcto."}},
        Caso{"segundo_en_tres_columnas", Luego(kPrimeroBien, Luego(Letra("dos", kSegundo), Columnas(3))), 1,
             {"", "El número de columnas (3) no es correcto."}},
        // Only the columns changed: no longer untouched, so its font is told.
        Caso{"segundo_solo_en_columnas", Luego(kPrimeroBien, Columnas(2)), 1,
             {"", "La fuente asignada (Times New Roman) no es correcta."}},
        Caso{"primero_en_arial", Luego(Luego(Letra("uno", {"Arial", "0070C0", true, 32}), Centra(2)), kSegundoBien), 1,
             {"La fuente asignada (Arial) no es correcta.", ""}},
        Caso{"primero_en_rojo", Luego(Luego(Letra("uno", {"Verdana", "FF0000", true, 32}), Centra(2)), kSegundoBien),
             1, {"El color asignado al título no es AZUL.", ""}},
        Caso{"primero_sin_centrar", Luego(Letra("uno", kPrimero), kSegundoBien), 1,
             {"No centró las dos línea de título.", ""}},
        // One line centred, the other left: the alignment is mixed.
        Caso{"primero_con_una_linea_centrada", Luego(Luego(Letra("uno", kPrimero), Centra(1)), kSegundoBien), 1,
             {"No centró las dos línea de título.", ""}},
        // Centred alone: still Times New Roman, told by its font.
        Caso{"primero_solo_centrado", Luego(Centra(2), kSegundoBien), 1,
             {"La fuente asignada (Times New Roman) no es correcta.", ""}}}),
    NombreCaso);

}  // namespace
