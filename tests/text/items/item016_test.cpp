/*
 * Grades item 16, a formula field in the total cell of the first table, at the bookmark "formula".
 * Campo writes the field as the runs a word processor would store, with its cached result given by
 * the test, so nothing is calculated here. Marcador adds a second bookmark elsewhere, and the
 * remaining cases move, remove or rename the original one.
 */
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The total cell's paragraph, where the bookmark "formula" stands.
pugi::xml_node CeldaDelTotal(texto::Document& d) {
    // Takes the last child of the table and then of that row, so it finds the total only while no
    // other element follows the last row or the last cell.
    pugi::xml_node tr = d.Tables().Item(1).Xml().last_child();
    return tr.last_child().child("w:p");
}

// A field with `codigo` and the cached `resultado`, typed where the bookmark stands.
std::function<void(BancoTexto&)> Campo(std::string codigo, std::string resultado) {
    return [codigo, resultado](BancoTexto& b) {
        auto& d = b.Documento();
        pugi::xml_node p = CeldaDelTotal(d);
        // Appends a new run at the end of the paragraph and returns the element inside it, so the
        // order of the calls below is the order of the field: begin, code, separator, result, end.
        auto run = [&](const char* hijo) { return p.append_child("w:r").append_child(hijo); };
        run("w:fldChar").append_attribute("w:fldCharType") = "begin";
        pugi::xml_node instr = run("w:instrText");
        // Keeps the blanks around the code, as in " =SUM(ABOVE) ", from being dropped as
        // insignificant space.
        instr.append_attribute("xml:space") = "preserve";
        instr.text().set(codigo.c_str());
        run("w:fldChar").append_attribute("w:fldCharType") = "separate";
        // An empty result writes no run at all, so the separator is followed directly by the end
        // mark and the diagnosis quotes "()".
        if (!resultado.empty()) run("w:t").text().set(resultado.c_str());
        run("w:fldChar").append_attribute("w:fldCharType") = "end";
        d.MarcarCambiado();
    };
}

std::function<void(BancoTexto&)> Marcador(const char* nombre) {
    return [nombre](BancoTexto& b) {
        auto& d = b.Documento();
        pugi::xml_node p = d.Cuerpo().first_child();
        pugi::xml_node ini = p.prepend_child("w:bookmarkStart");
        ini.append_attribute("w:id") = "7";
        ini.append_attribute("w:name") = nombre;
        // The end follows its start at once, so the bookmark encloses nothing. The shared id 7 is
        // what pairs the two; the name is only on the start.
        p.insert_child_after("w:bookmarkEnd", ini).append_attribute("w:id") = "7";
        d.MarcarCambiado();
    };
}

const auto kFormula = Campo(" =SUM(ABOVE) ", "1607.5");

class Item016 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item016, Califica) { Comprueba(16, GetParam()); }

// The formula's wording is free: " =SUM(ABOVE) " and " = B2+B3+B4+B5 " both score 1 with the
// result "1607.5", while PAGE is turned down as no formula.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item016,
    CasosDe(16, {
        Caso{"intacto", nullptr, 0,
             {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"suma_de_arriba", kFormula, 1, {""}},
        Caso{"suma_de_celdas", Campo(" = B2+B3+B4+B5 ", "1607.5"), 1, {""}},
        // A table formula as the editor writes it: the cell's bookmark lands
        // in the field's result, where the cursor has the field.
        Caso{"formula_de_la_celda_con_el_marcador_dentro",
             [](BancoTexto& b) {
                 auto& d = b.Documento();
                 pugi::xml_node p = CeldaDelTotal(d);
                 // Both bookmark nodes are taken before Campo appends the field's runs behind
                 // them; the handles stay valid and are used for the move below.
                 pugi::xml_node ini = p.child("w:bookmarkStart");
                 pugi::xml_node fin = p.child("w:bookmarkEnd");
                 Campo(" =sum B2:B5", "1607.5")(b);
                 // The search finds the w:fldChar element; its parent is the run, the level at
                 // which the bookmark has to be placed.
                 pugi::xml_node separador = p.find_node([](pugi::xml_node x) {
                     return std::string_view(x.attribute("w:fldCharType").value()) == "separate";
                 }).parent();
                 // Both nodes go directly behind the separator, so the end is moved first and the
                 // start second. The order becomes separator, start, end, result; swapping the two
                 // lines would put the end before the start.
                 p.insert_move_after(fin, separador);
                 p.insert_move_after(ini, separador);
                 d.MarcarCambiado();
             },
             1, {""}},
        // The result is compared as text: another spelling of the number is wrong.
        Caso{"coma_decimal", Campo(" =SUM(ABOVE) ", "1607,5"), 0, {"El resutado (1607,5) no es correcto."}},
        Caso{"con_formato_de_moneda", Campo(" =SUM(ABOVE) \\# \"$#,##0.00\" ", "$1,607.50"), 0,
             {"El resutado ($1,607.50) no es correcto."}},
        Caso{"otra_suma", Campo(" =SUM(B2:B4) ", "1343"), 0, {"El resutado (1343) no es correcto."}},
        // A formula field written without its computed result.
        Caso{"sin_resultado", Campo(" =SUM(ABOVE) ", ""), 0, {"El resutado () no es correcto."}},
        Caso{"otro_campo", Campo(" PAGE ", "1"), 0, {"El campo que insertó no corresponde a una Formula."}},
        Caso{"total_escrito_a_mano",
             [](BancoTexto& b) {
                 // The right number but no field around it, so it is graded like an untouched
                 // document.
                 CeldaDelTotal(b.Documento()).append_child("w:r").append_child("w:t").text().set("1607.5");
                 b.Documento().MarcarCambiado();
             },
             0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."}},
        Caso{"marcador_eliminado",
             Luego(kFormula,
               [](BancoTexto& b) {
                   pugi::xml_node p = CeldaDelTotal(b.Documento());
                   p.remove_child("w:bookmarkStart");
                   p.remove_child("w:bookmarkEnd");
                   b.Documento().MarcarCambiado();
               }),
             0, {"Eliminó el marcador que permite evaluar este ejercicio."}},
        Caso{"otro_marcador", Luego(kFormula, Marcador("total")), 0, {"Existen (2) marcadores en el documento."}},
        // The only bookmark is not "formula": there is nothing to go to.
        Caso{"marcador_renombrado",
             Luego(kFormula,
               [](BancoTexto& b) {
                   // Only the start carries the name, so changing it renames the whole bookmark.
                   // The count stays at one, which is why neither the "Eliminó" nor the "Existen"
                   // diagnosis is expected.
                   CeldaDelTotal(b.Documento()).child("w:bookmarkStart").attribute("w:name") = "total";
                   b.Documento().MarcarCambiado();
               }),
             0,
             {"No fue posible evaluar el ejercicio: el documento ya no contiene los elementos sobre los que trabaja "
              "la tarea."},
             {"no existe"}},
        // The editor's own hidden bookmarks are not the document's.
        Caso{"marcador_oculto_del_editor", Luego(kFormula, Marcador("_GoBack")), 1, {""}}}),
    NombreCaso);

}  // namespace
