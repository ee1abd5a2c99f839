#pragma once
// An item's scenario worked in LibreOffice Impress through its own commands
// as the candidate gets it, saved by it as .pptx and graded as "Evaluar"
// grades it (impress_candidato.py plays the candidate). Skipped when
// soffice or python3-uno is missing.
//
//   CompruebaEnEditor(1, {{"correcta", R"([{"diseno": 2, "numero": 3}])", 1, ""}});
//   CompruebaEnEditor({{"item28", R"([{"sube": 3}])", 1, "", 28, ppViewSlideSorter}, ...});
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "slides/prueba_diapo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace prueba_diapo {

struct CasoEditor {
    std::string nombre;
    std::string pasos;  // JSON list of the player's steps
    int puntaje;
    std::string diagnostico;
    int item = 0;  // whose scenario (CompruebaEnEditor(id, ...) sets it)
    // The pane the editor reports at "Evaluar" (the file does not carry it).
    long panel = motor::powerpoint::ppViewThumbnails;
};

// Each case's item scenario, prepared and saved under its own name, worked by
// LibreOffice (one editor for all the cases) and each result graded.
inline void CompruebaEnEditor(const std::vector<CasoEditor>& casos) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const soporte::CarpetaTemporal dir("tervoxa-impress");
    std::map<int, fs::path> escenarios;
    for (const CasoEditor& c : casos) {
        if (escenarios.count(c.item)) continue;
        BancoDiapo b;
        b.Escenario(c.item);
        const fs::path carpeta = dir / ("item" + std::to_string(c.item));
        fs::create_directories(carpeta);
        escenarios[c.item] = carpeta / b.Presentacion().Name();
        b.Presentacion().SaveAs(carpeta / "preparado.pptx");
        fs::copy_file(carpeta / "preparado.pptx", escenarios[c.item]);
    }
    std::string salidas;
    for (const CasoEditor& c : casos)
        salidas += (salidas.empty() ? "{" : ", ") + ("\"" + c.nombre + "\": {\"origen\": \"" +
                                                      escenarios[c.item].string() + "\", \"pasos\": " + c.pasos + "}");
    salidas += "}";
    const fs::path guion = fs::path(TERVOXA_SOURCE_DIR) / "tests/slides/items/impress_candidato.py";
    int estado = -1;
    soporte::Salida("timeout 300 /usr/bin/python3 " + soporte::Comillas(guion.string()) + " " +
                        soporte::Comillas(escenarios.begin()->second.string()) + " " +
                        soporte::Comillas(dir.Ruta().string()) + " " +
                        soporte::Comillas(soporte::PerfilDeEditor(dir / "perfil").string()) + " " +
                        soporte::Comillas(salidas),
                    &estado);
    ASSERT_EQ(estado, 0);
    for (const CasoEditor& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoDiapo b;
        b.Escenario(c.item);
        b.App().Close(b.Presentacion());
        b.App().Open(dir / (c.nombre + ".pptx"));
        b.App().ActivePaneViewType = c.panel;
        const Calificacion r = b.Califica(c.item, 1);
        EXPECT_EQ(r.puntaje, c.puntaje);
        EXPECT_EQ(r.Diagnostico(1), c.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << r.bitacora.front();
    }
}

// The same, every case on item `id`.
inline void CompruebaEnEditor(int id, std::vector<CasoEditor> casos) {
    for (CasoEditor& c : casos) c.item = id;
    CompruebaEnEditor(casos);
}

}  // namespace prueba_diapo
