#pragma once
// Writing SmartArt graphics: a new graphic of a layout with its nodes, a
// placeholder's bulleted list turned into one, and a node removed. One
// graphic is five parts kept consistent: the data model (its nodes and the
// connections between them), the layout definition, the quick style, the
// colours, and the drawing that shows the data: one shape per node and,
// in hierarchies, one connector (an open path without fill) per
// connection, connectors first.
#include <string>
#include <string_view>
#include <vector>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

// One node of a graphic, as the data model holds it. Nodes are listed in
// document order: a node hangs from the nearest node before it of a lower
// level (level 1 from the diagram itself).
struct NodoDeDiagrama {
    std::string texto;
    long nivel = 1;
    bool asistente = false;   // an organisation chart's assistant (type "asst")
    std::string relleno;      // RRGGBB; empty: the graphic's colour
    std::string geometria;    // a preset ("ellipse" ...); empty: the layout's
};

// The nodes of a graphic's data model in document order.
std::vector<NodoDeDiagrama> NodosDeDiagrama(const Shape& grafico);

// Removes node `indice` (1-based, in document order) of a graphic with its
// connection to its parent; the nodes that hung from it hang from its
// parent. The drawing is laid out again from the data.
void QuitarNodoDeDiagrama(const Shape& grafico, long indice);

// Turns the bulleted list of placeholder `marcador` into a graphic of layout
// `disposicion` whose nodes are the list's paragraphs at their levels, or
// `nodos` when given. The graphic takes the placeholder's place, box and
// <p:ph> (it reads as a placeholder, Type 14).
Shape ConvertirEnSmartArt(const Shape& marcador, std::string_view disposicion);
Shape ConvertirEnSmartArt(const Shape& marcador, std::string_view disposicion,
                          const std::vector<NodoDeDiagrama>& nodos);

}  // namespace tervoxa::diapo
