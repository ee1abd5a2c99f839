#include "sheet/prueba_hoja.hpp"

#include <atomic>
#include <cstdlib>
#include <sstream>

#include "core/bitacora.hpp"
#include "runtime/ansi.hpp"

namespace prueba_hoja {

namespace {
std::vector<std::string> Lineas(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::string todo{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::vector<std::string> r;
    std::istringstream s(todo);
    for (std::string l; std::getline(s, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) r.push_back(DesdeAnsi(l));
    }
    return r;
}
}  // namespace

BancoHoja::BancoHoja() {
    static std::atomic<int> n{0};
    dir_ = fs::temp_directory_path() /
           ("tervoxa_hoja_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::create_directories(dir_);
    formas_ = std::make_unique<forms::Forms>(std::make_unique<forms::Headless>());
    Configuracion c;
    c.dirPrograma = dir_;
    ctx_ = std::make_unique<Contexto>(HostHojalen(), c, *formas_);
    app_ = std::make_unique<hoja::Application>();
    tablas_ = std::make_shared<hojacal::TablasForma>();
    hoja::Application* app = app_.get();
    auto proveedor = [app]() { return app; };
    g1_ = hojacal::CreaCalificaReactivo(*ctx_, tablas_, proveedor);
    g2_ = hojacal::CreaCalificaReactivo2(*ctx_, tablas_, proveedor);
    // AbreOriginal: the pristine scenario opened beside the candidate's book.
    auto original = [app](std::int16_t id, std::int16_t, const std::string& nombre) {
        const auto* e = escenarios::DeReactivo(id);
        if (!e) throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se encontró el archivo", "AbreOriginal");
        escenarios::Abre(*app, *e, nombre + ".xlsx");
    };
    g1_->abreOriginal = original;
    g2_->abreOriginal = original;
}

BancoHoja::~BancoHoja() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

hoja::Workbook& BancoHoja::Escenario(int id) {
    const auto* e = escenarios::DeReactivo(id);
    if (!e) throw std::runtime_error("no scenario for item " + std::to_string(id));
    return escenarios::Abre(*app_, *e);
}

std::vector<std::string> BancoHoja::Bitacora() const { return Lineas(RutaBitacora(*ctx_)); }

hoja::Workbook& BancoHoja::Abre(const fs::path& ruta) {
    hoja::Workbook& libro = app_->Workbooks().Open(ruta);
    libro.Activate();
    return libro;
}

Resultado BancoHoja::Califica(int id, int incisos, std::string archivo) {
    return Califica(id <= 50 ? *g1_ : *g2_, id, incisos, std::move(archivo));
}

Resultado BancoHoja::Califica(hojacal::CalificadorHoja& g, int id, int incisos, std::string archivo) {
    const auto antes = Lineas(RutaBitacora(*ctx_)).size();
    Resultado r;
    r.puntaje = g.Califica(nullptr, static_cast<std::int16_t>(id), static_cast<std::int16_t>(incisos), 25, archivo,
                           [&](std::int16_t, std::int16_t inciso, std::string& s) { r.filas.push_back({inciso, s}); });
    auto todas = Lineas(RutaBitacora(*ctx_));
    for (std::size_t i = antes; i < todas.size(); ++i) r.bitacora.push_back(todas[i]);
    return r;
}

void Comprueba(int id, const Caso& k) {
    BancoHoja b;
    b.Escenario(id);
    if (k.trabajo) k.trabajo(b);
    auto r = b.Califica(id, static_cast<int>(k.diagnosticos.size()));
    EXPECT_EQ(r.puntaje, k.puntaje);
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
    return [celda, texto](BancoHoja& b) { EscribeEn(b.App().ActiveSheet().Range(celda), texto); };
}

}  // namespace prueba_hoja
