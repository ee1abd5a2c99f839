/*
 * Exercises the OPC package reader and writer on ZIP archives built in memory, then on files on
 * disk. Small helpers supply a well-formed package, one with a damaged entry and a workbook padded
 * with huge unused parts. The tests load these bytes, read parts, content types and relationships,
 * and save and reload to see what survives. Malformed input is expected to end in error 1004,
 * either on opening or when the part's XML is first asked for. Several tests also compare the
 * count of inflated bytes, since parts are meant to be inflated only on demand.
 */
#include "office/opc/paquete.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "runtime/error.hpp"
#include "office/sheet/libro_de_prueba.hpp"
#include "office/sheet/modelo.hpp"
#include "zip_de_prueba.hpp"
#include "support/archivos.hpp"
#include "support/errores.hpp"

using tervoxa::opc::Limites;
using tervoxa::opc::Paquete;
using tervoxa::opc::Relacion;

namespace {

// Declares types for the extensions rels and xml and one override for the workbook. Nothing here
// covers bin, which the content type checks on image1.bin and extra.bin depend on.
constexpr const char* kTipos =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/xl/workbook.xml\" ContentType=\"wb\"/></Types>";
// The target has no leading slash, so it must be resolved against the package root:
// xl/workbook.xml becomes /xl/workbook.xml.
constexpr const char* kRels =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
    "</Relationships>";

// Nothing refers to image1.bin or custom/unknown.xml, so they show whether parts the library has
// no use for survive. The binary part is built with an explicit length of 4 because its first byte
// is NUL and would otherwise end the string. The workbook text has leading, doubled and trailing
// spaces for the whitespace check after a save.
std::string PaqueteMinimo(std::string workbook = "<workbook><x a=\"1\"> keep  spaces </x></workbook>") {
    return tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", kTipos},
                                      {"_rels/.rels", kRels},
                                      {"xl/workbook.xml", std::move(workbook)},
                                      {"xl/media/image1.bin", std::string("\x00\x01\x02\xff", 4)},
                                      {"custom/unknown.xml", "<?xml version=\"1.0\"?>\n<u:z xmlns:u=\"urn:u\">\n  <u:k/>\n</u:z>"}});
}

using tervoxa::soporte::NumeroDeError;

}  // namespace

TEST(Paquete, LeePartesTiposYRelaciones) {
    auto p = Paquete::DesdeMemoria(PaqueteMinimo());
    EXPECT_TRUE(p.Existe("/xl/workbook.xml"));
    // The name is also given without its leading slash, so both spellings must find the same part.
    EXPECT_TRUE(p.Existe("XL/Workbook.XML"));  // part names ignore case
    EXPECT_EQ(p.TipoDeContenido("/xl/workbook.xml"), "wb");
    // The override wins for the workbook although its extension is xml too; this part has no
    // override and falls back to the default for its extension.
    EXPECT_EQ(p.TipoDeContenido("/custom/unknown.xml"), "application/xml");
    EXPECT_EQ(p.TipoDeContenido("/xl/media/image1.bin"), "");
    auto rels = p.Relaciones("/");
    // An assertion that stops the test, because the next line indexes the first element.
    ASSERT_EQ(rels.size(), 1u);
    EXPECT_EQ(p.ParteDestino("/", rels[0]), "/xl/workbook.xml");
    EXPECT_EQ(p.DestinoPorTipo("/", tervoxa::opc::tipos::RelDocumentoOficina).value(), "/xl/workbook.xml");
}

// A relative target starts from the folder of the source part, not from the part itself:
// worksheets/sheet1.xml seen from /xl/workbook.xml gives /xl/worksheets/sheet1.xml. A leading
// slash ignores the source, %20 is decoded to a space, and surplus ".." steps stop at the root, so
// three of them from /xl/ still give /b.xml.
TEST(Paquete, ResuelveDestinos) {
    struct Caso {
        const char* origen;
        const char* destino;
        const char* esperado;
    } casos[] = {
        {"/xl/workbook.xml", "worksheets/sheet1.xml", "/xl/worksheets/sheet1.xml"},
        {"/xl/worksheets/sheet1.xml", "../drawings/drawing1.xml", "/xl/drawings/drawing1.xml"},
        {"/xl/workbook.xml", "/xl/styles.xml", "/xl/styles.xml"},
        {"/", "xl/workbook.xml", "/xl/workbook.xml"},
        {"/xl/workbook.xml", "./theme/theme%201.xml", "/xl/theme/theme 1.xml"},
        {"/xl/a.xml", "../../../b.xml", "/b.xml"},
    };
    for (auto& c : casos) EXPECT_EQ(Paquete::Resolver(c.origen, c.destino), c.esperado) << c.destino;
    // The relationships part sits in a _rels folder beside its source, with .rels added to the
    // full file name. The root has no file name, which leaves just .rels.
    EXPECT_EQ(Paquete::NombreDeRelaciones("/xl/workbook.xml"), "/xl/_rels/workbook.xml.rels");
    EXPECT_EQ(Paquete::NombreDeRelaciones("/"), "/_rels/.rels");
}

TEST(Paquete, GuardaSinPerderLoQueNoSeToco) {
    auto original = Paquete::DesdeMemoria(PaqueteMinimo());
    // Taken before any edit, so the reloaded package is compared with the bytes as first read. The
    // part has a newline and indentation that parsing and rewriting could easily change.
    auto antesUnknown = original.Bytes("/custom/unknown.xml");
    // Touch one part through the DOM, leave the rest alone.
    original.Xml("/xl/workbook.xml").document_element().append_child("nuevo").append_attribute("v") = "ñ";
    original.PonerBytes("/xl/extra.bin", "datos");
    // The package has no default for the bin extension, so the new part needs its own entry to
    // have a type after the reload.
    original.PonerTipoDeContenido("/xl/extra.bin", "application/octet-stream");
    // Ids are numbered per source part. The workbook has no relationships yet, so it gets rId1
    // even though the root already uses that id.
    auto id = original.AgregarRelacion("/xl/workbook.xml", "urn:tipo", "extra.bin");
    EXPECT_EQ(id, "rId1");

    // All checks below run on a second package parsed from the saved bytes, so they see what was
    // written and not what the first object holds in memory.
    auto otra = Paquete::DesdeMemoria(original.AMemoria());
    EXPECT_EQ(otra.Bytes("/custom/unknown.xml"), antesUnknown);
    EXPECT_EQ(otra.Bytes("/xl/media/image1.bin"), std::string("\x00\x01\x02\xff", 4));
    EXPECT_EQ(otra.Bytes("/xl/extra.bin"), "datos");
    EXPECT_EQ(otra.TipoDeContenido("/xl/extra.bin"), "application/octet-stream");
    auto raiz = otra.Xml("/xl/workbook.xml").document_element();
    EXPECT_STREQ(raiz.child("nuevo").attribute("v").as_string(), "ñ");
    EXPECT_STREQ(raiz.child("x").text().get(), " keep  spaces ");  // whitespace kept
    auto rel = otra.RelacionPorId("/xl/workbook.xml", "rId1");
    ASSERT_TRUE(rel);
    // The target was stored as extra.bin and resolves against /xl/, the workbook's folder, not
    // against the root.
    EXPECT_EQ(otra.ParteDestino("/xl/workbook.xml", *rel), "/xl/extra.bin");
    // The content-types part is written first.
    EXPECT_EQ(otra.Partes().front(), "/[Content_Types].xml");
}

TEST(Paquete, GuardaEnArchivo) {
    const tervoxa::soporte::CarpetaTemporal dir("opc_guarda");
    const auto ruta = dir / "paquete.zip";
    Paquete::DesdeMemoria(PaqueteMinimo()).Guardar(ruta);
    auto p = Paquete::Abrir(ruta);
    EXPECT_TRUE(p.Existe("/custom/unknown.xml"));
    std::filesystem::remove(ruta);
    // With the file gone, opening must give the same error number as a damaged package.
    EXPECT_EQ(NumeroDeError([&] { Paquete::Abrir(ruta); }), 1004);
}

// A zip whose entry "x.xml" has a field of its local and central headers
// (CRC, sizes) overwritten, or some bytes of its compressed data flipped.
enum class Campo { Crc, Tamano, TamanoComprimido, Datos };
// Scans for the local (PK 03 04) and central (PK 01 02) signatures and patches the copy of the
// field in both headers, so that they agree with each other and only the data contradicts them.
// The value is ignored for Campo::Datos.
std::string ZipAlterado(Campo campo, std::uint32_t valor = 0) {
    std::string texto;
    // Makes the entry 70,897 bytes long with its x tags, so a declared 1000 is too small and 90000
    // too large. It also leaves enough compressed data for the flipped range further down.
    for (int i = 0; i < 2000; ++i) texto += "<fila n=\"" + std::to_string(i) + "\">texto repetido</fila>";
    std::string z = tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", kTipos}, {"x.xml", "<x>" + texto + "</x>"}});
    // ZIP integers are little-endian. The casts to unsigned char keep bytes of 0x80 and above from
    // being sign-extended into the result.
    auto u16 = [&](std::size_t i) { return static_cast<unsigned char>(z[i]) | static_cast<unsigned char>(z[i + 1]) << 8; };
    // Writes the low byte first: 0x12345678 is stored as 78 56 34 12.
    auto poner32 = [&](std::size_t i, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) z[i + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    for (std::size_t i = 0; i + 46 < z.size(); ++i) {
        const bool local = z.compare(i, 4, "PK\x03\x04") == 0, central = z.compare(i, 4, "PK\x01\x02") == 0;
        if (!local && !central) continue;
        // The name follows the fixed part of the header, 30 bytes in a local one and 46 in a
        // central one, and its length is at offset 26 or 28.
        const std::size_t nombre = local ? i + 30 : i + 46, largo = u16(local ? i + 26 : i + 28);
        // Leaves the content types entry untouched, and also passes over signature bytes that
        // happen to occur inside compressed data.
        if (z.compare(nombre, largo, "x.xml") != 0 || largo != 5) continue;
        const std::size_t crc = local ? i + 14 : i + 16, tam = local ? i + 22 : i + 24, comp = local ? i + 18 : i + 20;
        if (campo == Campo::Crc) poner32(crc, valor);
        if (campo == Campo::Tamano) poner32(tam, valor);
        if (campo == Campo::TamanoComprimido) poner32(comp, valor);
        // Only a local header is followed by the entry's data; the central record just describes
        // it.
        if (campo == Campo::Datos && local) {
            // The data begins after the name and the extra field, whose length is at offset 28 of
            // the local header.
            const std::size_t datos = nombre + largo + u16(i + 28);
            // Flips 20 bytes some way into the stream and leaves the headers alone, so the damage
            // can only be noticed by inflating the data.
            for (std::size_t k = datos + 40; k < datos + 60; ++k) z[k] = static_cast<char>(z[k] ^ 0x5A);
        }
    }
    return z;
}

TEST(Paquete, RechazaPaquetesMalos) {
    std::string bueno = PaqueteMinimo();
    // 2 MiB of a single letter deflates to very little, so the archive is small while the part is
    // twice the 1 MiB limit set below.
    std::string grande(2u << 20, 'a');
    Limites chico;
    chico.maxBytesPorParte = 1u << 20;
    Limites pocas;
    // The minimal package has five entries, two more than this allows.
    pocas.maxPartes = 3;
    struct Caso {
        const char* nombre;
        std::string bytes;
        Limites limites;
        const char* parte;  // a part whose XML is read after opening, if any
        const char* enDescripcion;
    } casos[] = {
        {"no es zip", "esto no es un zip", {}, nullptr, "no es un zip"},
        {"vacío", "", {}, nullptr, "vacío"},
        {"truncado", bueno.substr(0, bueno.size() / 2), {}, nullptr, ""},
        {"sin tipos de contenido", tervoxa::prueba::ZipCrudo({{"a.xml", "<a/>"}}), {}, nullptr, "[Content_Types].xml"},
        {"bomba", tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", kTipos}, {"big.xml", grande}}), chico, nullptr,
         "límite"},
        {"demasiadas entradas", bueno, pocas, nullptr, "demasiadas"},
        {"DOCTYPE con entidades",
         tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", kTipos},
                                    {"x.xml", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"aaaa\">]><x>&a;</x>"}}),
         {}, "/x.xml", "DOCTYPE"},
        {"entidad externa",
         tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", kTipos},
                                    {"x.xml", "<!DOCTYPE x SYSTEM \"file:///etc/passwd\"><x/>"}}),
         {}, "/x.xml", "DOCTYPE"},
        {"XML roto", tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", kTipos}, {"x.xml", "<x><y></x>"}}), {},
         "/x.xml", "no es XML"},
        // A damaged part is found when it is first read.
        {"datos comprimidos dañados", ZipAlterado(Campo::Datos), {}, "/x.xml", "dañado"},
        {"suma de control que no corresponde", ZipAlterado(Campo::Crc, 0x12345678), {}, "/x.xml", "dañado"},
        {"tamaño declarado menor que el real", ZipAlterado(Campo::Tamano, 1000), {}, "/x.xml", "dañado"},
        {"tamaño declarado mayor que el real", ZipAlterado(Campo::Tamano, 90000), {}, "/x.xml", "dañado"},
        {"tipos de contenido rotos", tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", "<Types"}}), {}, nullptr,
         "[Content_Types].xml"},
    };
    for (auto& c : casos) {
        std::string desc;
        long n = NumeroDeError(
            [&] {
                // Opening and reading share one lambda, so an error from either is caught. A case
                // with a null part has to fail in DesdeMemoria itself, since nothing is read
                // afterwards.
                auto p = Paquete::DesdeMemoria(c.bytes, c.limites);
                if (c.parte) p.Xml(c.parte);
            },
            &desc);
        EXPECT_EQ(n, 1004) << c.nombre;
        EXPECT_NE(desc.find(c.enDescripcion), std::string::npos) << c.nombre << ": " << desc;
    }
}

// A part refused when its XML is read keeps its bytes as the file had
// them (the parser must not have written into them), refuses again the
// same way, and its bytes count once in what was inflated: stored or
// deflated, broken or with a DOCTYPE or without a root.
TEST(Paquete, UnaParteRechazadaConservaSusBytesIntactos) {
    std::string relleno;
    // The &amp; matters: pugixml can parse in place and would shorten it to & in its buffer, so a
    // part whose bytes were handed over directly would no longer match the original text.
    for (int i = 0; i < 200; ++i) relleno += "<y a=\"1\">texto &amp; m\u00e1s</y>";
    // In order: a closing tag that does not match, a DOCTYPE, a document with only a comment and
    // no root element, and an attribute value that never ends. The first and last go wrong only
    // after the filler, when a parser has already worked through many entities.
    const std::string textos[] = {
        "<x>" + relleno + "</z>",
        "<?xml version=\"1.0\"?><!DOCTYPE x SYSTEM \"file:///etc/passwd\"><x>" + relleno + "</x>",
        "<?xml version=\"1.0\"?><!-- " + relleno + " -->",
        "<x>" + relleno + "<y a=\"sin cerrar></x>",
    };
    for (const auto metodo : {ZIP_CM_STORE, ZIP_CM_DEFLATE}) {
        for (const auto& texto : textos) {
            SCOPED_TRACE(texto.substr(0, 40) + (metodo == ZIP_CM_STORE ? " (guardada)" : " (comprimida)"));
            const auto zip = tervoxa::prueba::ZipCon([&](zip_t* za) {
                // The final 0 tells libzip not to free the buffer. It stays with the caller and
                // must live until the archive has been written, which holds for kTipos and texto.
                zip_file_add(za, "[Content_Types].xml", zip_source_buffer(za, kTipos, std::strlen(kTipos), 0), 0);
                const auto i = zip_file_add(za, "x.xml", zip_source_buffer(za, texto.data(), texto.size(), 0), 0);
                zip_set_file_compression(za, static_cast<zip_uint64_t>(i), metodo, 0);
            });
            auto p = Paquete::DesdeMemoria(zip);
            // Measured after opening, so what was inflated to open the package is left out of the
            // difference.
            const auto antes = p.BytesInflados();
            std::string primera, segunda;
            EXPECT_EQ(NumeroDeError([&] { p.Xml("/x.xml"); }, &primera), 1004);
            EXPECT_EQ(NumeroDeError([&] { p.Xml("/x.xml"); }, &segunda), 1004);
            EXPECT_EQ(segunda, primera);
            ASSERT_NE(p.TextoSinParsear("/x.xml"), nullptr);
            EXPECT_EQ(*p.TextoSinParsear("/x.xml"), texto);
            EXPECT_EQ(p.Bytes("/x.xml"), texto);
            // The part has been asked for several times by now, twice through the parser and again
            // as bytes, yet it may add its size only once.
            EXPECT_EQ(p.BytesInflados() - antes, texto.size());
        }
    }
}

// A compressed size in the headers far beyond the archive (the real data
// is a few hundred bytes) is refused without reserving memory by it: the
// part's own size is within the limit, so nothing but the compressed size
// could make the reader take more.
TEST(Paquete, TamanoComprimidoDesmesuradoNoReservaMemoria) {
    // 0x7FFF0000 is 2,147,418,112 bytes, 64 KiB short of 2 GiB. The uncompressed size in the
    // headers stays as it was.
    const std::string z = ZipAlterado(Campo::TamanoComprimido, 0x7FFF0000u);
    // Sampled once the archive exists, so building it does not count. ru_maxrss is a peak that
    // does not fall, so the difference shows only growth beyond the earlier maximum.
    struct rusage antes {};
    ::getrusage(RUSAGE_SELF, &antes);
    EXPECT_EQ(NumeroDeError([&] { Paquete::DesdeMemoria(z); }), 1004);
    struct rusage despues {};
    ::getrusage(RUSAGE_SELF, &despues);
    // ru_maxrss is in KiB: the peak may not grow by anything near 2 GiB.
    EXPECT_LT(despues.ru_maxrss - antes.ru_maxrss, 256L * 1024);
}

// A small workbook whose package also holds five parts of 250 MB of zeros
// (about 1 MB compressed each) that nothing refers to: together past the
// limit of what is inflated, so reading them would refuse the workbook.
std::string LibroConPartesGrandes() {
    const auto libro = Paquete::DesdeMemoria(tervoxa::prueba::LibroAMano());
    std::vector<std::pair<std::string, std::string>> partes;
    // Part names start with a slash and ZIP entry names do not, hence substr(1). The bytes are
    // copied into this vector because libzip reads the buffers later, while ZipCon produces the
    // archive.
    for (const auto& n : libro.Partes()) partes.emplace_back(n.substr(1), libro.Bytes(n));
    // 262,144,000 bytes; five such parts come to 1,310,720,000.
    constexpr std::size_t kTam = 250u << 20;
    // calloc leaves the pages untouched: the zeros cost no memory.
    std::unique_ptr<char, decltype(&std::free)> ceros(static_cast<char*>(std::calloc(kTam, 1)), &std::free);
    return tervoxa::prueba::ZipCon([&](zip_t* za) {
        for (auto& [n, d] : partes) zip_file_add(za, n.c_str(), zip_source_buffer(za, d.data(), d.size(), 0), 0);
        for (int i = 1; i <= 5; ++i) {
            const std::string nombre = "xl/media/relleno" + std::to_string(i) + ".bin";
            // The five entries share one block of zeros. Passing 0 as the last argument of
            // zip_source_buffer keeps libzip from freeing it, so the unique_ptr remains its sole
            // owner.
            const auto idx = zip_file_add(za, nombre.c_str(), zip_source_buffer(za, ceros.get(), kTam, 0), 0);
            zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 1);
        }
    });
}

TEST(Paquete, LasPartesQueNadieLeeNoSeInflan) {
    const tervoxa::soporte::CarpetaTemporal dir("opc_grandes");
    const auto ruta = dir.Escribe("libro.xlsx", LibroConPartesGrandes());
    tervoxa::hoja::Application app;
    auto& libro = app.Workbooks().Open(ruta);
    // Reads a real cell first, so the low count below belongs to a workbook that has been loaded
    // and used.
    EXPECT_EQ(libro.Sheets().Item(2L).Range("A1").Value().Real(), 7.0);
    EXPECT_TRUE(libro.Paquete().Existe("/xl/media/relleno5.bin"));
    // Inflating even one filler part would add 250 MiB, far past this 1 MiB bound. The Existe call
    // above must not inflate the part either.
    EXPECT_LT(libro.Paquete().BytesInflados(), 1u << 20);
    // Saved, they are copied as they are stored.
    const auto copia = Paquete::DesdeMemoria(libro.Paquete().AMemoria());
    // Asked of the source package again, because saving is the step that could have inflated the
    // parts in order to compress them anew.
    EXPECT_LT(libro.Paquete().BytesInflados(), 1u << 20);
    // Read, a part counts like any other.
    EXPECT_EQ(copia.Bytes("/xl/media/relleno5.bin"), std::string(250u << 20, '\0'));
}

// A device or a pipe in place of the file is refused at once.
TEST(Paquete, SoloAbreUnArchivoComun) {
    const tervoxa::soporte::CarpetaTemporal dir("opc_no_comun");
    // Opening a FIFO for reading normally blocks until a writer appears, so the kind of file has
    // to be checked before a plain blocking open; otherwise this test could hang instead of
    // failing.
    for (const auto& p : tervoxa::soporte::EntradasNoComunes(dir.Ruta())) {
        std::string desc;
        EXPECT_EQ(NumeroDeError([&] { Paquete::Abrir(p); }, &desc), 1004) << p;
        EXPECT_NE(desc.find("no es un archivo común"), std::string::npos) << desc;
    }
}

TEST(Paquete, RelacionAParteInexistente) {
    // The root relationship points to a workbook that is not in the archive. Opening must still
    // succeed; the error comes when the target is looked up.
    auto bytes = tervoxa::prueba::ZipCrudo({{"[Content_Types].xml", kTipos}, {"_rels/.rels", kRels}});
    auto p = Paquete::DesdeMemoria(bytes);
    std::string desc;
    EXPECT_EQ(NumeroDeError([&] { p.DestinoPorTipo("/", tervoxa::opc::tipos::RelDocumentoOficina); }, &desc), 1004);
    // The message has to name the resolved part, with its leading slash, and not the target as
    // written in the relationship.
    EXPECT_NE(desc.find("/xl/workbook.xml"), std::string::npos) << desc;
    EXPECT_EQ(NumeroDeError([&] { p.Xml("/xl/workbook.xml"); }), 1004);
}
