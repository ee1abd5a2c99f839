// The workbook, protection and file items solved in LibreOffice Calc: the
// scenario is written as the program carries it, the candidate's work is
// done through the editor's UNO bridge (steps of pasos_archivos.py), the editor
// stores the files, and the grader reads what it stored. Skipped when soffice
// or its Python bridge is missing.
#include <optional>

#include "sheet/calc_prueba.hpp"

namespace {

using namespace prueba_hoja;
using namespace prueba_calc;

// One LibreOffice run over a workbook: the steps (JSON) applied, the result
// stored as .xlsx at `salida`.
void EnCalc(const fs::path& libro, const fs::path& salida, const fs::path& perfil, const std::string& pasos) {
    const std::string cmd = ComandoResuelve(libro, salida, perfil, pasos, 240);
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    ASSERT_TRUE(fs::exists(salida));
}

class ItemsEnCalc : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaySoffice()) GTEST_SKIP() << "soffice o python3-uno no están instalados";
        carpeta.emplace(Carpeta("tervoxa_archivos_calc"));
        dir = carpeta->Ruta();
        fs::create_directories(MisDocumentos());
    }
    fs::path MisDocumentos() const { return dir / "Personales" / "Mis Documentos"; }
    fs::path Perfil() const { return dir / "perfil"; }
    // The item's scenario written as TERVOXA.XLSX into the documents folder.
    fs::path Escenario(int id) {
        const fs::path p = MisDocumentos() / "TERVOXA.XLSX";
        Escribe(p, escenarios::Construye(*escenarios::DeReactivo(id), "TERVOXA.XLSX"));
        return p;
    }
    // Grades the workbook at `archivo`, opened under the name `como` (a path).
    Resultado Califica(BancoHoja& b, int id, int incisos, const fs::path& archivo, const fs::path& como,
                       const std::string& sne = {}) {
        b.Ctx().gsMisDocumentos = MisDocumentos().string();
        b.App().Workbooks().Open(como, Lee(archivo)).Activate();
        return b.Califica(id, incisos, sne);
    }
    std::optional<tervoxa::soporte::CarpetaTemporal> carpeta;
    fs::path dir;
};

TEST_F(ItemsEnCalc, HojaProtegidaConContrasenaYCeldasDesbloqueadas) {
    const fs::path libro = Escenario(62);
    const fs::path correcto = dir / "correcto.xlsx", bloqueadas = dir / "bloqueadas.xlsx", otra = dir / "otra.xlsx";
    // One run: the right work stored; then H4:H5 locked again under the
    // same password; then another password.
    EnCalc(libro, otra, Perfil(),
           "[{\"desbloquea\":\"Préstamo!H4:H5\"},{\"protege\":\"Préstamo\",\"contrasena\":\"PRISMA\"},"
           "{\"guarda_como\":\"" + correcto.string() + "\"},"
           "{\"desprotege\":\"Préstamo\",\"contrasena\":\"PRISMA\"},{\"bloquea\":\"Préstamo!H4:H5\"},"
           "{\"protege\":\"Préstamo\",\"contrasena\":\"PRISMA\"},"
           "{\"guarda_como\":\"" + bloqueadas.string() + "\"},"
           "{\"desprotege\":\"Préstamo\",\"contrasena\":\"PRISMA\"},{\"desbloquea\":\"Préstamo!H4:H5\"},"
           "{\"protege\":\"Préstamo\",\"contrasena\":\"SECRETO\"}]");
    const struct {
        fs::path archivo;
        int puntaje;
        const char* diagnostico;
    } casos[] = {
        {correcto, 1, ""},
        {bloqueadas, 0,
         "La hoja está protegida pero el rango de celdas H4:H5 no fué desbloqueado para permitir su edición. "},
        {otra, 0, "No estableció la contraseña PRISMA para proteger la hoja. "},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.archivo.filename().string());
        BancoHoja b;
        EsperaFila(Califica(b, 62, 1, k.archivo, dir / "TERVOXA.XLSX"), k.puntaje, k.diagnostico);
    }
}

TEST_F(ItemsEnCalc, PropiedadesPersonalizadasQuitadas) {
    const fs::path libro = Escenario(74);
    const fs::path intacto = dir / "intacto.xlsx";
    EnCalc(libro, dir / "sin_propiedades.xlsx", Perfil(),
           "[{\"guarda_como\":\"" + intacto.string() + "\"},{\"quita_propiedades\":true}]");
    {
        BancoHoja b;
        EsperaFila(Califica(b, 74, 1, intacto, dir / "TERVOXA.XLSX"), 0, "Reactivo NO resuelto");
    }
    {
        BancoHoja b;
        EsperaFila(Califica(b, 74, 1, dir / "sin_propiedades.xlsx", dir / "TERVOXA.XLSX"), 1, "");
    }
}

TEST_F(ItemsEnCalc, HojaCopiadaAlFinalDeOtroLibro) {
    const fs::path libro = Escenario(67);
    const fs::path respaldo = MisDocumentos() / "RESPALDO.XLSX";
    Escribe(respaldo, escenarios::Construye(*escenarios::Busca("AUXILIARES", 302), "RESPALDO.XLSX"));
    const fs::path respaldoCopia = dir / "respaldo_copia.xlsx";
    EnCalc(libro, dir / "tervoxa.xlsx", Perfil(),
           "[{\"copia_hoja\":\"Septiembre\",\"a\":\"" + respaldo.string() + "\",\"salida\":\"" +
               respaldoCopia.string() + "\"}]");
    BancoHoja b;
    b.App().Workbooks().Open(dir / "RESPALDO.XLSX", Lee(respaldoCopia));
    EsperaFila(Califica(b, 67, 1, dir / "tervoxa.xlsx", dir / "TERVOXA.XLSX", "EC07Q67"), 1, "");
}

TEST_F(ItemsEnCalc, LibroGuardadoComoXlsmEnUnaCarpeta) {
    const fs::path libro = Escenario(54);
    const fs::path xlsm = MisDocumentos() / "VORTELA" / "VISITAS.XLSM";
    EnCalc(libro, dir / "salida.xlsx", Perfil(),
           "[{\"guarda_como\":\"" + xlsm.string() + "\",\"filtro\":\"Calc MS Excel 2007 VBA XML\"}]");
    BancoHoja b;
    EsperaFila(Califica(b, 54, 1, xlsm, xlsm, "EC07Q54"), 1, "");
    EXPECT_EQ(b.App().ActiveWorkbook().FileFormat(), hoja::xlOpenXMLWorkbookMacroEnabled);
}

TEST_F(ItemsEnCalc, LibroGuardadoComoPaginaWebEnUnaCarpeta) {
    const fs::path libro = Escenario(17);
    const fs::path pagina = MisDocumentos() / "DISTRIBUCIÓN" / "AGENTES.htm";
    EnCalc(libro, dir / "salida.xlsx", Perfil(),
           "[{\"guarda_como\":\"" + pagina.string() + "\",\"filtro\":\"HTML (StarCalc)\"}]");
    BancoHoja b;
    // The page the editor wrote is what the host has open after such a save.
    auto r = Califica(b, 17, 2, pagina, pagina, "EC07Q17");
    EXPECT_EQ(b.App().ActiveWorkbook().FileFormat(), hoja::xlHtml);
    EXPECT_EQ(r.puntaje, 2);
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.Diagnostico(1), "");
    EXPECT_EQ(r.Diagnostico(2), "");
}

}  // namespace
