#pragma once
// What the PDF tests need around the writer: a scratch folder in the build
// tree, pictures made in memory, and poppler's reading of the written file.
#include <filesystem>
#include <string>
#include <vector>

namespace tervoxa::pdf::prueba {

// A fresh, empty folder under the build tree for one test.
std::filesystem::path CarpetaDePrueba(const std::string& nombre);

// Runs a command line of fixed tools on our own paths; its standard output.
std::string Ejecuta(const std::string& linea);
std::string Entrecomillado(const std::filesystem::path& p);

// A picture of ancho x alto pixels in one colour, as PNG or JPEG bytes.
std::vector<unsigned char> PngDeColor(int ancho, int alto, unsigned char r, unsigned char g, unsigned char b);
std::vector<unsigned char> JpegDeColor(int ancho, int alto, unsigned char r, unsigned char g, unsigned char b);

// A word as `pdftotext -bbox` reports it: points from the page's top-left.
struct Palabra {
    std::string texto;
    double xMin, yMin, xMax, yMax;
};
struct Pagina {
    double ancho, alto;
    std::vector<Palabra> palabras;
};
std::vector<Pagina> Palabras(const std::filesystem::path& pdf);
// The first word whose text is `texto` on the page; fails the test when absent.
const Palabra& BuscaPalabra(const Pagina& pagina, const std::string& texto);

// One page rendered at 72 dpi (one pixel per point), RGB.
struct Imagen {
    int ancho = 0, alto = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* Pixel(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * ancho + x) * 3]; }
};
Imagen Renderiza(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& prefijo);

}  // namespace tervoxa::pdf::prueba
