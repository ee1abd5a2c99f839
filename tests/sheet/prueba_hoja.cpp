/*
 * Builds the bench on which the item tests run the real graders, and the helpers that type into
 * cells. A test opens a scenario, changes the workbook and calls Califica, which collects the
 * score, the rows and the new log lines in a Resultado; Comprueba does all of it for one Caso.
 * Both graders share one application and one set of tables.
 */
#include "sheet/prueba_hoja.hpp"

#include "platform/resources/resources.hpp"

#include <cstdlib>

namespace prueba_hoja {

namespace {
soporte::OpcionesPrograma OpcionesHoja() {
    soporte::OpcionesPrograma o;
    o.prefijo = "tervoxa_hoja";
    return o;
}
}  // namespace

BancoHoja::BancoHoja() : programa_(OpcionesHoja()) {
    Contexto& ctx = *programa_.ctx;
    app_ = std::make_unique<hoja::Application>();
    tablas_ = std::make_shared<hojacal::TablasForma>();
    // The lambdas hold this raw pointer, so they must not be called after the bench is gone. app_
    // is declared before the graders and therefore outlives the bench's own references to them.
    hoja::Application* app = app_.get();
    auto proveedor = [app]() { return app; };
    g1_ = hojacal::CreaCalificaReactivo(ctx, tablas_, proveedor);
    g2_ = hojacal::CreaCalificaReactivo2(ctx, tablas_, proveedor);
    // AbreOriginal: the pristine scenario opened beside the candidate's book.
    auto original = [app](std::int16_t id, std::int16_t, const std::string& nombre) {
        const auto* e = escenarios::DeReactivo(id);
        // Thrown as the program's own runtime error, unlike the plain exception in Escenario,
        // because it is raised while a grader runs.
        if (!e) throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se encontró el archivo", "AbreOriginal");
        escenarios::Abre(*app, *e, nombre + ".xlsx");
    };
    g1_->abreOriginal = original;
    g2_->abreOriginal = original;
}

BancoHoja::~BancoHoja() = default;

hoja::Workbook& BancoHoja::Escenario(int id) {
    const auto* e = escenarios::DeReactivo(id);
    if (!e) throw std::runtime_error("no scenario for item " + std::to_string(id));
    return escenarios::Abre(*app_, *e);
}

std::vector<std::string> BancoHoja::Bitacora() const { return programa_.LineasDeBitacora(); }

void BancoHoja::SinAbreOriginal() {
    g1_->abreOriginal = nullptr;
    g2_->abreOriginal = nullptr;
}

hoja::Workbook& BancoHoja::Abre(const fs::path& ruta) {
    hoja::Workbook& libro = app_->Workbooks().Open(ruta);
    // Hoja and Guarda work on the active workbook, so the opened one has to become it.
    libro.Activate();
    return libro;
}

fs::path BancoHoja::Guarda(std::string_view nombre) {
    const fs::path ruta = programa_.carpeta / nombre;
    app_->ActiveWorkbook().SaveAs(ruta, hoja::xlOpenXMLWorkbook);
    return ruta;
}

Resultado BancoHoja::Califica(int id, int incisos, std::string archivo) {
    // Items up to 50 go to the first grader, and from 51 on to the second.
    return Califica(id <= 50 ? *g1_ : *g2_, id, incisos, std::move(archivo));
}

Resultado BancoHoja::Califica(hojacal::CalificadorHoja& g, int id, int incisos, std::string archivo) {
    // The log keeps growing while the bench lives, so its length is noted first: with 3 lines
    // before and 5 after, the result gets those at indexes 3 and 4.
    const auto antes = programa_.LineasDeBitacora().size();
    Resultado r;
    r.puntaje = g.Califica(nullptr, static_cast<std::int16_t>(id), static_cast<std::int16_t>(incisos), 25, archivo,
                           [&](std::int16_t, std::int16_t inciso, std::string& s) { r.filas.push_back({inciso, s}); });
    auto todas = programa_.LineasDeBitacora();
    for (std::size_t i = antes; i < todas.size(); ++i) r.bitacora.push_back(todas[i]);
    return r;
}

void Comprueba(int id, const Caso& k) {
    BancoHoja b;
    b.Escenario(id);
    if (k.trabajo) k.trabajo(b);
    // The number of expected diagnoses sets how many sub-items are graded.
    auto r = b.Califica(id, static_cast<int>(k.diagnosticos.size()));
    EXPECT_EQ(r.puntaje, k.puntaje);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(r.filas.size(), k.diagnosticos.size());
    for (std::size_t i = 0; i < r.filas.size(); ++i) {
        EXPECT_EQ(r.filas[i].inciso, static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(r.filas[i].diagnostico, k.diagnosticos[i]) << "sub-item " << (i + 1);
    }
    EXPECT_TRUE(r.bitacora.empty()) << (r.bitacora.empty() ? "" : r.bitacora.front());
}

namespace {
void EscribeEn(hoja::Range celda, const std::string& texto) {
    if (!texto.empty() && texto[0] == '=') {
        celda.Formula(texto);
        return;
    }
    char* fin = nullptr;
    const double x = std::strtod(texto.c_str(), &fin);
    // The whole text must be numeric: "12" is stored as a number, while "12 kg" stops strtod at
    // the blank and stays text. The empty test is needed because strtod then leaves fin on the
    // closing null, and 0 would be written instead of clearing the cell.
    if (!texto.empty() && fin && *fin == '\0')
        celda.Value(Variant(x));
    else if (texto.empty())
        celda.ClearContents();
    else
        celda.Value(Variant(texto));
}
}  // namespace

void Escribe(BancoHoja& b, std::string_view hoja, std::string_view celda, const std::string& texto) {
    EscribeEn(b.Hoja(hoja).Range(celda), texto);
}

std::function<void(BancoHoja&)> Teclea(std::string celda, std::string texto) {
    // The active sheet is looked up when the work runs, not when the case is built.
    return [celda, texto](BancoHoja& b) { EscribeEn(b.App().ActiveSheet().Range(celda), texto); };
}

void RegistraAuxiliar() {
    // Static because the resource below keeps a pointer into this string's buffer, and built only
    // on the first call.
    static const std::string bytes = escenarios::Construye(*escenarios::Busca("AUXILIARES", 301), "EJRES66.XLS");
    static const recursos::Recurso r{"AUXILIARES", 301, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size()};
    static const bool hecho = (recursos::Registra(&r, 1), true);
    (void)hecho;
}

}  // namespace prueba_hoja
