// Deleting a sheet: its entry in the workbook, its relationship and part,
// the names local to it; the next visible sheet becomes active when it was
// the active one.
#include "office/sheet/interno.hpp"

namespace tervoxa::hoja {

void Worksheet::Delete() {
    // Copied to a local because this object is destroyed before the function ends, and the
    // workbook is still needed then.
    Workbook* libro = libro_;
    auto& hojas = libro->ListaDeHojas();
    long visibles = 0;
    for (auto& h : hojas)
        if (h.get() != this && h->Visible() == xlSheetVisible) ++visibles;
    // Only the other sheets were counted, and nothing has been changed yet when this fails.
    if (visibles == 0) Falla(err::DefinidoPorAplicacion, "Un libro debe contener al menos una hoja visible.");

    auto& p = libro->Paquete();
    const std::string rid = entrada_.attribute("r:id").as_string();
    const std::string rels = opc::Paquete::NombreDeRelaciones(libro->ParteLibro());
    if (!rid.empty() && p.Existe(rels)) {
        auto raiz = p.Xml(rels).document_element();
        for (auto r : raiz.children("Relationship")) {
            if (rid == r.attribute("Id").as_string()) {
                raiz.remove_child(r);
                break;
            }
        }
    }
    p.Eliminar(parte_);

    // Read while the sheet is still in the list; the names and the erase below depend on it.
    const long indice = Index() - 1;
    auto libroXml = libro->XmlLibro();
    auto nombres = libroXml.child("definedNames");
    for (auto n = nombres.child("definedName"); n;) {
        // Fetched first, since removing n would lose the way to the next name.
        auto sig = n.next_sibling("definedName");
        if (auto a = n.attribute("localSheetId")) {
            if (a.as_int() == indice) nombres.remove_child(n);
            else if (a.as_int() > indice) a.set_value(a.as_int() - 1);
        }
        n = sig;
    }
    libroXml.child("sheets").remove_child(entrada_);

    Application& app = libro->Parent();
    // A copied range on this sheet would otherwise outlive it.
    if (const hoja::Range* r = app.Portapapeles(); r && &r->Worksheet() == this) app.CutCopyMode(false);
    app.ActivarGrafico(nullptr, {});
    app.SeleccionarForma(nullptr, {}, {});

    // Has to be compared before the erase destroys the sheet.
    const bool eraActiva = libro->activa_ == this;
    std::size_t pos = static_cast<std::size_t>(indice);
    hojas.erase(hojas.begin() + static_cast<std::ptrdiff_t>(pos));  // destroys *this
    if (eraActiva) {
        libro->activa_ = nullptr;
        for (std::size_t k = 0; k < hojas.size(); ++k) {
            // After the erase, pos is the sheet that followed; with 3 left and pos 2 the order is
            // 2, 0, 1.
            Worksheet* otra = hojas[(pos + k) % hojas.size()].get();
            if (otra->Visible() == xlSheetVisible) {
                libro->ActivarHoja(*otra);
                break;
            }
        }
    } else if (libro->activa_) {
        libro->ActivarHoja(*libro->activa_);
    }
    libro->MarcarCambiado();
}

}  // namespace tervoxa::hoja
