#pragma once
// The main of a grading benchmark: one benchmark "reactivoNNN" per item of
// a program's item table that `incluye` accepts, each running `califica`
// with the item's identifier.
//
//   int main(int argc, char** argv) { return por_reactivo::Corre(argc, argv, hojacal::Reactivos(), Califica); }
//
// Each benchmark is named "reactivoNNN", or "reactivoNNN/<sufijo>" for an
// item the program's main sets apart.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace por_reactivo {

// `sufijo` names a group of items apart ("reactivo018/maqueta"); "" none.
template <class Tabla, class Incluye, class Sufijo>
int Corre(int argc, char** argv, const Tabla& reactivos, void (*califica)(benchmark::State&, std::int16_t),
          Incluye incluye, Sufijo sufijo) {
    for (const auto& r : reactivos) {
        if (!incluye(r.id)) continue;
        char nombre[64];
        const std::string s = sufijo(r.id);
        std::snprintf(nombre, sizeof nombre, "reactivo%03d%s%s", r.id, s.empty() ? "" : "/", s.c_str());
        benchmark::RegisterBenchmark(nombre, califica, r.id)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

template <class Tabla, class Incluye>
int Corre(int argc, char** argv, const Tabla& reactivos, void (*califica)(benchmark::State&, std::int16_t),
          Incluye incluye) {
    return Corre(argc, argv, reactivos, califica, incluye, [](std::int16_t) { return std::string(); });
}

template <class Tabla>
int Corre(int argc, char** argv, const Tabla& reactivos, void (*califica)(benchmark::State&, std::int16_t)) {
    return Corre(argc, argv, reactivos, califica, [](std::int16_t) { return true; });
}

}  // namespace por_reactivo
