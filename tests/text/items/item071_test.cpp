/*
 * Checks item 71, which has two rows: the shadow of the picture, and a building block added to a
 * template file on disk. Item071 writes the template, opens the scenario, runs the candidate's
 * edit, adds the new entries and grades; it then compares score, texts, log and the entries left
 * in the template. Lists of Bloque become a file through Plantilla and Escribe, and Nombres reads
 * the names back. The template lies outside the document, so it must be written before the
 * scenario opens.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include "office/text/documento_de_prueba.hpp"
#include "office/text/secciones.hpp"
#include "office/xml/relaciones.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// One building block. An empty `descripcion` means the entry has no description.
struct Bloque {
    std::string nombre, categoria, descripcion;
};

// A template whose glossary holds these entries, as the word processor
// saves its building blocks.
std::string Plantilla(const std::vector<Bloque>& bloques) {
    std::string partes;
    for (const Bloque& b : bloques) {
        // The texts go into the XML as they are, so they must not hold quotes, ampersands or angle
        // brackets.
        partes += "<w:docPart><w:docPartPr><w:name w:val=\"" + b.nombre + "\"/><w:category><w:name w:val=\"" +
                  b.categoria + "\"/><w:gallery w:val=\"docParts\"/></w:category>";
        // Left out when empty, so that the entry has no description element instead of a blank
        // one.
        if (!b.descripcion.empty()) partes += "<w:description w:val=\"" + b.descripcion + "\"/>";
        partes += "</w:docPartPr><w:docPartBody><w:p/></w:docPartBody></w:docPart>";
    }
    return prueba::ConParte(
        prueba::DocumentoAMano("<w:p/>", {}, "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"),
        "/word/glossary/document.xml",
        "<w:glossaryDocument xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docParts>" +
            partes + "</w:docParts></w:glossaryDocument>",
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/glossaryDocument", true);
}

std::filesystem::path RutaBloques() { return archivos::Mapea(textocal::RutaPlantillaBloques()); }
void Escribe(const std::filesystem::path& ruta, const std::vector<Bloque>& bloques) {
    std::filesystem::create_directories(ruta.parent_path());
    // Truncates, so the list replaces whatever the template held; to add entries, the caller must
    // pass the old ones as well.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << Plantilla(bloques);
}
std::vector<std::string> Nombres(const std::filesystem::path& ruta) {
    // An Application of its own keeps this reading apart from the bench's open documents. It ends
    // with the function, so the names are returned as copies.
    texto::Application app;
    texto::Document& d = app.Documents().Open(ruta);
    texto::BuildingBlockEntries e = d.AttachedTemplate().BuildingBlockEntries();
    std::vector<std::string> n;
    // Entries count from 1 and come back in their order, duplicates included.
    for (long i = 1; i <= e.Count(); ++i) n.push_back(e.Item(i).Name());
    return n;
}

pugi::xml_node Imagen(BancoTexto& b) { return b.Documento().Cuerpo().select_node(".//wp:anchor").node(); }

// The candidate's work on the picture.
void Sombra(BancoTexto& b, const char* direccion) {
    // Without an anchored picture the handles are empty and pugixml ignores these calls, so no
    // shadow is written.
    pugi::xml_node sombra = Imagen(b).select_node(".//pic:spPr").node().append_child("a:effectLst").append_child("a:outerShdw");
    // Lengths are in EMU, 12700 to the point: a blur of 50800 is 4 pt and a distance of 38100 is 3
    // pt.
    sombra.append_attribute("blurRad") = "50800";
    sombra.append_attribute("dist") = "38100";
    sombra.append_attribute("dir") = direccion;
    b.Documento().MarcarCambiado();
}
void Renombra(BancoTexto& b) {
    Imagen(b).child("wp:docPr").attribute("name").set_value("Imagen 9");
    b.Documento().MarcarCambiado();
}
void QuitaImagen(BancoTexto& b) {
    pugi::xml_node p = Imagen(b).parent().parent().parent();
    p.parent().remove_child(p);
    b.Documento().MarcarCambiado();
}
// The document's own template, beside it, with these entries.
std::function<void(BancoTexto&)> PlantillaAdjunta(std::vector<Bloque> bloques) {
    return [=](BancoTexto& b) {
        const std::filesystem::path ruta = b.MisDocumentos() / "Normal.dotm";
        Escribe(ruta, bloques);
        texto::Document& d = b.Documento();
        pugi::xml_node ajustes = texto::ConfiguracionDe(d);
        const auto parte = xml::ParteRelacionada(d.Paquete(), d.ParteDocumento(), "settings");
        // A failed ASSERT leaves just this lambda, not the test, but it does prevent the use of an
        // empty `parte` below.
        ASSERT_TRUE(ajustes && parte);
        // The relationship belongs to the settings part, not to the main document, because the
        // r:id written below stands in the settings and is looked up among that part's own
        // relationships.
        const std::string id = d.Paquete().AgregarRelacion(
            *parte, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/attachedTemplate",
            ruta.string(), true);
        ajustes.append_child("w:attachedTemplate").append_attribute("r:id") = id.c_str();
        d.MarcarCambiado();
    };
}

const Bloque kPortada{"Portada", "General", ""};
const Bloque kDisco{"Disco", "Tecnología", ""};
const std::string kNoResuelto(textocal::kNoResuelto);
// Directions are in 60000ths of a degree: 2700000 / 60000 = 45 and 13500000 / 60000 = 225.
constexpr const char* kAbajoDerecha = "2700000";   // 45°: 'Sombra 2'
constexpr const char* kArribaIzquierda = "13500000";  // 225°

// `trabajo` may be null for an untouched document. `diagnosticos` needs one text per row, and
// `quedan` lists the names in template order, with repeats.
struct Caso71 {
    std::string nombre;
    std::vector<Bloque> antes;   // the template when the scenario opens
    std::vector<Bloque> nuevos;  // the entries the candidate adds to it
    std::function<void(BancoTexto&)> trabajo;
    int puntaje;
    std::vector<std::string> diagnosticos;
    std::vector<std::string> quedan;  // the template's entries after grading
};
// gtest finds this by argument-dependent lookup and prints the case's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Caso71& c, std::ostream* os) { *os << c.nombre; }

class Item071 : public ::testing::TestWithParam<Caso71> {};
TEST_P(Item071, Califica) {
    const Caso71& k = GetParam();
    BancoTexto b;
    // Comes before Escenario, whose preparation already deletes a matching entry from this
    // template.
    Escribe(RutaBloques(), k.antes);
    b.Escenario(71);
    if (k.trabajo) k.trabajo(b);
    if (!k.nuevos.empty()) {
        std::vector<Bloque> todos;
        // Starts from the names still in the file, since the preparation may have removed some,
        // and takes category and description from `antes`, as Nombres returns names alone.
        for (const std::string& n : Nombres(RutaBloques()))
            for (const Bloque& a : k.antes)
                if (a.nombre == n) {
                    todos.push_back(a);
                    // One block per name read. In segunda_coincidencia one "Disco" is left but
                    // `antes` has two; without the break both would be added.
                    break;
                }
        // The new entries go last, because the newest is the one graded. For segunda_coincidencia
        // the file becomes Portada, Disco, Disco, and grading takes off the last.
        todos.insert(todos.end(), k.nuevos.begin(), k.nuevos.end());
        Escribe(RutaBloques(), todos);
    }
    const soporte::Calificacion r = b.Califica(71);
    EXPECT_EQ(r.puntaje, k.puntaje);
    // Fatal, because the loop below indexes both lists with the same counter.
    ASSERT_EQ(r.filas.size(), k.diagnosticos.size());
    for (std::size_t i = 0; i < r.filas.size(); ++i) EXPECT_EQ(r.filas[i].diagnostico, k.diagnosticos[i]) << i + 1;
    // front() is evaluated only if the check fails, that is, when the log has an entry.
    EXPECT_TRUE(r.bitacora.empty()) << r.bitacora.front();
    // An added entry is gone again once graded. In sin_imagen "Disco" stays, as neither row is
    // evaluated without the picture.
    EXPECT_EQ(Nombres(RutaBloques()), k.quedan);
    // The candidate's document is open again, saved with the work.
    ASSERT_TRUE(b.App().HayDocumentoActivo());
    EXPECT_EQ(b.Documento().Saved(), true);
}

std::function<void(BancoTexto&)> ConSombra(const char* direccion) {
    return [=](BancoTexto& b) { Sombra(b, direccion); };
}

// Two cases put the entry in the document's own template instead. With four entries there the
// diagnostic names the wrong template; with two the row counts as not done.
INSTANTIATE_TEST_SUITE_P(
    Casos, Item071,
    ::testing::Values(
        Caso71{"intacto", {kPortada}, {}, nullptr, 0, {kNoResuelto, kNoResuelto}, {"Portada"}},
        // The new entry is graded and deleted again.
        Caso71{"pedido", {kPortada}, {kDisco}, ConSombra(kAbajoDerecha), 2, {"", ""}, {"Portada"}},
        Caso71{"en_minusculas", {kPortada}, {{"disco", "tecnología", ""}}, ConSombra(kAbajoDerecha), 2, {"", ""},
               {"Portada"}},
        // The preparation removed the first match; the second stays and
        // the candidate's, the newest, is the one graded.
        Caso71{"segunda_coincidencia", {kPortada, kDisco, kDisco}, {kDisco}, ConSombra(kAbajoDerecha), 2, {"", ""},
               {"Portada", "Disco"}},
        Caso71{"sin_entrada_nueva", {kPortada}, {}, ConSombra(kAbajoDerecha), 1, {"", kNoResuelto}, {"Portada"}},
        Caso71{"otro_nombre", {kPortada}, {{"Discos", "Tecnología", ""}}, ConSombra(kAbajoDerecha), 1,
               {"", "Agregó un Elemento rápido llamado Discos en lugar de llamarlo Disco"}, {"Portada"}},
        Caso71{"otra_categoria", {kPortada}, {{"Disco", "General", ""}}, ConSombra(kAbajoDerecha), 1,
               {"", "Agregó un Elemento rápido llamado Disco en la categoría General en lugar de la categoría "
                    "Tecnología"},
               {"Portada"}},
        Caso71{"con_descripcion", {kPortada}, {{"Disco", "Tecnología", "Unidad SSD"}}, ConSombra(kAbajoDerecha), 1,
               {"", "Agregó la descripción Unidad SSD al Elemento rápido llamado Disco en lugar de dejarla vacia."},
               {"Portada"}},
        Caso71{"otra_sombra", {kPortada}, {kDisco}, ConSombra(kArribaIzquierda), 1,
               {"No aplicó el estilo de Sombra 2", ""}, {"Portada"}},
        // The quick part went to the document's own template.
        Caso71{"en_la_plantilla_del_documento", {kPortada}, {},
               Luego(ConSombra(kAbajoDerecha), PlantillaAdjunta({kPortada, kPortada, kPortada, kDisco})), 1,
               {"", "Agregó un Elemento rápido a la plantilla Normal.dotm en lugar de Building Blocks.dotx"},
               {"Portada"}},
        Caso71{"plantilla_del_documento_corta", {kPortada}, {},
               Luego(ConSombra(kAbajoDerecha), PlantillaAdjunta({kPortada, kDisco})), 1, {"", kNoResuelto},
               {"Portada"}},
        Caso71{"sin_imagen", {kPortada}, {kDisco}, QuitaImagen, 0,
               {"Al no existir ninguna imagen en el documento actual, este inciso no se evalúa.",
                "Al no existir ninguna imagen en el documento actual, este inciso no se evalúa."},
               {"Portada", "Disco"}},
        Caso71{"otra_imagen", {kPortada}, {}, Renombra, 0,
               {"La imagen en el documento actual no corresponde con la original, por lo tanto este inciso no se "
                "evalúa.",
                "La imagen en el documento actual no corresponde con la original, por lo tanto este inciso no se "
                "evalúa."},
               {"Portada"}}),
    [](const ::testing::TestParamInfo<Caso71>& i) { return i.param.nombre; });

// Without the building-blocks template where the path layer keeps it, the
// item cannot be graded: both sub-items are stored wrong with the fixed
// text and the failure is logged; the score is the frame's, as it stood
// (the shadow, sub-item 1, was found right before the template was asked for).
TEST(Item071, SinPlantillaDeBloques) {
    BancoTexto b;
    // Removed before the scenario opens, so preparation and grading both run without it. A file
    // that is already absent is no error for this call.
    std::filesystem::remove(RutaBloques());
    b.Escenario(71);
    Sombra(b, kAbajoDerecha);
    const soporte::Calificacion r = b.Califica(71);
    EXPECT_EQ(r.puntaje, 1);
    ASSERT_EQ(r.filas.size(), 2u);
    // Both rows carry the fixed text, the first too, although its point remains in the score.
    for (const auto& f : r.filas) EXPECT_EQ(f.diagnostico, Trim(std::string(textocal::kNoEvaluable)));
    EXPECT_EQ(r.bitacora.size(), 1u);
}

}  // namespace
