#include "sheet/items/carpetas_prueba.hpp"

namespace {

using namespace prueba_carpetas;

// The candidate creates the folder in the documents folder and saves the
// workbook there as a web page (the page written beside the open workbook).
const bool kSolucion = RegistraSolucion(17, [](hoja::Application& app) {
    const fs::path carpeta = fs::path(app.ActiveWorkbook().Path()) / "DISTRIBUCIÓN";
    fs::create_directories(carpeta);
    std::ofstream(carpeta / "AGENTES.htm", std::ios::binary) << Carpetas::PaginaWeb();
});

constexpr const char* kSinCarpeta = "No creó una carpeta llamada DISTRIBUCIÓN, dentro de la carpeta predeterminada";
constexpr const char* kSinWeb = "No guardó el archivo como tipo Web.";

struct Caso17 {
    const char* nombre;
    void (*trabajo)(Carpetas&);  // nullptr: untouched
    int puntaje;
    const char* inciso1;
    const char* inciso2;
};
void PrintTo(const Caso17& c, std::ostream* os) { *os << c.nombre; }

fs::path Distribucion(Carpetas& k) { return k.MisDocumentos() / "DISTRIBUCIÓN"; }

const Caso17 kCasos[] = {
    // The workbook keeps the name TERVOXA.XLSX, not the scenario's name, so
    // the untouched test does not hold.
    {"intacto", nullptr, 0, kSinCarpeta, kSinWeb},
    {"nombre_del_escenario", [](Carpetas& k) { k.GuardaComo(k.MisDocumentos() / "EC07Q17.XLSX"); }, 0,
     "Reactivo NO resuelto", "Reactivo NO resuelto"},
    {"pagina_web", [](Carpetas& k) { k.GuardaComoWeb(Distribucion(k) / "AGENTES.htm"); }, 2, "", ""},
    {"pagina_de_un_archivo", [](Carpetas& k) { k.GuardaComoWeb(Distribucion(k) / "AGENTES.mht"); }, 2, "", ""},
    {"otra_caja_de_letras", [](Carpetas& k) { k.GuardaComoWeb(k.MisDocumentos() / "Distribución" / "agentes.HTM"); },
     2, "", ""},
    {"carpeta_sin_pagina", [](Carpetas& k) { fs::create_directories(Distribucion(k)); }, 1, "", kSinWeb},
    {"extension_html", [](Carpetas& k) { k.GuardaComoWeb(Distribucion(k) / "AGENTES.html"); }, 1, "", kSinWeb},
    {"pagina_sin_carpeta", [](Carpetas& k) { k.GuardaComoWeb(k.MisDocumentos() / "AGENTES.htm"); }, 0, kSinCarpeta,
     kSinWeb},
};

class Item017 : public ::testing::TestWithParam<Caso17> {};

TEST_P(Item017, Califica) {
    const Caso17& caso = GetParam();
    Carpetas k(17);
    if (caso.trabajo) caso.trabajo(k);
    auto r = k.b.Califica(17, 2, "EC07Q17");
    EXPECT_EQ(r.puntaje, caso.puntaje);
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.Diagnostico(1), caso.inciso1);
    EXPECT_EQ(r.Diagnostico(2), caso.inciso2);
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    // Nothing is closed or deleted.
    EXPECT_EQ(k.b.App().Workbooks().Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, Item017, ::testing::ValuesIn(kCasos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
