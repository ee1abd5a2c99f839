#pragma once
// The numbers the object models give drawing geometries: a preset geometry
// (<a:prstGeom prst>) or a legacy shape type (VML o:spt) as an
// MsoAutoShapeType, and a text warp (<a:prstTxWarp prst>) or a legacy
// text-path shape type as an MsoPresetTextEffectShape. Both spellings of
// one geometry give the same number.
#include <string_view>
#include <utility>
#include <vector>

namespace tervoxa::xml {

inline constexpr long kAutoformaNoPrimitiva = 138;  // msoShapeNotPrimitive
inline constexpr long kEfectoDeTextoMixto = -2;     // msoTextEffectShapeMixed

// (preset name, MsoAutoShapeType), in the order of the numbers.
const std::vector<std::pair<std::string_view, long>>& GeometriasPredefinidas();
// kAutoformaNoPrimitiva for a name without a number.
long TipoDeAutoforma(std::string_view prst);
// The legacy shape type's number; kAutoformaNoPrimitiva for none.
long TipoDeAutoformaVml(long spt);

// The MsoPresetTextEffectShape of a text warp ("textDoubleWave1" is 23);
// kEfectoDeTextoMixto for a name without one.
long EfectoDeTexto(std::string_view prstTxWarp);
// Likewise for a legacy text-path shape type (136 plain text ... 175).
long EfectoDeTextoVml(long spt);

}  // namespace tervoxa::xml
