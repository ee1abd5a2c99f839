#pragma once
// Test bench of textalen's host adapter: small scenario documents (one
// paragraph naming the scenario) registered as the program's resources,
// and the adapter on the document model, with the fake editor of the
// shared support when a test gives one.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/word/word.hpp"
#include "office/text/documento_de_prueba.hpp"
#include "platform/resources/resources.hpp"
#include "support/editor_falso.hpp"

namespace prueba_word {

using namespace tervoxa;
namespace fs = std::filesystem;
namespace wd = tervoxa::motor::word;

// A document of one paragraph per text.
inline std::string Documento(const std::vector<std::string>& parrafos) {
    std::string cuerpo;
    for (const auto& p : parrafos) cuerpo += "<w:p><w:r><w:t xml:space=\"preserve\">" + p + "</w:t></w:r></w:p>";
    return tervoxa::prueba::DocumentoAMano(cuerpo);
}

// The text of a document as the model reads it, one paragraph mark after
// each paragraph.
inline std::string Texto(texto::Document& d) { return d.Content().Text(); }

// A table of one text paragraph per cell, its rows as given.
inline std::string Tabla(const std::vector<std::vector<std::string>>& filas) {
    std::string t = "<w:tbl><w:tblGrid>";
    for (std::size_t c = 0; c < filas.front().size(); ++c) t += "<w:gridCol w:w=\"2000\"/>";
    t += "</w:tblGrid>";
    for (const auto& fila : filas) {
        t += "<w:tr>";
        for (const auto& celda : fila) t += "<w:tc><w:p><w:r><w:t>" + celda + "</w:t></w:r></w:p></w:tc>";
        t += "</w:tr>";
    }
    return t + "</w:tbl><w:p/>";
}

// Five tables, the fifth of people and days (heading row first) in the
// order `fechas` gives.
inline std::string CincoTablas(const std::vector<std::vector<std::string>>& fechas) {
    std::string cuerpo = "<w:p><w:r><w:t>tablas</w:t></w:r></w:p>";
    for (int i = 1; i <= 3; ++i) cuerpo += Tabla({{"t" + std::to_string(i)}});
    cuerpo += Tabla({{"a", "b"}, {"c", "d"}});
    std::vector<std::vector<std::string>> quinta{{"Nombre", "Ciudad", "Fecha"}};
    quinta.insert(quinta.end(), fechas.begin(), fechas.end());
    return tervoxa::prueba::DocumentoAMano(cuerpo + Tabla(quinta));
}

// The building-blocks template with these entries (name, category).
inline std::string PlantillaDeBloques(const std::vector<std::pair<std::string, std::string>>& entradas) {
    std::string partes;
    for (const auto& [nombre, categoria] : entradas)
        partes += "<w:docPart><w:docPartPr><w:name w:val=\"" + nombre + "\"/><w:category><w:name w:val=\"" +
                  categoria + "\"/><w:gallery w:val=\"docParts\"/></w:category></w:docPartPr><w:docPartBody>"
                  "<w:p><w:r><w:t>" + nombre + "</w:t></w:r></w:p></w:docPartBody></w:docPart>";
    const std::string glosario =
        "<w:glossaryDocument xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docParts>" +
        partes + "</w:docParts></w:glossaryDocument>";
    return tervoxa::prueba::ConParte(
        tervoxa::prueba::DocumentoAMano("<w:p><w:r><w:t>Bloques</w:t></w:r></w:p>", {},
                                        "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"),
        "/word/glossary/document.xml", glosario,
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/glossaryDocument", true);
}

// ESCENARIOS 1000 + item for items 1-99 ("escenario <id>"), 1101-1107
// ("recurso <n>"), and the auxiliary documents ("auxiliar <n>").
inline void RegistraEscenarios() {
    static std::once_flag una;
    std::call_once(una, [] {
        static std::map<int, std::string> docs;
        for (int id = 1; id <= 99; ++id) docs[1000 + id] = Documento({"escenario " + std::to_string(id)});
        for (int r = 0; r <= 7; ++r) docs[1100 + r] = Documento({"recurso " + std::to_string(r)});
        for (int a : {301, 302, 303, 304, 305, 306, 307, 310}) docs[a] = Documento({"auxiliar " + std::to_string(a)});
        docs[1101] = Documento({"La victoria del más brillante general que ha dado la historia fue breve.",
                                "Nadie habló del más brillante general que ha dado la historia."});
        docs[1102] = tervoxa::prueba::DocumentoAMano(
            "<w:p><w:pPr><w:pStyle w:val=\"Ttulo2\"/></w:pPr><w:r><w:t>Antecedentes</w:t></w:r></w:p>",
            "<w:style w:type=\"paragraph\" w:styleId=\"Ttulo2\"><w:name w:val=\"heading 2\"/>"
            "<w:basedOn w:val=\"Normal\"/><w:pPr><w:ind w:left=\"283\"/></w:pPr>"
            "<w:rPr><w:b/><w:sz w:val=\"26\"/></w:rPr></w:style>");
        // Table 5 out of order (5) and already in the order of its days (6).
        docs[1105] = CincoTablas({{"Zoila", "Lima", "03/02/2011"},
                                  {"Álvaro", "Quito", "15-01-10"},
                                  {"Beto", "Cusco", "1 de marzo de 2009"}});
        docs[1106] = CincoTablas({{"Beto", "Cusco", "1 de marzo de 2009"},
                                  {"Álvaro", "Quito", "15-01-10"},
                                  {"Zoila", "Lima", "03/02/2011"}});
        // Table 4 one column wider than the snapshots hold (7).
        {
            std::vector<std::string> ancha;
            for (int c = 1; c <= 11; ++c) ancha.push_back("c" + std::to_string(c));
            std::string cuerpo = "<w:p/>" + Tabla({{"t1"}}) + Tabla({{"t2"}}) + Tabla({{"t3"}}) + Tabla({ancha});
            docs[1107] = tervoxa::prueba::DocumentoAMano(cuerpo);
        }
        static std::vector<recursos::Recurso> tabla;
        for (auto& [id, bytes] : docs)
            tabla.push_back({id >= 1000 ? "ESCENARIOS" : "AUXILIARES", id,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
        recursos::Registra(tabla.data(), tabla.size());
    });
}

// A new fake editor per session the host starts, all kept for the test.
struct Editores {
    std::vector<std::shared_ptr<soporte::EditorFalso>> todos;
    std::function<std::unique_ptr<motor::SesionDocumentos>()> Fabrica() {
        return [this] {
            todos.push_back(std::make_shared<soporte::EditorFalso>());
            return soporte::SesionDe(todos.back());
        };
    }
};

}  // namespace prueba_word
