// The bridge's line format: what the helper writes must read back whole,
// and a broken line must fail instead of yielding half a value.
#include <gtest/gtest.h>

#include <stdexcept>

#include "office/editor/json.hpp"

using tervoxa::editor::Json;

TEST(JsonDelPuente, LeeLaRespuestaDeDocumentos) {
    auto j = Json::Analiza(
        R"({"ok": true, "r": [{"titulo": "TERVOXA.XLSX", "url": "file:///tmp/a%20b/TERVOXA.XLSX",)"
        R"( "ruta": "/tmp/a b/TERVOXA.XLSX", "modificado": true, "activo": false, "n": -1.5e2}]})");
    ASSERT_TRUE(j["ok"].Logico());
    ASSERT_EQ(j["r"].Elementos().size(), 1u);
    const Json& d = j["r"].Elementos()[0];
    EXPECT_EQ(d["titulo"].Texto(), "TERVOXA.XLSX");
    EXPECT_EQ(d["ruta"].Texto(), "/tmp/a b/TERVOXA.XLSX");
    EXPECT_TRUE(d["modificado"].Logico());
    EXPECT_FALSE(d["activo"].Logico());
    EXPECT_EQ(d["n"].Numero(), -150);
    EXPECT_TRUE(d["falta"].EsNulo());
}

TEST(JsonDelPuente, TextosConAcentosComillasYEscapesIdaYVuelta) {
    const std::string raro = "Nómina \"2024\"\\ C:\\x\n\ttab\x01 año €";
    Json p = Json::Objeto();
    p.Pon("ruta", raro);
    p.Pon("valor", 0.1);
    p.Pon("vacio", Json());
    auto vuelta = Json::Analiza(p.Serializa());
    EXPECT_EQ(vuelta["ruta"].Texto(), raro);
    EXPECT_EQ(vuelta["valor"].Numero(), 0.1);
    EXPECT_TRUE(vuelta["vacio"].EsNulo());
    // A serialized request is one line: the protocol splits on newlines.
    EXPECT_EQ(p.Serializa().find('\n'), std::string::npos);
    // Escapes Python may send, surrogate pairs included.
    EXPECT_EQ(Json::Analiza(R"("\u00f1\ud83d\ude00\/")").Texto(), "ñ\xF0\x9F\x98\x80/");
}

TEST(JsonDelPuente, LineasRotasFallan) {
    for (const char* malo : {"", "{", R"({"ok": tru})", R"({"a":1,})", R"("sin cerrar)", "[1 2]", "{} x",
                             R"("\ud800")", "01x", "nul"}) {
        EXPECT_THROW(Json::Analiza(malo), std::runtime_error) << malo;
    }
}
