#pragma once
// What the text items' LibreOffice checks share: an item's scenario changed
// in Writer as a candidate changes it (hace_en_writer.py), and a file the
// editor saved graded as the candidate's document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "text/prueba_texto.hpp"

namespace prueba_texto {

// Item `id`'s scenario as the editor stores it after each output's steps
// (hace_en_writer.py): output name -> the saved file; empty when the editor
// could not do it.
inline std::map<std::string, fs::path> HechoEnWriter(const soporte::CarpetaTemporal& carpeta, int id,
                                             const std::map<std::string, std::string>& salidas) {
    const auto* e = tervoxa::escenarios_texto::Busca("ESCENARIOS", 1000 + id);
    if (e == nullptr) return {};
    const fs::path origen = carpeta.Ruta() / ("escenario" + std::to_string(id) + ".docx");
    std::ofstream(origen, std::ios::binary) << tervoxa::escenarios_texto::Construye(*e);
    std::string json = "{";
    for (const auto& [nombre, pasos] : salidas) {
        if (json.size() > 1) json.append(", ");
        json.append("\"").append(nombre).append("\": ").append(pasos);
    }
    json.append("}");
    // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
    std::string script = TERVOXA_SOURCE_DIR;
    script.append("/tests/text/items/hace_en_writer.py");
    std::string cmd = "timeout 300 /usr/bin/python3 ";
    cmd.append(soporte::Comillas(script));
    for (const auto& a : {origen.string(), carpeta.Ruta().string(),
                          soporte::PerfilDeEditor(carpeta.Ruta() / "perfil").string(), json})
        cmd.append(" ").append(soporte::Comillas(a));
    cmd.append(" >/dev/null 2>&1");
    if (std::system(cmd.c_str()) != 0) return {};
    std::map<std::string, fs::path> r;
    for (const auto& [nombre, pasos] : salidas) r[nombre] = carpeta.Ruta() / (nombre + ".docx");
    return r;
}

// Graded as the candidate's document: the scenario prepared, then replaced
// by the editor's file under the scenario's name.
inline Calificacion CalificaArchivo(int id, const fs::path& archivo) {
    BancoTexto b;
    b.Escenario(id);
    const std::string nombre = b.Documento().FullName();
    b.Documento().Close(Variant(false));
    b.App().Documents().Open(nombre, soporte::Lee(archivo));
    return b.Califica(id);
}

// One case of a table graded on the editor's files: the item, the steps
// the editor plays, the score and the diagnosis of sub-item 1.
struct CasoHecho {
    std::string nombre;
    int id;
    std::string pasos;  // JSON steps of hace_en_writer.py
    int puntaje;
    std::string diagnostico;
};
inline void PrintTo(const CasoHecho& c, std::ostream* os) { *os << c.nombre; }

// The case graded on `hecho`, the editor's file of it (empty or missing:
// the editor did not make it); nothing may be logged.
inline void CompruebaHecho(const CasoHecho& c, const fs::path& hecho) {
    ASSERT_TRUE(!hecho.empty() && fs::exists(hecho)) << "LibreOffice no hizo " << c.nombre;
    const Calificacion r = CalificaArchivo(c.id, hecho);
    EXPECT_EQ(r.puntaje, c.puntaje);
    EXPECT_EQ(r.Diagnostico(1), c.diagnostico);
    EXPECT_TRUE(r.bitacora.empty()) << r.bitacora.front();
}

}  // namespace prueba_texto
