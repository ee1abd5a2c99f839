// Embedded objects' insides: compound files written and read back, the
// icon's caption from a packaged file or from the object's picture, a
// chart's data sheet, and damaged objects failing with a description.
#include <gtest/gtest.h>

#include <cstring>

#include "documento_de_prueba.hpp"
#include "office/opc/compuesto.hpp"
#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "support/errores.hpp"

using namespace tervoxa;
using namespace tervoxa::texto;
using soporte::NumeroDeError;

namespace {

// Low byte first, as these binary formats store numbers: 0x0521 becomes 21 05. Bits above the
// lowest 16 are lost.
std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(unsigned v) { return U16(v & 0xFFFF) + U16(v >> 16); }
// The length field has 16 bits, so datos must stay under 65536 bytes; longer content has to be
// split by the caller into continuation records.
std::string Registro(unsigned id, const std::string& datos) { return U16(id) + U16(static_cast<unsigned>(datos.size())) + datos; }

TEST(Incrustados, CompoundFilesReadBackWhatWasWritten) {
    // 9000 bytes pass the format's usual 4096-byte limit for small streams and are no multiple of
    // 512, so the last sector is partly filled. The differing last byte reveals a lost or
    // misplaced tail.
    std::string grande(9000, 'x');
    grande[8999] = 'y';
    // The name is split in two literals because C is a hexadecimal digit: joined, the escape would
    // read as \x01C.
    auto bytes = opc::EscribirArchivoCompuesto({{"\x01" "CompObj", "abc"}, {"Workbook", grande}, {"Vacio", ""}});
    auto c = opc::ArchivoCompuesto::Leer(bytes);
    EXPECT_EQ(c.Flujo("\x01" "CompObj"), "abc");
    EXPECT_EQ(c.Flujo("Workbook"), grande);
    EXPECT_EQ(c.Flujo("Vacio"), "");
    EXPECT_EQ(c.Nombres().size(), 3u);
    // A missing stream is an error, unlike an empty one, which reads as "".
    EXPECT_EQ(NumeroDeError([&] { c.Flujo("Falta"); }), err::DefinidoPorAplicacion);
    // Damage of each kind is a run-time error, never a crash or a hang.
    struct Caso {
        const char* nombre;
        std::string bytes;
    };
    auto enlazado = bytes;
    // The allocation table starts right after the 512-byte header, with 4 bytes per entry. Entry 1
    // now holds 1, so a reader that follows it without a limit would not end.
    std::memcpy(&enlazado[512 + 4 * 1], "\x01\x00\x00\x00", 4);  // the directory's chain points at itself
    const Caso casos[] = {
        {"cortado", bytes.substr(0, 700)},
        {"sin firma", "PK" + bytes.substr(2)},
        {"cadena en bucle", enlazado},
        {"vacío", ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        std::string descripcion;
        // The lambda calls just Leer, so the damage has to be noticed while reading the structure,
        // before a stream is asked for.
        EXPECT_EQ(NumeroDeError([&] { opc::ArchivoCompuesto::Leer(k.bytes); }, &descripcion), err::DefinidoPorAplicacion);
        EXPECT_NE(descripcion.find("archivo compuesto"), std::string::npos);
    }
}

// A document whose only inline shape is an object with `datos` as its
// embedded file and `imagen` as its picture.
Document& ConObjeto(Application& app, const std::string& progId, const std::string& datos, const std::string& imagen) {
    // The document comes by reference from app, which must outlive its use.
    return app.Documents().Open("O.docx", prueba::ConObjetoIncrustado({}, progId, datos, imagen, "wmf"));
}

// A Windows metafile drawing `texto` with a TEXTOUT record.
std::string Metarchivo(const std::string& texto) {
    // Metafile records are measured in 16-bit words, so an odd text gets a padding byte; the
    // length field still gives the unpadded size.
    std::string par = texto.size() % 2 ? texto + '\0' : texto;
    // The size in words counts 3 for size and function, 1 for the length, the text and 2 for the
    // coordinates: "Coloso.pps" gives 3 + 1 + 5 + 2 = 11.
    std::string registro = U32(static_cast<unsigned>(3 + 1 + par.size() / 2 + 2)) + U16(0x0521) + U16(static_cast<unsigned>(texto.size())) +
                           par + U16(10) + U16(10);
    std::string cabecera = U16(1) + U16(9) + U16(0x300) + U32(0) + U16(0) + U32(0) + U16(0);
    // The closing record is 3 words long with function 0, which ends the metafile.
    return cabecera + registro + U32(3) + U16(0);
}

TEST(Incrustados, IconCaptionFromThePackageOrThePicture) {
    struct Caso {
        const char* nombre;
        std::string datos, imagen, etiqueta;
    };
    // The zeros are added as single chars, since one inside a literal would end the text there and
    // the terminators would be lost.
    std::string nativo = U32(40) + U16(2) + std::string("Coloso.pps") + '\0' + "C:\\Coloso.pps" + '\0';
    // The first picture says "otro" so that the test tells the sources apart: the packaged name
    // wins. Without a package the picture's text is used, and with neither the caption is empty.
    const Caso casos[] = {
        {"archivo empaquetado", opc::EscribirArchivoCompuesto({{"\x01Ole10Native", nativo}}), Metarchivo("otro"), "Coloso.pps"},
        {"texto del icono", opc::EscribirArchivoCompuesto({{"PowerPoint Document", "x"}}), Metarchivo("Coloso.pps"), "Coloso.pps"},
        {"sin imagen", opc::EscribirArchivoCompuesto({{"PowerPoint Document", "x"}}), "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        auto& d = ConObjeto(app, "PowerPoint.Show.8", c.datos, c.imagen);
        auto ole = d.InlineShapes().Item(1).OLEFormat();
        EXPECT_TRUE(ole.DisplayAsIcon());
        EXPECT_EQ(ole.IconLabel(), c.etiqueta);
    }
}

TEST(Incrustados, ChartDataSheetFromTheWorkbookStream) {
    // Strings shared through a table split over a continuation record.
    std::string sst = U32(3) + U32(3) + U16(5) + '\0' + "Norte" + U16(6) + '\x01' + U16('S') + U16('u');
    // The cut falls inside the second string, after "Su". The continuation opens with its own
    // character-width byte, here 1 for 16-bit, which must not be taken as text; the remaining four
    // characters complete "Sureño".
    std::string continua = std::string("\x01") + U16('r') + U16('e') + U16(0xF1) + U16('o') + U16(3) + '\0' + "Oes";
    double ventas = 2.6;
    std::string numero(8, '\0');
    std::memcpy(numero.data(), &ventas, 8);
    // Records count rows and columns from 0 and Cells from 1, so row 0, column 1 is Cells(1, 2).
    // In the packed numbers the two low bits are flags: 2 marks an integer and 1 a division by
    // 100, so (1234 << 2) | 3 reads as 12.34. The 0x00BD record carries two such cells in one row.
    auto libro = Registro(0x0809, std::string(16, '\0')) + Registro(0x00FC, sst) + Registro(0x003C, continua) +
                 Registro(0x00FD, U16(0) + U16(1) + U16(0) + U32(0)) + Registro(0x00FD, U16(0) + U16(2) + U16(0) + U32(1)) +
                 Registro(0x0203, U16(1) + U16(1) + U16(0) + numero) +
                 Registro(0x027E, U16(1) + U16(2) + U16(0) + U32((45u << 2) | 2u)) +
                 Registro(0x00BD, U16(2) + U16(1) + U16(0) + U32((7u << 2) | 2u) + U16(0) + U32((1234u << 2) | 3u) + U16(2)) +
                 Registro(0x0204, U16(2) + U16(0) + U16(0) + U16(3) + '\0' + "Sur") + Registro(0x000A, "");
    Application app;
    auto& d = ConObjeto(app, "MSGraph.Chart.8", opc::EscribirArchivoCompuesto({{"\x01" "CompObj", "x"}, {"Workbook", libro}}), "");
    auto hoja = d.InlineShapes().Item(1).OLEFormat().DataSheet();
    EXPECT_EQ(hoja.Cells(1, 2).Texto(), "Norte");
    EXPECT_EQ(hoja.Cells(1, 3).Texto(), "Sureño");
    EXPECT_DOUBLE_EQ(hoja.Cells(2, 2).Real(), 2.6);
    EXPECT_DOUBLE_EQ(hoja.Cells(2, 3).Real(), 45);
    EXPECT_DOUBLE_EQ(hoja.Cells(3, 2).Real(), 7);
    EXPECT_DOUBLE_EQ(hoja.Cells(3, 3).Real(), 12.34);
    EXPECT_EQ(hoja.Cells(3, 1).Texto(), "Sur");
    // A cell that no record mentions is empty, not an error.
    EXPECT_TRUE(hoja.Cells(9, 9).EsVacio());
}

TEST(Incrustados, BrokenObjectsFailWithADescription) {
    struct Caso {
        const char* nombre;
        std::string datos;
    };
    // Each case fails at a later step: no compound file at all, one cut short, a sound one without
    // a Workbook stream, and a Workbook whose record announces 8 bytes of data but has fewer.
    const Caso casos[] = {
        {"no es un archivo compuesto", "basura"},
        {"archivo compuesto cortado", opc::EscribirArchivoCompuesto({{"Workbook", std::string(5000, 'x')}}).substr(0, 1200)},
        {"sin libro", opc::EscribirArchivoCompuesto({{"\x01" "CompObj", "x"}})},
        {"libro cortado", opc::EscribirArchivoCompuesto({{"Workbook", Registro(0x00FC, U32(1) + U32(1)).substr(0, 6) + "\xFC\x00\xFF\x7F"}})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Application app;
        // Opening stays outside the checked lambda: a damaged object must not prevent the document
        // from opening, and the error appears when its data is asked for.
        auto& d = ConObjeto(app, "MSGraph.Chart.8", c.datos, "");
        EXPECT_EQ(NumeroDeError([&] { d.InlineShapes().Item(1).OLEFormat().DataSheet(); }), err::DefinidoPorAplicacion);
    }
}

}  // namespace
