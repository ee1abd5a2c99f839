// The presentation graders' frames on diapolen's host adapter.
#include "slides/prueba_diapo.hpp"

#include <algorithm>
#include <memory>

#include "core/cortina.hpp"
#include "slides/smartart_de_prueba.hpp"

namespace {

using namespace prueba_diapo;

// The bench opens an item's scenario by its bank name, as the host does.
TEST(MarcoDiapo, ElEscenarioSeAbrePorSuNombreDelBanco) {
    BancoDiapo b;
    b.Escenario(1);
    EXPECT_EQ(b.Presentacion().Slides().Count(), 5);
    EXPECT_TRUE(fs::exists(b.MisDocumentos() / "PC03Q01.ppt"));
}

}  // namespace

namespace {

using namespace prueba_diapo;

const std::string kSinResolver = "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada";
const std::string kNoEvaluable =
    "No fue posible evaluar el ejercicio: la presentación ya no contiene los elementos sobre los que trabaja la tarea.";

std::vector<std::string> Diagnosticos(const Calificacion& r) {
    std::vector<std::string> d;
    for (const auto& f : r.filas) d.push_back(f.diagnostico);
    return d;
}

// The rows the first grader stores for sub-items 1..NumIn, and what the
// results step logs past the tenth.
TEST(MarcoDiapo, UnaFilaPorIncisoHastaElDecimo) {
    struct Caso {
        const char* nombre;
        int incisos;
        std::vector<std::string> filas;
        std::size_t lineas;
    };
    std::vector<std::string> once(10, "");
    once[0] = kSinResolver;
    const Caso casos[] = {
        {"ninguno", 0, {}, 0},
        {"uno", 1, {kSinResolver}, 0},
        {"tres", 3, {kSinResolver, "", ""}, 0},
        {"once", 11, once, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoDiapo b;
        b.Escenario(1);
        const Calificacion r = b.Califica(1, c.incisos);
        EXPECT_EQ(r.puntaje, 0);
        EXPECT_EQ(Diagnosticos(r), c.filas);
        ASSERT_EQ(r.bitacora.size(), c.lineas);
        if (c.lineas) {
            EXPECT_NE(r.bitacora[0].find("CalificaReactivo"), std::string::npos) << r.bitacora[0];
        }
    }
}

// Without rows the score is still the item's.
TEST(MarcoDiapo, SinIncisosElPuntajeEsElDelReactivo) {
    BancoDiapo b;
    b.Escenario(51);
    diapo::Presentation& p = b.Presentacion();
    AgregaSmartArt(p, p.Slides().Item(1), "venn1", std::vector<std::string>(5, "ellipse"));
    const Calificacion r = b.Califica(51, 0);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_TRUE(r.filas.empty());
}

// The identifiers after the last item probe nothing: every sub-item is
// stored as right and the score is 0, even with no presentation open.
TEST(MarcoDiapo, LosIdentificadoresSinReactivoNoSeCalifican) {
    for (int id : {53, 77, 100}) {
        SCOPED_TRACE(id);
        BancoDiapo b;
        const Calificacion r = b.Califica(id, 2);
        EXPECT_EQ(r.puntaje, 0);
        EXPECT_EQ(Diagnosticos(r), (std::vector<std::string>{"", ""}));
        EXPECT_TRUE(r.bitacora.empty()) << r.bitacora.front();
    }
}

// Outside its range a grader probes nothing and stores the empty rows.
TEST(MarcoDiapo, FueraDelIntervaloNoSeSondeaNada) {
    BancoDiapo b;
    auto& g = dynamic_cast<diapocal::CalificadorDiapositivas&>(*b.Piezas().calificadores.at(0));
    std::vector<std::string> filas;
    const std::int16_t puntaje = g.Califica(nullptr, 0, 1, 25, "", [&](std::int16_t, std::int16_t, std::string& s) {
        filas.push_back(s);
    });
    EXPECT_EQ(puntaje, 0);
    EXPECT_EQ(filas, (std::vector<std::string>{""}));
    EXPECT_TRUE(b.Bitacora().empty());
}

// When the presentation no longer has what the task works on (or is not
// open at all), each sub-item up to the tenth is stored wrong with the
// fixed text and the failure is logged once under the grader's name.
TEST(MarcoDiapo, UnaSondaFallidaGuardaFilasIncorrectas) {
    struct Caso {
        const char* nombre;
        int id;
        int incisos;
        std::function<void(BancoDiapo&)> trabajo;
        const char* procedimiento;
    };
    const Caso casos[] = {
        {"diapositivas_borradas", 1, 2,
         [](BancoDiapo& b) {
             for (long i = b.Presentacion().Slides().Count(); i >= 2; --i) b.Presentacion().Slides().Item(i).Delete();
         },
         "CalificaReactivo"},
        {"presentacion_cerrada", 10, 1, [](BancoDiapo& b) { b.App().Close(b.Presentacion()); }, "CalificaReactivo"},
        {"presentacion_cerrada_segundo", 51, 12, [](BancoDiapo& b) { b.App().Close(b.Presentacion()); },
         "CalificaReactivo2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        BancoDiapo b;
        b.Escenario(c.id);
        c.trabajo(b);
        const Calificacion r = b.Califica(c.id, c.incisos);
        EXPECT_EQ(r.puntaje, 0);
        EXPECT_EQ(Diagnosticos(r), std::vector<std::string>(std::min(c.incisos, 10), kNoEvaluable));
        ASSERT_EQ(r.bitacora.size(), 1u);
        EXPECT_NE(r.bitacora[0].find(c.procedimiento), std::string::npos) << r.bitacora[0];
    }
}

// The first grader takes the wait curtain down before it probes; the second
// leaves it up. Both show it again for the rows.
TEST(MarcoDiapo, SoloElPrimerCalificadorQuitaLaCortinaAlEntrar) {
    struct Caso {
        int id;
        std::size_t grader;
        bool cortinaAlSondear;
    };
    for (const Caso& c : {Caso{1, 0, false}, Caso{51, 1, true}}) {
        SCOPED_TRACE(c.id);
        BancoDiapo b;
        b.Escenario(c.id);
        std::vector<bool> vista;
        auto graders = diapocal::CreaCalificadores(b.Ctx(), std::make_shared<diapocal::ValoresForma>(), [&] {
            vista.push_back(b.Ctx().forms.Find("FrmSponsorScreen") != nullptr);
            return &b.App();
        });
        MuestraCortina(b.Ctx());
        graders.at(c.grader)->Califica(nullptr, static_cast<std::int16_t>(c.id), 1, 25, "",
                                       [](std::int16_t, std::int16_t, std::string&) {});
        ASSERT_FALSE(vista.empty());
        EXPECT_EQ(vista.front(), c.cortinaAlSondear);
        EXPECT_NE(b.Ctx().forms.Find("FrmSponsorScreen"), nullptr);
        QuitaCortina(b.Ctx());
    }
}

// An item's own handler for type mismatches: the mismatch gives the item's
// diagnosis and the rows follow; any other failure still reaches the
// grader's handling, the score set back to 0 either way.
TEST(MarcoDiapo, ElManejadorDeTiposSoloTomaElError13) {
    struct Caso {
        const char* nombre;
        long error;  // 0: none
        bool propaga;
        std::int16_t puntaje;
        std::string diagnostico;
    };
    const Caso casos[] = {
        {"sin_falla", 0, false, 1, ""},
        {"tipos", 13, false, 0, "diagnóstico del reactivo"},
        {"subindice", 9, true, 0, ""},
        {"objeto", 91, true, 0, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        BancoDiapo b;
        diapocal::ValoresForma forma;
        diapocal::Corrida c(b.Ctx(), nullptr, forma, [&] { return &b.App(); }, 37, 1, 25, "");
        bool propago = false;
        try {
            diapocal::ConManejadorDeTipos(
                c,
                [&] {
                    c.Acierto(1);
                    if (k.error) throw ErrorDeEjecucion(k.error, "falla");
                },
                [](diapocal::Corrida& r) { r.sMensajes[1] = "diagnóstico del reactivo"; });
        } catch (const ErrorDeEjecucion& e) {
            propago = true;
            EXPECT_EQ(e.Numero(), k.error);
        }
        EXPECT_EQ(propago, k.propaga);
        EXPECT_EQ(c.puntaje, k.puntaje);
        EXPECT_EQ(c.sMensajes[1], k.diagnostico);
    }
}

}  // namespace

namespace {

using namespace prueba_diapo;

// An item that asks the model for what only the editor does (saving in the
// old binary format): a gap of ours.
void PideLoQueElModeloNoHace(diapocal::Corrida& c) {
    c.ActivePresentation().SaveAs("copia.ppt", diapo::ppSaveAsPresentation);
}
constexpr diapocal::EntradaReactivo kConFalta[] = {{1, &PideLoQueElModeloNoHace}};

// A failure from a member the model lacks is stored with the presentation
// program's own text for it and logged as such, not charged to the candidate.
TEST(MarcoDiapo, UnaFaltaDelModeloSeGuardaYRegistraAparte) {
    BancoDiapo b;
    b.Escenario(1);
    motor::CalificadorDe<diapocal::Corrida> g(b.Ctx(), "CalificaReactivo", 1, 50, nullptr, [&] { return &b.App(); },
                                              diapocal::kTextos, kConFalta);
    std::vector<std::string> filas;
    g.Califica(nullptr, 1, 2, 25, "Sismos", [&](std::int16_t, std::int16_t, std::string& s) { filas.push_back(s); });
    EXPECT_EQ(filas, std::vector<std::string>(2, "No fue posible evaluar el ejercicio en este equipo."));
    const std::vector<std::string> bitacora = b.Bitacora();
    ASSERT_EQ(bitacora.size(), 1u);
    EXPECT_NE(bitacora[0].find("Miembro no disponible en el modelo de presentaciones: "), std::string::npos)
        << bitacora[0];
}

}  // namespace
