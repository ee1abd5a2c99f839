#include "engine/host_editor.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/files/files.hpp"
#include "platform/files/temporales.hpp"
#include "platform/processes/nombres.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/tiempos.hpp"

namespace tervoxa::motor {

namespace fs = std::filesystem;

std::string AvisoAplicacion(std::string_view host) {
    return "La aplicación " + std::string(host) + " se esta cargando, espere un momento";
}

namespace {

bool MismaRuta(const fs::path& a, const fs::path& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

std::string LeeBinario(const fs::path& p) {
    // Only a regular file of sane size: a link to a device or a pipe left in
    // its place is refused at once instead of read without end.
    try {
        return archivos::LeeDocumento(p, archivos::kMaxDocumento);
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() != err::ArchivoNoEncontrado) throw;
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se encuentra el archivo '" + p.string() + "'.");
    }
}

// Readies a fresh spare for the program's documents; false when it is left
// unfit to hand out: a document still open, or an editor that does not
// answer. A readying that failed and left nothing open only costs speed.
bool CalientaReserva(SesionDocumentos& s) {
    tiempos::Fase f("calentamiento");
    try {
        s.Calienta();
    } catch (...) {
    }
    try {
        return s.Documentos().empty();
    } catch (...) {
        return false;
    }
}

}  // namespace

// ------------------------------------------------------ the real editor ---
SesionLibreOffice::SesionLibreOffice(editor::OpcionesSesion opciones, std::string extension)
    : s_(std::move(opciones)), extension_(std::move(extension)) {}

void SesionLibreOffice::Abre(const fs::path& ruta) {
    const editor::DocumentoEditor d = s_.Abre(ruta);
    if (!d.uid.empty()) abiertos_.push_back(d.uid);
}

std::vector<editor::DocumentoEditor> SesionLibreOffice::Documentos() { return s_.Documentos(); }

void SesionLibreOffice::GuardaCopia(const editor::DocumentoEditor& doc, const fs::path& copia) {
    s_.GuardaCopia(doc, copia);
}

void SesionLibreOffice::Guarda(const editor::DocumentoEditor& doc) { s_.Guarda(doc); }

void SesionLibreOffice::Cierra(const editor::DocumentoEditor& doc, bool guardar) {
    s_.Cierra(doc, guardar);
    std::erase(abiertos_, doc.uid);
}

void SesionLibreOffice::Termina() { s_.Termina(); }

void SesionLibreOffice::Calienta() {
    if (!extension_.empty()) s_.Calienta(extension_);
}

bool SesionLibreOffice::Activo() { return s_.Activo(); }

bool SesionLibreOffice::SigueAbierto() {
    if (abiertos_.empty()) return true;
    for (const auto& d : s_.Documentos())
        if (std::find(abiertos_.begin(), abiertos_.end(), d.uid) != abiertos_.end()) return true;
    return false;
}

std::optional<int> SesionLibreOffice::Pid() {
    const pid_t p = s_.Pid();
    if (p <= 0) return std::nullopt;
    return static_cast<int>(p);
}

editor::OpcionesSesion OpcionesEditor(Contexto& ctx) {
    editor::OpcionesSesion o;
    o.editor = ctx.config.editor;
    o.avisa = [&ctx](const std::string& texto) {
        AnotaEnBitacora(ctx, static_cast<double>(err::NoPuedeCrearObjeto), texto, "SesionEditor", "IniciaSesion",
                        kEstiloInformacion, kTipoCondicion);
    };
    return o;
}

std::function<std::unique_ptr<SesionDocumentos>()> FabricaEditor(editor::OpcionesSesion opciones,
                                                                 std::string extension) {
    return [opciones, extension]() -> std::unique_ptr<SesionDocumentos> {
        return std::make_unique<SesionLibreOffice>(opciones, extension);
    };
}

// ------------------------------------------------------- the spare editor ---
ReservaEditor::ReservaEditor(Arranque arranca, std::chrono::milliseconds retraso)
    : arranca_(std::move(arranca)), retraso_(retraso) {}

ReservaEditor::~ReservaEditor() {
    try {
        Termina();
    } catch (...) {
    }
}

void ReservaEditor::Espera(std::unique_lock<std::mutex>& cerrojo) {
    // A spare still in its delay starts now, and is not readied.
    prisa_ = true;
    cambio_.notify_all();
    cambio_.wait(cerrojo, [&] { return !arrancando_; });
    prisa_ = false;
    if (hilo_.joinable()) hilo_.join();  // it has nothing left to do
}

void ReservaEditor::EsperaDespedidas() {
    for (auto& h : despedidas_) h.join();
    despedidas_.clear();
}

void ReservaEditor::Despide(std::unique_ptr<SesionDocumentos> s) {
    if (!s) return;
    despedidas_.emplace_back([s = std::move(s)] {
        // What is still open goes without saving: an editor asked to quit
        // with a changed document would ask the candidate about it instead.
        try {
            for (const auto& d : s->Documentos()) {
                try {
                    s->Cierra(d, false);
                } catch (...) {
                }
            }
        } catch (...) {
        }
        try {
            s->Termina();
        } catch (...) {
        }
    });
}

std::unique_ptr<SesionDocumentos> ReservaEditor::Toma() {
    EsperaDespedidas();
    std::unique_ptr<SesionDocumentos> s;
    {
        std::unique_lock cerrojo(m_);
        Espera(cerrojo);
        s = std::move(reserva_);
    }
    if (s && !s->Activo()) {
        try {
            s->Termina();
        } catch (...) {
        }
        s.reset();
    }
    if (!s) s = arranca_();
    return s;
}

void ReservaEditor::Prepara() {
    std::unique_lock cerrojo(m_);
    if (terminada_ || arrancando_ || reserva_) return;
    if (hilo_.joinable()) hilo_.join();  // the start before, over
    arrancando_ = true;
    hilo_ = std::thread([this] {
        tiempos::Paso paso("reserva");
        auto listo = [this](std::unique_ptr<SesionDocumentos> s) {
            std::lock_guard c(m_);
            reserva_ = std::move(s);
            arrancando_ = false;
            cambio_.notify_all();
        };
        if (retraso_.count() > 0) {
            std::unique_lock c(m_);
            cambio_.wait_for(c, retraso_, [&] { return prisa_ || terminada_; });
            if (terminada_) {
                arrancando_ = false;
                cambio_.notify_all();
                return;
            }
        }
        std::unique_ptr<SesionDocumentos> nueva;
        try {
            tiempos::Fase f("arranque");
            nueva = arranca_();
        } catch (...) {
            // No spare this time: the next host instance starts its own.
        }
        bool calentar = false;
        {
            std::lock_guard c(m_);
            calentar = nueva && !prisa_ && !terminada_;
        }
        if (calentar && !CalientaReserva(*nueva)) {
            try {
                nueva->Termina();
            } catch (...) {
            }
            nueva.reset();
        }
        listo(std::move(nueva));
    });
}

SesionDocumentos* ReservaEditor::Reserva() {
    std::unique_lock cerrojo(m_);
    Espera(cerrojo);
    return reserva_.get();
}

void ReservaEditor::Termina() {
    std::unique_ptr<SesionDocumentos> s;
    {
        std::unique_lock cerrojo(m_);
        terminada_ = true;
        Espera(cerrojo);
        s = std::move(reserva_);
    }
    if (s) s->Termina();
    EsperaDespedidas();
}

void PonEditorDelPrograma(ServiciosHost& s, Contexto& ctx, editor::OpcionesSesion opciones, std::string extension) {
    editor::BorraPerfilesViejos();
    auto reserva =
        std::make_shared<ReservaEditor>(FabricaEditor(std::move(opciones), std::move(extension)), kRetrasoReserva);
    // End (the program's way out) skips destructors: the spare is ended here.
    ctx.forms.AlTerminar([reserva] { reserva->Termina(); });
    s.AbreEditor = [reserva] { return reserva->Toma(); };
    s.PreparaEditor = [reserva] { reserva->Prepara(); };
    s.DespideEditor = [reserva](std::unique_ptr<SesionDocumentos> e) { reserva->Despide(std::move(e)); };
    s.EsperaDespedidos = [reserva] { reserva->EsperaDespedidas(); };
}

// ------------------------------------------------------------- the host ---
HostConEditor::HostConEditor(Contexto& ctx, ServiciosHost servicios) : ctx_(ctx), s_(std::move(servicios)) {}

HostConEditor::~HostConEditor() {
    try {
        TerminaHost();
    } catch (...) {
    }
}

std::string HostConEditor::Ruta(std::string_view nombre) const {
    return ctx_.gsMisDocumentos + "\\" + std::string(nombre);
}

void HostConEditor::AjustaEspera() {
    espera_.reintentoOcupadoMs = 2000;
    espera_.fallaAlAgotar = true;
    espera_.avisoPendienteMs = 2000;
    espera_.titulo = std::string(kTituloEspera);
    espera_.textoPendiente = AvisoAplicacion(ctx_.csNombreAplicacion);
    espera_.textoOcupado = std::string(kAvisoInterfaz);
}

bool HostConEditor::HostPresente() {
    if (!sesion_) return HayAplicacion();
    if (!sesion_->Activo()) return false;
    // The editor may be left running with none of the scenario's documents
    // (its window closed): that host is gone too.
    try {
        return sesion_->SigueAbierto();
    } catch (const ErrorDeEjecucion& e) {
        if (e.Numero() == editor::kEditorDesaparecido) return false;
        throw;
    }
}

void HostConEditor::TerminaHost() {
    if (!sesion_) return;
    std::unique_ptr<SesionDocumentos> s = std::move(sesion_);
    if (s_.DespideEditor)
        s_.DespideEditor(std::move(s));
    else
        s->Termina();
}

// ------------------------------------------------------------- window ---
std::vector<escritorio::Ventana> HostConEditor::VentanasHost() {
    std::vector<escritorio::Ventana> r;
    if (!s_.escritorio) return r;
    auto& e = *s_.escritorio;
    const procesos::ProgramaOficina* fila = procesos::PorAplicacion(ctx_.csNombreAplicacion);
    if (!sesion_) {
        // The model alone: a window of the host's own class, where one exists.
        if (fila && !fila->claseVentana.empty())
            if (escritorio::Ventana v = e.BuscaPorClase(fila->claseVentana)) r.push_back(v);
        return r;
    }
    // The editor: one window per document, owned by our editor process. They
    // appear a moment after the documents open.
    const std::optional<int> pid = sesion_->Pid();
    if (!pid) return r;
    const std::size_t esperadas = std::max<std::size_t>(1, sesion_->Documentos().size());
    const auto inicio = std::chrono::steady_clock::now();
    for (;;) {
        r.clear();
        const auto ventanas = e.VentanasSuperiores();
        for (escritorio::Ventana v : ventanas) {
            if (e.Proceso(v) != pid) continue;
            const std::string clase = e.Clase(v);
            if (fila == nullptr || clase == fila->claseEditor || clase == fila->claseVentana) r.push_back(v);
        }
        // A desktop without any window is no display at all.
        if (r.size() >= esperadas || ventanas.empty()) return r;
        if (std::chrono::steady_clock::now() - inicio >= std::chrono::milliseconds(s_.esperaVentanaMs)) return r;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

escritorio::Ventana HostConEditor::VentanaPrincipal() {
    const auto v = VentanasHost();
    return v.empty() ? 0 : v.front();
}

void HostConEditor::DeshabilitaVentana() {
    tiempos::Fase fase("ventanas");
    // Bottom first: a redrawn frame comes to the top, and the stacking of the
    // windows stays as it was.
    const auto ventanas = VentanasHost();
    for (auto it = ventanas.rbegin(); it != ventanas.rend(); ++it) {
        const escritorio::Ventana v = *it;
        escritorio::CambiaEstiloVentana(*s_.escritorio, v, kBotonesVentana, false);
        for (int posicion = 6; posicion >= 1; --posicion) s_.escritorio->BorraElementoMenu(v, posicion);
    }
}

void HostConEditor::ColocaVentana(int x, int y, int ancho, int alto) {
    tiempos::Fase fase("colocacion");
    const auto ventanas = VentanasHost();
    // The front window goes on top last.
    for (auto it = ventanas.rbegin(); it != ventanas.rend(); ++it) {
        s_.escritorio->Coloca(*it, {x, y, ancho, alto});
        s_.escritorio->RefrescaMarco(*it);
    }
    fase.Termina();
    // The item's editor is in place: the next one may start.
    if (sesion_ && s_.PreparaEditor) s_.PreparaEditor();
}

void HostConEditor::ColocaEnSuArea() {
    std::optional<AreaPantalla> a = motor_ != nullptr ? motor_->AreaEditor() : std::nullopt;
    if (!a) a = AreaDelEditor(ctx_.giAnchoPantalla, ctx_.giAltoPantalla - kAltoBarraPx);
    ColocaVentana(a->x, a->y, a->ancho, a->alto);
}

// ------------------------------------------------------------- editor ---
void HostConEditor::IniciaSesion() {
    if (!s_.AbreEditor || sesion_) return;
    tiempos::Fase fase("editor");
    sesion_ = s_.AbreEditor();
}

std::optional<editor::DocumentoEditor> HostConEditor::DocumentoEditorDe(const fs::path& ruta, std::string_view nombre) {
    if (!sesion_) return std::nullopt;
    for (auto& d : sesion_->Documentos()) {
        if (MismaRuta(d.ruta, ruta)) return d;
        if (d.ruta.empty() && UCase(d.titulo) == UCase(nombre)) return d;
    }
    return std::nullopt;
}

std::vector<std::pair<fs::path, std::string>> HostConEditor::CopiasVivas(const std::vector<editor::DocumentoEditor>& docs,
                                                                         std::string_view extension) {
    std::vector<std::pair<fs::path, std::string>> copias;
    for (const auto& d : docs) {
        // In a private folder of ours: a name in a shared folder could be
        // a link or a file another account planted.
        if (!temporales_) temporales_ = std::make_unique<archivos::CarpetaPrivada>("tervoxa-copias");
        const fs::path tmp = temporales_->NuevoArchivo(extension);
        tiempos::Fase fase("copia");
        sesion_->GuardaCopia(d, tmp);
        std::string bytes = LeeBinario(tmp);
        std::error_code ec;
        fs::remove(tmp, ec);
        copias.emplace_back(d.ruta.empty() ? fs::path(d.titulo) : d.ruta, std::move(bytes));
    }
    return copias;
}

bool HostConEditor::GuardaAlCerrar(const Variant& guardar) {
    if (guardar.EsBooleano()) return guardar.Booleano();
    if (guardar.EsNumero()) return CDbl(guardar) != 0;
    return false;
}

}  // namespace tervoxa::motor
