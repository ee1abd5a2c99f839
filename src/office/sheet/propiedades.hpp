#pragma once
// Custom document properties of a workbook (docProps/custom.xml), written the
// way the document-properties dialog adds and deletes them
// (CustomDocumentProperties.Add / .Item(name).Delete). Reading them is
// Workbook::CustomDocumentProperties().
#include <string_view>

#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

// Adds a property, or gives an existing one of that name (letter case aside)
// the new value. Texts, whole numbers, reals and yes/no values.
void AgregaPropiedadPersonalizada(Workbook& libro, std::string_view nombre, const Variant& valor);
// Deletes the property of that name (letter case aside); 5 when there is none.
void BorraPropiedadPersonalizada(Workbook& libro, std::string_view nombre);

}  // namespace tervoxa::hoja
