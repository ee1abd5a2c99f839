// Pages and lines of a document of about 20 pages asked of a headless
// LibreOffice through the editor session: the page and the line count of
// every paragraph, answered from one request to the editor. Prints the
// editor's start-up apart from the questions' time (target: under 1 s).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "office/editor/maqueta_editor.hpp"
#include "office/editor/sesion.hpp"
#include "office/text/modelo.hpp"
#include "../paquete_de_texto.hpp"

namespace {

using namespace tervoxa;
using Reloj = std::chrono::steady_clock;

// Writes a generated Word document to the temporary folder, opens it in the text model and times
// three rounds of page and line questions against a headless editor session. The session is
// created first and timed on its own; the layout object that uses it is then attached to the
// document before any question is asked. Each round marks the document as changed, then walks its
// paragraphs for their end pages and lines.
constexpr const char* kNsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

double Ms(Reloj::time_point desde) { return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count(); }

// About 20 pages: 330 paragraphs of one to eight lines in a metric-compatible
// family, a table every 60 paragraphs.
std::string Documento() {
    static const char* kPalabras[] = {"casa", "mesa", "perro", "gato", "libro", "agua", "verde", "rojo",
                                      "azul", "camino", "puerta", "ventana", "tarde", "noche", "luna", "sol"};
    // w:sz counts half-points, so 24 is 12-point text.
    const std::string rPr = "<w:rPr><w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\"/><w:sz w:val=\"24\"/></w:rPr>";
    std::string c = std::string("<w:document xmlns:w=\"") + kNsW + "\"><w:body>";
    for (int i = 0; i < 330; ++i) {
        std::string t = "Párrafo " + std::to_string(i + 1);
        // Between 4 and 63 words follow the number: i = 0 gives 4, i = 1 gives 41. The step of 5
        // shares no factor with 16, so a paragraph uses all sixteen words before repeating one.
        for (int k = 0; k < 4 + (i * 37) % 60; ++k) t += std::string(" ") + kPalabras[(i + k * 5) % 16];
        c += "<w:p><w:r>" + rPr + "<w:t xml:space=\"preserve\">" + t + "</w:t></w:r></w:p>";
        // True at i = 59, 119, 179, 239 and 299, so five tables.
        if (i % 60 == 59) {
            c += "<w:tbl><w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>";
            for (int f = 0; f < 3; ++f) {
                c += "<w:tr>";
                for (int k = 0; k < 2; ++k) c += "<w:tc><w:p><w:r>" + rPr + "<w:t>celda</w:t></w:r></w:p></w:tc>";
                c += "</w:tr>";
            }
            c += "</w:tbl>";
        }
    }
    // Sizes are in twips, 1440 to the inch: a Letter page with one-inch margins. Changing them
    // changes the page count.
    return c + "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
               "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
}

std::filesystem::path Archivo() {
    auto p = bench::PaqueteDeTexto(Documento());
    auto destino = std::filesystem::temp_directory_path() / "tervoxa_maqueta_bench.docx";
    p.Guardar(destino);
    return destino;
}

}  // namespace

int main() {
    auto archivo = Archivo();
    auto t0 = Reloj::now();
    editor::OpcionesSesion op;
    op.sinPantalla = true;
    auto sesion = std::make_shared<editor::SesionEditor>(op);
    double arranque = Ms(t0);

    texto::Application app;
    auto& d = app.Documents().Open(archivo);
    auto maqueta = std::make_shared<editor::MaquetaDelEditor>(d, sesion);
    d.PonMaqueta(maqueta);
    for (int vuelta = 1; vuelta <= 3; ++vuelta) {
        d.MarcarCambiado();  // measured afresh each time
        auto t = Reloj::now();
        auto ps = d.Paragraphs();
        long paginas = 0, lineas = 0;
        for (long i = 1; i <= ps.Count(); ++i) {
            auto r = ps.Item(i).Range();
            paginas = std::max(paginas, static_cast<long>(r.Information(texto::wdActiveEndPageNumber).Entero()));
            // LineaDe's second value becomes the next position, so it must lie beyond pos or the
            // loop would not end. An empty range adds no line.
            for (long pos = r.Start(); pos < r.End(); pos = maqueta->LineaDe(pos).second) ++lineas;
        }
        std::printf("vuelta %d: %ld párrafos, %ld páginas (el editor: %ld), %ld líneas: %.0f ms\n", vuelta, ps.Count(),
                    paginas, maqueta->Paginas(), lineas, Ms(t));
    }
    std::printf("arranque del editor sin pantalla: %.0f ms\n", arranque);
    // The session ends before its document is deleted.
    sesion->Termina();
    std::error_code ec;
    std::filesystem::remove(archivo, ec);
    return 0;
}
