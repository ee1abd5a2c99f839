// The small rules of the candidate windows: the score, the pass mark, the
// history time, the version lines, the digits' padding and the picture table.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "candidate/candidato.hpp"
#include "platform/forms/headless.hpp"

using namespace tervoxa;
using namespace tervoxa::candidato;

namespace {

// Truncation is the rule under test: the score is right rows times 1000 over the total, with the
// fraction dropped, so 2 of 3 gives 666 and not 667. A total of 0 gives 0, so an exam with no rows
// must not reach a division.
TEST(Puntaje, WholePartOfTheShareOfRightRows) {
    struct Caso {
        long correctos, total;
        int puntaje;
    };
    // 6999 of 10000 is 699.9 and 3499 of 5000 is 699.8. Both must stay at 699, since rounding
    // would lift them over the pass mark of 700.
    const Caso casos[] = {{0, 0, 0},     {0, 5, 0},          {7, 10, 700},  {2, 3, 666},  {1, 3, 333},
                          {10, 10, 1000}, {6999, 10000, 699}, {4999, 5000, 999}, {3499, 5000, 699}};
    for (const Caso& c : casos) EXPECT_EQ(CalculaPuntaje(c.correctos, c.total), c.puntaje) << c.correctos << "/" << c.total;
}

TEST(Puntaje, PassedFrom700) {
    // The blank at the end is part of the text, because the comparison is exact.
    EXPECT_EQ(MensajeDePuntaje(699), "Solicita el apoyo de tu profesor para realizar una nueva prueba. ");
    EXPECT_EQ(MensajeDePuntaje(700), "¡ FELICIDADES !");
    EXPECT_EQ(MensajeDePuntaje(0), MensajeDePuntaje(699));
    EXPECT_EQ(MensajeDePuntaje(1000), MensajeDePuntaje(700));
}

TEST(Historial, TimeWithoutLeadingZeros) {
    EXPECT_EQ(TiempoDeHistorial(5, 7), "5:7");
    EXPECT_EQ(TiempoDeHistorial(0, 0), "0:0");
    EXPECT_EQ(TiempoDeHistorial(49, 59), "49:59");
}

TEST(Versiones, ShortAndLongLines) {
    EXPECT_EQ(LineaVersionCorta(), "Versión 2.0.5    (06-11-2013)");
    forms::Forms formas(std::make_unique<forms::Headless>());
    Contexto ctx(HostDiapolen(), Configuracion{}, formas);
    ctx.gsVoucher = "0001-0002-0003-0004";
    // Exactly 90 blanks separate the short line from the voucher.
    EXPECT_EQ(LineaVersionLarga(ctx), LineaVersionCorta() + std::string(90, ' ') + "Voucher: 0001-0002-0003-0004");
    EXPECT_EQ(LineaAplicacion(ctx), "Microsoft PowerPoint 2010");
}

TEST(Digitos, PaddedTexts) {
    EXPECT_EQ(Rellena(7, 3), "007");
    EXPECT_EQ(Rellena(42, 3), "042");
    EXPECT_EQ(Rellena(1234, 3), "1234");
    EXPECT_EQ(Rellena(5, 2), "05");
    // The width is a minimum: 105 in two places keeps its three digits and is not cut.
    EXPECT_EQ(Rellena(105, 2), "105");
    // A negative number is refused with an error; no sign is padded.
    EXPECT_THROW(Rellena(-1, 2), ErrorDeEjecucion);
}

TEST(Imagenes, TableIsUniqueAndEveryPictureExists) {
    std::set<int> ids;
    std::set<std::string> nombres;
    const auto carpeta = std::filesystem::path(TERVOXA_SOURCE_DIR) / "resources" / "pictures";
    for (const auto& [id, nombre] : TablaImagenes()) {
        // insert() gives false in second for a value already in the set, so a repeated identifier
        // or name fails here and is printed.
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_TRUE(nombres.insert(nombre).second) << nombre;
        EXPECT_TRUE(std::filesystem::exists(carpeta / (nombre + ".svg"))) << nombre;
        EXPECT_EQ(Imagen(nombre), "CANDIDATO:" + std::to_string(id));
    }
    EXPECT_EQ(ImagenDigito(true, 4), Imagen("reloj_digito_4"));
    EXPECT_EQ(ImagenDigito(false, 9), Imagen("ejercicios_digito_9"));
    // A name missing from the table throws, so a misspelt picture cannot pass as an empty one.
    EXPECT_THROW(Imagen("no_existe"), std::out_of_range);
}

TEST(Confirmacion, TextByTestType) {
    const std::string e = TextoConfirmacion(true);
    const std::string s = TextoConfirmacion(false);
    EXPECT_NE(e.find("prueba de entrenamiento, si estás"), std::string::npos);
    EXPECT_NE(s.find("prueba de simulación, si estás"), std::string::npos);
    for (const std::string& t : {e, s}) {
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(t.rfind("A partir de este momento iniciará la prueba de ", 0), 0u);
        EXPECT_NE(t.find("botón No.\r\n\r\nSi continúas e interrumpes tu prueba, se calificarán sólo los ejercicios "
                         "que hayas resuelto."),
                  std::string::npos);
    }
}

}  // namespace
