// Documents: opening from files and bytes, their order and names, identity
// and kind, saving as document or template, closing, and the round trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "documento_de_prueba.hpp"
#include "office/opc/paquete.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// Reads as "Primero\rSegundo\r" through the model. The x:marca element sits in the second
// paragraph next to its run, so removing the first paragraph leaves the mark in place and the text
// "Segundo\r".
const std::string kCuerpo = prueba::P("Primero") +
                            "<w:p><w:r><w:t>Segundo</w:t></w:r><x:marca valor=\"1\"/></w:p>";

TEST(Documents, ItemOneIsTheNewestAndNamesIgnoreCase) {
    soporte::CarpetaTemporal carpeta("texto-docs");
    auto a = carpeta.Escribe("Informe.docx", prueba::DocumentoAMano(kCuerpo));
    auto b = carpeta.Escribe("Carta.docx", prueba::DocumentoAMano(kCuerpo));
    Application app;
    // With nothing open, both accessors raise an error instead of returning a reference, so a
    // caller has to be ready for the failure.
    EXPECT_EQ(NumeroDeError([&] { app.ActiveDocument(); }), errt::NoHayDocumento);
    EXPECT_EQ(NumeroDeError([&] { app.ActiveWindow(); }), errt::NoHayDocumento);
    app.Documents().Open(a);
    app.Documents().Open(b);
    auto& nuevo = app.Documents().Add();
    EXPECT_EQ(nuevo.Name(), "Documento1");
    EXPECT_EQ(nuevo.Path(), "");
    EXPECT_EQ(app.Documents().Count(), 3);
    // Positions count back from the newest. Informe, Carta and the added document came in that
    // order, so 1 is Documento1 and 3 is Informe.docx.
    EXPECT_EQ(app.Documents().Item(1L).Name(), "Documento1");
    EXPECT_EQ(app.Documents().Item(2L).Name(), "Carta.docx");
    EXPECT_EQ(app.Documents().Item(3L).Name(), "Informe.docx");
    // Comparing addresses shows that a name in capitals and a position reach the same object, not
    // two equal ones.
    EXPECT_EQ(&app.Documents().Item("INFORME.DOCX"), &app.Documents().Item(Variant(3L)));
    EXPECT_EQ(&app.ActiveDocument(), &nuevo);
    // A position past the end and an unknown name fail with different error numbers. With three
    // documents open, 4 is the first bad position.
    EXPECT_EQ(NumeroDeError([&] { app.Documents().Item(4L); }), errt::MiembroInexistente);
    EXPECT_EQ(NumeroDeError([&] { app.Documents().Item("otro.docx"); }), errt::NombreIncorrecto);

    // Opening a name already open activates it; closing activates the newest left.
    EXPECT_EQ(&app.Documents().Open(a), &app.Documents().Item("informe.docx"));
    EXPECT_EQ(app.Documents().Count(), 3);
    // The active document here is Informe.docx, brought back by the Open just above. Closing it
    // leaves Documento1 and Carta.docx, and Documento1 is the newer of the two.
    app.ActiveDocument().Close();
    EXPECT_EQ(app.Documents().Count(), 2);
    EXPECT_EQ(app.ActiveDocument().Name(), "Documento1");
    // A document made by Add holds one empty paragraph, so its text is just the paragraph mark.
    EXPECT_EQ(app.ActiveDocument().Content().Text(), "\r");
}

// After each SaveAs the same open document answers with the new name, path and type, and the file
// written is then read back to confirm them.
TEST(Documents, IdentityFollowsTheFileItIsBoundTo) {
    soporte::CarpetaTemporal carpeta("texto-ident");
    auto ruta = carpeta.Escribe("Informe.docx", prueba::DocumentoAMano(kCuerpo));
    Application app;
    auto& d = app.Documents().Open(ruta);
    EXPECT_EQ(d.FullName(), ruta.string());
    EXPECT_EQ(d.Path(), carpeta.Ruta().string());
    EXPECT_EQ(d.Type(), wdTypeDocument);

    struct Caso {
        std::string nombre;
        // When empty, the name decides: a .dotx extension gives a template, and a name without an
        // extension gets .docx.
        std::optional<long> formato;
        std::string guardado;  // the name it ends under
        long tipo;
    };
    // The rows run in order on one document, so each starts from what the last one left. "Copia"
    // follows a save as a template and must still come out as a plain document.
    const Caso casos[] = {
        {"Plantilla.dotx", std::nullopt, "Plantilla.dotx", wdTypeTemplate},
        {"Copia", std::nullopt, "Copia.docx", wdTypeDocument},
        {"Modelo", wdFormatXMLTemplate, "Modelo.dotx", wdTypeTemplate},
        {"Final.docx", wdFormatDocumentDefault, "Final.docx", wdTypeDocument},
    };
    // The names in the table are bare, and this folder is where SaveAs is expected to put them.
    app.ChangeFileOpenDirectory(carpeta.Ruta());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        d.SaveAs(c.nombre, c.formato);
        EXPECT_EQ(d.Name(), c.guardado);
        EXPECT_EQ(d.FullName(), (carpeta / c.guardado).string());
        EXPECT_EQ(d.Type(), c.tipo);
        // A second application has nothing open, so the type and text come from the saved file and
        // not from the state held by d.
        Application otra;
        auto& leido = otra.Documents().Open(carpeta / c.guardado);
        EXPECT_EQ(leido.Type(), c.tipo);
        EXPECT_EQ(leido.Content().Text(), "Primero\rSegundo\r");
    }
    // Old binary, web and rich-text formats are the editor's to write.
    for (auto nombre : {"Viejo.doc", "Pagina.htm", "Web.mht", "Texto.rtf"}) {
        // No format is passed, so the extension alone has to bring about the refusal.
        EXPECT_EQ(NumeroDeError([&] { d.SaveAs(nombre); }), errt::AccionNoAdmitida) << nombre;
    }
    // The refusal has to come before anything is written; a file left behind would mean that
    // SaveAs failed too late.
    EXPECT_FALSE(std::filesystem::exists(carpeta / "Viejo.doc"));
}

TEST(Documents, WhatNoViewKnowsIsWrittenBack) {
    soporte::CarpetaTemporal carpeta("texto-vuelta");
    Application app;
    // The content comes from the bytes passed in. Ida.docx is not written to the folder first, so
    // the path only gives the document its name.
    auto& d = app.Documents().Open(carpeta / "Ida.docx", prueba::DocumentoAMano(kCuerpo));
    d.SaveAs(carpeta / "Vuelta.docx");
    auto p = opc::Paquete::Abrir(carpeta / "Vuelta.docx");
    // The unknown part is compared as a whole string, so even a change of white space in it would
    // show.
    EXPECT_EQ(p.Bytes("/custom/desconocido.xml"), "<raro xmlns=\"urn:tervoxa:raro\">sin tocar</raro>");
    auto marca = p.Xml("/word/document.xml").select_node("//x:marca");
    // Stops the test when the mark is lost, since the next check reads an attribute from the node
    // found.
    ASSERT_TRUE(marca);
    EXPECT_STREQ(marca.node().attribute("valor").value(), "1");
    // After SaveAs, d is bound to Vuelta.docx, and opening a name already open only activates that
    // document. Closing first makes the next Open read the file.
    d.Close();
    auto& otra = app.Documents().Open(carpeta / "Vuelta.docx");
    EXPECT_EQ(otra.Paragraphs().Count(), 2);
    EXPECT_EQ(otra.Paragraphs().Item(2).Range().Text(), "Segundo\r");
}

TEST(Documents, CloseSavesOnlyWhenAsked) {
    soporte::CarpetaTemporal carpeta("texto-cerrar");
    // The first four values discard the change, among them the empty one and the prompt, and the
    // last two save it.
    const Variant casos[] = {Variant(), Variant(false), Variant(wdDoNotSaveChanges), Variant(wdPromptToSaveChanges),
                             Variant(true), Variant(wdSaveChanges)};
    for (const auto& guardar : casos) {
        // Written again for each value, because the saving cases replace the file with one that
        // lacks the first paragraph.
        auto ruta = carpeta.Escribe("Cambio.docx", prueba::DocumentoAMano(kCuerpo));
        Application app;
        auto& d = app.Documents().Open(ruta);
        // Takes the "Primero" paragraph straight out of the XML tree, around the model's own
        // members, so the change has to be flagged by hand on the next line.
        d.Cuerpo().remove_child(d.Cuerpo().first_child());
        d.MarcarCambiado();
        // Works out the expected result: a boolean counts as it stands, a number saves only if it
        // equals wdSaveChanges, and an empty value does not save.
        bool guarda = guardar.EsBooleano() ? guardar.Booleano() : guardar.EsNumero() && guardar.Entero() == wdSaveChanges;
        d.Close(guardar);
        EXPECT_EQ(app.Documents().Count(), 0);
        // The collection is empty by now, so this Open reads what is on disk and shows whether
        // Close wrote it.
        EXPECT_EQ(app.Documents().Open(ruta).Content().Text(), guarda ? "Segundo\r" : "Primero\rSegundo\r");
    }
}

TEST(Documents, KindsOfFileAreRecognisedBeforeReading) {
    // An encrypted package is an OLE compound file with an EncryptionInfo
    // stream: it has a password, and its content is not read.
    const auto compuesto = [](const char* entrada, bool comoEntrada) { return prueba::CompuestoCon(entrada, comoEntrada); };
    Application app;
    // Opening an encrypted package succeeds and gives a document that knows it has a password. The
    // failure comes later, when its content is asked for.
    auto& cifrado = app.Documents().Open("Secreto.docx", compuesto("EncryptionInfo", true));
    EXPECT_TRUE(cifrado.HasPassword());
    EXPECT_FALSE(cifrado.TieneContenido());
    EXPECT_EQ(NumeroDeError([&] { cifrado.Content(); }), errt::AccionNoAdmitida);
    // The name as text inside a stream is no stream of that name.
    auto& binario = app.Documents().Open("Viejo.doc", compuesto("WordDocument", true) + compuesto("EncryptionInfo", false));
    // The first compound takes 640 bytes and the second has a 520-byte start, so the name lies at
    // 1160. That is 8 bytes past a multiple of 128, and its length byte is zero, so it cannot pass
    // for a directory entry.
    EXPECT_FALSE(binario.HasPassword());
    EXPECT_EQ(binario.Formato(), wdFormatDocument);

    EXPECT_FALSE(app.Documents().Open("Claro.docx", prueba::DocumentoAMano(kCuerpo)).HasPassword());
    EXPECT_EQ(app.Documents().Open("Pagina.htm", "<!DOCTYPE html><html></html>").Formato(), wdFormatHTML);
    // The .docx extension does not help: bytes of no known kind are refused.
    EXPECT_EQ(NumeroDeError([&] { app.Documents().Open("Basura.docx", "no es un documento"); }),
              err::DefinidoPorAplicacion);
    // A package whose main part is a workbook is no document.
    auto libro = prueba::DocumentoAMano(kCuerpo, {}, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml");
    // Only the content type declared for the main part differs from a good document; the XML
    // inside is still a text body. The refusal therefore rests on the declared type.
    EXPECT_EQ(NumeroDeError([&] { app.Documents().Open("Libro.docx", libro); }), err::DefinidoPorAplicacion);
}

TEST(Documents, APasswordToOpenIsTheBoundFilesToo) {
    // Whether a document has a password to open is its file's, whatever
    // the copy the editor stored of it says.
    soporte::CarpetaTemporal carpeta("texto-cifrado");
    Application app;
    const auto ruta = carpeta.Ruta() / "Guardado.docx";
    // Opened from bytes under a path where no file exists yet. The same open document is asked
    // again after each change on disk, so an answer remembered from the first call would fail the
    // later checks.
    auto& d = app.Documents().Open(ruta, prueba::DocumentoAMano(kCuerpo));
    EXPECT_FALSE(d.HasPassword()) << "no file there";
    carpeta.Escribe("Guardado.docx", prueba::CompuestoCon("EncryptionInfo"));
    EXPECT_TRUE(d.HasPassword()) << "its file is an encrypted package";
    EXPECT_EQ(d.Content().Text(), "Primero\rSegundo\r") << "the copy's content is still read";
    carpeta.Escribe("Guardado.docx", prueba::DocumentoAMano(kCuerpo));
    EXPECT_FALSE(d.HasPassword()) << "stored again without one";
    // The same layout as in the test before: a real WordDocument entry, with the other name only
    // inside data.
    carpeta.Escribe("Guardado.docx", prueba::CompuestoCon("WordDocument") + prueba::CompuestoCon("EncryptionInfo", false));
    EXPECT_FALSE(d.HasPassword()) << "the name inside a stream is no encryption";
    // An encrypted copy of a document whose file is clear again.
    auto& copia = app.Documents().Open(carpeta.Ruta() / "Claro.docx", prueba::CompuestoCon("EncryptionInfo"));
    EXPECT_TRUE(copia.HasPassword()) << "no file there: the bytes answer";
    carpeta.Escribe("Claro.docx", prueba::DocumentoAMano(kCuerpo));
    // The bytes it was opened from are still encrypted, but once a file exists at its path the
    // file's answer wins.
    EXPECT_FALSE(copia.HasPassword()) << "its file has none";
}

TEST(Aplicacion, AutoCorrectEntriesByNameWithoutRegardToCase) {
    Application app;
    auto& e = app.AutoCorrect.Entries;
    e.Add("xav", "Xavelya");
    e.Add("tvx", "Tervoxa");
    e.Add("XAV", "Xavelia");  // the same name: its value changes
    ASSERT_EQ(e.Count(), 2);
    EXPECT_EQ(e.Item("Xav").Value, "Xavelia");
    // Adding "XAV" changed the first entry where it stood. Had it been removed and added at the
    // end, "tvx" would now be at position 1.
    EXPECT_EQ(e.Item(2L).Name, "tvx");
    e.Delete("TVX");
    EXPECT_EQ(e.Count(), 1);
    EXPECT_EQ(NumeroDeError([&] { e.Item("tvx"); }), errt::MiembroInexistente);
    // Deleting a missing entry raises the same error as reading one; it is not silently ignored.
    EXPECT_EQ(NumeroDeError([&] { e.Delete("tvx"); }), errt::MiembroInexistente);
}

// Task panes are numbered from 0; each keeps its own state, none shown at first.
TEST(Aplicacion, TaskPanesFromZeroEachWithItsOwnState) {
    Application app;
    auto& t = app.TaskPanes;
    // Count() is one past the last valid index, because numbering starts at 0.
    for (long i = 0; i < t.Count(); ++i) EXPECT_FALSE(t.Item(i).Visible) << i;
    t.Item(wdTaskPaneResearch).Visible = true;
    // wdTaskPaneResearch is index 10, and the call form reaches the same pane as Item. The
    // neighbour at 9 and the last pane must stay hidden, which shows that the state is not shared.
    EXPECT_TRUE(t(10).Visible);
    EXPECT_FALSE(t(9).Visible);
    EXPECT_FALSE(t(t.Count() - 1).Visible);
    EXPECT_EQ(NumeroDeError([&] { t.Item(-1); }), errt::MiembroInexistente);
    EXPECT_EQ(NumeroDeError([&] { t.Item(t.Count()); }), errt::MiembroInexistente);
}

}  // namespace
