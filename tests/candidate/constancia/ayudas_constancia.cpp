#include "candidate/constancia/ayudas_constancia.hpp"

#include "platform/files/files.hpp"
#include "runtime/fechas.hpp"
#include "support/programa.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tervoxa::constancia::prueba {

MundoConstancia::MundoConstancia(const std::string& nombre, std::unique_ptr<forms::Headless> backend) {
    carpeta = pdf::prueba::CarpetaDePrueba("constancia_" + nombre);
    archivos::EstableceRutas(archivos::Rutas(carpeta / "unidades"));
    if (!backend) backend = std::make_unique<forms::Headless>();
    // Taken before the move below: formas then owns the backend, and this plain pointer is valid
    // only as long as formas lives.
    headless = backend.get();
    formas = std::make_unique<forms::Forms>(std::move(backend));
    Configuracion cfg;
    cfg.dirPrograma = carpeta / "programa";
    cfg.dirRegistro = carpeta / "registro";
    ctx = std::make_unique<Contexto>(HostTextalen(), cfg, *formas);
    fs::create_directories(Constancias());
    ctx->gsVoucher = kVoucher;
    ctx->gsNombreCompleto = kNombre;
    ctx->gsTiempo = "25:07";

    const fs::path banco = carpeta / "banco.db";
    db::CreaBaseDatos(banco, "", soporte::EsquemaBanco());
    ctx->gcnBaseDatos = std::make_shared<db::Connection>();
    ctx->gcnBaseDatos->Open(soporte::CadenaConexion(banco));

    servicios.clases = &clases;
    // The path is recorded before the flag is looked at, so a registration made to fail still
    // shows in registrados. The lambdas hold `this`, so flags changed after construction take
    // effect and the object must stay where it was built.
    servicios.registra = [this](const fs::path& archivo) {
        registrados.push_back(archivo);
        if (registroFunciona) pdf::RegistraComponente(archivo, clases);
    };
    servicios.abrePdf = [this](const std::string& ruta) { abiertos.push_back(ruta); };
    // A fixed clock, 6 November 2013 at 10:15:33, keeps dated output the same on every run.
    servicios.fecha = [] { return DateSerial(2013, 11, 6) + TimeSerial(10, 15, 33); };
}

// The context was built on *formas, so it goes first.
MundoConstancia::~MundoConstancia() {
    ctx.reset();
    formas.reset();
}

void MundoConstancia::Ejecuta(const std::string& sql, std::initializer_list<Variant> parametros) {
    ctx->gcnBaseDatos->Execute(sql, parametros);
}

// Correct rows come first: 2 and 1 give sub-items 1 and 2 "Correcto" and 3 "Incorrecto". Numbering
// restarts at 1 in each call, always under question 1.
void MundoConstancia::AgregaRes(const std::string& categoria, const std::string& sub, int correctos, int incorrectos,
                                const std::string& voucher) {
    for (int i = 0; i < correctos + incorrectos; ++i)
        Ejecuta("INSERT INTO Res (IdExamen, IdPregunta, Inciso, Categoria, SubCategoria, Status) "
                "VALUES (?, 1, ?, ?, ?, ?)",
                {Variant(voucher), Variant(i + 1), Variant(categoria), Variant(sub),
                 Variant(i < correctos ? "Correcto" : "Incorrecto")});
}

// Puts a plain table in place of the view, so a test can choose the counting columns and insert
// the rows itself. An empty argument leaves just the three text columns.
void MundoConstancia::CatComoTabla(const std::string& columnasDeConteo) {
    Ejecuta("DROP VIEW Cat");
    Ejecuta("CREATE TABLE Cat (IdExamen TEXT, categoria TEXT, SubCategoria TEXT" +
            (columnasDeConteo.empty() ? std::string() : ", " + columnasDeConteo) + ")");
}

std::optional<fs::path> MundoConstancia::Clic(std::int16_t iTotalRes, std::int16_t puntaje) {
    DatosResultados datos;
    datos.iTotalRes = iTotalRes;
    datos.giPuntaje = puntaje;
    datos.version = version;
    return GeneraConstancia(*ctx, datos, servicios);
}

fs::path MundoConstancia::DllDelSistema() const {
    return archivos::Mapea(archivos::Rutas::CarpetaSistema() + "\\oPdf.dll");
}

std::vector<fs::path> MundoConstancia::ArchivosEnConstancias() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(Constancias())) out.push_back(e.path());
    // Directory iteration has no set order; sorting lets tests compare by position.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Palabra> Todas(const Pagina& p, const std::string& texto) {
    std::vector<Palabra> out;
    for (const auto& w : p.palabras)
        if (w.texto == texto) out.push_back(w);
    return out;
}

namespace {
std::vector<Palabra> Ordenadas(std::vector<Palabra> v) {
    std::stable_sort(v.begin(), v.end(), [](const Palabra& a, const Palabra& b) {
        if (std::abs(a.yMin - b.yMin) > 3) return a.yMin < b.yMin;
        return a.xMin < b.xMin;
    });
    return v;
}
std::string Une(const std::vector<Palabra>& v) {
    std::string out;
    for (const auto& w : v) out += (out.empty() ? "" : " ") + w.texto;
    return out;
}
}  // namespace

std::string TextoDePagina(const Pagina& p) {
    return Une(Ordenadas(p.palabras));
}

// The band reaches 8 above `top` and 10 below it, both ends included: for 100, words whose yMin
// lies from 92 to 110.
std::vector<Palabra> EnFila(const Pagina& p, double top) {
    std::vector<Palabra> out;
    for (const auto& w : p.palabras)
        if (w.yMin >= top - 8 && w.yMin <= top + 10) out.push_back(w);
    return Ordenadas(out);
}

std::string TextoDeFila(const Pagina& p, double top) {
    return Une(EnFila(p, top));
}

}  // namespace tervoxa::constancia::prueba
