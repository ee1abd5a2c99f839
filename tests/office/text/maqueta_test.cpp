// Pages and lines: the members that ask the layout, answered by a scripted
// layout from a table; what the layout is asked and when it measures again;
// and the pairing of the editor's paragraphs with the story's.
#include <gtest/gtest.h>

#include <memory>

#include "documento_de_prueba.hpp"
#include "office/text/modelo.hpp"
#include "office/text/posiciones_editor.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;

namespace {

class MaquetaDeTabla : public MaquetaDeLineas {
public:
    explicit MaquetaDeTabla(Disposicion d) : d_(std::move(d)) {}
    int medidas = 0;

protected:
    Disposicion Mide() override {
        ++medidas;
        return d_;
    }

private:
    Disposicion d_;
};

// Four paragraphs over four pages; the text box is anchored in the last one.
//   "Uno dos tres\r"        0-13   lines [0,4) [4,13) on page 1
//   "Cuatro cinco\r"       13-26   lines [13,20) on page 1, [20,26) on page 2
//   "Seis\r"               26-31   page 3
//   "Siete<caja>\r"        31-37   page 4
const char* kCaja =
    "<w:p><w:r><w:t>Siete</w:t></w:r><w:r><w:drawing><wp:anchor><wp:docPr id=\"1\" name=\"Cuadro\"/>"
    "<w:txbxContent><w:p><w:r><w:t>dentro</w:t></w:r></w:p></w:txbxContent></wp:anchor></w:drawing></w:r></w:p>";

Disposicion Tabla() {
    return {4, {{0, 4, 1}, {4, 13, 1}, {13, 20, 1}, {20, 26, 2}, {26, 31, 3}, {31, 37, 4}}};
}

struct Banco {
    Application app;
    Document* doc;
    std::shared_ptr<MaquetaDeTabla> maqueta = std::make_shared<MaquetaDeTabla>(Tabla());
    Banco() {
        doc = &app.Documents().Open("L.docx", prueba::DocumentoAMano(prueba::P("Uno dos tres") + prueba::P("Cuatro cinco") +
                                                                     prueba::P("Seis") + kCaja));
        doc->PonMaqueta(maqueta);
    }
};

TEST(Maqueta, PagesAndThePageOfARangeEnd) {
    Banco b;
    auto& d = *b.doc;
    EXPECT_EQ(b.app.ActiveWindow().ActivePane().Pages().Count(), 4);
    EXPECT_EQ(d.BuiltInDocumentProperties(wdPropertyPages).Entero(), 4);
    struct Caso {
        long inicio, fin, pagina;
        const char* que;
    };
    const Caso casos[] = {
        {0, 13, 1, "a paragraph on page 1"},
        {13, 26, 2, "a paragraph that runs onto page 2: its end counts"},
        {13, 20, 1, "a range ending on the last line of page 1, its end at page 2's first position"},
        {20, 20, 2, "collapsed at page 2's first position"},
        {31, 37, 4, "the last paragraph"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(d.Range(c.inicio, c.fin).Information(wdActiveEndAdjustedPageNumber).Entero(), c.pagina) << c.que;
        EXPECT_EQ(d.Range(c.inicio, c.fin).Information(wdNumberOfPagesInDocument).Entero(), 4) << c.que;
    }
    auto caja = d.Cuerpo().find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "w:txbxContent"; });
    EXPECT_EQ(d.PaginaDelAncla(caja.first_child()), 4);  // from a paragraph of the box: its anchor's page
    // The page of a range of the box's own story is its anchor's, not that
    // of the main story's position its offsets would name.
    const Range enLaCaja(d, 0, 6, caja);
    EXPECT_EQ(enLaCaja.Text(), "dentro");
    EXPECT_EQ(enLaCaja.Information(wdActiveEndAdjustedPageNumber).Entero(), 4);
    EXPECT_EQ(b.maqueta->medidas, 1);  // every question answered from one measurement
}

TEST(Maqueta, GoToLineAndPage) {
    Banco b;
    auto s = b.app.Selection();
    struct Caso {
        long que, cual, cuantos, desde, inicio;
        const char* caso;
    };
    const Caso casos[] = {
        {wdGoToLine, wdGoToAbsolute, 2, 0, 4, "line 2"},
        {wdGoToLine, wdGoToAbsolute, 0, 30, 0, "line 0 is line 1"},
        {wdGoToLine, wdGoToAbsolute, 99, 0, 31, "past the last line: the last"},
        {wdGoToLine, wdGoToNext, 2, 15, 26, "two lines on from the third"},
        {wdGoToLine, wdGoToPrevious, 1, 22, 13, "one line back"},
        {wdGoToLine, wdGoToLast, 0, 0, 31, "the last line"},
        {wdGoToPage, wdGoToAbsolute, 2, 0, 20, "page 2 starts inside a paragraph"},
        {wdGoToPage, wdGoToAbsolute, 9, 0, 31, "past the last page: the last"},
        {wdGoToPage, wdGoToNext, 1, 26, 31, "the next page"},
        {wdGoToPage, wdGoToPrevious, 1, 26, 20, "the page before"},
    };
    for (const auto& c : casos) {
        s.SetRange(c.desde, c.desde + 1);
        s.GoTo(c.que, c.cual, c.cuantos);
        EXPECT_EQ(s.Start(), c.inicio) << c.caso;
        EXPECT_EQ(s.End(), c.inicio) << c.caso;
    }
}

TEST(Maqueta, LineMovesAndLineEnds) {
    Banco b;
    auto s = b.app.Selection();
    struct Paso {
        const char* que;
        void (*haz)(Selection&);
        long inicio, fin;
    };
    const Paso pasos[] = {
        {"to line 2", [](Selection& x) { x.GoTo(wdGoToLine, wdGoToAbsolute, 2); }, 4, 4},
        {"end of a line that ends its paragraph: before the mark", [](Selection& x) { x.EndKey(wdLine); }, 12, 12},
        {"home of the line", [](Selection& x) { x.HomeKey(wdLine); }, 4, 4},
        {"down one line extending: across the paragraph end",
         [](Selection& x) { x.MoveDown(wdLine, 1, wdExtend); }, 4, 13},
        {"and on across the page", [](Selection& x) { x.MoveDown(wdLine, 1, wdExtend); }, 4, 20},
        {"end of the line extending keeps the anchor", [](Selection& x) { x.EndKey(wdLine, wdExtend); }, 4, 20},
        {"down without extending collapses past the end", [](Selection& x) { x.MoveDown(wdLine, 1); }, 26, 26},
        {"keeping the distance from the line's start", [](Selection& x) { x.SetRange(16, 16); x.MoveDown(wdLine, 1); }, 23, 23},
        {"within the shorter line reached", [](Selection& x) { x.MoveDown(wdLine, 1); }, 29, 29},
        {"up two lines", [](Selection& x) { x.MoveUp(wdLine, 2); }, 16, 16},
        {"up extending from a caret", [](Selection& x) { x.MoveUp(wdLine, 1, wdExtend); }, 7, 16},
        {"no line below the last: it stays", [](Selection& x) { x.SetRange(33, 33); x.MoveDown(wdLine, 3); }, 33, 33},
    };
    for (const auto& p : pasos) {
        p.haz(s);
        EXPECT_EQ(s.Start(), p.inicio) << p.que;
        EXPECT_EQ(s.End(), p.fin) << p.que;
    }
    s.SetRange(0, 0);
    EXPECT_EQ(s.MoveDown(wdLine, 3), 3);
    EXPECT_EQ(s.MoveDown(wdLine, 5), 2);  // only two lines below
}

TEST(Maqueta, MeasuresAgainOnlyAfterAChangeOrAnotherCountAndFailsWithoutAnEditor) {
    Banco b;
    b.doc->Range(0, 13).Information(wdActiveEndPageNumber);
    b.app.Selection().GoTo(wdGoToPage, wdGoToAbsolute, 3);
    EXPECT_EQ(b.maqueta->medidas, 1);
    b.doc->MarcarCambiado();
    b.doc->Range(0, 13).Information(wdActiveEndPageNumber);
    EXPECT_EQ(b.maqueta->medidas, 2);
    b.app.ActiveWindow().View.ShowAll = true;  // hidden text counts now: positions move
    b.doc->Range(0, 13).Information(wdActiveEndPageNumber);
    EXPECT_EQ(b.maqueta->medidas, 3);

    Application sinEditor;
    auto& d = sinEditor.Documents().Open("S.docx", prueba::DocumentoAMano(prueba::P("Uno")));
    try {
        d.Range(0, 1).Information(wdActiveEndPageNumber);
        FAIL() << "answered without an editor";
    } catch (const ErrorDeEjecucion& e) {
        EXPECT_EQ(e.Numero(), err::MaquetaNoDisponible);
    }
    // The application's maker is asked once, at the first question.
    int hechas = 0;
    sinEditor.FabricaDeMaqueta = [&](Document&) {
        ++hechas;
        return std::make_shared<MaquetaDeTabla>(Disposicion{1, {{0, 4, 1}}});
    };
    EXPECT_EQ(d.BuiltInDocumentProperties(wdPropertyPages).Entero(), 1);
    EXPECT_EQ(sinEditor.ActiveWindow().ActivePane().Pages().Count(), 1);
    EXPECT_EQ(hechas, 1);
}

// ---------------------------------------------------------------- pairing
ParrafoDelEditor PE(const char* texto, std::vector<ParrafoDelEditor::Linea> lineas) {
    return {AUtf32(texto), std::move(lineas)};
}

// A paragraph hidden whole (its mark too) has no place in the view's story:
// passed over whether the editor lists it with its hidden text or not.
TEST(PosicionesDelEditor, AWhollyHiddenParagraphIsPassedOver) {
    const std::string cuerpo =
        "<w:p><w:r><w:t>Uno</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:rPr><w:vanish/></w:rPr></w:pPr><w:r><w:rPr><w:vanish/></w:rPr><w:t>Oculto</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Dos</w:t></w:r></w:p>";
    Application app;
    auto& d = app.Documents().Open("P.docx", prueba::DocumentoAMano(cuerpo));
    const auto& h = d.Principal();
    ASSERT_EQ(h.Parrafos().size(), 3u);
    const auto dos = h.Parrafos()[2].inicio;
    for (const auto& editor : {std::vector<ParrafoDelEditor>{PE("Uno", {{0, 1}}), PE("Oculto", {{0, 1}}), PE("Dos", {{0, 2}})},
                               std::vector<ParrafoDelEditor>{PE("Uno", {{0, 1}}), PE("Dos", {{0, 2}})}}) {
        SCOPED_TRACE(editor.size());
        const auto l = LineasEnLaHistoria(h, editor);
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(l[0].inicio, 0);
        EXPECT_EQ(l[1].inicio, dos);
        EXPECT_EQ(l[1].pagina, 2);
    }
    // A place in the editor's text: the story's position, none in the hidden paragraph.
    const std::vector<std::u32string> textos = {U"Uno", U"Oculto", U"Dos"};
    EXPECT_EQ(PosicionEnLaHistoria(h, textos, 0, 0), 0);
    EXPECT_EQ(PosicionEnLaHistoria(h, textos, 0, 3), 3);
    EXPECT_EQ(PosicionEnLaHistoria(h, textos, 2, 1), dos + 1);
    EXPECT_EQ(PosicionEnLaHistoria(h, textos, 1, 2), std::nullopt);
    EXPECT_EQ(PosicionEnLaHistoria(h, {U"Uno", U"Dos"}, 1, 0), dos);
}

TEST(PosicionesDelEditor, PairParagraphsByTextAcrossWhatTheEditorReadsApart) {
    // A field (code and result), a note mark, a section paragraph the editor
    // dropped, a table of one row.
    const std::string cuerpo =
        "<w:p><w:r><w:t xml:space=\"preserve\">Hoja </w:t></w:r><w:fldSimple w:instr=\" PAGE \"><w:r><w:t>7</w:t></w:r>"
        "</w:fldSimple><w:r><w:t xml:space=\"preserve\"> de texto</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Nota</w:t></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r><w:r><w:t xml:space=\"preserve\"> y más</w:t></w:r></w:p>"
        "<w:p><w:pPr><w:sectPr/></w:pPr></w:p>"
        "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>A1</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>B1</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
        "<w:p><w:r><w:t>Fin</w:t></w:r></w:p>";
    Application app;
    auto& d = app.Documents().Open("P.docx", prueba::DocumentoAMano(cuerpo));
    const auto& h = d.Principal();
    // Story: "Hoja " 0-4, field 5..: 19 " PAGE " 20 "7" 21, " de texto", 13 ...
    const long campo = 5, resultado = campo + 8, finCampo = resultado + 2;
    ASSERT_EQ(h.Texto()[static_cast<std::size_t>(resultado)], U'7');
    const std::vector<ParrafoDelEditor> editor = {
        PE("Hoja 12 de texto", {{0, 1}, {8, 2}}),   // the field reads its current value; line 2 at "de"
        PE("Nota1 y más", {{0, 2}, {6, 2}}),        // the note reads as its number; line 2 at "y"
        PE("A1", {{0, 2}}), PE("B1", {{0, 3}}), PE("Fin", {{0, 3}}),
    };
    auto l = LineasEnLaHistoria(h, editor);
    const auto& ps = h.Parrafos();
    ASSERT_EQ(ps.size(), 6u);
    ASSERT_EQ(l.size(), 7u);
    struct Caso {
        long inicio, pagina;
        const char* que;
    };
    const Caso casos[] = {
        {0, 1, "the story starts the first line"},
        {finCampo + 1, 2, "past the field: the editor's 8 characters end after its result"},
        {ps[1].inicio, 2, "the note's paragraph"},
        {ps[1].inicio + 6, 2, "past the note mark the editor read as '1'"},
        {ps[3].inicio, 2, "the first cell: the section paragraph was dropped"},
        {ps[4].inicio, 3, "the second cell"},
        {ps[5].inicio, 3, "after the table"},
    };
    for (std::size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].inicio, casos[i].inicio) << casos[i].que;
        EXPECT_EQ(l[i].pagina, casos[i].pagina) << casos[i].que;
        EXPECT_EQ(l[i].fin, i + 1 < l.size() ? l[i + 1].inicio : h.Largo()) << casos[i].que;
    }
    // The section paragraph belongs to the end of the line before it.
    EXPECT_EQ(l[3].fin, ps[3].inicio);

    // Texts that do not pair up are refused, not guessed at.
    auto otro = editor;
    otro[2].texto = U"Z9";
    EXPECT_THROW(LineasEnLaHistoria(h, otro), ErrorDeEjecucion);
    otro = editor;
    otro.pop_back();
    EXPECT_THROW(LineasEnLaHistoria(h, otro), ErrorDeEjecucion);

    // Kept as an empty paragraph opening the next page's section instead:
    // still the end of the line before it, not a line on that page.
    otro = editor;
    otro.insert(otro.begin() + 2, PE("", {{0, 2}}));
    otro[2].lineas = {{0, 3}};
    auto k = LineasEnLaHistoria(h, otro);
    ASSERT_EQ(k.size(), l.size());
    EXPECT_EQ(k[3].fin, ps[3].inicio);
    EXPECT_EQ(k[3].pagina, 2);
}

}  // namespace
