// Items 61, 68 and 69 graded on documents LibreOffice Writer produced from
// their scenarios, the candidate's change made through Writer, all in one
// editor: tracked changes protected with a password, the first page's own
// header and footer, roman page numbers. Skipped without soffice and its
// bridge.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(textocal::kNoResuelto);

const std::vector<CasoWriter> kCasos = {
    {"item61_intacto", 61, "[]", 0, {kIntacto}},
    {"item61_protegido", 61, R"([{"protege_cambios": "846"}])", 1, {""}},
    {"item68_intacto", 68, "[]", 0, {kIntacto}},
    {"item68_primera_distinta", 68, R"([{"primera_distinta": true}])", 1, {""}},
    {"item69_intacto", 69, "[]", 0, {kIntacto}},
    {"item69_romanos", 69, R"([{"numeracion_paginas": 2}])", 1, {""}},
    {"item69_romanos_minusculas", 69, R"([{"numeracion_paginas": 3}])", 0,
     {"Aplicó la númeración de página al formato i, ii, iii, ... en lugar del formato I,II,III, ..."}},
};

TEST(ProteccionYPaginasConWriter, CalificaLoQueWriterGuarda) { CompruebaEnWriter("tervoxa_paginas_writer", kCasos); }

}  // namespace
