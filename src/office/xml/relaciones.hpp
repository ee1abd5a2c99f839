#pragma once
// Relationships between the parts of an OOXML package, as the document
// models follow and add them.
//
// Part names are absolute ("/xl/media/image1.png"). A relationship's target
// is written relative to the folder of its source part ("../media/image1.png"
// from "/xl/drawings/drawing1.xml"); reading one back (opc::Paquete::Resolver)
// also takes targets relative to the package root ("/xl/media/image1.png").
//
// The look-ups here answer nullopt, never throw, for what a damaged or
// foreign file may lack: a relationship id that is not there, an external
// target, a target that names no part of the package.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "office/opc/paquete.hpp"

namespace tervoxa::xml {

// The relationship types of office documents are this followed by a name
// ("image", "drawing", "comments").
inline constexpr std::string_view kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The target that names part `destino` from part `origen`: relative to the
// folder of `origen` ("../media/image1.png", "theme/theme1.xml").
std::string RutaRelativa(std::string_view origen, std::string_view destino);

// The part behind relationship `id` of `origen`.
std::optional<std::string> ParteDeRelacion(const opc::Paquete& p, std::string_view origen, std::string_view id);
// The first part related to `origen` by a relationship whose type ends in
// "/" + `nombre` ("theme", "comments"), whatever namespace the type is in.
std::optional<std::string> ParteRelacionada(const opc::Paquete& p, std::string_view origen, std::string_view nombre);
// Every such part, in the order of the relationships.
std::vector<std::string> PartesRelacionadas(const opc::Paquete& p, std::string_view origen, std::string_view nombre);
// Relates `origen` to part `destino` with a relationship of type `tipo`
// whose target is RutaRelativa(origen, destino); answers the new
// relationship's id, one the part's relationships do not use yet.
std::string Relacionar(opc::Paquete& p, std::string_view origen, std::string_view tipo, std::string_view destino);

// Removes relationship `id` of `origen`, if there is one.
void QuitarRelacion(opc::Paquete& p, std::string_view origen, std::string_view id);

// A part name the package does not hold yet: `base`, the smallest number
// from 1 that makes it free, and `extension` ("/xl/charts/chart" and ".xml"
// give "/xl/charts/chart3.xml" when charts 1 and 2 exist).
std::string ParteLibre(const opc::Paquete& p, std::string_view base, std::string_view extension);

}  // namespace tervoxa::xml
