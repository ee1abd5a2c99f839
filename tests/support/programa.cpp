/*
 * Sets up, restarts and tears down one program run: scratch folder, optional drive mapping, forms
 * runtime and context. The constructor and Reinicia both go through Arranca, which builds the
 * runtime first because the context refers to it; teardown takes them in the opposite order.
 * CreaBanco connects the context to a bank, and Cuenta needs that connection.
 */
#include "support/programa.hpp"

#include <gtest/gtest.h>


#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "platform/db/db.hpp"
#include "runtime/ansi.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::soporte {

namespace fs = std::filesystem;

// The current mapping is saved in the initializer, before the body replaces it.
UnidadesMapeadas::UnidadesMapeadas(const fs::path& raiz) : anteriores_(archivos::RutasActuales()) {
    archivos::EstableceRutas(archivos::Rutas(raiz));
}

UnidadesMapeadas::~UnidadesMapeadas() { archivos::EstableceRutas(anteriores_); }

ProgramaSinPantalla::ProgramaSinPantalla(OpcionesPrograma o) : carpeta(o.prefijo, o.base) {
    programa = o.subcarpetaPrograma.empty() ? carpeta.Ruta() : carpeta / o.subcarpetaPrograma;
    if (o.unidades) unidades_.emplace(carpeta / "unidades");
    backendPropio_ = o.backend != nullptr;
    // The backend is taken out before the options are stored, so opciones_ keeps only what
    // Reinicia can use again.
    std::unique_ptr<forms::Backend> backend = std::move(o.backend);
    opciones_ = std::move(o);
    Arranca(std::move(backend));
}

void ProgramaSinPantalla::Arranca(std::unique_ptr<forms::Backend> b) {
    fs::create_directories(programa);
    h = nullptr;
    if (!b) {
        auto headless = std::make_unique<forms::Headless>(opciones_.inicio, opciones_.pantalla);
        // The plain pointer is taken before ownership passes to Forms; h is therefore valid only
        // as long as formas.
        h = headless.get();
        b = std::move(headless);
    }
    formas = std::make_unique<forms::Forms>(std::move(b));
    Configuracion c;
    c.dirPrograma = programa;
    c.dirRegistro = carpeta / "registro";
    ctx = std::make_unique<Contexto>(opciones_.host, c, *formas);
    ctx->giAnchoPantalla = static_cast<std::int16_t>(opciones_.pantalla.ancho);
    ctx->giAltoPantalla = static_cast<std::int16_t>(opciones_.pantalla.alto);
}

// Only the contents of the scratch folder go, so its path stays the same. Any bank must be created
// again, and pointers taken earlier from h, formas or ctx no longer hold.
void ProgramaSinPantalla::Reinicia() {
    if (backendPropio_) throw std::logic_error("a program run on another backend cannot be started afresh");
    ctx.reset();
    formas.reset();
    for (const auto& e : fs::directory_iterator(carpeta.Ruta())) BorraTodo(e.path());
    Arranca(nullptr);
}

// Members would otherwise go in reverse order of declaration, putting the drive mapping back while
// the context still exists.
ProgramaSinPantalla::~ProgramaSinPantalla() {
    ctx.reset();
    formas.reset();
    unidades_.reset();
}

fs::path ProgramaSinPantalla::CreaBanco(const std::string& filasSql, std::string_view nombre) {
    const fs::path banco = programa / nombre;
    db::CreaBaseDatos(banco, "", EsquemaBanco() + "\n" + filasSql);
    ctx->gsRutaBaseDatos = banco.string();
    ctx->gcnBaseDatos = std::make_shared<db::Connection>();
    ctx->gcnBaseDatos->Open(CadenaConexion(banco));
    return banco;
}

long ProgramaSinPantalla::Cuenta(const std::string& sql) const {
    db::Recordset rs;
    rs.Open(sql, *ctx->gcnBaseDatos);
    return CLng(rs.Fields(0).Value());
}

fs::path ProgramaSinPantalla::CreaMisDocumentos() {
    ctx->gsMisDocumentos = AppPath(*ctx) + "\\Personales\\Mis Documentos";
    const fs::path docs = programa / "Personales" / "Mis Documentos";
    fs::create_directories(docs);
    return docs;
}

std::string ProgramaSinPantalla::Bitacora() const { return DesdeAnsi(Lee(RutaBitacora(*ctx))); }

std::vector<std::string> ProgramaSinPantalla::LineasDeBitacora() const { return Lineas(Bitacora()); }

void CompruebaControlesDentro(const forms::Form& f) {
    for (const forms::Control& c : f.Controls()) {
        if (!c.Visible) continue;
        // Touching the edge is allowed: Left 100 and Width 50 fit a window 150 wide, but not one
        // of 149.
        EXPECT_TRUE(c.Left >= 0 && c.Top >= 0 && c.Left + c.Width <= f.Width && c.Top + c.Height <= f.Height)
            << f.Name() << "." << c.Name << " at " << c.Left << "," << c.Top << " " << c.Width << "x" << c.Height
            << " in " << f.Width << "x" << f.Height;
    }
}

}  // namespace tervoxa::soporte
