#pragma once
// The SpreadsheetML vocabulary the views share: namespaces, and the schema
// order of the children of a worksheet, a workbook and a style sheet (for
// HijoEnOrden). The XML helpers of office/xml are used by their names here.
#include <string_view>
#include <vector>

#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::hoja {

inline constexpr std::string_view kNsPrincipal = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr std::string_view kNsXdr = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";

const std::vector<std::string_view>& OrdenHoja();     // <worksheet>
const std::vector<std::string_view>& OrdenLibro();    // <workbook>
const std::vector<std::string_view>& OrdenEstilos();  // <styleSheet>

using xml::AtributoCreado;
using xml::AtributoL;
using xml::BuscarL;
using xml::HijoEnOrden;
using xml::NuevoHijoEnOrden;
using xml::HijoL;
using xml::HijosL;
using xml::kNsA;
using xml::kNsC;
using xml::kNsR;
using xml::kRel;
using xml::Local;
using xml::ParteDeRelacion;
using xml::ParteLibre;
using xml::ParteRelacionada;
using xml::PonerAtributo;
using xml::Prefijo;
using xml::PrefijoDe;
using xml::PrefijoDeclarado;
using xml::Relacionar;

}  // namespace tervoxa::hoja
