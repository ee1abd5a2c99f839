// Comments, hyperlinks, data validation, conditional formats, page setup,
// page breaks, protection, workbook state and window panes.
#include <algorithm>
#include <string>
#include <vector>

#include "comun.hpp"
#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/textos.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

// ---------------------------------------------------------------- comments
TEST_F(LibroNuevo, ComentariosAgregarLeerBorrarYGuardar) {
    // The user name is set before the notes are added because each new note takes its author from
    // it, as the Author check below shows.
    app.UserName = "Dirección General";
    EXPECT_FALSE(hoja->Range("E6").Comment().has_value());
    hoja->Range("H5").AddComment("Actualizar usando como referencia el banco");
    hoja->Range("B5").AddComment("Hacer descuento");
    hoja->Range("H4").AddComment("Actualizar usando la página");
    // A cell holds at most one note: a second AddComment raises 1004, and the count stays at 3.
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("H4").AddComment("otra"); }), 1004);
    ASSERT_EQ(hoja->Comments().Count(), 3);
    // Comments keep the sheet's order, row by row.
    EXPECT_EQ(hoja->Comments().Item(1).Parent().Address(), "$H$4");
    // Added as H5, B5, H4, the notes come back as H4, B5, H5: row 4 before row 5, and column B
    // before column H within row 5.
    EXPECT_EQ(hoja->Comments().Item(2).Parent().Address(), "$B$5");
    EXPECT_EQ(NumeroDeError([&] { hoja->Comments().Item(4); }), 9);
    auto c = hoja->Range("B5").Comment();
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->Text(), "Hacer descuento");
    EXPECT_EQ(c->Author(), "Dirección General");
    EXPECT_FALSE(c->Visible());
    // `c` acts on the sheet's own note and is not a detached copy: the change made here is still
    // there after the workbook is saved and opened again.
    c->Visible(true);
    hoja->Range("H5").Comment()->Delete();
    hoja->Range("H4").Comment()->Text("Dirección General:\nActualizar usando la página del diario");

    Reabrir();
    EXPECT_EQ(hoja->Comments().Count(), 2);
    EXPECT_FALSE(hoja->Range("H5").Comment().has_value());
    EXPECT_TRUE(hoja->Range("B5").Comment()->Visible());
    EXPECT_FALSE(hoja->Range("H4").Comment()->Visible());
    EXPECT_EQ(hoja->Range("H4").Comment()->Text(), "Dirección General:\nActualizar usando la página del diario");
    hoja->Range("A1:H5").ClearComments();
    EXPECT_EQ(hoja->Comments().Count(), 0);
}

TEST_F(LibroNuevo, ComentarioConTextoEnTramosYVisibilidadDelVml) {
    hoja->Range("C3").AddComment("x");
    // As an editor writes them: the author in bold, then the text, in runs.
    auto parte = *ParteRelacionada(libro->Paquete(), hoja->Parte(), "comments");
    // The note added first makes the comments part exist; its content is then replaced with one
    // whose text is split into runs. Reading must join the runs in order, keep the leading line
    // break that xml:space="preserve" protects, and take the author from the list through
    // authorId.
    PonerXml(*libro, parte,
             "<comments xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><authors><author>Ana</author></authors>"
             "<commentList><comment ref=\"C3\" authorId=\"0\"><text><r><rPr><b/></rPr><t>Ana:</t></r>"
             "<r><t xml:space=\"preserve\">\nTexto del comentario</t></r></text></comment></commentList></comments>");
    auto c = hoja->Range("C3").Comment();
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->Text(), "Ana:\nTexto del comentario");
    EXPECT_EQ(c->Author(), "Ana");
}

// ---------------------------------------------------------------- hyperlinks
std::filesystem::path Png(const std::filesystem::path& ruta, int ancho, int alto) {
    // Writes just the start of a PNG, enough for its pixel size to be read; there is no image
    // data. The explicit length of 16 is needed because the literal holds zero bytes that would
    // otherwise end the string.
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (int v : {ancho, alto}) {
        // PNG stores width and height as four bytes with the highest first, so k runs from 3 down
        // to 0: 100 becomes 00 00 00 64 in hexadecimal.
        for (int k = 3; k >= 0; --k) b += static_cast<char>((v >> (8 * k)) & 0xFF);
    }
    b += std::string("\x08\x06\0\0\0", 5);
    std::ofstream(ruta, std::ios::binary) << b;
    return ruta;
}

TEST_F(LibroNuevo, HipervinculosDeCeldasYDeFormas) {
    // No size is passed, so the picture takes its natural one: 100 by 40 pixels at 72/96 of a
    // point each gives 75 by 30 points.
    auto img = hoja->Shapes().AddPicture(Png(carpeta / "a.png", 100, 40), 10, 10);
    img.Name("Picture 2");
    EXPECT_DOUBLE_EQ(img.Width(), 75.0);  // pixels at 96 per inch
    EXPECT_DOUBLE_EQ(img.Height(), 30.0);
    EXPECT_EQ(NumeroDeError([&] { img.Hyperlink(); }), 1004);
    EXPECT_EQ(hoja->Hyperlinks().Count(), 0);

    // The shape's link is added before those of the cells but listed last on reading, so the order
    // of the collection does not depend on the order of the calls.
    hoja->Hyperlinks().Add(img, "mailto:rh@empresa.com", "", "Escríbanos");
    hoja->Hyperlinks().Add(hoja->Range("B2"), "http://www.ejemplo.com/", "", "Sitio", "Ejemplo");
    // A link inside the workbook has an empty address and carries its target in the sub-address.
    hoja->Hyperlinks().Add(hoja->Range("B3"), "", "Hoja1!A1");

    Reabrir();
    auto hs = hoja->Hyperlinks();
    ASSERT_EQ(hs.Count(), 3);
    // Cells' links first, in sheet order, then the shapes'.
    EXPECT_EQ(hs.Item(1).Address(), "http://www.ejemplo.com/");
    EXPECT_EQ(hs.Item(1).ScreenTip(), "Sitio");
    EXPECT_EQ(hs.Item(1).TextToDisplay(), "Ejemplo");
    EXPECT_EQ(hs.Item(1).Range().Address(), "$B$2");
    EXPECT_EQ(hs.Item(2).Address(), "");
    EXPECT_EQ(hs.Item(2).SubAddress(), "Hoja1!A1");
    EXPECT_EQ(hs.Item(3).Address(), "mailto:rh@empresa.com");
    EXPECT_EQ(hs.Item(3).Type(), 1);
    EXPECT_EQ(hs.Item(3).Shape().Name(), "Picture 2");
    // A link that belongs to a shape has no range, so asking for one raises 1004 instead of giving
    // an empty result.
    EXPECT_EQ(NumeroDeError([&] { hs.Item(3).Range(); }), 1004);
    EXPECT_EQ(hoja->Shapes().Item("picture 2").Hyperlink().Address(), "mailto:rh@empresa.com");
    EXPECT_EQ(NumeroDeError([&] { hs.Item(4); }), 9);
    hs.Item(1).Delete();
    EXPECT_EQ(hoja->Hyperlinks().Count(), 2);
}

// ---------------------------------------------------------------- validation
TEST_F(LibroNuevo, ValidacionTiposOperadoresYFormulas) {
    struct Caso {
        const char* rango;
        long tipo, operador;
        const char* f1;
        const char* f2;
        const char* leido1;
    };
    const Caso casos[] = {
        {"A6:A18", xlValidateTextLength, xlEqual, "5", "", "5"},
        {"B2:B9", xlValidateWholeNumber, xlBetween, "1", "10", "1"},
        {"C2", xlValidateDecimal, xlGreaterEqual, "=$J$1", "", "=$J$1"},
        {"G3:G18", xlValidateList, xlBetween, "ALCANZADO,NO ALCANZADO", "", "ALCANZADO,NO ALCANZADO"},
        {"H3:H18", xlValidateList, xlBetween, "=$J$3:$J$4", "", "=$J$3:$J$4"},
    };
    for (auto& c : casos) {
        hoja->Range(c.rango).Validation().Add(c.tipo, xlValidAlertStop, c.operador, c.f1, c.f2);
    }
    Reabrir();
    for (auto& c : casos) {
        auto v = hoja->Range(c.rango).Validation();
        EXPECT_EQ(v.Type(), c.tipo) << c.rango;
        // A list has no comparison, so its operator reads as 0 even though xlBetween was passed
        // when the rule was added.
        EXPECT_EQ(v.Operator(), c.tipo == xlValidateList ? 0 : c.operador) << c.rango;
        EXPECT_EQ(v.Formula1(), c.leido1) << c.rango;
        EXPECT_EQ(v.AlertStyle(), xlValidAlertStop);
    }
    EXPECT_EQ(hoja->Range("B5").Validation().Formula2(), "10");
    // The list typed in is stored between quotes.
    auto dv = hoja->Xml().document_element().child("dataValidations").find_child_by_attribute("sqref", "G3:G18");
    // The quotes tell a typed list from a reference such as =$J$3:$J$4. They exist just in the
    // stored form: Formula1 has already returned the text without them above.
    EXPECT_STREQ(dv.child("formula1").text().get(), "\"ALCANZADO,NO ALCANZADO\"");

    EXPECT_EQ(NumeroDeError([&] { hoja->Range("D4").Validation().Type(); }), 1004);      // no rule
    // The rule covers A6:A18, so A19 has none. A property of a range that is not uniformly covered
    // raises 1004, the same as where there is no rule.
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("A17:A19").Validation().Type(); }), 1004);  // partly covered
    // Add does not replace: A7 already has the text-length rule, so a second one is refused until
    // the first is deleted.
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("A7").Validation().Add(xlValidateWholeNumber, 1, 1, "1", "2"); }), 1004);
    // Deleting part of a rule's range shrinks the rule: A6:A10 is taken from A6:A18 and A11:A18
    // keeps it.
    hoja->Range("A6:A10").Validation().Delete();
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("A8").Validation().Type(); }), 1004);
    EXPECT_EQ(hoja->Range("A11:A18").Validation().Type(), xlValidateTextLength);
}

TEST_F(LibroNuevo, CirculosAlrededorDeDatosNoValidos) {
    for (long r = 2; r <= 8; ++r) hoja->Cells(r, 3).Value(Variant(static_cast<double>(r)));
    hoja->Range("C3").Value(Variant(25.0));
    hoja->Range("C6").Value(Variant("texto"));
    hoja->Range("C8").Value(Variant(7.5));
    // Row 2 gets a fixed height of 30 points among rows of 15, so circle positions come out right
    // only if the heights of the rows above are added one by one.
    auto fila2 = hoja->CrearFila(2);
    fila2.append_attribute("ht") = 30;
    fila2.append_attribute("customHeight") = 1;
    // Three of the seven cells break the rule: C3 is 25 and out of range, C6 is text, and C8 is
    // 7.5, within range but not whole.
    hoja->Range("C2:C8").Validation().Add(xlValidateWholeNumber, xlValidAlertStop, xlBetween, "1", "10");
    EXPECT_FALSE(hoja->Range("C3").Validation().Value());
    EXPECT_TRUE(hoja->Range("C4").Validation().Value());
    hoja->CircleInvalid();
    auto sh = hoja->Shapes();
    ASSERT_EQ(sh.Count(), 3);
    std::vector<double> tops;
    for (long i = 1; i <= 3; ++i) {
        EXPECT_EQ(sh.Item(i).AutoShapeType(), msoShapeOval);
        tops.push_back(sh.Item(i).Top());
    }
    // Around C3, C6 and C8: the rows above are 30 + 15, 30 + 4×15, 30 + 6×15 points.
    EXPECT_EQ(tops, (std::vector<double>{45 - 2.25, 90 - 2.25, 120 - 2.25}));
    hoja->CircleInvalid();  // drawn again, not doubled
    EXPECT_EQ(hoja->Shapes().Count(), 3);
    hoja->ClearCircles();
    EXPECT_EQ(hoja->Shapes().Count(), 0);
    hoja->CircleInvalid();
    // The circles are drawn once more just before saving, so finding no shape afterwards proves
    // that the save left them out and not that they had been cleared.
    Reabrir();  // circles are never saved
    EXPECT_EQ(hoja->Shapes().Count(), 0);
}

TEST_F(LibroNuevo, ValidacionDeListaDesdeCeldasYLongitud) {
    Llenar(3, 10, {{"ALCANZADO"}, {"NO ALCANZADO"}});
    hoja->Range("G3:G5").Validation().Add(xlValidateList, xlValidAlertStop, xlBetween, "=$J$3:$J$4");
    // The list comes from J3:J4, where the entry is in capitals; the lower-case value must still
    // pass, so the match ignores case.
    hoja->Range("G3").Value(Variant("alcanzado"));
    hoja->Range("G4").Value(Variant("quizá"));
    EXPECT_TRUE(hoja->Range("G3").Validation().Value());
    EXPECT_FALSE(hoja->Range("G4").Validation().Value());
    EXPECT_TRUE(hoja->Range("G5").Validation().Value());  // blank cells pass
    hoja->Range("A1").Validation().Add(xlValidateTextLength, xlValidAlertStop, xlEqual, "5");
    hoja->Range("A1").Value(Variant("Ñandú"));  // five letters, seven bytes
    EXPECT_TRUE(hoja->Range("A1").Validation().Value());
}

// ---------------------------------------------------------------- conditional formats
TEST_F(LibroNuevo, FormatosCondicionales) {
    for (int i = 0; i < 3; ++i) hoja->Range("I2:I31").FormatConditions().Add(xlCellValue, xlGreater, "=" + std::to_string(i));
    hoja->Range("K2:K5").FormatConditions().Add(xlExpression, 0, "=K2>1");
    EXPECT_EQ(hoja->Range("I5").FormatConditions().Count(), 3);
    EXPECT_EQ(hoja->Range("A1:Z40").FormatConditions().Count(), 4);
    // As with validation, a partial delete trims the range. The three rules go on applying to
    // I11:I31, and that trimmed range is what gets saved.
    hoja->Range("I2:I10").FormatConditions().Delete();
    EXPECT_EQ(hoja->Range("I5").FormatConditions().Count(), 0);
    EXPECT_EQ(hoja->Range("I11").FormatConditions().Count(), 3);
    Reabrir();
    EXPECT_EQ(hoja->Range("I31").FormatConditions().Count(), 3);
    // The range named is wider than what the rules still cover, since I2:I10 has already lost
    // them. They must go all the same, and the rule on column K must stay.
    hoja->Range("I2:I31").FormatConditions().Delete();
    EXPECT_EQ(hoja->Range("I2:I31").FormatConditions().Count(), 0);
    EXPECT_EQ(hoja->Range("K3").FormatConditions().Count(), 1);
}

// ---------------------------------------------------------------- page setup and breaks
TEST_F(LibroNuevo, AreaDeImpresionEncabezadosYSaltos) {
    hoja->Name("Mi hoja");
    EXPECT_EQ(hoja->PageSetup().PrintArea(), "");
    hoja->PageSetup().PrintArea("A2:E22");
    EXPECT_EQ(hoja->PageSetup().PrintArea(), "$A$2:$E$22");
    // The print area is not kept as a page setting but as a defined name of the sheet, which is
    // why the workbook now has one name. The sheet's name contains a space, so it is quoted in
    // both the name and its reference.
    EXPECT_EQ(libro->Names().Count(), 1);
    EXPECT_EQ(libro->Names().Item(1L).Nombre(), "'Mi hoja'!Print_Area");
    EXPECT_EQ(libro->Names().Item(1L).RefersTo(), "='Mi hoja'!$A$2:$E$22");
    EXPECT_EQ(libro->Names().Item(1L).RefersToRange().AddressLocal(), "$A$2:$E$22");
    hoja->PageSetup().LeftHeader("&A");
    hoja->PageSetup().RightHeader("Página &P");
    hoja->HPageBreaks().Add(hoja->Range("A11"));
    hoja->HPageBreaks().Add(hoja->Range("A21"));
    Reabrir();
    EXPECT_EQ(hoja->PageSetup().PrintArea(), "$A$2:$E$22");
    EXPECT_EQ(hoja->PageSetup().LeftHeader(), "&A");
    EXPECT_EQ(hoja->PageSetup().CenterHeader(), "");
    EXPECT_EQ(hoja->PageSetup().RightHeader(), "Página &P");
    EXPECT_EQ(hoja->HPageBreaks().Count(), 2);
    // A break's location is the first cell after it: added at A21, it falls between rows 20 and
    // 21.
    EXPECT_EQ(hoja->HPageBreaks().Item(2).Location().Address(), "$A$21");
    hoja->PageSetup().PrintArea("");
    EXPECT_EQ(hoja->PageSetup().PrintArea(), "");
}

TEST_F(LibroNuevo, EncabezadoConCodigosDeFuenteYSaltosAutomaticos) {
    auto raiz = hoja->Xml().document_element();
    auto hf = HijoEnOrden(raiz, "headerFooter", OrdenHoja());
    // The stored header is one string that &L, &C and &R cut into three parts. The cut must pass
    // over the quoted font name and treat && as a literal ampersand, so the left part keeps
    // "Izq&&da" whole and ends at &C.
    hf.append_child("oddHeader").text().set("&L&\"Arial,Negrita\"Izq&&da&CCentro&RDer");
    auto rb = HijoEnOrden(raiz, "rowBreaks", OrdenHoja());
    // Breaks 10 and 30 carry the manual mark and 20 does not, so the count is 2.
    for (auto [id, man] : {std::pair{10, 1}, std::pair{20, 0}, std::pair{30, 1}}) {
        auto b = rb.append_child("brk");
        b.append_attribute("id") = id;
        if (man) b.append_attribute("man") = "1";
    }
    EXPECT_EQ(hoja->PageSetup().LeftHeader(), "&\"Arial,Negrita\"Izq&&da");
    EXPECT_EQ(hoja->PageSetup().CenterHeader(), "Centro");
    EXPECT_EQ(hoja->PageSetup().RightHeader(), "Der");
    EXPECT_EQ(hoja->HPageBreaks().Count(), 2);  // only the manual ones
}

// ---------------------------------------------------------------- protection
TEST(Contrasenas, HashHeredado) {
    EXPECT_EQ(HashDeContrasenaHeredado("test"), "CBEB");
    EXPECT_EQ(HashDeContrasenaHeredado("password"), "83AF");
    // An empty password still yields a hash and not an empty string.
    EXPECT_EQ(HashDeContrasenaHeredado(""), "CE4B");
}

TEST_F(LibroNuevo, ProtegerYDesprotegerHoja) {
    Llenar(1, 1, {{1.0, 2.0}, {3.0, 4.0}});
    hoja->Range("B2").Locked(false);
    // A1 is locked and B2 is not, so the range has no single answer and returns null instead of
    // true or false.
    EXPECT_TRUE(hoja->Range("A1:B2").Locked().EsNulo());
    hoja->Protect("PRISMA");
    EXPECT_TRUE(hoja->ProtectContents());
    auto sp = hoja->Xml().document_element().child("sheetProtection");
    EXPECT_STREQ(sp.attribute("algorithmName").as_string(), "SHA-512");
    EXPECT_FALSE(sp.attribute("password"));  // no clear text, no weak hash
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("A1").Clear(); }), 1004);
    // NumeroDeError gives 0 when nothing is raised: B2 was unlocked before protecting, so it can
    // still be cleared while A1 cannot.
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("B2").Clear(); }), 0);
    EXPECT_EQ(NumeroDeError([&] { hoja->Range("A1").Locked(false); }), 1004);
    Reabrir();
    EXPECT_TRUE(hoja->ProtectContents());
    // Passwords are case-sensitive, and a failed attempt must leave the protection in place.
    EXPECT_EQ(NumeroDeError([&] { hoja->Unprotect("prisma"); }), 1004);
    EXPECT_TRUE(hoja->ProtectContents());
    hoja->Unprotect("PRISMA");
    EXPECT_FALSE(hoja->ProtectContents());
    // A1 still holds 1, so the Clear refused earlier raised its error without having changed the
    // cell.
    EXPECT_EQ(Num(hoja->Range("A1").Value()), 1.0);
    hoja->Range("A1").Clear();
    EXPECT_TRUE(hoja->Range("A1").Value().EsVacio());
    // Whole columns touch only the cells that exist.
    hoja->Range("A:B").Locked(true);
    EXPECT_TRUE(hoja->Range("B2").Locked().Booleano());
    hoja->Range("A:XFD").Clear();
    EXPECT_TRUE(hoja->Range("B2").Value().EsVacio());
}

TEST_F(LibroNuevo, ContrasenaHeredadaDelArchivoYLibroProtegido) {
    auto sp = HijoEnOrden(hoja->Xml().document_element(), "sheetProtection", OrdenHoja());
    // This is the short hash of "password" checked above. Files may carry it in place of the
    // SHA-512 attributes that Protect writes, so Unprotect must accept both.
    sp.append_attribute("password") = "83AF";
    sp.append_attribute("sheet") = "1";
    EXPECT_EQ(NumeroDeError([&] { hoja->Unprotect("otra"); }), 1004);
    hoja->Unprotect("password");
    EXPECT_FALSE(hoja->ProtectContents());

    libro->Protect("clave");
    EXPECT_TRUE(libro->ProtectStructure());
    EXPECT_FALSE(libro->ProtectWindows());
    Reabrir();
    EXPECT_TRUE(libro->ProtectStructure());
    EXPECT_EQ(NumeroDeError([&] { libro->Unprotect("Clave"); }), 1004);
    libro->Unprotect("clave");
    EXPECT_FALSE(libro->ProtectStructure());
}

// ---------------------------------------------------------------- workbook state
TEST_F(LibroNuevo, FinalYPropiedades) {
    EXPECT_FALSE(libro->Final());
    libro->Final(true);
    EXPECT_TRUE(libro->Final());
    Reabrir();
    EXPECT_TRUE(libro->Final());
    auto props = libro->CustomDocumentProperties();
    ASSERT_EQ(props.size(), 1u);
    // The final mark is stored as a custom document property, so it shows up in that list and is
    // saved with it.
    EXPECT_EQ(props[0].first, "_MarkAsFinal");
    libro->Final(false);
    EXPECT_FALSE(libro->Final());
}

TEST_F(LibroNuevo, FinalQuitadoSinPropiedadesNoCreaLaParte) {
    // Clearing a mark that was not set must change nothing: creating the custom properties part
    // just to say no would add a part to the package.
    libro->Final(false);
    EXPECT_FALSE(libro->Paquete().Existe("/docProps/custom.xml"));
}

// Sharing leaves the revision parts in the package.
void Comparte(Workbook& libro) {
    // A workbook counts as shared when its main part has a relation to the revision headers, so
    // both the part and the relation are added. The relation's target is relative to the folder of
    // the workbook part.
    auto& p = libro.Paquete();
    auto& doc = p.NuevaXml("/xl/revisions/revisionHeaders.xml",
                           "application/vnd.openxmlformats-officedocument.spreadsheetml.revisionHeaders+xml");
    doc.append_child("headers").append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    p.AgregarRelacion(libro.ParteLibro(),
                      "http://schemas.openxmlformats.org/officeDocument/2006/relationships/revisionHeaders",
                      "revisions/revisionHeaders.xml");
}

TEST_F(LibroNuevo, LibroCompartidoYActualizacion) {
    EXPECT_FALSE(libro->MultiUserEditing());
    EXPECT_EQ(libro->AutoUpdateFrequency(), 0);
    EXPECT_EQ(NumeroDeError([&] { libro->AutoUpdateFrequency(10); }), 1004);
    Comparte(*libro);
    EXPECT_TRUE(libro->MultiUserEditing());
    libro->AutoUpdateFrequency(10);
    // With the workbook shared, 10 minutes was accepted but 3 is refused; the value read after
    // reopening shows that the refused call left the 10 untouched.
    EXPECT_EQ(NumeroDeError([&] { libro->AutoUpdateFrequency(3); }), 1004);
    Reabrir();
    EXPECT_TRUE(libro->MultiUserEditing());
    EXPECT_EQ(libro->AutoUpdateFrequency(), 10);
}

TEST_F(LibroNuevo, LaVistaDelLibroCompartidoVaEnSuLugar) {
    // Children another editor wrote, which the schema puts after the custom views.
    auto raiz = libro->XmlLibro();
    raiz.append_child("fileRecoveryPr");
    raiz.append_child("extLst");
    Comparte(*libro);
    // Setting the frequency is what creates customWorkbookViews. Appending it at the end would put
    // it after the two children above and break the schema's order.
    libro->AutoUpdateFrequency(15);
    std::vector<std::string> nombres;
    for (auto h : raiz.children()) nombres.emplace_back(h.name());
    // Gives a child's position, or the number of children when it is absent. A missing
    // customWorkbookViews therefore fails the second comparison instead of passing unnoticed.
    auto pos = [&](const char* n) { return std::find(nombres.begin(), nombres.end(), n) - nombres.begin(); };
    EXPECT_LT(pos("sheets"), pos("customWorkbookViews"));
    EXPECT_LT(pos("customWorkbookViews"), pos("fileRecoveryPr"));
    EXPECT_EQ(nombres.back(), "extLst");
    Reabrir();
    EXPECT_EQ(libro->AutoUpdateFrequency(), 15);
}

// ---------------------------------------------------------------- window panes
TEST_F(LibroNuevo, VentanaDivididaYPaneles) {
    auto w = app.ActiveWindow();
    EXPECT_FALSE(w.Split());
    EXPECT_EQ(w.PanesCount(), 1);
    w.SplitRow(7);
    EXPECT_TRUE(w.Split());
    EXPECT_EQ(w.SplitRow(), 7);
    EXPECT_EQ(w.SplitColumn(), 0);
    ASSERT_EQ(w.PanesCount(), 2);
    // With a split by rows alone, pane 2 is the lower one.
    w.Panes(2).ScrollRow(51);
    Reabrir();
    auto v = app.ActiveWindow();
    EXPECT_TRUE(v.Split());
    EXPECT_EQ(v.SplitRow(), 7);
    EXPECT_EQ(v.Panes(1).ScrollRow(), 1);
    EXPECT_EQ(v.Panes(2).ScrollRow(), 51);
    EXPECT_EQ(NumeroDeError([&] { v.Panes(3); }), 9);
    v.SplitColumn(2);
    EXPECT_EQ(v.PanesCount(), 4);
    // Pane numbers shift once columns are split too: 2 is now the upper right and 4 the lower
    // right. The lower panes share row 51, and pane 2 starts at column 3, the first after the two
    // split off.
    EXPECT_EQ(v.Panes(4).ScrollRow(), 51);
    EXPECT_EQ(v.Panes(2).ScrollColumn(), 3);
    v.Split(false);
    EXPECT_FALSE(v.Split());
    EXPECT_EQ(v.SplitRow(), 0);
}

TEST_F(LibroNuevo, PanelesDelArchivoDivididosYCongelados) {
    struct Caso {
        const char* pane;
        bool dividida, congelada;
        long filas, columnas;
    };
    // Split positions are stored in twentieths of a point, from the top of the
    // view including the column-letter band; frozen ones as counts.
    const Caso casos[] = {
        {"<pane ySplit=\"2400\" topLeftCell=\"A51\" activePane=\"bottomLeft\"/>", true, false, 7, 0},
        {"<pane xSplit=\"2445\" ySplit=\"900\" topLeftCell=\"C3\" activePane=\"bottomRight\"/>", true, false, 2, 2},
        {"<pane ySplit=\"3\" topLeftCell=\"A4\" activePane=\"bottomLeft\" state=\"frozen\"/>", true, true, 3, 0},
    };
    // In the first case 2400 twentieths are 120 points: seven rows of 15 take 105 and the rest is
    // the heading band. The frozen case gives 3 directly, and a frozen window also reports itself
    // as split.
    for (auto& c : casos) {
        auto vistas = HijoEnOrden(hoja->Xml().document_element(), "sheetViews", OrdenHoja());
        while (vistas.first_child()) vistas.remove_child(vistas.first_child());
        auto sv = vistas.append_child("sheetView");
        sv.append_attribute("workbookViewId") = 0;
        pugi::xml_document d;
        d.load_string(c.pane);
        // The pane is parsed in a document of its own, and a node cannot move between documents,
        // so a copy is inserted.
        sv.append_copy(d.first_child());
        auto w = app.ActiveWindow();
        EXPECT_EQ(w.Split(), c.dividida) << c.pane;
        EXPECT_EQ(w.FreezePanes(), c.congelada) << c.pane;
        EXPECT_EQ(w.SplitRow(), c.filas) << c.pane;
        EXPECT_EQ(w.SplitColumn(), c.columnas) << c.pane;
    }
    // The sheet still holds the last case, frozen at three rows, so the lower pane starts at row
    // 4.
    EXPECT_EQ(app.ActiveWindow().Panes(2).ScrollRow(), 4);
    app.ActiveWindow().FreezePanes(false);
    EXPECT_FALSE(app.ActiveWindow().FreezePanes());
}

// Splits made in LibreOffice Calc with the cursor on a cell (Ver > Dividir
// ventana) on its default 12.8 pt rows and 8.51-character columns, as it
// saved them on screens of 96 and 100 dpi, with the headings shown or hidden
// and at 85 % zoom: the pane where Calc wrote it, the rows and columns above
// and left of the split.
TEST_F(LibroNuevo, DivisionComoLaGuardaElEditor) {
    struct Caso {
        const char* vista;
        const char* pane;
        long filas, columnas;
    };
    // At 96 dpi, 2025 twentieths are 135 pixels: 16 of heading band and seven rows of 17. At 100
    // dpi the same 135 pixels are stored as 1944. With headings hidden the band is gone and 1785
    // is 119 pixels, exactly the seven rows. topLeftCell is no guide to the count: it says A7
    // there and A8 in the others, for the same seven rows.
    const Caso casos[] = {
        {"", "<pane ySplit=\"2025\" topLeftCell=\"A8\" state=\"split\"/>", 7, 0},  // 96 dpi
        {"", "<pane ySplit=\"1944\" topLeftCell=\"A8\" state=\"split\"/>", 7, 0},  // 100 dpi
        {"showRowColHeaders=\"false\"", "<pane ySplit=\"1785\" topLeftCell=\"A7\" state=\"split\"/>", 7, 0},
        {"zoomScale=\"85\"", "<pane ySplit=\"1742\" topLeftCell=\"A8\" state=\"split\"/>", 7, 0},
        {"", "<pane ySplit=\"495\" topLeftCell=\"A2\" state=\"split\"/>", 1, 0},
        {"", "<pane ySplit=\"475\" topLeftCell=\"A2\" state=\"split\"/>", 1, 0},
        {"", "<pane ySplit=\"3810\" topLeftCell=\"A15\" state=\"split\"/>", 14, 0},
        {"", "<pane ySplit=\"3658\" topLeftCell=\"A15\" state=\"split\"/>", 14, 0},
        {"", "<pane xSplit=\"1421\" ySplit=\"5085\" topLeftCell=\"B20\" state=\"split\"/>", 19, 1},
        {"", "<pane xSplit=\"3190\" topLeftCell=\"D1\" state=\"split\"/>", 0, 3},
        {"showRowColHeaders=\"false\"", "<pane xSplit=\"884\" ySplit=\"4845\" topLeftCell=\"A19\" state=\"split\"/>",
         19, 1},
        {"showRowColHeaders=\"false\"", "<pane xSplit=\"2653\" topLeftCell=\"C1\" state=\"split\"/>", 0, 3},
    };
    auto raiz = hoja->Xml().document_element();
    auto formato = HijoEnOrden(raiz, "sheetFormatPr", OrdenHoja());
    // The cases were measured with these default sizes, so they must be in place before a split is
    // read: 12.8 points are 17 pixels at 96 dpi, and other defaults would give other counts.
    formato.append_attribute("defaultColWidth") = "8.5078125";
    formato.append_attribute("defaultRowHeight") = "12.8";
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.vista) + " " + c.pane);
        auto vistas = HijoEnOrden(raiz, "sheetViews", OrdenHoja());
        while (vistas.first_child()) vistas.remove_child(vistas.first_child());
        pugi::xml_document d;
        const std::string vista = std::string("<sheetView ") + c.vista + " workbookViewId=\"0\">" + c.pane + "</sheetView>";
        d.load_string(vista.c_str());
        vistas.append_copy(d.first_child());
        auto w = app.ActiveWindow();
        EXPECT_TRUE(w.Split());
        EXPECT_EQ(w.SplitRow(), c.filas);
        EXPECT_EQ(w.SplitColumn(), c.columnas);
        // Written back as the editor writes it on a 96 dpi screen, and read
        // back the same.
        w.SplitRow(c.filas);
        w.SplitColumn(c.columnas);
        // Setting the counts replaces the stored position with a computed one, so this checks that
        // the two conversions, from counts to position and back, agree under each case's headings
        // and zoom.
        EXPECT_EQ(w.SplitRow(), c.filas);
        EXPECT_EQ(w.SplitColumn(), c.columnas);
    }
    // Seven rows of 12.8 pt are seven rows of 17 px below the 16 px band.
    raiz.child("sheetViews").child("sheetView").remove_attribute("showRowColHeaders");
    auto w = app.ActiveWindow();
    // The old split is removed first so that the position is computed afresh with the heading band
    // shown: (16 + 7 × 17) = 135 pixels, or 101.25 points, which is 2025 twentieths.
    w.Split(false);
    w.SplitRow(7);
    EXPECT_STREQ(raiz.child("sheetViews").child("sheetView").child("pane").attribute("ySplit").as_string(), "2025");
}

}  // namespace
