// Items 105, 119, 132 and 133 graded on what LibreOffice Writer made of
// their shared documents "Cuentos" and "Procuraduria del consumidor", in
// one editor: each document stored untouched (every sharing item gives its
// untouched diagnosis), Replace All with and without recorded changes, the
// heading's direct formatting cleared, the words made bold and underlined
// by individual words, and the story saved as a web page. Skipped when
// soffice or its Python bridge is missing.
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/cadenas.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"
#include "text/items/resuelve_en_writer.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

const std::string kNoResuelto(textocal::kNoResuelto);
const std::string kNoTodasConsumidor = "No reemplazó todas las palabras del texto CONSUMIDOR.";

TEST(CuentosYProcuraduriaEnWriter, Califica) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    soporte::CarpetaTemporal carpeta("text_interop_items105");
    carpeta.ConservaSiFalla();
    const std::vector<CasoWriter> casos = {
        {"cuentos_intacto_105", 105, "[]", 0, {kNoResuelto}},
        {"cuentos_intacto_119", 119, "[]", 0, {kNoResuelto}},
        {"reemplazo", 105, R"([{"reemplaza_todo": "duendecillo", "por": "hombrecillo"}])", 1, {""}},
        {"reemplazo_con_cambios", 105,
         R"([{"reemplaza_todo": "duendecillo", "por": "hombrecillo", "con_cambios": true}])", 0,
         {"No reemplazó las palabras del texto duendecillo por el texto hombrecillo"}},
        {"procuraduria_intacta_133", 133, "[]", 0, {kNoResuelto}},
        {"procuraduria_intacta_132", 132, "[]", 0, {kNoTodasConsumidor}},
        {"formato_borrado", 133, R"([{"borra_formato_directo": 1}])", 1, {""}},
        // The editor writes an underline of individual words as a single
        // underline: the item cannot be done (kept out of the draw).
        {"subrayado_de_palabras", 132,
         R"([{"formato_palabra": "CONSUMIDOR", "negrita": true, "subrayado_palabras": true}])", 0,
         {kNoTodasConsumidor}},
    };
    std::vector<TrabajoWriter> trabajos;
    for (const CasoWriter& k : casos) trabajos.push_back({k.nombre, k.item, k.pasos});
    trabajos.push_back({"pagina_web", 119,
                        R"j([{"guarda_como": "Cuentos tradicionales/Rumpelstiltskin.htm", "filtro": "HTML (StarWriter)"}])j"});
    ASSERT_NO_FATAL_FAILURE(ResuelveEnWriter(carpeta.Ruta(), trabajos));
    for (const CasoWriter& k : casos) {
        SCOPED_TRACE(k.nombre);
        const auto r = CalificaLoDeWriter(carpeta.Ruta(), k.nombre, k.item);
        EXPECT_EQ(r.puntaje, k.puntaje);
        EXPECT_EQ(r.Diagnostico(1), k.diagnosticos[0]);
        EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
    }

    // The web page as Writer saved it under the name typed; graded as the
    // document the editor holds, bound to that file, in the candidate's
    // folder: right, and the page is deleted.
    SCOPED_TRACE("pagina_web");
    const fs::path pagina = carpeta.Ruta() / "salida" / "Cuentos tradicionales" / "Rumpelstiltskin.htm";
    ASSERT_TRUE(fs::exists(pagina));
    EXPECT_NE(UCase(soporte::Lee(pagina)).find("<HTML"), std::string::npos);
    BancoTexto b;
    b.Escenario(119);
    const fs::path guardado = b.MisDocumentos() / "Cuentos tradicionales" / "Rumpelstiltskin.htm";
    fs::copy_file(pagina, guardado);
    b.Documento().Close(Variant(false));
    b.App().Documents().Open(guardado, soporte::Lee(carpeta.Ruta() / "salida" / "pagina_web.docx")).Activate();
    const auto r = b.Califica(119);
    EXPECT_EQ(r.puntaje, 1);
    EXPECT_EQ(r.Diagnostico(1), "");
    EXPECT_FALSE(fs::exists(guardado));
}

}  // namespace
