/*
 * Supplies the PDF tests with input pictures and with independent readings of the finished file.
 * PngDeColor and JpegDeColor encode a single-coloured picture straight into memory. Palabras and
 * Renderiza go the other way: they quote their paths, pass a poppler command line to Ejecuta, and
 * parse the text or pixels that come back. A command that fails throws from Ejecuta, so the
 * parsers work only on the result of a run that ended with code 0.
 */
#include "platform/pdf/ayudas.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

#include "support/sistema.hpp"

namespace tervoxa::pdf::prueba {

std::filesystem::path CarpetaDePrueba(const std::string& nombre) {
#ifdef TERVOXA_BUILD_DIR
    const std::filesystem::path base = TERVOXA_BUILD_DIR;
#else
    const std::filesystem::path base = std::filesystem::current_path();
#endif
    auto carpeta = base / "salida-pruebas" / "pdf" / nombre;
    // Clearing before creating means a file left by an earlier run cannot satisfy a test that
    // checks whether a file exists. Two tests that pass the same name would wipe each other's
    // output.
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    return carpeta;
}

std::string Entrecomillado(const std::filesystem::path& p) { return soporte::Comillas(p.string()); }

std::string Ejecuta(const std::string& linea) {
    int rc = -1;
    std::string out = soporte::Salida(linea, &rc);
    // Any exit code other than 0 becomes an exception carrying the code and the whole command
    // line, so a test that expects a failing command cannot go through here.
    if (rc != 0) throw std::runtime_error("falló (" + std::to_string(rc) + "): " + linea);
    return out;
}

std::vector<unsigned char> PngDeColor(int ancho, int alto, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands over the encoded bytes in pieces. The callback gets the vector back through
    // png_get_io_ptr and appends each piece, so `out` has to stay alive until png_write_end has
    // run.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep datos, png_size_t n) {
            auto* v = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
            v->insert(v->end(), datos, datos + n);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(ancho), static_cast<png_uint_32>(alto), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // All rows are equal, so one row of ancho * 3 bytes is filled once and written alto times.
    std::vector<unsigned char> fila(static_cast<std::size_t>(ancho) * 3);
    for (int x = 0; x < ancho; ++x) {
        fila[x * 3] = r;
        fila[x * 3 + 1] = g;
        fila[x * 3 + 2] = b;
    }
    for (int y = 0; y < alto; ++y) png_write_row(png, fila.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<unsigned char> JpegDeColor(int ancho, int alto, unsigned char r, unsigned char g, unsigned char b) {
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long tam = 0;
    // libjpeg allocates this buffer itself and may replace it with a larger one while compressing.
    // `mem` and `tam` are therefore read only after jpeg_finish_compress, and the buffer is
    // released with free.
    jpeg_mem_dest(&c, &mem, &tam);
    c.image_width = static_cast<JDIMENSION>(ancho);
    c.image_height = static_cast<JDIMENSION>(alto);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // jpeg_set_defaults chooses its settings from in_color_space, so the colour space has to be
    // set before this call, and the quality after it, or the defaults would overwrite it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> fila(static_cast<std::size_t>(ancho) * 3);
    for (int x = 0; x < ancho; ++x) {
        fila[x * 3] = r;
        fila[x * 3 + 1] = g;
        fila[x * 3 + 2] = b;
    }
    // jpeg_write_scanlines advances next_scanline itself, which is what ends the loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW p = fila.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    std::vector<unsigned char> out(mem, mem + tam);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

namespace {

std::string DesdeEntidades(std::string s) {
    static const std::pair<const char*, const char*> kEnt[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // The ampersand entity comes last on purpose: "&amp;lt;" must end as the text "&lt;". Decoded
    // first, it would yield "&lt;" and the next step would wrongly turn that into "<".
    for (auto [ent, c] : kEnt)
        for (std::size_t i; (i = s.find(ent)) != std::string::npos;) s.replace(i, std::strlen(ent), c);
    return s;
}

}  // namespace

std::vector<Pagina> Palabras(const std::filesystem::path& pdf) {
    const std::string xml = Ejecuta("pdftotext -bbox " + Entrecomillado(pdf) + " -");
    static const std::regex kPagina(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex kPalabra(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<Pagina> paginas;
    std::istringstream in(xml);
    std::string linea;
    std::smatch m;
    // Each page or word element is matched within a single line. A word belongs to the latest page
    // seen, and one that appears before any page is dropped.
    while (std::getline(in, linea)) {
        if (std::regex_search(linea, m, kPagina)) {
            paginas.push_back({std::stod(m[1]), std::stod(m[2]), {}});
        } else if (std::regex_search(linea, m, kPalabra) && !paginas.empty()) {
            paginas.back().palabras.push_back(
                {DesdeEntidades(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
        }
    }
    return paginas;
}

// The result refers into `pagina`, which must outlive it. When the word is absent the test is
// marked as failed but goes on, with an empty word at 0, 0 instead of a dangling reference.
const Palabra& BuscaPalabra(const Pagina& pagina, const std::string& texto) {
    for (const auto& p : pagina.palabras)
        if (p.texto == texto) return p;
    ADD_FAILURE() << "no está la palabra '" << texto << "'";
    static const Palabra kNada{"", 0, 0, 0, 0};
    return kNada;
}

Imagen Renderiza(const std::filesystem::path& pdf, int pagina, const std::filesystem::path& prefijo) {
    const std::string n = std::to_string(pagina);
    // With -singlefile poppler adds no page number to the name, so the output is exactly the
    // prefix plus ".ppm". Both -f and -l get the same page to render just that one.
    Ejecuta("pdftoppm -r 72 -singlefile -f " + n + " -l " + n + " " + Entrecomillado(pdf) + " " +
            Entrecomillado(prefijo));
    std::ifstream f(prefijo.string() + ".ppm", std::ios::binary);
    std::string magia;
    int maximo = 0;
    Imagen img;
    f >> magia >> img.ancho >> img.alto >> maximo;
    // Exactly one whitespace byte separates the header from the pixels. Skipping more would be
    // wrong, because a pixel byte may itself have the value of a space.
    f.get();
    if (magia != "P6" || maximo != 255) throw std::runtime_error("PPM inesperado");
    // Three bytes per pixel without padding: an A4 page of 595 x 842 takes 1,502,970 bytes.
    img.rgb.resize(static_cast<std::size_t>(img.ancho) * img.alto * 3);
    f.read(reinterpret_cast<char*>(img.rgb.data()), static_cast<std::streamsize>(img.rgb.size()));
    return img;
}

}  // namespace tervoxa::pdf::prueba
