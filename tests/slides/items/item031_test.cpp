// Item 31: a new presentation on the design template PlantillaTQ, the only
// one open (the preparation installs the template and leaves nothing open).
#include "office/opc/paquete.hpp"
#include "slides/prueba_diapo.hpp"

namespace {

using namespace prueba_diapo;

// A new presentation as the host makes one from the installed template,
// saved in the documents folder as `nombre`, its template name `plantilla`
// (the extended properties' Template; empty: none written).
diapo::Presentation& Nueva(BancoDiapo& b, const std::string& nombre, const std::string& plantilla) {
    diapo::Presentation& p = b.App().Open(b.HostPP().Plantilla());
    p.SaveAs(b.MisDocumentos() / nombre, diapo::ppSaveAsOpenXMLPresentation);
    opc::Paquete& pk = p.Paquete();
    std::optional<std::string> app = pk.DestinoPorTipo("/", opc::tipos::RelPropiedadesExtendidas);
    if (!app) {
        app = "/docProps/app.xml";
        pk.NuevaXml(*app, "application/vnd.openxmlformats-officedocument.extended-properties+xml");
        pk.AgregarRelacion("/", opc::tipos::RelPropiedadesExtendidas, "docProps/app.xml");
    }
    pugi::xml_document& d = pk.Xml(*app);
    d.remove_children();
    pugi::xml_node raiz = d.append_child("Properties");
    raiz.append_attribute("xmlns") = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
    if (!plantilla.empty()) raiz.append_child("Template").text().set(plantilla.c_str());
    p.Cambio();
    p.Save();
    return p;
}
std::function<void(BancoDiapo&)> DesdePlantilla(std::string plantilla) {
    return [plantilla](BancoDiapo& b) { Nueva(b, "Presentación1.pptx", plantilla); };
}

const Caso kCasos[] = {
    {"intacto", nullptr, 0, {"Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada"}},
    {"desde_plantillatq", DesdePlantilla("PlantillaTQ"), 1, {""}},
    {"nombre_en_minusculas", DesdePlantilla("plantillatq"), 1, {""}},
    // Quoted as the presentation reports it.
    {"otra_plantilla", DesdePlantilla("Oficina"), 0,
     {"La plantilla de presentación que aplicó (Oficina) no corresponde a PlantillaTQ."}},
    // What the editor saves: no template name at all.
    {"sin_nombre_de_plantilla", DesdePlantilla(""), 0,
     {"La plantilla de presentación que aplicó () no corresponde a PlantillaTQ."}},
    {"dos_abiertas",
     [](BancoDiapo& b) {
         Nueva(b, "Presentación1.pptx", "PlantillaTQ");
         Nueva(b, "Presentación2.pptx", "Oficina");
     },
     0, {"Hay 2 presentaciones abiertas, por lo tanto este ejercicio no se evalúa."}},
};

class Item031 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item031, Califica) { Comprueba(31, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Casos, Item031, CasosDe(31, kCasos), NombreCaso);

TEST(Item031Preparacion, LaPlantillaInstaladaYNadaAbierto) {
    BancoDiapo b;
    b.Escenario(31);
    EXPECT_EQ(b.App().Count(), 0);
    ASSERT_TRUE(fs::exists(b.HostPP().Plantilla()));
    diapo::Presentation p(b.HostPP().Plantilla());
    EXPECT_EQ(p.Designs().Item(1).Name(), "PlantillaTQ");
}

}  // namespace
