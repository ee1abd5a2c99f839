#pragma once
// What the tests of items 20 and 29 share: advance times set on slides, a
// title changed, and the diagnoses that name a slide or a time.
#include "slides/prueba_diapo.hpp"

namespace avance_de_prueba {

using namespace prueba_diapo;

inline const std::string kSinResolver(diapocal::kSinResolver);
inline const std::string kEstructura =
    "Debido a que ha modificado la estructura del ejercicio, este inciso no se evalúa.";

// Slides and their advance times, in seconds.
inline std::function<void(BancoDiapo&)> Avance(std::vector<std::pair<long, double>> tiempos) {
    return [=](BancoDiapo& b) {
        for (auto [n, segundos] : tiempos)
            b.Presentacion().Slides().Item(n).SlideShowTransition().AdvanceTime(segundos);
    };
}

inline std::function<void(BancoDiapo&)> Titulo(long n, std::string texto, std::function<void(BancoDiapo&)> mas) {
    return [=](BancoDiapo& b) {
        b.Presentacion().Slides().Item(n).Shapes().Item(1).TextFrame().TextRange().Text(texto);
        mas(b);
    };
}

inline std::string OtraDiapositiva(int item, long n) {
    return "No asignó el tiempo de transición a la diapositiva " + std::string(item == 20 ? "3" : "4") +
           ". (Diapositiva " + std::to_string(n) + ").";
}
inline std::string OtroTiempo(int item, std::string t) {
    return "El tiempo de transición (" + t + ") no corresponde a " + (item == 20 ? "10" : "7") + " segundos.";
}

}  // namespace avance_de_prueba
