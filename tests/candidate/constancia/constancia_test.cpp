#include "candidate/constancia/constancia.hpp"

#include "candidate/constancia/ayudas_constancia.hpp"
#include "platform/files/files.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tervoxa::constancia {
namespace {

using namespace prueba;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using pdf::prueba::Palabras;

std::string NombreDePrueba() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// The header every page carries, whatever the run.
void RevisaEncabezado(const Pagina& p, int numero) {
    EXPECT_EQ(TextoDeFila(p, 180), "Microsoft Word");
    EXPECT_THAT(TextoDeFila(p, 230), HasSubstr("Nombre: María Fernanda Núñez López"));
    EXPECT_THAT(TextoDeFila(p, 230), HasSubstr("Fecha: 06/11/2013"));
    EXPECT_THAT(TextoDeFila(p, 255), HasSubstr("Puntaje:"));
    EXPECT_EQ(TextoDeFila(p, 290), "RESULTADOS POR CATEGORIA");
    EXPECT_EQ(TextoDeFila(p, 317), "CATEGORIAS Porcentaje");
    EXPECT_EQ(TextoDeFila(p, 820), "Página " + std::to_string(numero));
    EXPECT_EQ(TextoDeFila(p, 3), "Versión 1.0.0 (06-11-2013)");
    // Right-aligned boxes end 40 points from the page's right edge.
    const auto fecha = Todas(p, "06/11/2013");
    ASSERT_EQ(fecha.size(), 1u);
    EXPECT_NEAR(fecha[0].xMax, p.ancho - 40, 2);
    const auto porcentaje = Todas(p, "Porcentaje");
    ASSERT_EQ(porcentaje.size(), 1u);
    EXPECT_NEAR(porcentaje[0].xMax, p.ancho - 120, 2);
    EXPECT_NEAR(Todas(p, "CATEGORIAS").at(0).xMin, 120, 2);
}

TEST(CertificadoEntrenamiento, EncabezadoTablaPorcentajesMensajeYShow) {
    MundoConstancia m(NombreDePrueba());
    m.ctx->gbEntrenamiento = -1;
    m.AgregaRes("Formato", "Fuentes", 1, 7);     // 12.5 -> 12
    m.AgregaRes("Formato", "Párrafos", 7, 1);    // 87.5 -> 88
    m.AgregaRes("Tablas", "Bordes", 2, 1);       // 66.67 -> 67
    m.AgregaRes("Otro examen", "Nada", 1, 0, "0000-0000-0000-0000");

    const auto ruta = m.Clic(19, 850);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(ruta->filename().string(), "Constancia Word María Fernanda Núñez López.pdf");
    EXPECT_EQ(ruta->parent_path(), m.Constancias());
    ASSERT_TRUE(fs::exists(*ruta));

    const auto paginas = Palabras(*ruta);
    ASSERT_EQ(paginas.size(), 1u);
    const auto& p = paginas[0];
    EXPECT_NEAR(p.ancho, 595, 1);
    EXPECT_NEAR(p.alto, 842, 1);
    RevisaEncabezado(p, 1);
    EXPECT_EQ(TextoDeFila(p, 140), "Prueba de Entrenamiento Tervoxa Nalvora");
    EXPECT_THAT(TextoDeFila(p, 255), HasSubstr("Tiempo Utilizado: 25:07"));
    EXPECT_THAT(TextoDeFila(p, 255), HasSubstr("Puntaje: 850 de 1000"));

    // Rows at iFila * 14 + 320: heading, its sub-categories, next heading.
    EXPECT_EQ(TextoDeFila(p, 334), "Formato");
    EXPECT_EQ(TextoDeFila(p, 348), "Fuentes 12 %");
    EXPECT_EQ(TextoDeFila(p, 362), "Párrafos 88 %");
    EXPECT_EQ(TextoDeFila(p, 376), "Tablas");
    EXPECT_EQ(TextoDeFila(p, 390), "Bordes 67 %");
    EXPECT_NEAR(Todas(p, "Formato").at(0).xMin, 100, 2);
    EXPECT_NEAR(Todas(p, "Fuentes").at(0).xMin, 120, 2);
    EXPECT_NEAR(Todas(p, "12").at(0).xMin, 430, 2);
    EXPECT_EQ(TextoDePagina(p).find("Nada"), std::string::npos);

    ASSERT_EQ(m.headless->Cajas().size(), 1u);
    const auto& caja = m.headless->Cajas()[0];
    EXPECT_EQ(caja.estilo, forms::vbInformation);
    EXPECT_EQ(caja.titulo, "Tervoxa Nalvora");
    EXPECT_EQ(caja.texto, "Se generó el archivo " + ruta->string() +
                              "\r\nEn caso de no poder visualizarlo, verifique que la aplicación para leer archivos "
                              "PDF este instalada de forma adecuada\r\nSolicite la ayuda del Administrador del "
                              "Centro de Certificación. ");
    EXPECT_THAT(m.abiertos, ElementsAre(ruta->string()));
}

}  // namespace
}  // namespace tervoxa::constancia
