// The start code on the headless runtime: each program's descriptor, as its
// main() passes it, brings the program to the registration window; the
// programs without a host adapter yet run with no host and no graders.
#include <gtest/gtest.h>

#include "arranque/arranque.hpp"
#include "core/entorno_core.hpp"
#include "core/inicio.hpp"
#include "engine/excel/hojalen.hpp"
#include "engine/programa.hpp"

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
                                           Caso{&motor::Textalen, "textalen", "001", "Word"},
                                           Caso{&motor::Diapolen, "diapolen", "003", "PowerPoint"}));

// Only hojalen grades items yet; the others have no ranges and no host.
TEST(Descriptor, RangosYCalificadores) {
    const motor::Programa& h = motor::excel::Hojalen();
    for (const auto& [id, califica] : {std::pair{1, true}, std::pair{50, true}, std::pair{51, true},
                                       std::pair{100, true}, std::pair{101, false}, std::pair{151, false}})
        EXPECT_EQ(h.Califica(static_cast<std::int16_t>(id)), califica) << id;
    for (const motor::Programa* p : {&motor::Textalen(), &motor::Diapolen()}) {
        EXPECT_FALSE(p->piezas);
        EXPECT_FALSE(p->Califica(1));
    }
}

}  // namespace
