#pragma once
// An item's scenario worked in LibreOffice Impress through its own commands
// as the candidate gets it, saved by it as .pptx and graded as "Evaluar"
// grades it (impress_candidato.py plays the candidate). Skipped when
// soffice or python3-uno is missing.
//
//   CompruebaEnEditor(1, {{"correcta", R"([{"diseno": 2, "numero": 3}])", 1, ""}});
#include <filesystem>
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
};

// Item `id`'s scenario, prepared, worked by LibreOffice once per case (one
// editor for all) and each result graded.
inline void CompruebaEnEditor(int id, const std::vector<CasoEditor>& casos) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const soporte::CarpetaTemporal dir("tervoxa-impress");
    fs::path escenario;
    {
        BancoDiapo b;
        b.Escenario(id);
        escenario = dir / b.Presentacion().Name();
        b.Presentacion().SaveAs(dir / "preparado.pptx");
        fs::copy_file(dir / "preparado.pptx", escenario);
    }
    std::string salidas;
    for (const CasoEditor& c : casos) salidas += (salidas.empty() ? "{" : ", ") + ("\"" + c.nombre + "\": " + c.pasos);
    salidas += "}";
    const fs::path guion = fs::path(TERVOXA_SOURCE_DIR) / "tests/slides/items/impress_candidato.py";
    int estado = -1;
    soporte::Salida("timeout 300 /usr/bin/python3 " + soporte::Comillas(guion.string()) + " " +
                        soporte::Comillas(escenario.string()) + " " + soporte::Comillas(dir.Ruta().string()) + " " +
                        soporte::Comillas(soporte::PerfilDeEditor(dir / "perfil").string()) + " " +
                        soporte::Comillas(salidas),
                    &estado);
    ASSERT_EQ(estado, 0);
    for (const CasoEditor& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoDiapo b;
        b.Escenario(id);
        b.App().Close(b.Presentacion());
        b.App().Open(dir / (c.nombre + ".pptx"));
        const Calificacion r = b.Califica(id, 1);
        EXPECT_EQ(r.puntaje, c.puntaje);
        EXPECT_EQ(r.Diagnostico(1), c.diagnostico);
        EXPECT_TRUE(r.bitacora.empty()) << r.bitacora.front();
    }
}

}  // namespace prueba_diapo
