// The presentation graders' frames on diapolen's host adapter.
#include "slides/prueba_diapo.hpp"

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
