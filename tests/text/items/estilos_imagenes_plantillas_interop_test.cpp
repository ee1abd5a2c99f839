// Items graded on what LibreOffice Writer produced from their scenarios, the
// change made as a candidate makes it in the editor: outline numbering
// (item 8), a heading style (item 9) and a picture's alignment (item 11)
// done through the editor's API and saved as .docx; and a new document made from the template of item 6 in
// the item's own editor, read at "Evaluar" as the host reads it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/word/word.hpp"
#include "office/editor/sesion.hpp"
#include "support/archivos.hpp"
#include "support/programa.hpp"
#include "support/sistema.hpp"
#include "text/items/hecho_en_writer.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;
namespace et = tervoxa::escenarios_texto;

const CasoHecho kCasos[] = {
    // The editor's chapter numbering read through the heading styles, with
    // the indents 0.762, 1.016 and 1.27 cm (21.6, 28.8 and 36 pt) given
    // through its API (its dialogs take hundredths of a centimetre).
    {"item8_esquema", 8, "[{\"esquema\": [762, 1016, 1270]}]", 1, ""},
    {"item8_esquema_de_otras_sangrias", 8, "[{\"esquema\": [635, 1270, 1905]}]", 0,
     "No aplicó correctamente el esquema numerado."},
    {"item9_intacto", 9, "[]", 0,
     "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."},
    {"item9_titulo_2", 9, "[{\"estilo\": \"Heading 2\", \"marcador\": \"intro\"}]", 1, ""},
    {"item9_titulo_1", 9, "[{\"estilo\": \"Heading 1\", \"marcador\": \"intro\"}]", 0,
     "El estilo aplicado (Título 1) no corresponde al estilo TÌTULO 2"},
    {"item11_intacto", 11, "[]", 0,
     "Ejercicio sin resolver: Las acciones realizadas no se aproximan a la respuesta esperada."},
    // Right (1) of the page's text area (8) and of the paragraph area (0).
    {"item11_derecha_del_area_de_texto", 11, "[{\"imagen\": 1, \"horizontal\": 1, \"relativa\": 8}]", 1, ""},
    {"item11_derecha_del_parrafo", 11, "[{\"imagen\": 1, \"horizontal\": 1, \"relativa\": 0}]", 1, ""},
    {"item11_centrada", 11, "[{\"imagen\": 1, \"horizontal\": 2, \"relativa\": 8}]", 0,
     "No alineó la imagen horizontalmente justo a la derecha con respecto al márgen."},
    // The editor's Time field in a date format is the self-updating date
    // the items read (its Date field is written as DATE and is not).
    {"item12_campo_hora_con_fecha", 12, "[{\"campo_hora\": \"DD/MM/AAAA\", \"parrafo\": 2}]", 1, ""},
    {"item12_campo_hora_sin_anio", 12, "[{\"campo_hora\": \"DD/MM\", \"parrafo\": 2}]", 0,
     "No utilizó un formato de fecha que incluya día, mes y año."},
    {"item25_campo_hora_centrado", 25, "[{\"campo_hora\": \"DD/MM/AAAA\", \"pie\": true, \"centrado\": true}]", 1,
     ""},
    {"item25_campo_hora_sin_centrar", 25, "[{\"campo_hora\": \"DD/MM/AAAA\", \"pie\": true}]", 0,
     "Insertó la fecha pero no la alineó al centro"},
};

class EnWriter : public ::testing::TestWithParam<CasoHecho> {
protected:
    // Every case's document made in one editor session per item.
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice()) return;
        carpeta_.emplace("text_interop_items");
        for (int id : {8, 9, 11, 12, 25}) {
            std::map<std::string, std::string> salidas;
            for (const auto& c : kCasos)
                if (c.id == id) salidas[c.nombre] = c.pasos;
            for (const auto& [nombre, ruta] : HechoEnWriter(*carpeta_, id, salidas)) hechos_[nombre] = ruta;
        }
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::map<std::string, fs::path> hechos_;
};

TEST_P(EnWriter, Califica) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    const CasoHecho& c = GetParam();
    CompruebaHecho(c, hechos_.count(c.nombre) ? hechos_[c.nombre] : fs::path());
}

INSTANTIATE_TEST_SUITE_P(Casos, EnWriter, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoHecho>& i) { return i.param.nombre; });

// Item 6 in its own editor: the template the preparation wrote into the
// candidate's documents opens as a new document, and at "Evaluar" that
// newest document names the template it came from.
TEST(PlantillaEnWriter, ElDocumentoNuevoDeCalendarioSeCalificaBien) {
    if (!soporte::HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
    et::RegistraComoRecursos();
    soporte::OpcionesPrograma o;
    o.host = HostTextalen();
    o.prefijo = "tervoxa-interop-plantilla";
    o.unidades = true;
    soporte::ProgramaSinPantalla prog(std::move(o));
    const fs::path misDocumentos = prog.CreaMisDocumentos();
    editor::OpcionesSesion op = motor::OpcionesEditor(*prog.ctx);
    op.sinPantalla = true;
    motor::ServiciosHost s;
    s.AbreEditor = motor::FabricaEditor(op);
    s.esperaVentanaMs = 0;
    auto tablas = std::make_shared<textocal::TablasForma>();
    motor::word::HostWord host(*prog.ctx, s, tablas);
    motor::MotorSinVentana m(host);
    host.Conecta(m);
    host.AbreWord();
    host.AbreEscenario(6, 1, "WC03Q06");
    auto* lo = dynamic_cast<motor::SesionLibreOffice*>(host.Sesion());
    ASSERT_NE(lo, nullptr) << prog.Bitacora();
    ASSERT_TRUE(fs::exists(misDocumentos / "Calendario.dot"));

    const auto califica = [&] {
        EXPECT_TRUE(host.ValidaEscenario(6, 1, "WC03Q06"));
        auto graders = textocal::CreaCalificadores(*prog.ctx, tablas, [&] { return host.goAplicacion(); });
        std::vector<std::string> filas;
        const std::int16_t puntaje = graders[0]->Califica(
            nullptr, 6, 1, 25, "WC03Q06", [&](std::int16_t, std::int16_t, std::string& d) { filas.push_back(d); });
        return std::make_pair(puntaje, filas);
    };
    const auto intacto = califica();
    EXPECT_EQ(intacto.first, 0);
    EXPECT_EQ(intacto.second,
              std::vector<std::string>{"El documento activo corresponde a un documento basado en la plantilla Normal.dotm"});

    const editor::DocumentoEditor nuevo = lo->Editor().Abre(misDocumentos / "Calendario.dot");
    EXPECT_TRUE(nuevo.url.empty()) << "the template opens as a new document";
    const auto hecho = califica();
    EXPECT_EQ(hecho.first, 1);
    EXPECT_EQ(hecho.second, std::vector<std::string>{""});
    // The live document keeps its modified flag: nothing was changed in it.
    for (const auto& d : lo->Documentos()) {
        if (d.url.empty()) {
            EXPECT_FALSE(d.modificado) << d.titulo;
        }
    }
    host.TerminaHost();
}

}  // namespace
