#pragma once
// Test bench of a program's graders on its own host adapter, as "Evaluar"
// runs them: a headless program run with its folders, the program's pieces
// without an editor, the item's scenario opened and prepared by the adapter
// as the exercise window opens it (the bank file's sub-item count, Archivo
// and Recurso), the candidate's work done on the host's model, and the
// grader of the item's range run with the rows kept.
//
//   soporte::BancoCalificacion b(motor::word::Textalen(), "word", [] { escenarios_texto::RegistraComoRecursos(); });
//   b.Escenario(9);
//   ... change the active document through b.HostComo<motor::word::HostWord>().Aplicacion() ...
//   auto r = b.Califica(9);   // r.puntaje, r.filas[0].diagnostico, r.bitacora
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/programa.hpp"
#include "support/programa.hpp"

namespace tervoxa::soporte {

// An item's row of the program's question bank, from its bank file
// (resources/banks/<folder>/itemNNN.sql).
struct ItemDelBanco {
    int incisos = 1;
    std::string archivo;
    std::int16_t recurso = 0;
};
// Throws std::runtime_error when the file or its Preg row is missing.
ItemDelBanco LeeItemDelBanco(std::string_view carpetaBanco, int id);

struct FilaCalificada {
    std::int16_t inciso = 0;
    std::string diagnostico;  // as stored (cleaned)
};

struct Calificacion {
    std::int16_t puntaje = 0;
    std::vector<FilaCalificada> filas;
    // Lines the run added to the program's event log.
    std::vector<std::string> bitacora;
    std::string Diagnostico(std::size_t inciso = 1) const {
        return inciso >= 1 && inciso <= filas.size() ? filas[inciso - 1].diagnostico : std::string("<sin fila>");
    }
};

class BancoCalificacion {
public:
    // `registra` makes the program's scenario files resources (once per process).
    BancoCalificacion(const motor::Programa& programa, std::string carpetaBanco, const std::function<void()>& registra);
    ~BancoCalificacion();
    BancoCalificacion(const BancoCalificacion&) = delete;
    BancoCalificacion& operator=(const BancoCalificacion&) = delete;

    Contexto& Ctx() { return *programa_.ctx; }
    motor::HostAplicacion& Host() { return *piezas_.host; }
    template <class H>
    H& HostComo() {
        return dynamic_cast<H&>(*piezas_.host);
    }
    motor::PiezasPrograma& Piezas() { return piezas_; }
    motor::MotorSinVentana& Motor() { return *motor_; }
    // The candidate's documents folder on disk.
    std::filesystem::path MisDocumentos() const;

    // Item id's scenario opened and prepared by the adapter as the exercise
    // window does (its bank row gives the sub-items, Archivo and Recurso,
    // unless `item` is given).
    void Escenario(int id, std::optional<ItemDelBanco> item = std::nullopt);
    // The grader of the item's range, as "Evaluar" runs it (the bank's
    // sub-item count unless `incisos` is given).
    Calificacion Califica(int id, std::optional<int> incisos = std::nullopt);
    // Every line of the program's event log.
    std::vector<std::string> Bitacora() const { return programa_.LineasDeBitacora(); }
    // The program's run: its folders, context and forms (a whole test adds
    // its bank and runs the exercise window on it with these pieces).
    ProgramaSinPantalla& Programa() { return programa_; }

private:
    const motor::Programa& descriptor_;
    std::string carpetaBanco_;
    ProgramaSinPantalla programa_;
    motor::PiezasPrograma piezas_;
    std::unique_ptr<motor::MotorSinVentana> motor_;
    std::vector<FilaCalificada>* filas_ = nullptr;
};

// One case of an item's table on a bench of type Banco: a new bench, item
// id's scenario opened and prepared, the case's work (`k.trabajo`, none:
// untouched), the grading with as many sub-items as the case has diagnoses;
// then the score, each row, and the log (`k.bitacora`: a part of each line
// it got, in order; none: nothing logged).
template <class Banco, class Caso>
void CompruebaCaso(int id, const Caso& k) {
    Banco b;
    b.Escenario(id);
    if (k.trabajo) k.trabajo(b);
    const Calificacion r = b.Califica(id, static_cast<int>(k.diagnosticos.size()));
    EXPECT_EQ(r.puntaje, k.puntaje);
    ASSERT_EQ(r.filas.size(), k.diagnosticos.size());
    for (std::size_t i = 0; i < r.filas.size(); ++i) {
        EXPECT_EQ(r.filas[i].inciso, static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(r.filas[i].diagnostico, k.diagnosticos[i]) << "sub-item " << (i + 1);
    }
    ASSERT_EQ(r.bitacora.size(), k.bitacora.size()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    for (std::size_t i = 0; i < k.bitacora.size(); ++i)
        EXPECT_NE(r.bitacora[i].find(k.bitacora[i]), std::string::npos) << r.bitacora[i];
}

// The work that solves each item, as the item's table of cases has it
// (work of type Trabajo, one bench type per program): of the cases graded
// right on every sub-item with nothing logged, the one with the most
// sub-items. Filled while the test program registers its tables, before any
// test runs; a whole test plays it for each item drawn.
template <class Trabajo>
std::map<int, Trabajo>& Soluciones() {
    static std::map<int, Trabajo> m;
    return m;
}

// Item id's table of cases, its right answer noted among the Soluciones.
template <class Caso>
auto TablaDeCasos(int id, std::vector<Caso> casos) {
    const Caso* mejor = nullptr;
    for (const Caso& k : casos) {
        const bool bien = k.trabajo && k.puntaje > 0 && !k.diagnosticos.empty() && k.bitacora.empty() &&
                          std::all_of(k.diagnosticos.begin(), k.diagnosticos.end(),
                                      [](const std::string& d) { return d.empty(); });
        if (bien && (!mejor || k.diagnosticos.size() > mejor->diagnosticos.size())) mejor = &k;
    }
    if (mejor) Soluciones<decltype(Caso::trabajo)>()[id] = mejor->trabajo;
    return ::testing::ValuesIn(std::move(casos));
}

}  // namespace tervoxa::soporte
