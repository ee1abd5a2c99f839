// Pages and lines asked of a real LibreOffice, headless, through the session,
// each answer checked against the editor's own PDF export of the same
// document read back page by page. Skipped when soffice, python3-uno or
// poppler-utils are missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "office/editor/maqueta_editor.hpp"
#include "office/editor/sesion.hpp"
#include "office/opc/paquete.hpp"
#include "office/text/documento_de_prueba.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/elementos.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
namespace fs = std::filesystem;

namespace {

// Text in a family whose metrics match on every machine with the fonts installed.
std::string R(const std::string& t) {
    return "<w:r><w:rPr><w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\" w:cs=\"Liberation Serif\"/>"
           "<w:sz w:val=\"24\"/></w:rPr><w:t xml:space=\"preserve\">" + t + "</w:t></w:r>";
}
std::string P(const std::string& t) { return "<w:p>" + R(t) + "</w:p>"; }

// "IniNN", `palabras` words, "FinNN": the marks find the paragraph in the PDF.
std::string Texto(int n, int palabras) {
    static const char* kPalabras[] = {"casa", "mesa", "perro", "gato", "libro", "agua", "verde", "rojo",
                                      "azul", "camino", "puerta", "ventana", "tarde", "noche", "luna", "sol"};
    char marca[8];
    std::snprintf(marca, sizeof marca, "%02d", n);
    std::string t = std::string("Ini") + marca;
    for (int i = 0; i < palabras; ++i) t += std::string(" ") + kPalabras[(i * 7 + n) % 16];
    return t + " Fin" + marca;
}

// Twelve paragraphs of several lines, a page break, a table, and a text box
// anchored in the last paragraph (where no text flows beside it: text on both
// sides of a box is one line that the PDF's text reads as two).
std::string Paginas() {
    std::string c;
    for (int i = 1; i <= 12; ++i) {
        if (i == 4) {
            c += "<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid>"
                 "<w:tr><w:tc>" + P("CeldaA1") + "</w:tc><w:tc>" + P("CeldaB1") + "</w:tc></w:tr>"
                 "<w:tr><w:tc>" + P("CeldaA2") + "</w:tc><w:tc>" + P("CeldaB2") + "</w:tc></w:tr></w:tbl>";
        }
        if (i == 6) c += "<w:p><w:r><w:br w:type=\"page\"/></w:r>" + R(Texto(i, 90)) + "</w:p>";
        else c += P(Texto(i, 60 + (i * 37) % 140));
    }
    return c + "<w:p>" + R("AnclaCaja") +
           "<w:r><w:pict xmlns:v=\"urn:schemas-microsoft-com:vml\"><v:shape id=\"Caja1\" type=\"#_x0000_t202\" "
           "style=\"position:absolute;margin-left:200pt;margin-top:0;width:120pt;height:40pt;z-index:1\">"
           "<v:textbox><w:txbxContent>" + P("TextoCaja") + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r></w:p>";
}

// A section of A4 ending in an empty paragraph that only carries it, then a
// Letter one; a field, a hyperlink, a table and a footnote.
std::string Mezcla() {
    return P(Texto(1, 150)) +
           "<w:p>" + R("Ini02 pagina ") + "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r></w:fldSimple>" +
           R(" enlace ") + "<w:hyperlink r:id=\"rId9\"><w:r><w:t>sitio</w:t></w:r></w:hyperlink>" + R(" Fin02") + "</w:p>" +
           P(Texto(3, 30)) +
           "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:type w:val=\"nextPage\"/></w:sectPr></w:pPr></w:p>" +
           "<w:tbl><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr><w:tc>" + P("CeldaA1") +
           "</w:tc><w:tc>" + P("CeldaB1") + "</w:tc></w:tr></w:tbl>" +
           "<w:p>" + R("Ini04 nota") + "<w:r><w:footnoteReference w:id=\"1\"/></w:r>" + R(" Fin04") + "</w:p>" +
           P(Texto(5, 80));
}

std::string ConNota(const std::string& paquete) {
    auto bytes = prueba::ConParte(
        paquete, "/word/footnotes.xml",
        "<w:footnotes xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
        "<w:footnote w:type=\"continuationSeparator\" w:id=\"0\"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>"
        "<w:footnote w:id=\"1\"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t xml:space=\"preserve\"> Texto de la nota</w:t></w:r></w:p></w:footnote>"
        "</w:footnotes>",
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes", true);
    auto p = opc::Paquete::DesdeMemoria(bytes);
    p.PonerTipoDeContenido("/word/footnotes.xml",
                           "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml");
    return p.AMemoria();
}

std::string Limpio(std::string t) {
    while (!t.empty() && (static_cast<unsigned char>(t.back()) <= ' ')) t.pop_back();
    while (!t.empty() && (static_cast<unsigned char>(t.front()) <= ' ')) t.erase(0, 1);
    return t;
}

// The editor's own PDF of a file, read back page by page.
class Pdf {
public:
    Pdf(const fs::path& docx, const fs::path& carpeta) {
        auto salida = carpeta / "pdf";
        fs::create_directories(salida);
        soporte::PerfilDeEditor(carpeta / "perfil_pdf");
        std::string cmd = "timeout 180 soffice --headless --norestore -env:UserInstallation=file://" +
                          (carpeta / "perfil_pdf").string() + " --convert-to pdf --outdir " +
                          soporte::Comillas(salida.string()) + " " + soporte::Comillas(docx.string()) + " >/dev/null 2>&1";
        if (std::system(cmd.c_str()) != 0) return;
        ruta_ = salida / (docx.stem().string() + ".pdf");
        std::istringstream info(soporte::Salida("pdfinfo " + soporte::Comillas(ruta_.string())));
        for (std::string l; std::getline(info, l);) {
            if (l.rfind("Pages:", 0) == 0) paginas_ = std::stol(l.substr(6));
        }
        for (long n = 1; n <= paginas_; ++n) {
            textos_.push_back(soporte::Salida("pdftotext -f " + std::to_string(n) + " -l " + std::to_string(n) + " " +
                                              soporte::Comillas(ruta_.string()) + " -"));
        }
    }
    bool Hay() const { return paginas_ > 0; }
    long Paginas() const { return paginas_; }
    const std::string& Texto(long n) const { return textos_.at(static_cast<std::size_t>(n - 1)); }
    // The page that shows `marca`; 0 when none does.
    long PaginaDe(const std::string& marca) const {
        for (long n = 1; n <= paginas_; ++n) {
            if (Texto(n).find(marca) != std::string::npos) return n;
        }
        return 0;
    }
    // The page's lines that are not empty, in order.
    std::vector<std::string> Lineas(long n) const {
        std::vector<std::string> r;
        std::istringstream s(Texto(n));
        for (std::string l; std::getline(s, l);) {
            while (!l.empty() && (l.back() == ' ' || l.back() == '\f')) l.pop_back();
            while (!l.empty() && (l.front() == ' ' || l.front() == '\f')) l.erase(0, 1);
            if (!l.empty()) r.push_back(l);
        }
        return r;
    }
    // Size of page n in points, as "612 x 792".
    std::string Tamano(long n) const {
        auto s = soporte::Salida("pdfinfo -f " + std::to_string(n) + " -l " + std::to_string(n) + " " +
                                 soporte::Comillas(ruta_.string()));
        auto i = s.find("size:");
        if (i == std::string::npos) return {};
        auto j = s.find(" pts", i);
        return Limpio(s.substr(i + 5, j - i - 5));
    }

private:
    fs::path ruta_;
    long paginas_ = 0;
    std::vector<std::string> textos_;
};

// The lines of a range of the story, counted through the layout.
long LineasEntre(Maqueta& m, long inicio, long fin) {
    long n = 0;
    for (long pos = inicio; pos < fin; pos = m.LineaDe(pos).second) ++n;
    return n;
}

class MaquetaDelEditorReal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice() || std::system("command -v pdftotext >/dev/null 2>&1") != 0) return;
        carpeta_.emplace("maqueta_editor");
        editor::OpcionesSesion op;
        op.sinPantalla = true;
        sesion_ = std::make_shared<editor::SesionEditor>(op);
    }
    static void TearDownTestSuite() {
        sesion_.reset();
        carpeta_.reset();
    }
    void SetUp() override {
        if (!sesion_) GTEST_SKIP() << "soffice, python3-uno o pdftotext no están instalados";
        app_.FabricaDeMaqueta = editor::FabricaDelEditor(sesion_);
    }
    // The document written to `nombre`, opened in the model.
    Document& Abre(const std::string& nombre, const std::string& bytes) {
        auto ruta = carpeta_->Escribe(nombre, bytes);
        return app_.Documents().Open(ruta);
    }
    Application app_;
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::shared_ptr<editor::SesionEditor> sesion_;
};

TEST_F(MaquetaDelEditorReal, PagesParagraphsLinesAndTheTextBoxAgreeWithThePdf) {
    auto& d = Abre("paginas.docx", prueba::DocumentoAMano(Paginas()));
    Pdf pdf(carpeta_->Ruta() / "paginas.docx", carpeta_->Ruta());
    ASSERT_TRUE(pdf.Hay());
    ASSERT_GE(pdf.Paginas(), 3);
    EXPECT_EQ(app_.ActiveWindow().ActivePane().Pages().Count(), pdf.Paginas());
    EXPECT_EQ(d.BuiltInDocumentProperties(wdPropertyPages).Entero(), pdf.Paginas());
    EXPECT_EQ(d.Content().Information(wdNumberOfPagesInDocument).Entero(), pdf.Paginas());

    // Page of each paragraph's start and end, and the lines of those on one page.
    auto& m = d.Maqueta();
    auto parrafos = d.Paragraphs();
    int vistos = 0, enUnaPagina = 0;
    for (long i = 1; i <= parrafos.Count(); ++i) {
        auto r = parrafos.Item(i).Range();
        auto t = r.Text();
        auto a = t.find("Ini"), b = t.find("Fin");
        if (a == std::string::npos || b == std::string::npos) continue;
        ++vistos;
        auto ini = t.substr(a, 5), fin = t.substr(b, 5);
        long pIni = d.Range(r.Start() + static_cast<long>(a), r.Start() + static_cast<long>(a)).Information(1).Entero();
        long pFin = r.Information(wdActiveEndAdjustedPageNumber).Entero();
        EXPECT_EQ(pIni, pdf.PaginaDe(ini)) << ini;
        EXPECT_EQ(pFin, pdf.PaginaDe(fin)) << fin;
        if (pIni != pFin) continue;
        auto lineas = pdf.Lineas(pIni);
        // The PDF's lines from the mark at the start to the one at the end
        // (the text box's own line, drawn beside its anchor, is not one of them).
        long li = -1, lf = -1, cuenta = 0;
        for (long k = 0; k < static_cast<long>(lineas.size()); ++k) {
            const auto& l = lineas[static_cast<std::size_t>(k)];
            if (l.find(ini) != std::string::npos) li = k;
            if (li >= 0 && lf < 0 && l != "TextoCaja") ++cuenta;
            if (l.find(fin) != std::string::npos) lf = k;
        }
        ASSERT_GE(li, 0) << ini;
        ASSERT_GE(lf, li) << fin;
        EXPECT_EQ(LineasEntre(m, r.Start() + static_cast<long>(a), r.End()), cuenta) << ini;
        ++enUnaPagina;
    }
    EXPECT_EQ(vistos, 12);
    EXPECT_GE(enUnaPagina, 6);

    // Line n reads as the PDF's n-th line (the first paragraphs, before the table).
    auto primera = pdf.Lineas(1);
    auto s = app_.Selection();
    for (long n : {1L, 2L, 5L, 9L}) {
        s.GoTo(wdGoToLine, wdGoToAbsolute, n);
        s.EndKey(wdLine, wdExtend);
        EXPECT_EQ(Limpio(s.Text()), primera.at(static_cast<std::size_t>(n - 1))) << "line " << n;
    }
    // Page 3 starts where the PDF's page 3 does.
    s.GoTo(wdGoToPage, wdGoToAbsolute, 3);
    s.EndKey(wdLine, wdExtend);
    EXPECT_EQ(Limpio(s.Text()), pdf.Lineas(3).front());

    // The text box sits on its anchor's page.
    auto caja = d.Cuerpo().find_node([](pugi::xml_node n) { return xml::Local(n) == "shape"; });
    ASSERT_TRUE(caja);
    EXPECT_EQ(d.PaginaDelAncla(caja), pdf.PaginaDe("AnclaCaja"));
    EXPECT_EQ(d.PaginaDelAncla(caja), pdf.PaginaDe("TextoCaja"));

    // A change through the model is measured again: three more copies of
    // the first paragraph, three times its lines more.
    auto p1 = d.Paragraphs().Item(1).Range();
    long lineasP1 = LineasEntre(m, p1.Start(), p1.End()), antes = m.Lineas();
    auto w = d.Paragraphs().Item(1).Xml();
    for (int i = 0; i < 3; ++i) w.parent().insert_copy_before(w, w);
    d.MarcarCambiado();
    EXPECT_EQ(m.Lineas(), antes + 3 * lineasP1);
}

// The paper size of the section at page 2 of a document of two sizes, in a
// document LibreOffice saved (its section paragraph dropped when read back,
// a table, a field, a hyperlink and a footnote): each paragraph on the PDF's
// page, and the live document laid out as its stored copy.
TEST_F(MaquetaDelEditorReal, ADocumentTheEditorSavedPairsUpAndPageTwoHasItsSectionsPaper) {
    auto original = carpeta_->Escribe("mezcla.docx", ConNota(prueba::DocumentoAMano(Mezcla())));
    auto vivo = sesion_->Abre(original);
    auto guardado = carpeta_->Ruta() / "guardado.docx";
    sesion_->GuardaCopia(vivo, guardado);
    auto enVivo = sesion_->MideTexto(vivo);
    auto copia = sesion_->MideTexto(guardado);
    sesion_->Cierra(vivo);
    EXPECT_EQ(enVivo.paginas, copia.paginas);
    ASSERT_EQ(enVivo.parrafos.size(), copia.parrafos.size());
    for (std::size_t i = 0; i < copia.parrafos.size(); ++i)
        EXPECT_EQ(enVivo.parrafos[i].lineas, copia.parrafos[i].lineas) << "paragraph " << i;

    // The file as written here (the editor moves its section paragraph into
    // the next section) and as the editor saved it.
    for (const auto& ruta : {original, guardado}) {
        SCOPED_TRACE(ruta.filename().string());
        auto& d = app_.Documents().Open(ruta);
        Pdf pdf(ruta, carpeta_->Ruta());
        ASSERT_TRUE(pdf.Hay());
        EXPECT_EQ(d.BuiltInDocumentProperties(wdPropertyPages).Entero(), pdf.Paginas());
        const auto& h = d.Principal();
        EXPECT_NE(h.Texto().find(U'\x02'), std::u32string::npos);  // the note's mark
        EXPECT_GE(h.Campos().size(), 2u);                           // the page field and the hyperlink
        int vistos = 0;
        for (const auto& p : h.Parrafos()) {
            auto t = d.Range(p.inicio, p.fin).Text();
            for (const char* marca : {"Ini01", "Ini02", "Ini03", "CeldaA1", "CeldaB1", "Ini04", "Ini05"}) {
                if (t.find(marca) == std::string::npos) continue;
                ++vistos;
                EXPECT_EQ(d.Maqueta().PaginaDe(p.inicio), pdf.PaginaDe(marca)) << marca;
            }
        }
        EXPECT_EQ(vistos, 7);

        // Page 2's section: the first section mark at or after its first position.
        auto s = app_.Selection();
        s.GoTo(wdGoToPage, wdGoToAbsolute, 2);
        pugi::xml_node pgSz = xml::HijoL(xml::HijoL(d.Cuerpo(), "sectPr"), "pgSz");
        for (const auto& p : h.Parrafos()) {
            if (p.fin <= s.Start()) continue;
            if (auto sp = xml::HijoL(xml::HijoL(p.nodo, "pPr"), "sectPr")) {
                pgSz = xml::HijoL(sp, "pgSz");
                break;
            }
        }
        ASSERT_TRUE(pgSz);
        auto puntos = [](pugi::xml_node n, const char* a) {
            return std::to_string(static_cast<long>(n.attribute(a).as_double() / 20.0 + 0.5));
        };
        EXPECT_EQ(puntos(pgSz, "w:w") + " x " + puntos(pgSz, "w:h"), pdf.Tamano(2));
        EXPECT_NE(pdf.Tamano(1), pdf.Tamano(2));
    }
}

TEST_F(MaquetaDelEditorReal, AnEditorThatIsGoneIsAGapNotAnAnswer) {
    editor::OpcionesSesion op;
    op.sinPantalla = true;
    auto propia = std::make_shared<editor::SesionEditor>(op);
    Application app;
    app.FabricaDeMaqueta = editor::FabricaDelEditor(propia);
    auto& d = app.Documents().Open(carpeta_->Escribe("corto.docx", prueba::DocumentoAMano(P("Uno"))));
    EXPECT_EQ(d.BuiltInDocumentProperties(wdPropertyPages).Entero(), 1);
    propia->Termina();
    d.MarcarCambiado();
    try {
        d.Content().Information(wdNumberOfPagesInDocument);
        FAIL() << "answered without an editor";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), err::MaquetaNoDisponible) << e.Descripcion();
    }
}

}  // namespace
