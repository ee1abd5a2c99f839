#pragma once
// Documents LibreOffice Writer produced from the items' scenarios, the
// candidate's change made by resuelve_en_writer.py through Writer's own
// commands, all of them in one editor; and the grading of such a document
// under the scenario's name, as "Evaluar" grades the candidate's copy.
//
//   TEST(ItemsConWriter, Califica) { CompruebaEnWriter("tervoxa_items_writer", kCasos); }
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "text/prueba_texto.hpp"

namespace prueba_texto {

struct TrabajoWriter {
    std::string nombre;  // the output: <carpeta>/salida/<nombre>.docx
    int item;            // whose scenario Writer opens
    std::string pasos;   // JSON list of resuelve_en_writer.py's steps
};

// Runs the script over every job in one editor, with the scenarios and the
// profile in `carpeta`; fails the test when the editor did not answer.
inline void ResuelveEnWriter(const fs::path& carpeta, const std::vector<TrabajoWriter>& trabajos) {
    fs::create_directories(carpeta / "salida");
    std::string objeto;  // the script's JSON object: name -> {origen, pasos}
    for (const TrabajoWriter& t : trabajos) {
        // Items from 100 on share the document of their bank row's selector.
        const int escenario = t.item < 100 ? 1000 + t.item : 1100 + soporte::LeeItemDelBanco("word", t.item).recurso;
        const auto* e = escenarios_texto::Busca("ESCENARIOS", escenario);
        ASSERT_NE(e, nullptr) << t.item;
        const fs::path origen = carpeta / ("escenario" + std::to_string(t.item) + ".docx");
        if (!fs::exists(origen)) soporte::Escribe(origen, escenarios_texto::Construye(*e));
        // Built by appending: chains of + upset GCC's bounds warnings.
        objeto.append(objeto.empty() ? "{\"" : ", \"").append(t.nombre).append("\": {\"origen\": \"");
        objeto.append(origen.string()).append("\", \"pasos\": ").append(t.pasos).append("}");
    }
    std::string script(TERVOXA_SOURCE_DIR);
    script.append("/tests/text/items/resuelve_en_writer.py");
    objeto.append("}");
    std::string cmd("timeout 300 /usr/bin/python3 ");
    cmd.append(soporte::Comillas(script)).append(" ").append(soporte::Comillas((carpeta / "salida").string()));
    cmd.append(" ").append(soporte::Comillas(soporte::PerfilDeEditor(carpeta / "perfil").string()));
    cmd.append(" ").append(soporte::Comillas(objeto));
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// Grades output `nombre` of ResuelveEnWriter as item `item` with `incisos`
// sub-items (the bank's count when not given): what Writer saved stands for the candidate's document, under
// its name.
inline soporte::Calificacion CalificaLoDeWriter(const fs::path& carpeta, const std::string& nombre, int item,
                                                std::optional<int> incisos = std::nullopt) {
    const std::string guardado = soporte::Lee(carpeta / "salida" / (nombre + ".docx"));
    EXPECT_FALSE(guardado.empty()) << nombre;
    BancoTexto b;
    b.Escenario(item);
    const std::string ruta = b.Documento().FullName();
    b.Documento().Close(false);
    b.App().Documents().Open(ruta, guardado);
    return b.Califica(item, incisos);
}

// One case: the candidate's steps on item `item`'s scenario, the score and
// the rows of sub-items 1..n as stored.
struct CasoWriter {
    std::string nombre;
    int item;
    std::string pasos;  // JSON list of resuelve_en_writer.py's steps
    int puntaje;
    std::vector<std::string> diagnosticos;
};

// Plays every case in one editor, then grades what Writer saved of each;
// nothing may be logged. Skipped without soffice and its bridge.
inline void CompruebaEnWriter(const char* prefijo, const std::vector<CasoWriter>& casos) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    soporte::CarpetaTemporal carpeta(prefijo);
    carpeta.ConservaSiFalla();
    std::vector<TrabajoWriter> trabajos;
    for (const CasoWriter& k : casos) trabajos.push_back({k.nombre, k.item, k.pasos});
    ASSERT_NO_FATAL_FAILURE(ResuelveEnWriter(carpeta.Ruta(), trabajos));
    for (const CasoWriter& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto r = CalificaLoDeWriter(carpeta.Ruta(), k.nombre, k.item, static_cast<int>(k.diagnosticos.size()));
        EXPECT_EQ(r.puntaje, k.puntaje);
        for (std::size_t i = 0; i < k.diagnosticos.size(); ++i)
            EXPECT_EQ(r.Diagnostico(i + 1), k.diagnosticos[i]) << "sub-item " << (i + 1);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }
}

}  // namespace prueba_texto
