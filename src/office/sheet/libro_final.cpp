// Marking a workbook as final: the custom document property the editors
// read for it.
#include "office/sheet/modelo.hpp"
#include "office/sheet/propiedades.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {
constexpr std::string_view kMarcaFinal = "_MarkAsFinal";
}  // namespace

bool Workbook::Final() const {
    for (auto& [n, v] : CustomDocumentProperties()) {
        if (n == kMarcaFinal) {
            if (v.EsBooleano()) return v.Booleano();
            if (v.EsTexto()) return IgualSinCaso(v.Texto(), "true") || v.Texto() == "1";
            return v.EsNumero() && v.Entero() != 0;
        }
    }
    return false;
}

void Workbook::Final(bool v) {
    if (v) return AgregaPropiedadPersonalizada(*this, kMarcaFinal, Variant(true));
    for (auto& [n, valor] : CustomDocumentProperties()) {
        if (n == kMarcaFinal) return BorraPropiedadPersonalizada(*this, kMarcaFinal);
    }
}

}  // namespace tervoxa::hoja
