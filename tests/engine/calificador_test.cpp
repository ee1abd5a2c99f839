// The grader frame on an application type of its own, with its own fixed
// texts: what every program's graders inherit (the failure rule, the rows,
// the score bookkeeping of Acierto/Falla).
#include "engine/calificador.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/headless.hpp"
#include "runtime/plazo.hpp"
#include "support/errores.hpp"
#include "support/programa.hpp"

namespace {

using namespace tervoxa;

// A host object that is not the spreadsheet's.
struct Documento {
    int parrafos = 0;
};

using CorridaDoc = motor::Corrida<Documento>;

constexpr motor::TextosCalificador kTextosDoc{"No se pudo evaluar: el documento cambió. ",
                                              "No se pudo evaluar en este equipo. ", "Falta en el modelo: "};

// The items of the bench.
void Reactivo001(CorridaDoc& c) {
    if (c.App().parrafos == 3)
        c.Acierto(1);
    else
        c.Falla(1, "El documento no tiene tres párrafos. ");
    for (std::int16_t i = 2; i <= std::min<std::int16_t>(c.NumIn, 10); ++i) c.Acierto(i);
}
void Reactivo002(CorridaDoc&) { throw ErrorDeEjecucion(9, "Subíndice fuera del intervalo"); }
void Reactivo003(CorridaDoc&) { throw ErrorDeEjecucion(motor::kErrNoAdmiteAccion, "El objeto no admite esta acción"); }
void Reactivo004(CorridaDoc& c) { c.Falla(1, "no debe correr"); }
// Leaves sub-item 1 wrong without saying why, or right when the document has a paragraph.
void Reactivo006(CorridaDoc& c) {
    if (c.App().parrafos > 0)
        c.Acierto(1);
    else
        c.Falla(1, "");
}

// Works without end on the document, under its own failure handler and
// with failures ignored: only the time limit stops it.
void Reactivo005(CorridaDoc& c) {
    c.IgnoraFallas(true);
    c.ConManejador([&] {
        for (;;) c.Paso([] { RevisaPlazo(); });
    }, [&](const ErrorDeEjecucion&) { c.Falla(1, "El manejador del reactivo no debe tomarlo."); });
}

constexpr motor::EntradaReactivo<CorridaDoc> kReactivos[] = {
    {1, &Reactivo001}, {2, &Reactivo002}, {3, &Reactivo003}, {4, &Reactivo004}, {5, &Reactivo005},
    {6, &Reactivo006}};

struct Resultado {
    std::int16_t puntaje = 0;
    std::vector<std::string> filas;  // diagnosis of sub-item 1, 2, ...
    std::vector<std::string> bitacora;
};

class MarcoDoc : public ::testing::Test, public soporte::ProgramaSinPantalla {
protected:
    // Grades item `id` with a grader of items 1-3 over `doc` (none: nullptr).
    Resultado Califica(int id, int incisos, Documento* doc) {
        motor::CalificadorDe<CorridaDoc> g(*ctx, "CalificaDocumento", 1, 3, nullptr, [doc] { return doc; },
                                           kTextosDoc, kReactivos);
        Resultado r;
        r.puntaje = g.Califica(nullptr, static_cast<std::int16_t>(id), static_cast<std::int16_t>(incisos), 25, "",
                               [&](std::int16_t idQ, std::int16_t inciso, std::string& s) {
                                   EXPECT_EQ(idQ, id);
                                   EXPECT_EQ(inciso, static_cast<std::int16_t>(r.filas.size() + 1));
                                   r.filas.push_back(s);
                               });
        r.bitacora = LineasDeBitacora();
        return r;
    }

};

TEST_F(MarcoDoc, UnaFallaMarcaLosIncisosHastaDiezConElTextoDelPrograma) {
    Documento doc;
    struct Caso {
        int id, incisos;
        Documento* doc;
        std::string texto;
        std::string bitacora;
    };
    const std::string noEvaluable = "No se pudo evaluar: el documento cambió.";
    const Caso casos[] = {
        {2, 1, &doc, noEvaluable, "; 9; Subíndice fuera del intervalo"},
        {2, 3, &doc, noEvaluable, "; 9; "},
        {2, 12, &doc, noEvaluable, "; 9; "},
        {1, 2, nullptr, noEvaluable, "; 91; "},  // no host object
        {3, 4, &doc, "No se pudo evaluar en este equipo.", "; 445; Falta en el modelo: El objeto no admite esta acción"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.incisos));
        const auto r = Califica(c.id, c.incisos, c.doc);
        EXPECT_EQ(r.filas, std::vector<std::string>(std::min(c.incisos, 10), c.texto));
        EXPECT_EQ(r.puntaje, 0);
        ASSERT_FALSE(r.bitacora.empty());
        EXPECT_NE(r.bitacora.back().find(c.bitacora), std::string::npos) << r.bitacora.back();
    }
}

TEST_F(MarcoDoc, LasFilasSonLosDiagnosticosDelReactivoYElPuntajeCuentaLosAciertos) {
    Documento doc{3};
    auto r = Califica(1, 3, &doc);
    EXPECT_EQ(r.filas, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(r.puntaje, 3);
    EXPECT_TRUE(r.bitacora.empty());

    doc.parrafos = 2;
    r = Califica(1, 2, &doc);
    EXPECT_EQ(r.filas, (std::vector<std::string>{"El documento no tiene tres párrafos.", ""}));
    EXPECT_EQ(r.puntaje, 1);

    // More than ten sub-items: the first ten are stored, the eleventh fails.
    r = Califica(1, 11, &doc);
    EXPECT_EQ(r.filas.size(), 10u);
    EXPECT_EQ(r.puntaje, 9);  // sub-item 1 wrong, 2 to 10 right
    ASSERT_EQ(r.bitacora.size(), 1u);
    EXPECT_NE(r.bitacora[0].find("; 9; "), std::string::npos) << r.bitacora[0];
}

// A grading past its time ends as one our model could not do.
TEST_F(MarcoDoc, UnaCalificacionQuePasaDelPlazoSeDaPorNoEvaluada) {
    Documento doc;
    motor::CalificadorDe<CorridaDoc> g(*ctx, "CalificaDocumento", 5, 5, nullptr, [&doc] { return &doc; }, kTextosDoc,
                                       kReactivos);
    g.plazo = std::chrono::milliseconds(50);
    std::vector<std::string> filas;
    const auto puntaje = g.Califica(nullptr, 5, 3, 25, "", [&](std::int16_t, std::int16_t, std::string& s) {
        filas.push_back(s);
    });
    EXPECT_EQ(puntaje, 0);
    EXPECT_EQ(filas, std::vector<std::string>(3, "No se pudo evaluar en este equipo."));
    const auto bitacora = LineasDeBitacora();
    ASSERT_FALSE(bitacora.empty());
    EXPECT_NE(bitacora.back().find("Falta en el modelo: La calificación pasó del tiempo límite"), std::string::npos)
        << bitacora.back();
}

// A grader that gives every wrong sub-item 1 a diagnosis stores the fixed
// text where the item left none; a right one stays right, and a grader
// without the setting stores the empty text as it was left.
TEST_F(MarcoDoc, UnCeroSinDiagnosticoLlevaElTextoFijoSiElCalificadorLoPide) {
    for (const bool pide : {true, false}) {
        for (const int parrafos : {0, 1}) {
            SCOPED_TRACE(std::to_string(pide) + "/" + std::to_string(parrafos));
            Documento doc{parrafos};
            motor::CalificadorDe<CorridaDoc> g(*ctx, "CalificaDocumento", 6, 6, nullptr, [&doc] { return &doc; },
                                               kTextosDoc, kReactivos);
            g.diagnosticaCadaCero = pide;
            std::vector<std::string> filas;
            const auto puntaje = g.Califica(nullptr, 6, 1, 25, "", [&](std::int16_t, std::int16_t, std::string& s) {
                filas.push_back(s);
            });
            EXPECT_EQ(puntaje, parrafos);
            EXPECT_EQ(filas, std::vector<std::string>{pide && parrafos == 0 ? "No se pudo evaluar: el documento cambió."
                                                                            : ""});
        }
    }
}

TEST_F(MarcoDoc, UnReactivoFueraDelIntervaloNoCorre) {
    Documento doc;
    const auto r = Califica(4, 1, &doc);
    EXPECT_EQ(r.filas, std::vector<std::string>{""});
    EXPECT_EQ(r.puntaje, 0);
}

TEST(CorridaBase, AciertoYFallaLlevanElPuntajeComoLosReactivos) {
    // Sub-item 1 starts the count; a later sub-item adds one when right and
    // leaves the count when wrong. AgregaFalla adds its text to what the
    // diagnosis says so far and counts as Falla.
    enum Tipo { kAcierto, kFalla, kAgrega };
    struct Paso {
        std::int16_t inciso;
        Tipo tipo;
    };
    struct Caso {
        std::vector<Paso> pasos;
        std::int16_t puntaje;
    };
    const Caso casos[] = {
        {{{1, kAcierto}}, 1},
        {{{1, kFalla}}, 0},
        {{{1, kAcierto}, {2, kAcierto}, {3, kFalla}}, 2},
        {{{1, kFalla}, {2, kAcierto}, {3, kAcierto}}, 2},
        {{{1, kAcierto}, {2, kAcierto}, {1, kFalla}}, 0},  // sub-item 1 probed again resets the count
        {{{2, kAcierto}, {1, kAcierto}}, 1},
        {{{1, kAcierto}, {1, kAgrega}}, 0},
        {{{1, kFalla}, {1, kAgrega}, {2, kAgrega}}, 0},
        {{{1, kAcierto}, {2, kAcierto}, {2, kAgrega}, {3, kAcierto}}, 3},
    };
    motor::SinTablas t;
    Configuracion conf;
    forms::Forms formas(std::make_unique<forms::Headless>());
    Contexto ctx(HostHojalen(), conf, formas);
    for (std::size_t k = 0; k < std::size(casos); ++k) {
        SCOPED_TRACE(k);
        CorridaDoc c(ctx, nullptr, t, nullptr, 1, 3, 25, "");
        std::map<std::int16_t, std::string> esperados;
        for (const auto& p : casos[k].pasos) {
            const std::string texto = "mal " + std::to_string(p.inciso) + ". ";
            switch (p.tipo) {
                case kAcierto:
                    c.Acierto(p.inciso);
                    esperados[p.inciso] = "";
                    break;
                case kFalla:
                    c.Falla(p.inciso, texto);
                    esperados[p.inciso] = texto;
                    break;
                case kAgrega:
                    c.AgregaFalla(p.inciso, texto);
                    esperados[p.inciso] += texto;
                    break;
            }
        }
        EXPECT_EQ(c.puntaje, casos[k].puntaje);
        for (const auto& [inciso, texto] : esperados) EXPECT_EQ(c.sMensajes[static_cast<std::size_t>(inciso)], texto);
    }
    // The list has sub-items 0..10, as the old fixed-size list.
    CorridaDoc c(ctx, nullptr, t, nullptr, 1, 11, 25, "");
    for (std::int16_t fuera : {11, -1}) {
        EXPECT_EQ(soporte::NumeroDeError([&] { c.Acierto(fuera); }), 9) << fuera;
        EXPECT_THROW(c.Falla(fuera, "x"), ErrorDeEjecucion);
        EXPECT_THROW(c.AgregaFalla(fuera, "x"), ErrorDeEjecucion);
    }
}

}  // namespace
