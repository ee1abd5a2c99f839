// Replays a corpus through the fuzz entry under the ordinary build, so the
// reader's handling of damaged input is exercised on every run (and under
// the sanitizers in the sanitize preset). The corpus is made here: a sound
// workbook, its truncations and deterministic byte flips.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "../slides/presentacion_de_prueba.hpp"
#include "objetivo.hpp"
#include "office/opc/paquete.hpp"
#include "office/sheet/modelo.hpp"
#include "office/text/modelo.hpp"
#include "support/archivos.hpp"

namespace {

std::string LibroDePrueba() {
    tervoxa::hoja::Application app;
    app.SheetsInNewWorkbook = 2;
    auto& l = app.Workbooks().Add();
    auto& h = l.Sheets().Item(1L);
    h.Range("A1").Value(tervoxa::Variant(2.5));
    h.Range("A2").Value(tervoxa::Variant("texto"));
    h.Range("A3").Formula("=A1*2");
    h.Range("B1:B3").Formula("=A1+1");
    h.Range("A1").Font().Bold(true);
    h.Range("A2").Interior().Color(65535);
    h.Range("A1:B2").MergeCells(true);
    l.Names().Add("DATO", "=Hoja1!$A$1");
    const tervoxa::soporte::CarpetaTemporal dir("replay");
    l.SaveAs(dir / "libro.xlsx", tervoxa::hoja::xlOpenXMLWorkbook);
    return tervoxa::soporte::Lee(dir / "libro.xlsx");
}

void Probar(const std::string& s) {
    tervoxa::fuzz::ProbarPaqueteYLibro(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

// A sound package, 64 of its truncations and 300 copies with a few bytes flipped.
void ProbarDaniado(const std::string& bueno, unsigned semilla) {
    Probar(bueno);
    for (std::size_t corte = 0; corte < bueno.size(); corte += std::max<std::size_t>(1, bueno.size() / 64)) {
        Probar(bueno.substr(0, corte));
    }
    std::mt19937 azar(semilla);
    for (int i = 0; i < 300; ++i) {
        std::string m = bueno;
        int cambios = 1 + static_cast<int>(azar() % 8);
        for (int k = 0; k < cambios; ++k) m[azar() % m.size()] = static_cast<char>(azar() & 0xFF);
        Probar(m);
    }
}

// An XML text changed in one to three places: a character replaced or
// inserted (mostly one that matters to the syntax), or a few erased.
std::string Cambiado(std::string m, std::mt19937& azar, std::string_view especiales) {
    int cambios = 1 + static_cast<int>(azar() % 3);
    for (int k = 0; k < cambios && !m.empty(); ++k) {
        char c = azar() % 4 ? especiales[azar() % especiales.size()] : static_cast<char>(azar() & 0xFF);
        std::size_t donde = azar() % m.size();
        switch (azar() % 3) {
        case 0: m[donde] = c; break;
        case 1: m.insert(m.begin() + static_cast<std::ptrdiff_t>(donde), c); break;
        default: m.erase(donde, 1 + azar() % 4);
        }
    }
    return m;
}

}  // namespace

TEST(ReplayDelLector, SobreviveALibrosDaniados) {
    std::string bueno = LibroDePrueba();
    ASSERT_GT(bueno.size(), 100u);
    ProbarDaniado(bueno, 12345);
    SUCCEED();
}

// A presentation with placeholders, shapes, bullets and styles, its
// truncations and byte flips.
TEST(ReplayDelLector, SobreviveAPresentacionesDaniadas) {
    const std::string cuerpo = "<a:bodyPr anchor=\"ctr\"/><a:lstStyle/><a:p><a:pPr lvl=\"1\"><a:buChar char=\"q\"/></a:pPr>"
                               "<a:r><a:rPr sz=\"2000\"/><a:t>Uno</a:t></a:r><a:br/><a:fld id=\"{1}\" type=\"slidenum\"><a:t>1</a:t></a:fld></a:p>";
    tervoxa::prueba::PresentacionAMano d;
    d.diapositivas = {{tervoxa::prueba::Marcador(2, "T", "type=\"title\"", {}, "<a:p><a:r><a:t>Título</a:t></a:r></a:p>") +
                           tervoxa::prueba::Forma(3, "F", "<a:prstGeom prst=\"rect\"/>",
                                                  "<p:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent1\"/></a:lnRef>"
                                                  "<a:fillRef idx=\"2\"><a:schemeClr val=\"accent1\"/></a:fillRef>"
                                                  "<a:effectRef idx=\"0\"/><a:fontRef idx=\"minor\"/></p:style>", cuerpo),
                       2, {}},
                      {tervoxa::prueba::Marcador(2, "C", "idx=\"1\"", "0 0 100 100", cuerpo), 3, {}}};
    const std::string bueno = tervoxa::prueba::PresentacionBytes(d);
    ProbarDaniado(bueno, 4242);
    // The parts' XML damaged inside a sound zip, so the views meet it.
    for (const char* parte : {"/ppt/slides/slide1.xml", "/ppt/slides/slide2.xml", "/ppt/slideMasters/slideMaster1.xml",
                              "/ppt/presentation.xml", "/ppt/theme/theme1.xml"}) {
        auto p = tervoxa::opc::Paquete::DesdeMemoria(bueno);
        const std::string xml = p.Bytes(parte);
        std::mt19937 azarXml(99);
        for (int i = 0; i < 40; ++i) {
            auto q = tervoxa::opc::Paquete::DesdeMemoria(bueno);
            std::string m = xml.substr(0, xml.size() * static_cast<std::size_t>(i) / 40);
            if (i % 2) {
                m = xml;
                for (int k = 0; k < 4; ++k) m[azarXml() % m.size()] = "<>/=\"a:p0 "[azarXml() % 11];
            }
            q.PonerBytes(parte, m);
            Probar(q.AMemoria());
        }
    }
    SUCCEED();
}

// A worksheet's text, its truncations and byte flips, straight into the
// direct cell reader: whatever it takes, the document parser must take too
// (the entry aborts otherwise).
TEST(ReplayDelLector, ElLectorDeHojasSoloTomaXmlQueElParserTambienToma) {
    const std::string hoja = tervoxa::soporte::Lee(std::filesystem::path(TERVOXA_SEMILLAS) / "hoja.xml");
    ASSERT_GT(hoja.size(), 100u);
    Probar(hoja);
    for (std::size_t corte = 0; corte < hoja.size(); ++corte) Probar(hoja.substr(0, corte));
    const std::string especiales = "<>&;\"'/=!?-[]\r\n\t #x0";
    std::mt19937 azar(777);
    for (int i = 0; i < 20000; ++i) Probar(Cambiado(hoja, azar, especiales));
    SUCCEED();
}

// The document seed through the same entry: whole (it must read as a
// document, or the fuzzer would only ever meet refusals), its truncations
// and its XML changed here and there.
TEST(ReplayDelLector, DocumentosDaniadosSeLeenOSeRechazan) {
    const std::string xml = tervoxa::soporte::Lee(std::filesystem::path(TERVOXA_SEMILLAS) / "documento.xml");
    ASSERT_GT(xml.size(), 100u);
    {
        tervoxa::texto::Application app;
        auto& d = app.Documents().Open("semilla.docx", tervoxa::fuzz::PaqueteDeDocumento(xml));
        EXPECT_GE(d.Paragraphs().Count(), 8);
        EXPECT_EQ(d.Comments().Count(), 2);
        ASSERT_EQ(d.Hyperlinks().Count(), 1);
        EXPECT_EQ(d.Hyperlinks().Item(1).Address(), "http://ejemplo.com/");
    }
    Probar(xml);
    for (std::size_t corte = 0; corte < xml.size(); corte += 7) Probar(xml.substr(0, corte));
    std::mt19937 azar(4242);
    for (int i = 0; i < 1500; ++i) Probar(Cambiado(xml, azar, "<>&;\"'/=!?-\r\n\t #x0"));
    SUCCEED();
}
