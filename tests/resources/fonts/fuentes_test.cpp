// The scenario workbooks are laid out for the fonts they name: columns sized
// for Calibri digits. On a machine without those fonts the editor must draw
// them with a family of the same widths, or numbers turn into "###". Checked
// three ways: every family the scenarios name has a same-width stand-in in
// the table below, fontconfig picks that stand-in, and LibreOffice itself
// draws text in it (the fonts it embeds when it writes a PDF).
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "office/opc/paquete.hpp"
#include "scenarios/escenarios.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

using namespace tervoxa;
namespace fs = std::filesystem;

namespace {

// A family the workbooks may name and the family with the same widths that
// stands in for it.
struct Sustituta {
    const char* familia;
    const char* metrica;
};
const Sustituta kSustitutas[] = {
    {"Calibri", "Carlito"},  // the workbooks' body font
    {"Cambria", "Caladea"},  // the heading font of the theme the model writes
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

const Sustituta* BuscaSustituta(const std::string& familia) {
    for (const auto& s : kSustitutas)
        if (familia == s.familia) return &s;
    return nullptr;
}

// Runs a shell command into `salida`; false when it cannot run or fails.
bool Salida(const std::string& cmd, std::string& salida) {
    int estado = -1;
    salida = soporte::Salida(cmd, &estado);
    return estado == 0;
}

bool Hay(const char* programa) { return soporte::EnElPath(programa); }

// "Liberation Sans" -> "LiberationSans", as PostScript names write it.
std::string SinEspacios(std::string s) {
    std::erase(s, ' ');
    return s;
}

// Families named anywhere in a workbook: cell and rich-text fonts, theme
// and drawing typefaces (theme references such as "+mn-lt" left out).
void FamiliasDe(const std::string& bytes, std::map<std::string, std::string>& donde, const std::string& nombre) {
    auto paquete = opc::Paquete::DesdeMemoria(bytes);
    for (const auto& parte : paquete.Partes()) {
        if (!parte.ends_with(".xml")) continue;
        pugi::xml_document doc;
        if (!doc.load_string(paquete.Bytes(parte).c_str())) continue;
        for (const auto& x : doc.select_nodes("//*[local-name()='font' or local-name()='rPr']/*[local-name()='name' "
                                              "or local-name()='rFont']/@val | //@typeface")) {
            const std::string familia = x.attribute().value();
            if (!familia.empty() && familia[0] != '+') donde.emplace(familia, nombre + parte);
        }
    }
}

}  // namespace

// A scenario naming a font with no same-width stand-in here shows "###"
// on a machine without that font: every family named has a row above.
TEST(FuentesDeLosEscenarios, CadaFamiliaTieneUnaSustitutaDelMismoAncho) {
    std::map<std::string, std::string> familias;  // family -> first workbook part naming it
    for (const auto& e : escenarios::Todos())
        FamiliasDe(escenarios::Construye(e), familias, std::string(e.tipo) + " " + std::to_string(e.id) + " ");
    ASSERT_TRUE(familias.count("Calibri")) << "no se encontró la fuente de los libros";
    for (const auto& [familia, donde] : familias)
        EXPECT_NE(BuscaSustituta(familia), nullptr) << familia << " (" << donde << ") no tiene sustituta métrica";
}

// fontconfig, which LibreOffice asks for a family the machine lacks.
TEST(FuentesDeLosEscenarios, FontconfigEligeLaSustitutaMetrica) {
    if (!Hay("fc-match")) GTEST_SKIP() << "fc-match no está instalado";
    for (const auto& s : kSustitutas) {
        std::string salida;
        ASSERT_TRUE(Salida("fc-match -f '%{family[0]}' '" + std::string(s.familia) + "'", salida)) << s.familia;
        EXPECT_EQ(salida, s.metrica) << s.familia;
    }
}

// LibreOffice itself: one workbook per family, converted to PDF in one run;
// the faces each PDF embeds are all of the stand-in's family.
TEST(FuentesDeLosEscenarios, LibreOfficeDibujaConLaSustitutaMetrica) {
    if (!Hay("soffice") || !Hay("pdffonts")) GTEST_SKIP() << "soffice o pdffonts no están instalados";
    soporte::CarpetaTemporal dir("tervoxa_fuentes");
    dir.ConservaSiFalla();
    std::string libros;
    for (const auto& s : kSustitutas) {
        hoja::Application app;
        app.SheetsInNewWorkbook = 1;
        auto& libro = app.Workbooks().Add();
        auto& h = libro.Sheets().Item(1L);
        h.Range("A1").Value(Variant("Año 2013: 1,234.56"));
        h.Range("A2").Value(Variant(1234.5));
        h.Range("A1:A2").Font().Name(s.familia);
        h.Range("A2").Font().Bold(true);
        const std::string nombre = SinEspacios(s.familia);
        libro.SaveAs(dir / (nombre + ".xlsx"), hoja::xlOpenXMLWorkbook);
        libros += " " + nombre + ".xlsx";
    }
    const std::string carpeta = dir.Ruta().string();
    const std::string cmd = "cd '" + carpeta + "' && timeout 180 soffice -env:UserInstallation=file://" + carpeta +
                            "/perfil --headless --norestore --convert-to pdf" + libros +
                            " >salida.log 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    for (const auto& s : kSustitutas) {
        const fs::path pdf = dir / (SinEspacios(s.familia) + ".pdf");
        std::string salida;
        ASSERT_TRUE(Salida("pdffonts '" + pdf.string() + "'", salida)) << pdf;
        // After the two header lines, one face a line; its name is the
        // first word: subset tag, family, style ("BAAAAA+Carlito-Bold").
        std::set<std::string> familias;
        std::size_t inicio = 0;
        for (int linea = 0; inicio < salida.size(); ++linea) {
            std::size_t fin = salida.find('\n', inicio);
            if (fin == std::string::npos) fin = salida.size();
            std::string nombre = salida.substr(inicio, std::min(salida.find(' ', inicio), fin) - inicio);
            inicio = fin + 1;
            if (linea < 2 || nombre.empty()) continue;
            if (auto mas = nombre.find('+'); mas != std::string::npos) nombre.erase(0, mas + 1);
            familias.insert(nombre.substr(0, nombre.find('-')));
        }
        EXPECT_EQ(familias, std::set<std::string>{SinEspacios(s.metrica)}) << s.familia;
    }
}
