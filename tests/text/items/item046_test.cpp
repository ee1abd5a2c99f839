#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate's bookmark `nombre` in body paragraph `parrafo` (0 = the
// title), before the text `antes` of its one run (at its start when empty).
void Marca(texto::Document& d, const char* nombre, int parrafo, std::string_view antes = {}) {
    pugi::xml_node p = d.Cuerpo().find_child([](pugi::xml_node n) { return std::string_view(n.name()) == "w:p"; });
    for (int i = 0; i < parrafo; ++i) p = p.next_sibling("w:p");
    pugi::xml_node r = p.child("w:r");
    pugi::xml_node donde = r;
    if (!antes.empty()) {
        const std::string t = r.child("w:t").text().get();
        const auto k = t.find(antes);
        r.child("w:t").text().set(t.substr(0, k).c_str());
        donde = p.insert_copy_after(r, r);
        donde.child("w:t").text().set(t.substr(k).c_str());
    }
    static int id = 50;
    pugi::xml_node ini = p.insert_child_before("w:bookmarkStart", donde);
    ini.append_attribute("w:id") = ++id;
    ini.append_attribute("w:name") = nombre;
    p.insert_child_after("w:bookmarkEnd", ini).append_attribute("w:id") = id;
    d.MarcarCambiado();
}

// Bookmarks UNO, DOS and TRES named `uno`, `dos`, `tres` (none when null) at
// their places: before "interior" in the title, at the start of ARTÍCULO 20
// and of ARTÍCULO 34.
std::function<void(BancoTexto&)> Marcadores(const char* uno, const char* dos, const char* tres) {
    return [=](BancoTexto& b) {
        auto& d = b.Documento();
        if (uno) Marca(d, uno, 0, "interior");
        if (dos) Marca(d, dos, 20);
        if (tres) Marca(d, tres, 34);
    };
}
std::function<void(BancoTexto&)> Otro(const char* nombre, int parrafo) {
    return [=](BancoTexto& b) { Marca(b.Documento(), nombre, parrafo); };
}

class Item046 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item046, Califica) { Comprueba(46, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item046,
    CasosDe(46, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"correcta", Marcadores("UNO", "DOS", "TRES"), 1, {""}},
        Caso{"tres_en_minusculas", Marcadores("uno", "Dos", "tres"), 1, {""}},
        // A hidden bookmark of the editor's own is none of the candidate's.
        Caso{"con_un_marcador_oculto", Luego(Marcadores("UNO", "DOS", "TRES"), Otro("_GoBack", 7)), 1, {""}},
        Caso{"mas_de_tres", Luego(Marcadores("UNO", "DOS", "TRES"), Otro("CUATRO", 5)), 0,
             {"Agregó más de tres marcadores."}},
        // With fewer than three the names count only as written.
        Caso{"dos_con_uno_en_minusculas", Marcadores("uno", "DOS", nullptr), 0,
             {"Faltó el marcador UNO. Faltó el marcador TRES."}},
        Caso{"tres_con_otro_nombre", Marcadores("UNO", "DOS", "TRESS"), 0, {"Faltó el marcador TRES."}},
        Caso{"uno_fuera_de_lugar", Luego(Marcadores(nullptr, "DOS", "TRES"), Otro("UNO", 0)), 0,
             {"No estableció el marcador UNO en la posición correcta. La revisión se suspendió."}},
        Caso{"dos_fuera_de_lugar", Luego(Marcadores("UNO", nullptr, "TRES"), Otro("DOS", 19)), 0,
             {"No estableció el marcador DOS en la posición correcta. La revisión se suspendió."}},
        Caso{"tres_fuera_de_lugar", Luego(Marcadores("UNO", "DOS", nullptr), Otro("TRES", 33)), 0,
             {"No estableció el marcador TRES en la posición correcta."}}}),
    NombreCaso);

// The places the task names are the positions the grader expects.
TEST(Item046Escenario, TheTasksPlacesAreAtTheExpectedPositions) {
    BancoTexto b;
    b.Escenario(46);
    auto& d = b.Documento();
    const std::string texto = d.Content().Text();
    EXPECT_EQ(d.Range(11, 19).Text(), "interior");
    EXPECT_EQ(d.Range(8805, 8817).Text(), "ARTÍCULO 20.");
    EXPECT_EQ(d.Range(14792, 14804).Text(), "ARTÍCULO 34.");
}

}  // namespace
