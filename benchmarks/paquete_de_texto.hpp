#pragma once
// A text document package whose main part is `documento` (the whole
// <w:document> XML), for the benchmarks that build their own documents.
#include <string>

#include "office/opc/paquete.hpp"

namespace tervoxa::bench {

inline opc::Paquete PaqueteDeTexto(const std::string& documento) {
    opc::Paquete p;
    p.PonerTipoPorExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    p.PonerTipoPorExtension("xml", "application/xml");
    opc::ParsearXmlSeguro(p.NuevaXml("/word/document.xml",
                                     "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"),
                          documento, "documento");
    p.AgregarRelacion("/", opc::tipos::RelDocumentoOficina, "word/document.xml");
    return p;
}

}  // namespace tervoxa::bench
