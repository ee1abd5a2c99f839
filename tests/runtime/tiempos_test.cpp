// The program's phase timings: one line per phase, named after the step it
// began in (nested steps give the outer one back, each thread has its own),
// in the form the benchmark script reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <thread>

#include "runtime/tiempos.hpp"
#include "support/archivos.hpp"

namespace {

using namespace tervoxa;

TEST(Tiempos, UnaLineaPorFaseConElPasoEnQueEmpezo) {
    soporte::CarpetaTemporal carpeta("tiempos");
    const auto archivo = carpeta.Ruta() / "tiempos.txt";
    // Read once, at the first timing: this test is the first in its process to time anything.
    ::setenv("TERVOXA_TIEMPOS", archivo.c_str(), 1);
    ASSERT_TRUE(tiempos::Activos());
    {
        tiempos::Paso evaluar("evaluar");
        tiempos::Fase total("total");
        {
            tiempos::Fase copia("copia");
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        {
            tiempos::Paso otro("reserva");
            tiempos::Fase("arranque").Termina();
        }
        std::thread([] { tiempos::Fase("en_otro_hilo"); }).join();
        tiempos::Fase cierre("cierre");
        cierre.Termina();
        cierre.Termina();  // written once
    }
    tiempos::Fase("fuera");
    ::unsetenv("TERVOXA_TIEMPOS");

    std::istringstream lineas(soporte::Lee(archivo));
    std::vector<std::string> claves;
    long copiaMs = -1;
    const std::regex forma(R"(fase (\S+) (\d+))");
    for (std::string l; std::getline(lineas, l);) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, forma)) << l;
        claves.push_back(m[1]);
        if (m[1] == "evaluar.copia") copiaMs = std::stol(m[2]);
    }
    EXPECT_EQ(claves, (std::vector<std::string>{"evaluar.copia", "reserva.arranque", "-.en_otro_hilo",
                                                "evaluar.cierre", "evaluar.total", "-.fuera"}));
    EXPECT_GE(copiaMs, 30);
}

}  // namespace
