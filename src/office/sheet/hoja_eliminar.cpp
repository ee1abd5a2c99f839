// Deleting a sheet: its entry in the workbook, its relationship and part,
// the sheet-level names that live on it, and the workbook view's positions.
// Parts the sheet alone referred to (tables, drawings, notes) stay in the
// package unreferenced; formulas of other sheets that pointed at it keep
// their text.
#include <algorithm>

#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::hoja {

void Worksheet::Delete() {
    Workbook& libro = *libro_;
    auto& hojas = libro.ListaDeHojas();
    if (Visible() == xlSheetVisible) {
        long visibles = 0;
        for (auto& h : hojas) visibles += h->Visible() == xlSheetVisible ? 1 : 0;
        if (visibles <= 1) Falla(err::DefinidoPorAplicacion, "Un libro debe contener al menos una hoja visible.");
    }
    const auto pos = static_cast<std::size_t>(Index() - 1);
    auto& p = libro.Paquete();
    auto libroXml = libro.XmlLibro();

    // Sheet-level names: those of this sheet go, later ones move down.
    auto nombres = libroXml.child("definedNames");
    for (auto dn = nombres.first_child(); dn;) {
        auto siguiente = dn.next_sibling();
        if (auto l = dn.attribute("localSheetId")) {
            const auto i = static_cast<std::size_t>(l.as_int());
            if (i == pos) nombres.remove_child(dn);
            else if (i > pos) l.set_value(l.as_int() - 1);
        }
        dn = siguiente;
    }
    if (nombres && !nombres.first_child()) libroXml.remove_child(nombres);

    // The relationship from the workbook and the part with its own relationships.
    const std::string rid = entrada_.attribute("r:id").as_string();
    xml::QuitarRelacion(p, libro.ParteLibro(), rid);
    const std::string parte = parte_;
    p.Eliminar(opc::Paquete::NombreDeRelaciones(parte));
    p.Eliminar(parte);
    libroXml.child("sheets").remove_child(entrada_);

    // Whatever the application held on this sheet.
    Application& app = Aplicacion();
    if (app.Portapapeles() && &app.Portapapeles()->Parent() == this) app.CutCopyMode(false);
    app.ActivarGrafico(nullptr, {});
    app.SeleccionarForma(nullptr, {}, {});

    const bool eraActiva = libro.activa_ == this;
    auto it = std::find_if(hojas.begin(), hojas.end(), [this](const auto& h) { return h.get() == this; });
    auto propia = std::move(*it);  // destroyed when this function returns
    hojas.erase(it);

    auto vista = libroXml.child("bookViews").child("workbookView");
    if (auto f = vista.attribute("firstSheet"); f && static_cast<std::size_t>(f.as_int()) >= hojas.size()) {
        f.set_value(static_cast<long>(hojas.size()) - 1);
    }
    if (eraActiva) {
        // The next visible sheet takes over (the one before when it was last).
        Worksheet* nueva = nullptr;
        for (std::size_t k = pos; k < hojas.size() && !nueva; ++k) {
            if (hojas[k]->Visible() == xlSheetVisible) nueva = hojas[k].get();
        }
        for (std::size_t k = pos; k > 0 && !nueva; --k) {
            if (hojas[k - 1]->Visible() == xlSheetVisible) nueva = hojas[k - 1].get();
        }
        libro.ActivarHoja(*nueva);
    } else if (libro.activa_) {
        libro.ActivarHoja(*libro.activa_);  // its position may have moved
    }
    libro.MarcarCambiado();
}

}  // namespace tervoxa::hoja
