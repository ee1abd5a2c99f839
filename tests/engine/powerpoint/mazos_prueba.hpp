#pragma once
// Decks built in code for diapolen's host tests, registered as the program's
// scenario and auxiliary resources.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "office/slides/presentacion_de_prueba.hpp"
#include "office/slides/modelo.hpp"
#include "platform/resources/resources.hpp"
#include "support/archivos.hpp"

namespace prueba_pp {



// Five slides; slide 1 with `formasDiapo1` shapes (a title first), slide 2 a
// title and a body "Punto uno".
inline std::string Mazo(int formasDiapo1) {
    tervoxa::prueba::PresentacionAMano d;
    d.diapositivas.clear();
    std::string primera = tervoxa::prueba::Marcador(2, "Título 1", "type=\"title\"", {}, "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Inicio</a:t></a:r></a:p>");
    for (int i = 2; i <= formasDiapo1; ++i)
        primera += tervoxa::prueba::Forma(i + 1, "Forma " + std::to_string(i), "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>");
    d.diapositivas.push_back({primera, 1, {}});
    d.diapositivas.push_back({tervoxa::prueba::Marcador(2, "Título 1", "type=\"title\"") +
                                  tervoxa::prueba::Marcador(3, "Contenido 2", "idx=\"1\"", {},
                                                   "<a:p><a:r><a:rPr lang=\"es-ES\"/><a:t>Punto uno</a:t></a:r></a:p>"),
                              2, {}});
    for (int i = 3; i <= 5; ++i) d.diapositivas.push_back({tervoxa::prueba::Marcador(2, "Título 1", "type=\"title\""), 4, {}});
    return tervoxa::prueba::PresentacionBytes(d);
}

// Mazo(5) with a second design ("Nubes") on slides 3 and 4.
inline std::string MazoDosDisenos() {
    const tervoxa::soporte::CarpetaTemporal dir("mazo_dos_disenos");
    const std::filesystem::path ruta = dir.Escribe("m.pptx", tervoxa::prueba::ConOtroPatron(Mazo(5), "Nubes", {2, 4}));
    {
        tervoxa::diapo::Presentation p(ruta);
        p.Slides().Item(3).Design(p.Designs().Item(2));
        p.Slides().Item(4).Design(p.Designs().Item(2));
        p.Save();
    }
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The program's resources for these tests: "Sismos" (1006) with five shapes
// on slide 1, "MKT" (1003) with four, "Oficentro" (1004) with two designs, "Estructura KVB" (1008), the template
// (AUXILIARES 305) and the three auxiliary files.
inline void RegistraRecursos() {
    static const bool hecho = [] {
        tervoxa::recursos::RegistraFuente([](std::string_view tipo, int id) -> std::optional<std::string> {
            if (tipo == "ESCENARIOS" && id == 1006) return Mazo(5);
            if (tipo == "ESCENARIOS" && (id == 1003 || id == 1008)) return Mazo(4);
            if (tipo == "ESCENARIOS" && id == 1004) return MazoDosDisenos();
            if (tipo == "AUXILIARES" && id == 305) return Mazo(1);
            if (tipo == "AUXILIARES" && (id == 301 || id == 302 || id == 303)) return "aux " + std::to_string(id);
            return std::nullopt;
        });
        return true;
    }();
    (void)hecho;
}

}  // namespace prueba_pp
