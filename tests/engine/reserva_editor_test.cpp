// The spare editor kept ready for the next host instance, over fake
// sessions: the next instance takes the spare started while the candidate
// worked; a spare that died or could not start gives way to a start there
// and then; the end of the program ends the spare. The spare waits its
// delay unless someone asks for it, is readied for the program's documents
// before anyone needs it, and an item's editor ends with its documents
// closed without saving.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>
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
// `calentadas`: how often Calienta readied that session; `cerradas`: its
// closes, as "<title> guardando" / "<title> sin guardar";
// `terminoConAbiertos`: it was ended with documents still open.
struct Arranques {
    enum class Calentamiento { Bien, Falla, DejaUnDocumento };
    std::array<std::atomic<bool>, 8> viva{};
    std::array<std::atomic<bool>, 8> terminada{};
    std::array<std::atomic<int>, 8> calentadas{};
    std::array<std::atomic<bool>, 8> terminoConAbiertos{};
    std::array<std::vector<std::string>, 8> cerradas;
    std::atomic<int> hechos{0};
    int falla = 0;
    Calentamiento calentamiento = Calentamiento::Bien;
    std::chrono::milliseconds demoraAlTerminar{0};  // an editor slow to quit

    struct Sesion final : SesionDocumentos {
        Sesion(Arranques& a, int n) : a(a), n(n) { a.viva[n] = true; }
        void Abre(const std::filesystem::path& ruta) override {
            editor::DocumentoEditor d;
            d.ruta = ruta;
            d.titulo = ruta.filename().string();
            abiertos.push_back(d);
        }
        std::vector<editor::DocumentoEditor> Documentos() override { return abiertos; }
        void GuardaCopia(const editor::DocumentoEditor&, const std::filesystem::path&) override {}
        void Guarda(const editor::DocumentoEditor&) override {}
        void Cierra(const editor::DocumentoEditor& d, bool guardar) override {
            a.cerradas[n].push_back(d.titulo + (guardar ? " guardando" : " sin guardar"));
            std::erase_if(abiertos, [&](const auto& x) { return x.titulo == d.titulo; });
        }
        void Calienta() override {
            ++a.calentadas[n];
            if (a.calentamiento == Calentamiento::DejaUnDocumento) Abre("calienta.xlsx");
            if (a.calentamiento != Calentamiento::Bien) throw ErrorDeEjecucion(1004, "no se pudo");
        }
        void Termina() override {
            std::this_thread::sleep_for(a.demoraAlTerminar);
            a.terminoConAbiertos[n] = !abiertos.empty();
            a.viva[n] = false;
            a.terminada[n] = true;
        }
        std::vector<editor::DocumentoEditor> abiertos;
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

// The spare is readied for the program's documents where nobody waits for
// it; a readying that failed only costs speed, but a spare it left with a
// document open is ended and a clean editor started in its place.
TEST(ReservaEditor, LaReservaSePreparaParaLosDocumentosYUnaQueQuedaConAlgoAbiertoNoSeEntrega) {
    using C = Arranques::Calentamiento;
    struct Caso {
        const char* nombre;
        C calentamiento;
        int entregada;  // the session the second host instance gets
    };
    for (const Caso& c : {Caso{"bien", C::Bien, 2}, Caso{"falla sin dejar nada", C::Falla, 2},
                          Caso{"deja un documento abierto", C::DejaUnDocumento, 3}}) {
        SCOPED_TRACE(c.nombre);
        Arranques a;
        a.calentamiento = c.calentamiento;
        ReservaEditor r(a.Fabrica());
        auto primera = r.Toma();
        r.Prepara();
        // Nobody asks for the spare until its readying is over.
        for (int i = 0; i < 500 && a.calentadas[2] == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto segunda = r.Toma();
        ASSERT_EQ(Numero(segunda.get()), c.entregada);
        EXPECT_TRUE(segunda->Documentos().empty());
        EXPECT_EQ(a.calentadas[2], 1);
        EXPECT_EQ(a.terminada[2], c.entregada != 2);
        // Editors started because someone waits for them are not readied.
        EXPECT_EQ(a.calentadas[1], 0);
        EXPECT_EQ(a.calentadas[3], 0);
    }
}

// The spare starts a delay after Prepara, so that it does not slow the
// item's last steps on screen; a host instance asking for it meanwhile has
// it start at once, and the end of the program starts none.
TEST(ReservaEditor, LaReservaEsperaSuRetrasoSalvoQueAlguienLaPida) {
    using Reloj = std::chrono::steady_clock;
    Arranques a;
    ReservaEditor r(a.Fabrica(), std::chrono::seconds(30));
    auto primera = r.Toma();
    r.Prepara();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(a.hechos, 1);  // still waiting

    auto t0 = Reloj::now();
    auto segunda = r.Toma();
    EXPECT_LT(Reloj::now() - t0, std::chrono::seconds(10));
    EXPECT_EQ(Numero(segunda.get()), 2);
    EXPECT_EQ(a.calentadas[2], 0);  // asked for: handed out without readying

    r.Prepara();
    t0 = Reloj::now();
    r.Termina();
    EXPECT_LT(Reloj::now() - t0, std::chrono::seconds(10));
    EXPECT_EQ(a.hechos, 2);
}

// An item's editor is ended with its documents closed without saving, the
// changed one included (an editor asked to quit with a changed document
// would ask the candidate instead), before the next one is handed out.
TEST(ReservaEditor, ElEditorDespedidoCierraSinGuardarLoQueSigueAbierto) {
    Arranques a;
    ReservaEditor r(a.Fabrica());
    auto primera = r.Toma();
    primera->Abre("/docs/TERVOXA.XLSX");
    primera->Abre("/docs/Libro2.xlsx");
    r.Despide(std::move(primera));
    auto segunda = r.Toma();
    EXPECT_TRUE(a.terminada[1]);
    EXPECT_FALSE(a.terminoConAbiertos[1]);
    EXPECT_EQ(a.cerradas[1], (std::vector<std::string>{"TERVOXA.XLSX sin guardar", "Libro2.xlsx sin guardar"}));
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
