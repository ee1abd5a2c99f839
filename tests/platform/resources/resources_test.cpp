#include "platform/resources/resources.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tervoxa::recursos;

TEST(Resources, EmbeddedBytesReadBackByTypeAndId) {
    auto r = Busca("escenarios", 1013);  // type compared without regard to case
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r->data()), r->size()), std::string("hola\0\xff", 6));
    EXPECT_FALSE(Busca("ESCENARIOS", 1014).has_value());
    EXPECT_FALSE(Busca("AUXILIARES", 1013).has_value());
    ASSERT_EQ(Lista("CUSTOM").size(), 1u);
    EXPECT_TRUE(Busca("AUXILIARES", 303).has_value());  // from a second list on the same program
}

TEST(Resources, LaterRegistrationReplacesEarlier) {
    static const unsigned char datos[] = {1, 2, 3};
    static const Recurso tabla[] = {{"AUXILIARES", 302, datos, 3}, {"AUXILIARES", 302, datos, 2}};
    Registra(tabla, 2);
    auto r = Busca("AUXILIARES", 302);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->size(), 2u);
    auto lista = Lista("AUXILIARES");
    EXPECT_EQ(std::count_if(lista.begin(), lista.end(), [](const Recurso& x) { return x.id == 302; }), 1);
}

// Tools build their resources on demand: only what is asked for, once.
TEST(Resources, ASourceMakesOnlyWhatIsAskedForAndOnlyOnce) {
    static int pedidos = 0;
    RegistraFuente([](std::string_view tipo, int id) -> std::optional<std::string> {
        ++pedidos;
        if (tipo == "HECHOS" && id == 7) return std::string("siete");
        return std::nullopt;
    });
    EXPECT_EQ(pedidos, 0);
    auto a = Busca("HECHOS", 7);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(a->data()), a->size()), "siete");
    auto b = Busca("hechos", 7);  // kept, and found without regard to case
    ASSERT_TRUE(b.has_value());
    EXPECT_EQ(b->data(), a->data());
    EXPECT_EQ(pedidos, 1);
    EXPECT_FALSE(Busca("HECHOS", 8).has_value());
    EXPECT_EQ(pedidos, 2);
    // What a table holds is never asked of the source.
    EXPECT_TRUE(Busca("ESCENARIOS", 1013).has_value());
    EXPECT_EQ(pedidos, 2);
}
