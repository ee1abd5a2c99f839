// The pictures render with Qt SVG at the sizes the windows are laid out for,
// their key colour cuts only the outside of the window, and INDEX.md lists
// exactly the files that exist.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Fontconfig keeps its font cache for the life of the process; the leak
// checker of the sanitizer build must not count that as a leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace {

namespace fs = std::filesystem;

QGuiApplication& Aplicacion() {
  static int argc = 1;
  static char nombre[] = "pictures_test";
  static char* argv[] = {nombre, nullptr};
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  return *app;
}

fs::path Carpeta() {
  const char* raiz = std::getenv("TERVOXA_SOURCE_DIR");
#ifdef TERVOXA_SOURCE_DIR
  if (raiz == nullptr) raiz = TERVOXA_SOURCE_DIR;
#endif
  return fs::path(raiz ? raiz : ".") / "resources" / "pictures";
}

QByteArray Lee(const std::string& nombre) {
  QFile f(QString::fromStdString((Carpeta() / (nombre + ".svg")).string()));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QImage Pinta(const QByteArray& svg) {
  Aplicacion();
  QSvgRenderer r(svg);
  if (!r.isValid()) return {};
  QImage img(r.defaultSize(), QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  r.render(&p);
  return img;
}

// ---------------------------------------------------------------- sizes

struct Tamano {
  const char* nombre;
  int ancho;
  int alto;
};

// Sizes fixed by the windows' layouts.
const Tamano kTamanos[] = {
    {"usuario_fondo", 743, 479},
    {"bienvenida_entrenamiento_fondo", 743, 479},
    {"bienvenida_simulacion_fondo", 743, 479},
    {"instrucciones_fondo", 743, 479},
    {"controles_fondo", 743, 479},
    {"sugerencias_fondo", 743, 479},
    {"importante_fondo", 743, 479},
    {"reloj_fondo", 240, 87},
    {"ejercicios_fondo", 193, 137},
    {"revision_fondo", 385, 250},
    {"resultados_fondo", 740, 476},
    {"logo_tervoxa", 682, 248},
    {"boton_continuar", 86, 30},
    {"boton_siguiente", 44, 45},
    {"boton_regresar", 45, 45},
    {"boton_cerrar", 13, 13},
    {"boton_generar_pdf", 272, 41},
    {"revision_actualizar", 32, 32},
    {"revision_primero", 32, 32},
    {"revision_atras", 32, 32},
    {"revision_adelante", 32, 32},
    {"revision_ultimo", 32, 32},
    {"revision_cerrar", 30, 30},
    {"reloj_puntos", 33, 45},
};

TEST(Pictures, RenderAtTheSizeTheirWindowsNeed) {
  struct Caso {
    std::string nombre;
    int ancho, alto;
  };
  std::vector<Caso> casos;
  for (const auto& t : kTamanos) casos.push_back({t.nombre, t.ancho, t.alto});
  for (int n = 0; n <= 9; ++n) {
    casos.push_back({"reloj_digito_" + std::to_string(n), 33, 45});
    casos.push_back({"ejercicios_digito_" + std::to_string(n), 20, 30});
  }
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    QImage img = Pinta(Lee(c.nombre));
    ASSERT_FALSE(img.isNull()) << "missing or invalid SVG";
    EXPECT_EQ(img.width(), c.ancho);
    EXPECT_EQ(img.height(), c.alto);
  }
  // The exercise bar's two rows of buttons must fit its 120 pixels at the
  // larger top margin (480 twips = 32 px) with the 60-twip (4 px) gap.
  const int alto_boton = Pinta(Lee("barra_evaluar")).height();
  const int alto_icono = Pinta(Lee("barra_reloj")).height();
  EXPECT_LE(32 + alto_boton + 4 + alto_boton, 120);
  EXPECT_EQ(alto_icono, alto_boton);
}

TEST(Pictures, DigitsAreDistinctAndNotBlank) {
  for (const std::string estilo : {"reloj_digito_", "ejercicios_digito_"}) {
    std::set<QByteArray> vistos;
    for (int n = 0; n <= 9; ++n) {
      SCOPED_TRACE(estilo + std::to_string(n));
      QImage img = Pinta(Lee(estilo + std::to_string(n)));
      ASSERT_FALSE(img.isNull());
      int tinta = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (qAlpha(img.pixel(x, y)) > 128) ++tinta;
      EXPECT_GT(tinta, 20);
      QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
      EXPECT_TRUE(vistos.insert(bytes).second) << "same picture as another digit";
    }
  }
}

// ---------------------------------------------------------------- key colours

struct Recorte {
  const char* nombre;
  QRgb clave;
};

const QRgb kCian = qRgb(0, 255, 255);
const QRgb kRojo = qRgb(255, 0, 0);

const Recorte kRecortes[] = {
    {"inicio_fondo_001", kCian},    {"inicio_fondo_002", kCian},
    {"inicio_fondo_003", kCian},    {"usuario_fondo", kCian},
    {"bienvenida_entrenamiento_fondo", kCian},
    {"bienvenida_simulacion_fondo", kCian},
    {"instrucciones_fondo", kRojo}, {"controles_fondo", kCian},
    {"sugerencias_fondo", kRojo},   {"importante_fondo", kCian},
    {"reloj_fondo", kCian},         {"ejercicios_fondo", kCian},
    {"revision_fondo", kCian},      {"resultados_fondo", kCian},
};

// Pixels of exactly the key colour that cannot be reached from the picture's
// edge through other key pixels: holes the window would get inside its card.
int Agujeros(const QImage& img, QRgb clave) {
  const int w = img.width(), h = img.height();
  std::vector<char> visto(static_cast<size_t>(w) * h, 0);
  std::queue<std::pair<int, int>> cola;
  auto es_clave = [&](int x, int y) { return (img.pixel(x, y) | 0xFF000000u) == clave && qAlpha(img.pixel(x, y)) == 255; };
  auto mete = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    char& v = visto[static_cast<size_t>(y) * w + x];
    if (v || !es_clave(x, y)) return;
    v = 1;
    cola.push({x, y});
  };
  for (int x = 0; x < w; ++x) { mete(x, 0); mete(x, h - 1); }
  for (int y = 0; y < h; ++y) { mete(0, y); mete(w - 1, y); }
  while (!cola.empty()) {
    auto [x, y] = cola.front();
    cola.pop();
    mete(x + 1, y); mete(x - 1, y); mete(x, y + 1); mete(x, y - 1);
  }
  int agujeros = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (es_clave(x, y) && !visto[static_cast<size_t>(y) * w + x]) ++agujeros;
  return agujeros;
}

QByteArray CambiaClave(QByteArray svg, QRgb clave) {
  const QByteArray de = clave == kCian ? QByteArray("#00FFFF") : QByteArray("#FF0000");
  svg.replace(de, "#FF00FF");
  svg.replace(de.toLower(), "#FF00FF");
  return svg;
}

TEST(Pictures, KeyColourCutsOnlyTheOutsideWithCleanEdges) {
  for (const auto& c : kRecortes) {
    SCOPED_TRACE(c.nombre);
    const QByteArray svg = Lee(c.nombre);
    const QImage img = Pinta(svg);
    ASSERT_FALSE(img.isNull());
    const int w = img.width(), h = img.height();
    // The rounded card leaves its corners to the key colour ...
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
      EXPECT_EQ(img.pixel(x, y), c.clave | 0xFF000000u) << "corner " << x << "," << y;
    // ... and the key colour makes no hole inside the window.
    EXPECT_EQ(Agujeros(img, c.clave), 0);
    // Painting the outside another colour changes only the outside: no edge
    // pixel is a blend of the key colour with the card, which would show as
    // a coloured fringe once the key colour is cut away.
    const QImage otra = Pinta(CambiaClave(svg, c.clave));
    ASSERT_EQ(otra.size(), img.size());
    int mezclados = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if ((img.pixel(x, y) | 0xFF000000u) != (c.clave | 0xFF000000u) && img.pixel(x, y) != otra.pixel(x, y))
          ++mezclados;
    EXPECT_EQ(mezclados, 0);
  }
}

TEST(Pictures, PicturesWithoutKeyColourNeverUseIt) {
  // Pictures drawn over a keyed window must not punch holes into it.
  std::set<std::string> con_clave;
  for (const auto& c : kRecortes) con_clave.insert(c.nombre);
  for (const auto& e : fs::directory_iterator(Carpeta())) {
    if (e.path().extension() != ".svg") continue;
    const std::string nombre = e.path().stem().string();
    if (con_clave.count(nombre)) continue;
    SCOPED_TRACE(nombre);
    const QImage img = Pinta(Lee(nombre));
    ASSERT_FALSE(img.isNull());
    int clave = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        if (qAlpha(p) == 255 && ((p | 0xFF000000u) == (kCian | 0xFF000000u) || (p | 0xFF000000u) == (kRojo | 0xFF000000u)))
          ++clave;
      }
    EXPECT_EQ(clave, 0);
  }
}

// ---------------------------------------------------------------- index

TEST(Pictures, IndexListsEveryFileWithItsSize) {
  std::ifstream f(Carpeta() / "INDEX.md");
  ASSERT_TRUE(f) << "INDEX.md missing";
  const std::regex fila(R"(^\| ([a-z0-9_]+)\.svg \|.*\| (\d+) x (\d+) \|)");
  std::map<std::string, std::pair<int, int>> indice;
  for (std::string linea; std::getline(f, linea);) {
    std::smatch m;
    if (std::regex_search(linea, m, fila)) indice[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
  }
  std::set<std::string> archivos;
  for (const auto& e : fs::directory_iterator(Carpeta()))
    if (e.path().extension() == ".svg") archivos.insert(e.path().stem().string());
  for (const auto& a : archivos) EXPECT_TRUE(indice.count(a)) << a << ".svg is not in INDEX.md";
  for (const auto& [nombre, tam] : indice) {
    SCOPED_TRACE(nombre);
    EXPECT_TRUE(archivos.count(nombre)) << "INDEX.md lists a missing file";
    if (!archivos.count(nombre)) continue;
    const QImage img = Pinta(Lee(nombre));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), tam.first);
    EXPECT_EQ(img.height(), tam.second);
  }
}

}  // namespace
