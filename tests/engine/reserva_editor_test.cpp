// The spare editor kept ready for the next host instance, over fake
// sessions: the next instance takes the spare started while the candidate
// worked; a spare that died or could not start gives way to a start there
// and then; the end of the program ends the spare.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/host_editor.hpp"

namespace {

using namespace tervoxa;
using motor::ReservaEditor;
using motor::SesionDocumentos;

// Sessions numbered 1, 2, 3 ... in the order they are started (the number
// stands for the editor process and its fresh profile). `viva`: its editor
// runs; `terminada`: the session was ended (its editor quit, its profile
// removed). The start numbered `falla` throws as an editor that cannot start.
struct Arranques {
    std::array<std::atomic<bool>, 8> viva{};
    std::array<std::atomic<bool>, 8> terminada{};
    std::atomic<int> hechos{0};
    int falla = 0;
    std::chrono::milliseconds demoraAlTerminar{0};  // an editor slow to quit

    struct Sesion final : SesionDocumentos {
        Sesion(Arranques& a, int n) : a(a), n(n) { a.viva[n] = true; }
        void Abre(const std::filesystem::path&) override {}
        std::vector<editor::DocumentoEditor> Documentos() override { return {}; }
        void GuardaCopia(const editor::DocumentoEditor&, const std::filesystem::path&) override {}
        void Guarda(const editor::DocumentoEditor&) override {}
        void Cierra(const editor::DocumentoEditor&, bool) override {}
        void Termina() override {
            std::this_thread::sleep_for(a.demoraAlTerminar);
            a.viva[n] = false;
            a.terminada[n] = true;
        }
        bool Activo() override { return a.viva[n]; }
        std::optional<int> Pid() override { return n; }
        Arranques& a;
        int n;
    };

    ReservaEditor::Arranque Fabrica() {
        return [this]() -> std::unique_ptr<SesionDocumentos> {
            const int n = ++hechos;
            if (n == falla) throw ErrorDeEjecucion(err::NoPuedeCrearObjeto, "no arranca");
            return std::make_unique<Sesion>(*this, n);
        };
    }
};

int Numero(SesionDocumentos* s) { return s ? *s->Pid() : 0; }

TEST(ReservaEditor, ElSiguienteTomaLaReservaOArrancaUnoSiLaReservaNoSirve) {
    struct Caso {
        const char* nombre;
        bool fallaLaReserva;  // the spare's start throws
        bool mueraLaReserva;  // the spare started, then its editor died
        int segundo;          // the session the second host instance gets
    };
    for (const Caso& c : {Caso{"lista", false, false, 2}, Caso{"no arrancó", true, false, 3},
                          Caso{"murió", false, true, 3}}) {
        SCOPED_TRACE(c.nombre);
        Arranques a;
        if (c.fallaLaReserva) a.falla = 2;
        ReservaEditor r(a.Fabrica());
        auto primera = r.Toma();
        EXPECT_EQ(Numero(primera.get()), 1);  // nothing ahead yet: started there and then
        // Nothing starts ahead while the item's own editor gets ready.
        EXPECT_EQ(r.Reserva(), nullptr);
        r.Prepara();
        r.Prepara();  // one spare at a time
        EXPECT_EQ(Numero(r.Reserva()), c.fallaLaReserva ? 0 : 2);
        if (c.mueraLaReserva) a.viva[2] = false;

        auto segunda = r.Toma();
        EXPECT_EQ(Numero(segunda.get()), c.segundo);
        EXPECT_TRUE(segunda->Activo());
        // A dead spare is still ended: its profile goes.
        if (c.mueraLaReserva) {
            EXPECT_TRUE(a.terminada[2]);
        }
        // The next spare is never one handed out.
        r.Prepara();
        const int siguiente = Numero(r.Reserva());
        EXPECT_EQ(siguiente, c.segundo + 1);
        EXPECT_EQ(Numero(r.Toma().get()), siguiente);
        EXPECT_TRUE(a.viva[1]);  // the sessions handed out are their hosts' to end
    }
}

TEST(ReservaEditor, TerminarAcabaLaReservaYNoArrancaOtra) {
    Arranques a;
    ReservaEditor r(a.Fabrica());
    auto primera = r.Toma();
    r.Prepara();
    ASSERT_EQ(Numero(r.Reserva()), 2);
    r.Termina();
    EXPECT_TRUE(a.terminada[2]);
    EXPECT_EQ(r.Reserva(), nullptr);
    // A host instance after the end still gets its editor, and none is started ahead.
    auto tardia = r.Toma();
    EXPECT_EQ(Numero(tardia.get()), 3);
    r.Prepara();
    EXPECT_EQ(r.Reserva(), nullptr);
    EXPECT_EQ(a.hechos, 3);
}

// The item's editor is ended in the background, and over before the next
// host instance gets its own: never two editors on the same scenario.
TEST(ReservaEditor, ElEditorDespedidoTerminaAntesDeQueElSiguienteAbra) {
    Arranques a;
    a.demoraAlTerminar = std::chrono::milliseconds(500);
    ReservaEditor r(a.Fabrica());
    r.Despide(r.Toma());
    EXPECT_TRUE(a.viva[1]);  // still quitting: Despide did not wait
    auto segunda = r.Toma();
    EXPECT_TRUE(a.terminada[1]);
    r.Despide(std::move(segunda));
    r.Termina();
    EXPECT_TRUE(a.terminada[2]);
}

// The destructor ends a spare whose start is still under way, once it is over.
TEST(ReservaEditor, AlDestruirseAcabaLaReservaQueArrancaba) {
    Arranques a;
    {
        ReservaEditor r(a.Fabrica());
        auto primera = r.Toma();
        r.Prepara();
    }
    EXPECT_EQ(a.hechos, 2);
    EXPECT_TRUE(a.terminada[2]);
}

}  // namespace
