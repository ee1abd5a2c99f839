// The start code on the headless runtime: each program's descriptor, as its
// main() passes it, brings the program to the registration window; the
// programs without a host adapter yet run with no host and no graders.
#include <gtest/gtest.h>

#include <tuple>

#include "arranque/arranque.hpp"
#include "core/entorno_core.hpp"
#include "core/inicio.hpp"
#include "core/instancia.hpp"
#include "core/registro/cqueryreg.hpp"
#include "engine/excel/hojalen.hpp"
#include "engine/powerpoint/diapolen.hpp"
#include "engine/word/textalen.hpp"
#include "engine/programa.hpp"
#include "lockdown/politicas.hpp"

namespace {

using namespace tervoxa;
using namespace tervoxa::prueba;

struct Caso {
    const motor::Programa& (*programa)();
    const char* nombre;
    const char* codigo;
    const char* host;
};

class Arranque : public EntornoCore, public ::testing::WithParamInterface<Caso> {
protected:
    Arranque() : EntornoCore(GetParam().programa().host) {}
};

TEST_P(Arranque, ElDescriptorLlevaAlRegistro) {
    const Caso c = GetParam();
    const motor::Programa& p = c.programa();
    EXPECT_EQ(p.Nombre(), c.nombre);
    EXPECT_EQ(p.host.csCodigoPrograma, c.codigo);
    EXPECT_EQ(p.host.csNombreAplicacion, c.host);
    EXPECT_EQ(p.Banco(), std::string("MSODB") + c.host);

    const std::shared_ptr<void> preparado = PreparaPrograma(*ctx, p);
    ASSERT_TRUE(ctx->MuestraMotor);
    Formas().Despacha([&] { IniciaPrograma(*ctx); });
    h->AvanzaTiempo(kIntervaloInicio);
    EXPECT_FALSE(h->Terminado());
    EXPECT_TRUE(Formas().IsLoaded("FrmUsuario"));
}

INSTANTIATE_TEST_SUITE_P(Tres, Arranque,
                         ::testing::Values(Caso{&motor::excel::Hojalen, "hojalen", "002", "Excel"},
                                           Caso{&motor::word::Textalen, "textalen", "001", "Word"},
                                           Caso{&motor::powerpoint::Diapolen, "diapolen", "003", "PowerPoint"}));

// A killed run leaves its office policies, the shell folders pointing into
// its documents folder and its bank copy. The next start undoes them before
// its checks (here it is refused for a running editor), says so in one log
// line, and a later start finds nothing left to undo.
class TrasUnaCaida : public EntornoCore {
protected:
    static constexpr const char* kCarpetas =
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

    // What the killed run left, written as its routines write it.
    void DejaLoDeUnaEjecucionMuerta() {
        forms::Headless* hm = nullptr;
        auto muerta = Nuevo(HostHojalen(), &hm);
        bloqueo::Entorno e{muerta->Reg(), muerta->gsProcedimiento, nullptr, nullptr, nullptr};
        bloqueo::MSOPolicies(e);
        bloqueo::CambiaLlaves(e, "Excel", documentos);
        muerta->Reg().Guardar();
        Escribe(programa / "MSODBExcel.accdb", "copia de la ejecución que murió");
    }
    // A start of hojalen on ctx, refused for the running editor.
    void Arranca(forms::Headless& pantalla) {
        static_cast<ProcesosFalsos&>(ctx->Procesos()).Pon({"bash", "soffice.bin"});
        preparados.push_back(PreparaPrograma(*ctx, motor::excel::Hojalen()));
        ctx->forms.Despacha([&] { IniciaPrograma(*ctx); });
        pantalla.AvanzaTiempo(kIntervaloInicio);
        ASSERT_EQ(pantalla.Cajas().size(), 1u);
        EXPECT_EQ(pantalla.Cajas()[0].texto.substr(0, 6), "10104 ");
    }
    std::vector<std::string> Deshechos() const {
        std::vector<std::string> r;
        for (const auto& l : Eventos())
            if (l.rfind("10105; ", 0) == 0) r.push_back(l);
        return r;
    }

    const std::string documentos = programa.string() + "\\Personales\\Mis Documentos";
    std::vector<std::shared_ptr<void>> preparados;
};

TEST_F(TrasUnaCaida, LaSiguienteSalidaDeshaceElBloqueoYBorraLaCopiaDelBanco) {
    DejaLoDeUnaEjecucionMuerta();
    ASSERT_EQ(cQueryReg(ctx->Reg()).GetRegString(kCarpetas, "Personal"), documentos);

    Arranca(*h);
    EXPECT_EQ(Deshechos(), std::vector<std::string>{"10105; Se retiró el bloqueo del registro que dejó una ejecución "
                                                    "anterior que no terminó.; FrmInicio; "
                                                    "RecuperaEjecucionInterrumpida; 64; 1"});
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.accdb"));
    {
        // Gone before the context it reads is replaced below.
        cQueryReg reg(ctx->Reg());
        EXPECT_FALSE(reg.ExistKey(bloqueo::ClavePoliticasOficina));
        EXPECT_EQ(reg.GetRegString(kCarpetas, "Personal"), "%USERPROFILE%\\Documents");
        EXPECT_EQ(reg.GetRegString(kCarpetas, "My Pictures"), "%USERPROFILE%\\Pictures");
    }

    forms::Headless* h2 = nullptr;
    ctx = Nuevo(HostHojalen(), &h2);
    Arranca(*h2);
    EXPECT_TRUE(Deshechos().empty());
}

// The policies are shared by the three programs: while another of them runs
// on the same registry they may be its own, and stay.
TEST_F(TrasUnaCaida, ConOtroProgramaEnCursoElBloqueoSeQueda) {
    DejaLoDeUnaEjecucionMuerta();
    forms::Headless* ht = nullptr;
    auto textalen = Nuevo(HostTextalen(), &ht);
    ASSERT_TRUE(TomaInstancia(*textalen));

    Arranca(*h);
    EXPECT_TRUE(Deshechos().empty());
    EXPECT_TRUE(cQueryReg(ctx->Reg()).ExistKey(bloqueo::ClavePoliticasOficina));
    // The bank copy is hojalen's own: it goes all the same.
    EXPECT_FALSE(fs::exists(programa / "MSODBExcel.accdb"));
}

// hojalen and diapolen grade items 1-100, textalen 1-150.
TEST(Descriptor, RangosYCalificadores) {
    const motor::Programa& h = motor::excel::Hojalen();
    const motor::Programa& t = motor::word::Textalen();
    const motor::Programa& d = motor::powerpoint::Diapolen();
    for (const auto& [id, hojaYDiapo, texto] :
         {std::tuple{1, true, true}, std::tuple{50, true, true}, std::tuple{51, true, true},
          std::tuple{100, true, true}, std::tuple{101, false, true}, std::tuple{150, false, true},
          std::tuple{151, false, false}, std::tuple{0, false, false}}) {
        EXPECT_EQ(h.Califica(static_cast<std::int16_t>(id)), hojaYDiapo) << id;
        EXPECT_EQ(d.Califica(static_cast<std::int16_t>(id)), hojaYDiapo) << id;
        EXPECT_EQ(t.Califica(static_cast<std::int16_t>(id)), texto) << id;
    }
}

}  // namespace
