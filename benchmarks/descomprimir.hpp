#pragma once
// What the document-model benchmarks share: the baseline they are measured
// against (only unzipping a package with libzip and parsing its XML parts
// with pugixml), a timer, and the run that prints both side by side.
#include <zip.h>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <malloc.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <string>

namespace tervoxa::bench {

// Unzips every entry and parses each XML part; answers the number of
// children of the parts' root elements (so nothing is optimised away).
inline std::size_t SoloDescomprimirYParsear(const std::filesystem::path& paquete) {
    int e = 0;
    zip_t* za = zip_open(paquete.c_str(), ZIP_RDONLY, &e);
    std::size_t nodos = 0;
    zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        std::string datos(st.size, '\0');
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, datos.data(), datos.size());
        zip_fclose(f);
        std::string nombre = st.name;
        if (nombre.size() > 4 && (nombre.ends_with(".xml") || nombre.ends_with(".rels"))) {
            pugi::xml_document doc;
            doc.load_buffer(datos.data(), datos.size());
            for (auto c : doc.document_element().children()) {
                (void)c;
                ++nodos;
            }
        }
    }
    zip_discard(za);
    return nodos;
}

// Mean time of one call over `veces` calls, the best of five such batches
// (a busy machine slows single batches, never speeds them).
template <class F>
double Milisegundos(F&& f, int veces) {
    double mejor = 0;
    for (int lote = 0; lote < 5; ++lote) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < veces; ++i) benchmark::DoNotOptimize(f());
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / veces;
        if (lote == 0 || ms < mejor) mejor = ms;
    }
    return mejor;
}

// A benchmark's main: the registered benchmarks, then the plain summary
// the model is held to (`crudo` and `modelo` timed `veces` times each), the
// ratio and the process's peak memory. `titulo` names the document,
// `queHaceElModelo` what the model side does.
template <class C, class M>
int CompararConCrudo(int argc, char** argv, const char* titulo, const char* queHaceElModelo, C&& crudo, M&& modelo,
                     int veces) {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    double msCrudo = Milisegundos(crudo, veces);
    double msModelo = Milisegundos(modelo, veces);
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("\n%s:\n"
                "  solo descomprimir y parsear: %.2f ms\n  %s: %.2f ms\n"
                "  proporción modelo / crudo: %.2f (límite 2.00)\n  memoria máxima del proceso: %ld KiB\n",
                titulo, msCrudo, queHaceElModelo, msModelo, msModelo / msCrudo, uso.ru_maxrss);
    return 0;
}

}  // namespace tervoxa::bench
