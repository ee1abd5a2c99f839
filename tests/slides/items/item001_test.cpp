// Item 1: slide 2 on the two-content layout, its third placeholder's text
// anchored in the middle.
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

const std::string kSinResolver = "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";
const std::string kOrden = "El orden de las diapositivas fué modificado por lo que esta pregunta no se evalúa.";

diapo::Slide Diapositiva2(BancoDiapo& b) { return b.Presentacion().Slides().Item(2); }

// The two-content layout applied the way the editor applies it to this
// slide: the layout's two content placeholders added after the shapes
// already there.
void DosObjetos(BancoDiapo& b) {
    diapo::Presentation& p = b.Presentacion();
    diapo::Slide s = Diapositiva2(b);
    s.Layout(diapo::ppLayoutTwoObjects);
    pugi::xml_node arbol = p.RaizDe(s.Parte()).child("p:cSld").child("p:spTree");
    for (int idx : {1, 2}) {
        pugi::xml_node sp = arbol.append_child("p:sp");
        pugi::xml_node nv = sp.append_child("p:nvSpPr");
        pugi::xml_node c = nv.append_child("p:cNvPr");
        c.append_attribute("id") = 40 + idx;
        c.append_attribute("name") = ("Marcador de contenido " + std::to_string(idx)).c_str();
        nv.append_child("p:cNvSpPr");
        pugi::xml_node ph = nv.append_child("p:nvPr").append_child("p:ph");
        ph.append_attribute("sz") = "half";
        ph.append_attribute("idx") = idx;
        sp.append_child("p:spPr");
        pugi::xml_node cuerpo = sp.append_child("p:txBody");
        cuerpo.append_child("a:bodyPr");
        cuerpo.append_child("a:lstStyle");
        cuerpo.append_child("a:p");
    }
    p.Cambio();
}

void Centra(BancoDiapo& b, long placeholder) {
    Diapositiva2(b).Shapes().Placeholders(placeholder).TextFrame().VerticalAnchor(3);
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {kSinResolver}},
    {"correcta",
     [](BancoDiapo& b) {
         DosObjetos(b);
         Centra(b, 3);
     },
     1, {""}},
    // The second content box is the third placeholder; the first one does not count.
    {"centrado_el_otro_cuadro",
     [](BancoDiapo& b) {
         DosObjetos(b);
         Centra(b, 2);
     },
     0, {"LA ALINEACIÓN DEL TEXTO PARA EL MARCADOR DE CONTENIDO NO SE ESTABLECIÓ AL VALOR MEDIO."}},
    {"sin_centrar", DosObjetos, 0,
     {"LA ALINEACIÓN DEL TEXTO PARA EL MARCADOR DE CONTENIDO NO SE ESTABLECIÓ AL VALOR MEDIO."}},
    {"abajo",
     [](BancoDiapo& b) {
         DosObjetos(b);
         Diapositiva2(b).Shapes().Placeholders(3).TextFrame().VerticalAnchor(4);
     },
     0, {"LA ALINEACIÓN DEL TEXTO PARA EL MARCADOR DE CONTENIDO NO SE ESTABLECIÓ AL VALOR MEDIO."}},
    // A fifth shape makes the slide another than the one the task works on,
    // whatever the anchor.
    {"quinta_forma",
     [](BancoDiapo& b) {
         DosObjetos(b);
         Centra(b, 3);
         Diapositiva2(b).Shapes().AddTextbox(1, 10, 10, 100, 20);
     },
     0, {"Debido a que ha agregado ó eliminado uno o más cuadros de texto, este inciso no se evalúa."}},
    {"cuadro_de_texto_borrado",
     [](BancoDiapo& b) {
         DosObjetos(b);
         Centra(b, 3);
         Diapositiva2(b).Shapes().Item(2).Delete();
     },
     0, {"Debido a que ha agregado ó eliminado uno o más cuadros de texto, este inciso no se evalúa."}},
    {"otro_diseno", [](BancoDiapo& b) { Diapositiva2(b).Layout(diapo::ppLayoutTitleOnly); }, 0,
     {"No aplicó el diseño TÍTULO Y TEXTO A DOS COLUMNAS."}},
    {"en_blanco", [](BancoDiapo& b) { Diapositiva2(b).Layout(diapo::ppLayoutBlank); }, 0,
     {"No aplicó el diseño TÍTULO Y TEXTO A DOS COLUMNAS."}},
    // The title is compared upper-cased and trimmed.
    {"titulo_en_mayusculas",
     [](BancoDiapo& b) {
         Diapositiva2(b).Shapes().Item(1).TextFrame().TextRange().Text("  REPORTE SISMOLÓGICO ");
         DosObjetos(b);
         Centra(b, 3);
     },
     1, {""}},
    {"otro_titulo", [](BancoDiapo& b) { Diapositiva2(b).Shapes().Item(1).TextFrame().TextRange().Text("Reporte"); },
     0, {kOrden}},
    {"diapositiva_movida", [](BancoDiapo& b) { Diapositiva2(b).MoveTo(4); }, 0, {kOrden}},
    // Sub-items after the first are stored right, as the item decides the first only.
    {"tres_incisos", nullptr, 0, {kSinResolver, "", ""}},
};

class Item001 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item001, Califica) { Comprueba(1, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item001, CasosDe(1, kCasos), NombreCaso);

}  // namespace
