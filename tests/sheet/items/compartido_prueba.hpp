#pragma once
// Sharing a workbook the way the host's Share Workbook command leaves the
// file: the revision-header part related to the workbook, and the
// automatic-update interval in the user's custom view.
#include "sheet/prueba_hoja.hpp"

namespace prueba_compartido {

using namespace prueba_hoja;

inline void Comparte(hoja::Workbook& libro, long minutos) {
    auto& p = libro.Paquete();
    auto& doc = p.NuevaXml("/xl/revisions/revisionHeaders.xml",
                           "application/vnd.openxmlformats-officedocument.spreadsheetml.revisionHeaders+xml");
    auto raiz = doc.append_child("headers");
    raiz.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    raiz.append_attribute("guid") = "{5B7A1C3E-2D4F-4A6B-8C9D-0E1F2A3B4C5D}";
    p.AgregarRelacion(libro.ParteLibro(),
                      "http://schemas.openxmlformats.org/officeDocument/2006/relationships/revisionHeaders",
                      "revisions/revisionHeaders.xml");
    if (minutos != 0) libro.AutoUpdateFrequency(minutos);
    libro.MarcarCambiado();
}

inline std::function<void(BancoHoja&)> Comparte(long minutos) {
    return [minutos](BancoHoja& b) { Comparte(b.App().ActiveWorkbook(), minutos); };
}

}  // namespace prueba_compartido
