#pragma once
// Document properties of a package: the core properties (docProps/core.xml:
// dc:title, cp:keywords ...), the extended ones (docProps/app.xml: Company,
// Manager ...) and the custom ones (docProps/custom.xml).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "office/opc/paquete.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::xml {

// The text of the property element of local name `local` ("title",
// "Company"); "" when the part or the element is missing.
std::string PropiedadDelPaquete(opc::Paquete& p, bool extendida, std::string_view local);
// Sets a core property by its full name ("dc:title", "cp:category"),
// creating the part and the element when missing.
void PonerPropiedadBasica(opc::Paquete& p, std::string_view elemento, std::string_view valor);
// The same for an extended property (docProps/app.xml, made when missing),
// by its local name ("Company", "Manager").
void PonerPropiedadExtendida(opc::Paquete& p, std::string_view elemento, std::string_view valor);
// Custom properties in file order: texts, whole numbers, reals, yes/no.
std::vector<std::pair<std::string, Variant>> PropiedadesPersonalizadas(opc::Paquete& p);

}  // namespace tervoxa::xml
