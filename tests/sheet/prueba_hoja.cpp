#include "sheet/prueba_hoja.hpp"

#include <atomic>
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

Resultado BancoHoja::Califica(int id, int incisos, std::string archivo) {
    const auto antes = Lineas(RutaBitacora(*ctx_)).size();
    Resultado r;
    auto& g = id <= 50 ? *g1_ : *g2_;
    r.puntaje = g.Califica(nullptr, static_cast<std::int16_t>(id), static_cast<std::int16_t>(incisos), 25, archivo,
                           [&](std::int16_t, std::int16_t inciso, std::string& s) { r.filas.push_back({inciso, s}); });
    auto todas = Lineas(RutaBitacora(*ctx_));
    for (std::size_t i = antes; i < todas.size(); ++i) r.bitacora.push_back(todas[i]);
    return r;
}

}  // namespace prueba_hoja
