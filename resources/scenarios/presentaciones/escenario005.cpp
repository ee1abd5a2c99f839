// Scenario "PC Office": a company's yearly meeting in five slides: the
// title slide, "Orden del día" and "Factores" (two lists of five lines with
// picture bullets, one column), "¿Cómo lo hicimos?" (its title a
// rectangle named "Rectangle 7", not a placeholder) and a two-line title
// "Información general" / "de la organización" over a list that opens with
// "Introducción y metas de cada organización", the only two shapes of the
// last slide. Every slide has a transition effect, so that the editor
// keeps an advance time set on it.
#include <pugixml.hpp>

#include "office/slides/efectos.hpp"
#include "office/slides/numeros.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "scenarios/presentaciones/escenarios.hpp"

namespace tervoxa::escenarios_diapo {

namespace {

constexpr long kSubtitulo = 4;  // the subtitle placeholder's number

// The picture of the bullets: an 8 x 8 dark blue square (PNG).
constexpr unsigned char kVineta[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x02, 0x00, 0x00, 0x00, 0x4b, 0x6d, 0x29, 0xdc, 0x00, 0x00, 0x00, 0x11, 0x49,
    0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x90, 0xf7, 0xac, 0xc5, 0x8a, 0x18, 0x86, 0x96, 0x04, 0x00, 0x47, 0x92, 0x39,
    0x41, 0x7c, 0x83, 0x1e, 0xbc, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
constexpr std::string_view kParteVineta = "/ppt/media/vineta1.png";

// The list of slide `s` (its content placeholder) with picture bullets:
// the picture a part of the package, related from the slide and named by
// every paragraph.
void VinetasDeImagen(diapo::Presentation& p, const diapo::Slide& s) {
    opc::Paquete& pk = p.Paquete();
    if (!pk.Existe(kParteVineta)) {
        pk.PonerBytes(kParteVineta, std::string(reinterpret_cast<const char*>(kVineta), sizeof kVineta));
        pk.PonerTipoPorExtension("png", "image/png");
    }
    const std::string rid = xml::Relacionar(pk, s.Parte(), std::string(xml::kRel) + "image", kParteVineta);
    const diapo::Shape lista = s.Shapes().Item(2);
    const std::string a = xml::PrefijoDeclarado(lista.Xml(), xml::kNsA, "a:");
    const std::string r = xml::Prefijo(p.RaizDe(s.Parte()), xml::kNsR, "r");
    for (pugi::xml_node parrafo : lista.TextFrame().TextRange().Parrafos()) {
        pugi::xml_node pPr = xml::HijoL(parrafo, "pPr");
        if (!pPr) pPr = parrafo.prepend_child((a + "pPr").c_str());
        pugi::xml_node blip =
            xml::HijoEnOrden(pPr, "buBlip", diapo::OrdenDePPr(), a).append_child((a + "blip").c_str());
        blip.append_attribute((r + "embed").c_str()) = rid.c_str();
    }
    p.Cambio();
}

// Slide `s`'s title placeholder replaced by a rectangle named `nombre`
// with the same text and box, still its first shape: the editor renames
// placeholders when it saves, and keeps a shape's own name.
void TituloPropio(diapo::Presentation& p, diapo::Slide& s, std::string_view nombre) {
    diapo::Shape marcador = s.Shapes().Item(1);
    const std::string texto = marcador.TextFrame().TextRange().Text();
    const double izquierda = marcador.Left(), arriba = marcador.Top();
    const double ancho = marcador.Width(), alto = marcador.Height();
    marcador.Delete();
    const pugi::xml_node lista = s.Shapes().Item(1).Xml();
    diapo::Shape titulo = Rotulo(s, izquierda, arriba, ancho, alto, texto);
    titulo.Name(nombre);
    titulo.TextFrame().TextRange().Font().Size(40);
    lista.parent().insert_move_before(titulo.Xml(), lista);
    p.Cambio();
}

}  // namespace

void Escenario005(std::string& bytes) {
    bytes = Presentacion([](diapo::Presentation& p) {
        diapo::Slide s1 = p.Slides().Add(1, diapo::ppLayoutTitle);
        PonTexto(s1, diapo::ppPlaceholderTitle, "PC Office");
        PonTexto(s1, kSubtitulo, "Reunión anual de resultados");
        VinetasDeImagen(
            p, DiapositivaConLista(p, 2, "Orden del día",
                                   "Presentación\rControl de inventarios\rManejo de salidas\rEmbarques\rFletes"));
        VinetasDeImagen(p,
                        DiapositivaConLista(p, 3, "Factores",
                                            "Calidad en el servicio\rPrecios competitivos\rEntregas a tiempo\rAtención "
                                            "personalizada\rInnovación tecnológica"));
        diapo::Slide s4 =
            DiapositivaConLista(p, 4, "¿Cómo lo hicimos?",
                                "Ventas 15 % arriba de la meta\rCiento veinte clientes nuevos\rSatisfacción del 92 %");
        TituloPropio(p, s4, "Rectangle 7");
        DiapositivaConLista(
            p, 5, "Información general\vde la organización",
            "Introducción y metas de cada organización\rEstructura de las áreas\rServicios que ofrecemos");
        for (const diapo::Slide& s : p.Slides().Range())
            s.SlideShowTransition().EntryEffect(diapo::ppEffectWipeDown);
    });
}

}  // namespace tervoxa::escenarios_diapo
