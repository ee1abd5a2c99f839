#pragma once
// Test bench of the word-processing graders: textalen's host adapter on the
// document model (no editor), the item's scenario built from its source,
// opened and prepared as the exercise window does, the candidate played by
// changing the active document through the model, and the grader of the
// item's range run as "Evaluar" runs it.
//
//   prueba_texto::BancoTexto b;
//   b.Escenario(9);
//   b.Documento().Bookmarks().Item("intro").Range().Style("Título 2");
//   auto r = b.Califica(9);   // r.puntaje, r.Diagnostico(1)
//
// A table of named cases per item:
//   INSTANTIATE_TEST_SUITE_P(Casos, Item009, CasosDe(9, kCasos), NombreCaso);
//   TEST_P(Item009, Califica) { Comprueba(9, GetParam()); }
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/word/textalen.hpp"
#include "engine/word/word.hpp"
#include "office/text/modelo.hpp"
#include "runtime/regional.hpp"
#include "scenarios/texto/escenarios.hpp"
#include "support/banco_calificacion.hpp"
#include "support/sistema.hpp"
#include "text/calificador.hpp"

namespace prueba_texto {

using namespace tervoxa;
namespace fs = std::filesystem;
using soporte::Calificacion;

class BancoTexto : public soporte::BancoCalificacion {
public:
    BancoTexto()
        : BancoCalificacion(motor::word::Textalen(), "word", [] { escenarios_texto::RegistraComoRecursos(); }) {}
    motor::word::HostWord& HostWord() { return HostComo<motor::word::HostWord>(); }
    texto::Application& App() { return HostWord().Aplicacion(); }
    texto::Document& Documento() { return App().ActiveDocument(); }
    textocal::TablasForma& Tablas() { return HostWord().Tablas(); }
};

// The editor's layout of the active document, as the test gives it: the
// page count `paginas`, the lines as `lineas` (without them, the whole
// main story as one line on the first page).
class MaquetaDada : public texto::MaquetaDeLineas {
public:
    explicit MaquetaDada(texto::Disposicion d) : d_(std::move(d)) {}

protected:
    texto::Disposicion Mide() override { return d_; }

private:
    texto::Disposicion d_;
};
inline void PonPaginas(BancoTexto& b, long paginas, std::vector<texto::LineaDeMaqueta> lineas = {}) {
    if (lineas.empty()) lineas.push_back({0, b.Documento().Principal().Largo(), 1});
    b.Documento().PonMaqueta(std::make_shared<MaquetaDada>(texto::Disposicion{paginas, std::move(lineas)}));
}

// One case of an item's table: the candidate's work on the opened scenario
// (none: untouched), the score and the diagnoses of sub-items 1..n as
// stored; nothing may be logged unless `bitacora` names what the log gets.
struct Caso {
    std::string nombre;
    std::function<void(BancoTexto&)> trabajo;
    int puntaje = 0;
    std::vector<std::string> diagnosticos;
    std::vector<std::string> bitacora = {};
};
inline void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }
// Two pieces of the candidate's work, one after the other.
inline std::function<void(BancoTexto&)> Luego(std::function<void(BancoTexto&)> primero,
                                              std::function<void(BancoTexto&)> despues) {
    return [primero, despues](BancoTexto& b) {
        primero(b);
        despues(b);
    };
}
inline std::string NombreCaso(const ::testing::TestParamInfo<Caso>& i) { return i.param.nombre; }
// Item id's table of named cases (its right answer noted for the whole
// tests of the program):
//   INSTANTIATE_TEST_SUITE_P(Casos, Item009, CasosDe(9, {Caso{...}, ...}), NombreCaso);
inline auto CasosDe(int id, std::vector<Caso> casos) { return soporte::TablaDeCasos(id, std::move(casos)); }
template <class Casos>
auto CasosDe(int id, const Casos& casos) {
    return CasosDe(id, std::vector<Caso>(std::begin(casos), std::end(casos)));
}

// A field of code `codigo` whose cached result reads `resultado`, as the
// runs the editors write: begin, code, separator, result, end.
inline std::string CampoEnRuns(const std::string& codigo, const std::string& resultado) {
    return "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">" + codigo +
           "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>" + resultado +
           "</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
}
// The runs `xml` (WordprocessingML with the prefix w) appended to the
// paragraph `p`.
inline void AgregaRuns(pugi::xml_node p, const std::string& xml) {
    pugi::xml_document runs;
    ASSERT_TRUE(runs.load_string(("<x xmlns:w=\"w\">" + xml + "</x>").c_str())) << xml;
    for (pugi::xml_node r : runs.document_element().children()) p.append_copy(r);
}

// The candidate closed the scenario and left a new document, never saved
// (what the save-as items meet instead of a saved file).
inline void CierraYDejaUnoNuevo(BancoTexto& b) {
    b.Documento().Close(Variant(false));
    b.App().Documents().Add();
}

// The system's regional settings as `r` while it lives, then as they were.
class ConRegional {
public:
    explicit ConRegional(const Regional& r) : antes_(RegionalActual()) { EstableceRegional(r); }
    ~ConRegional() { EstableceRegional(antes_); }
    ConRegional(const ConRegional&) = delete;
    ConRegional& operator=(const ConRegional&) = delete;

private:
    Regional antes_;
};

// Builds and prepares item id's scenario, plays the case's work, grades
// with as many sub-items as the case has diagnoses, and checks score and rows.
inline void Comprueba(int id, const Caso& k) { soporte::CompruebaCaso<BancoTexto>(id, k); }

// The files of a save-as item once graded: the scenario's file stays, the
// document the candidate saved is closed, and the file saved at `guardado`
// is gone only when it lies inside the candidate's folders (`dentro`).
inline void CompruebaCierreYBorrado(BancoTexto& b, const fs::path& escenario, const fs::path& guardado, bool dentro) {
    EXPECT_EQ(fs::exists(guardado), !dentro);
    EXPECT_TRUE(fs::exists(escenario));
    EXPECT_FALSE(b.App().HayDocumentoActivo());
}

// A save-as item graded on its untouched scenario: the untouched diagnosis,
// and the document stays open on its file.
inline void CompruebaIntactoQuedaAbierto(int id) {
    BancoTexto b;
    b.Escenario(id);
    const fs::path escenario = b.Documento().FullName();
    EXPECT_EQ(b.Califica(id).Diagnostico(1), tervoxa::textocal::kNoResuelto);
    EXPECT_TRUE(fs::exists(escenario));
    EXPECT_TRUE(b.App().HayDocumentoActivo());
}

// Has LibreOffice Writer make each output of `salidas` (the JSON object of
// tests/office/text/guarda_en_writer.py) from the document `origen`, into
// `carpeta`, with the editor profile `perfil`. False when it failed.
inline bool GuardaEnWriter(const fs::path& origen, const fs::path& carpeta, const fs::path& perfil,
                           const std::string& salidas) {
    std::string script = TERVOXA_SOURCE_DIR;
    script.append("/tests/office/text/guarda_en_writer.py");
    std::string cmd = "timeout 240 /usr/bin/python3 ";
    cmd.append(soporte::Comillas(script));
    for (const std::string& a : {origen.string(), carpeta.string(), perfil.string(), salidas})
        cmd.append(" ").append(soporte::Comillas(a));
    cmd.append(" >/dev/null 2>&1");
    return std::system(cmd.c_str()) == 0;
}

}  // namespace prueba_texto
