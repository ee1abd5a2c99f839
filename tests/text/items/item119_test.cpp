#include <filesystem>

#include "support/archivos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// The candidate saved the document as `nombre` in `carpeta`: the file is
// there and the editor's document is bound to it (a web page holds the
// editor's HTML; the model reads the editor's copy of the document under
// the file's name, as the host does at "Evaluar").
fs::path GuardaComo(BancoTexto& b, const fs::path& carpeta, const std::string& nombre) {
    fs::create_directories(carpeta);
    const fs::path ruta = carpeta / nombre;
    texto::Document& d = b.Documento();
    if (ruta.extension() == ".docx") {
        d.SaveAs(ruta);
        return ruta;
    }
    const std::string copia = soporte::Lee(d.FullName());
    soporte::Escribe(ruta, "<!DOCTYPE html><html><body><p>Rumpelstiltskin</p></body></html>");
    d.Close(Variant(false));
    b.App().Documents().Open(ruta, copia).Activate();
    return ruta;
}
std::function<void(BancoTexto&)> Guarda(std::string carpeta, std::string nombre) {
    return [=](BancoTexto& b) { GuardaComo(b, carpeta.empty() ? b.MisDocumentos() : b.MisDocumentos() / carpeta, nombre); };
}

class Item119 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item119, Califica) { Comprueba(119, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item119,
    CasosDe(119, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"pagina_web", Guarda("Cuentos tradicionales", "Rumpelstiltskin.htm"), 1, {""}},
        Caso{"en_mayusculas", Guarda("CUENTOS TRADICIONALES", "RUMPELSTILTSKIN.HTM"), 1, {""}},
        Caso{"como_documento", Guarda("Cuentos tradicionales", "Rumpelstiltskin.docx"), 0,
             {"Guardó el archivo como tipo (ocx) el cual es distinto al solicitado."}},
        Caso{"extension_html", Guarda("Cuentos tradicionales", "Rumpelstiltskin.html"), 0,
             {"Guardó el archivo como tipo (tml) el cual es distinto al solicitado."}},
        Caso{"otro_nombre", Guarda("Cuentos tradicionales", "Cuento.htm"), 0,
             {"El nombre del archivo (Cuento.htm) es incorrecto."}},
        Caso{"en_mis_documentos", Guarda("", "Rumpelstiltskin.htm"), 0,
             {"Guardó el archivo (Rumpelstiltskin.htm) en la carpeta Mis Documentos, en lugar de la carpeta Cuentos "
              "tradicionales."}},
        // The scenario's name saved anywhere still reads as the scenario.
        Caso{"con_el_nombre_del_escenario", Guarda("Cuentos tradicionales", "Cuentos.docx"), 0,
             {std::string(textocal::kNoResuelto)}}}),
    NombreCaso);

// Graded, the saved page goes with the document, right or wrong; the
// scenario file stays; a page saved outside the candidate's folders stays.
TEST(Item119Archivos, ThePageGoesOnlyInsideTheCandidatesFolders) {
    struct Donde {
        const char* nombre;
        bool dentro;
        const char* archivo;
        int puntaje;
    };
    for (const Donde& k : {Donde{"dentro", true, "Rumpelstiltskin.htm", 1}, Donde{"dentro_otro", true, "Otro.htm", 0},
                           Donde{"fuera", false, "Rumpelstiltskin.htm", 1}}) {
        SCOPED_TRACE(k.nombre);
        soporte::CarpetaTemporal ajena("item119-fuera");
        BancoTexto b;
        b.Escenario(119);
        const fs::path escenario = b.Documento().FullName();
        const fs::path carpeta =
            (k.dentro ? b.MisDocumentos() : ajena.Ruta()) / "Cuentos tradicionales";
        const fs::path guardado = GuardaComo(b, carpeta, k.archivo);
        EXPECT_EQ(b.Califica(119).puntaje, k.puntaje);
        CompruebaCierreYBorrado(b, escenario, guardado, k.dentro);
    }
}

TEST(Item119Archivos, AnUntouchedScenarioIsNeitherClosedNorDeleted) { CompruebaIntactoQuedaAbierto(119); }

// The preparation makes the folder the page is saved in.
TEST(Item119Archivos, ThePreparationMakesTheFolder) {
    BancoTexto b;
    b.Escenario(119);
    EXPECT_TRUE(fs::is_directory(b.MisDocumentos() / "Cuentos tradicionales"));
}

}  // namespace
