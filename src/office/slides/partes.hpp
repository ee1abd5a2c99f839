#pragma once
// What the views share and callers do not see: the schema orders of the
// elements the model writes, new slides, placeholders matched to their
// layout and master, and the inheritance of text, colours and styles
// resolved in one place each.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

// --- schema orders ---------------------------------------------------------------------------
const std::vector<std::string_view>& OrdenDePresentacion();  // children of <p:presentation>
const std::vector<std::string_view>& OrdenDeForma();          // children of <p:sp>
const std::vector<std::string_view>& OrdenDeSpPr();           // children of <p:spPr>
const std::vector<std::string_view>& OrdenDeCuerpo();         // children of <p:txBody>
const std::vector<std::string_view>& OrdenDePPr();            // children of <a:pPr> and <a:lvlNpPr>
const std::vector<std::string_view>& OrdenDeRPr();            // children of <a:rPr>
const std::vector<std::string_view>& OrdenDeLn();             // children of <a:ln>
// The fill elements a shape, a run or a line may hold.
bool EsRelleno(std::string_view local);
// Removes the fill elements of `n`.
void QuitarRellenos(pugi::xml_node n);

// --- parts -----------------------------------------------------------------------------------
// A new slide part on layout `diseno`, with the layout's content
// placeholders (not date, footer, number or header), empty.
void NuevaDiapositiva(pugi::xml_document& doc, Presentation& p, const std::string& diseno);
// The tree of shapes of a slide, layout or master.
pugi::xml_node ArbolDe(pugi::xml_node raiz);
// The shapes of a tree in drawing order (what is not a shape is passed over).
std::vector<pugi::xml_node> FormasDe(pugi::xml_node arbol);
// <p:nvPr> and <p:ph> of a shape of any kind.
pugi::xml_node PropiedadesNoVisuales(pugi::xml_node forma);
pugi::xml_node MarcadorDe(pugi::xml_node forma);
// A length of a shape's transform (`eje` "x", "y", "cx" or "cy") taken out
// of the child coordinates of the groups that hold it, to the slide's.
long long FueraDeGrupos(pugi::xml_node forma, std::string_view eje, long long valor);
// The inverse: a length in the slide's coordinates taken into the shape's own.
long long DentroDeGrupos(pugi::xml_node forma, std::string_view eje, long long valor);
// The brush of a shape that holds ink (a content part): its width in
// points and its colour; none for other shapes.
struct Pincel {
    double puntos = 0;
    long rgb = 0;
};
std::optional<Pincel> PincelDeTinta(const Shape& s);
// Whether a shape of a diagram's drawing is one of its connectors: an open
// path without fill, as diagram connectors are drawn.
bool ConectorDeDiagrama(pugi::xml_node forma);
// The relationship id an entry names (its "r:id", whatever the prefix).
std::string RIdDe(pugi::xml_node entrada);
// The placeholder of part `parte` that `ph` inherits from: by index, then
// by kind (title for a centred title; body for content kinds on a master).
pugi::xml_node MarcadorEn(Presentation& p, const std::string& parte, pugi::xml_node ph);
// The layout and master parts above a slide, layout or master part.
struct Superiores {
    std::optional<std::string> diseno;
    std::optional<std::string> patron;
};
Superiores SuperioresDe(Presentation& p, const std::string& parte);

// --- colours ---------------------------------------------------------------------------------
struct Colores {
    pugi::xml_node tema;                    // <a:theme>, null when the master has none
    pugi::xml_node mapa;                    // the master's <p:clrMap>
    std::vector<pugi::xml_node> sobreMapas;  // overrides of slide and layout, nearest first
    pugi::xml_node esquema;                  // the theme's <a:clrScheme>, found once by ColoresDe
    // The scheme's twelve colours (dk1, lt1, dk2, lt2, accent1-6, hlink,
    // folHlink) as read on first use, -1 before; shared by the copies.
    std::shared_ptr<std::array<long, 12>> rgbDeEsquema;
};
Colores ColoresDe(Presentation& p, const std::string& parte);
struct ColorResuelto {
    long rgb = 0;
    long tema = 0;  // ObjectThemeColor, 0 for RGB
};
// The colour element among the children of `contenedor` (an <a:solidFill>,
// a style reference, a gradient stop); null when there is none.
pugi::xml_node ElementoDeColor(pugi::xml_node contenedor);
// A colour element resolved through the theme and the colour map, with its
// modifiers; `estilo` stands for the placeholder colour (phClr).
ColorResuelto ResolverColor(const Colores& c, pugi::xml_node color, std::optional<ColorResuelto> estilo = {});
// Writes a colour into a fill element: RGB, or a theme colour by number.
void EscribirColor(pugi::xml_node relleno, long rgb);
void EscribirColorDeTema(pugi::xml_node relleno, long numero);

// The writable <a:rPr> of a run, created in its place.
pugi::xml_node RPrCreado(pugi::xml_node tramo);
// The <a:solidFill> of each run of a range (split at its borders), created
// in place of any other fill: where a run colour is written.
std::vector<pugi::xml_node> RellenosDeTramos(const TextRange& r);

// --- text inheritance ------------------------------------------------------------------------
struct CadenaDeTexto {
    // List styles nearest first: the shape's, its layout and master
    // placeholders', the master's title, body or other style.
    std::vector<pugi::xml_node> listas;
    pugi::xml_node referenciaDeFuente;  // <a:fontRef> of the shape's style
    pugi::xml_node porDefecto;          // the presentation's default text style
    std::vector<pugi::xml_node> cuerpos;  // <a:bodyPr> of the shape and its placeholders
    Colores colores;
    std::string fuenteMayor, fuenteMenor;  // the theme's "+mj-lt" and "+mn-lt"
    // What a run without properties of its own takes at each level,
    // resolved on first use (texto.cpp); shared by the shapes of a part
    // whose chains are alike (no list style of their own, the same font
    // reference).
    std::shared_ptr<std::array<std::shared_ptr<const void>, 9>> bases;
    mutable std::array<std::optional<std::vector<pugi::xml_node>>, 9> niveles;  // Niveles without the default
};
// Kept by the presentation until the next change (Presentation::Recordado).
std::shared_ptr<const CadenaDeTexto> CadenaDe(const Shape& s);
// The same, without a share of it: valid until the presentation's Version moves.
const CadenaDeTexto& CadenaRecordada(const Shape& s);
// The level nodes (<a:lvlNpPr>) for paragraph level `nivel` (0-8): those of
// `listas`, then the default one, nearest first.
std::vector<pugi::xml_node> Niveles(const CadenaDeTexto& c, int nivel, bool conPorDefecto = true);
// The typeface a theme gives for "+mj-lt" / "+mn-lt" (others unchanged).
std::string FuenteDeTema(pugi::xml_node tema, std::string_view nombre);

}  // namespace tervoxa::diapo
