// Items 101, 110 and 122 graded on documents LibreOffice Writer produced
// from their shared scenario "Documento de trabajo", the candidate's change
// made through Writer's own API, all documents in one editor: the fourth
// comment's text, double spacing over the whole text, a first page of its
// own. Skipped without soffice and its bridge.
#include "text/items/resuelve_en_writer.hpp"

namespace {

using namespace prueba_texto;

const std::string kIntacto(tervoxa::textocal::kNoResuelto);

const std::vector<CasoWriter> kCasos = {
    {"item101_intacto", 101, "[]", 0, {kIntacto}},
    {"item101_verificar_palabra", 101,
     R"([{"comentario_que_dice": "¿decidió?", "texto": "¿Decidió? Verificar palabra"}])", 1, {""}},
    {"item101_otro_texto", 101, R"([{"comentario_que_dice": "¿decidió?", "texto": "Verificar"}])", 0,
     {"El comentario establecido (Verificar) no es correcto."}},
    {"item110_intacto", 110, "[]", 0, {kIntacto}},
    {"item110_doble", 110, R"([{"interlineado_proporcional": 200}])", 1, {""}},
    {"item110_uno_y_medio", 110, R"([{"interlineado_proporcional": 150}])", 0,
     {"El interlineado que aplicó (1) no es correcto."}},
    {"item122_intacto", 122, "[]", 0, {kIntacto}},
    {"item122_primera_distinta", 122, R"([{"primera_distinta": true, "encabezado": true}])", 1, {""}},
    {"item122_solo_encabezado", 122, R"([{"primera_distinta": false, "encabezado": true}])", 0, {kIntacto}},
};

TEST(ItemsConWriter, CalificaElDocumentoDeTrabajoQueWriterGuarda) {
    CompruebaEnWriter("tervoxa_items_writer_documento_de_trabajo", kCasos);
}

}  // namespace
