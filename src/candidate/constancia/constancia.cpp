#include "candidate/constancia/constancia.hpp"

#include "core/archivos_programa.hpp"
#include "core/bitacora.hpp"
#include "core/fecha_servidor.hpp"
#include "platform/db/db.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/forms.hpp"
#include "platform/pdf/registro_clases.hpp"
#include "platform/resources/resources.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"
#include "runtime/formato.hpp"
#include "runtime/numeros.hpp"
#include "runtime/utf8.hpp"

#include <cctype>
#include <memory>
#include <vector>

#ifndef TERVOXA_VERSION_TEXTO
#define TERVOXA_VERSION_TEXTO "1.0.0"
#endif

namespace tervoxa::constancia {
namespace {

// Longest name (in bytes) kept in the file name: with "Constancia PowerPoint "
// before it and " (Copia 32767).pdf" after it the whole name stays within the
// 255 bytes a file name may have.
constexpr std::size_t kMaximoNombre = 200;

constexpr long kAzul = 0xCC6633;                        // RGB 51, 102, 204
constexpr long kRojo = 255;                             // RGB 255, 0, 0
constexpr long kGris = 210 + 256 * 210 + 65536 * 210;  // RGB 210, 210, 210
constexpr long kNegro = 0;
constexpr long kBlanco = 0xFFFFFF;

constexpr const char* kNombreLogo = "LOGO";
constexpr const char* kArchivoDll = "\\oPdf.dll";
constexpr std::int16_t kRecursoComponente = 107;

// The click gives up: a failure the re-installation of the component did not
// mend, the last one kept for its message.
struct Abandono {
    long numero = kErrorNoIdentificado;
    std::string descripcion;
};

// Bidirectional formatting characters (U+200E, U+200F, U+202A-U+202E,
// U+2066-U+2069) reorder what a file name shows: the length of the one that
// starts at `i`, 0 when none does.
std::size_t ControlBidireccional(std::string_view s, std::size_t i) {
    if (i + 2 >= s.size() || static_cast<unsigned char>(s[i]) != 0xE2) return 0;
    const auto b = static_cast<unsigned char>(s[i + 1]);
    const auto c = static_cast<unsigned char>(s[i + 2]);
    if (b == 0x80 && (c == 0x8E || c == 0x8F || (c >= 0xAA && c <= 0xAE))) return 3;
    if (b == 0x81 && c >= 0xA6 && c <= 0xA9) return 3;
    return 0;
}

bool EsSeparadorOControl(unsigned char c) {
    return c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
}

// Bytes of the logo picture: an embedded resource "TYPE:id" or a file.
std::vector<unsigned char> BytesDelLogo(std::string_view logo) {
    if (const auto dos = logo.rfind(':'); dos != std::string_view::npos && dos > 0 && dos + 1 < logo.size()) {
        const std::string_view id = logo.substr(dos + 1);
        bool numero = true;
        for (char c : id) numero = numero && std::isdigit(static_cast<unsigned char>(c));
        if (numero && id.size() < 9) {
            if (auto r = recursos::Busca(logo.substr(0, dos), std::stoi(std::string(id))))
                return std::vector<unsigned char>(r->begin(), r->end());
        }
    }
    return archivos::LeeBytes(logo);
}

// One click: the working values of the results window and the steps of the
// certificate, each run again after the component's re-installation when it fails.
class Clic {
public:
    Clic(Contexto& ctx, const DatosResultados& datos, const Servicios& servicios)
        : ctx_(ctx), datos_(datos), servicios_(servicios) {}

    std::optional<std::filesystem::path> Ejecuta();

private:
    // Runs a step; on a run-time failure mends the component and runs it
    // again, up to kReintentosPorPaso times; then gives up (Abandono).
    template <class F>
    auto Paso(F&& paso) {
        for (int intento = 0;; ++intento) {
            try {
                return paso();
            } catch (const ErrorDeEjecucion& e) {
                if (intento >= kReintentosPorPaso || !Repara()) throw Abandono{e.Numero(), e.Descripcion()};
            } catch (const std::exception& e) {
                if (intento >= kReintentosPorPaso || !Repara()) throw Abandono{kErrorNoIdentificado, e.what()};
            }
        }
    }

    bool Repara();
    void Caja(double top, double left, double width, const std::string& texto, int tamano, int hAlign,
              long color, bool centrado);
    void PaginaNueva();
    void Nombre(double w, const std::string& fecha);
    double Fecha();

    Contexto& ctx_;
    const DatosResultados& datos_;
    const Servicios& servicios_;
    std::unique_ptr<pdf::RegistroClases> clasesPropias_;
    std::unique_ptr<pdf::cPDF> pdf_;
    std::vector<unsigned char> logo_;

    // Working values of the results window.
    std::int16_t iFila_ = 0;
    std::string sCategoria_;
    std::int16_t iCorrectos_ = 0;
    std::int16_t iIncorrectos_ = 0;
    double dPorcentaje_ = 0;
    bool bHayCorrecto_ = false;
    bool bHayIncorrecto_ = false;
};

// The failure handling: the folders asked again; the component's file
// registered again when it is in the system folder, else written there from
// the resources first. False when there is still no file.
bool Clic::Repara() {
    GetOSDirs(ctx_);
    const std::string ruta = ctx_.gsDirSistema + kArchivoDll;
    auto registra = [&] {
        const auto local = archivos::Mapea(ruta);
        if (servicios_.registra)
            servicios_.registra(local);
        else
            RegistraEnSegundoPlano(ctx_, local);
    };
    try {
        if (!archivos::ExisteArchivo(ruta)) {
            GeneraRecursos(ctx_, kRecursoComponente, ruta);
            ctx_.forms.Sleep(kPausaEntreIntentosMs);
            if (!archivos::ExisteArchivo(ruta)) return false;
        }
        registra();
    } catch (const std::exception&) {
        return false;
    }
    // The command is not waited for: leave it time before the step runs again.
    ctx_.forms.Sleep(kPausaEntreIntentosMs);
    return true;
}

double Clic::Fecha() {
    return servicios_.fecha ? servicios_.fecha() : FechaServidor(ctx_);
}

// A header box: Height 10, font F2, no border, not filled; vAlign vMiddle
// for the header texts, the component's default for the table rows.
void Clic::Caja(double top, double left, double width, const std::string& texto, int tamano, int hAlign,
                long color, bool centrado) {
    pdf::CajaDeTexto c;
    c.Top = top;
    c.Left = left;
    c.Height = 10;
    c.Width = width;
    c.Text = texto;
    c.FontName = "F2";
    c.FontSize = tamano;
    c.hAlign = hAlign;
    if (centrado) c.vAlign = pdf::vMiddle;
    c.TextColor = color;
    c.Border = 0;
    c.BorderColor = kBlanco;
    c.FillBox = false;
    Paso([&] { pdf_->WTextBox(c); });
}

// The name, left of the date on its line: at 14 points when it fits there,
// else at the largest size (down to 6 points) at which it fits on the lines
// the header leaves it, left of the date.
void Clic::Nombre(double w, const std::string& fecha) {
    // The free band runs from below the program's name (195) to above the
    // next row (250); the lines are centred in it.
    constexpr double kIzquierda = 40, kHueco = 14, kCentro = 223, kAltoLibre = 44, kInterlineado = 1.15;
    const std::string texto = "Nombre: " + ctx_.gsNombreCompleto;
    const double ancho = (w - 40 - forms::AnchoDeTexto(fecha, 14)) - kHueco - kIzquierda;
    if (forms::AnchoDeTexto(texto, 14) <= ancho) {
        Caja(230, kIzquierda, w, texto, 14, pdf::hLeft, kNegro, true);
        return;
    }
    std::vector<std::string> lineas;
    int tamano = 14;
    for (; tamano > 6; --tamano) {
        // A word is cut between letters only when nothing larger keeps it whole.
        lineas = forms::PartirEnLineas(texto, tamano, false, ancho);
        if (forms::PalabrasCaben(texto, tamano, false, ancho) &&
            static_cast<double>(lineas.size()) * tamano * kInterlineado <= kAltoLibre)
            break;
    }
    if (tamano == 6) {
        lineas = forms::PartirEnLineas(texto, tamano, false, ancho);
        // Not even the smallest size holds it: no certificate with a name cut
        // or spilt over the page, and the candidate is told.
        if (static_cast<double>(lineas.size()) * tamano * kInterlineado > kAltoLibre)
            throw Abandono{err::LlamadaNoValida, "El nombre no cabe en la constancia."};
    }
    const double paso = tamano * kInterlineado;
    const double arriba = kCentro - paso * static_cast<double>(lineas.size()) / 2;
    for (std::size_t i = 0; i < lineas.size(); ++i)
        Caja(arriba + paso * (static_cast<double>(i) + 0.5) - 5, kIzquierda, ancho, lineas[i], tamano, pdf::hLeft,
             kNegro, true);
}

// Page start: a new page with the whole header.
void Clic::PaginaNueva() {
    iFila_ = 1;
    Paso([&] { pdf_->NewPage(pdf::A4_Vertical); });
    const double w = Paso([&] { return pdf_->PageWidth(); });
    Paso([&] { pdf_->WImage(130, w / 2 - 128, 394 * 0.25, 1024 * 0.25, kNombreLogo, 0); });
    if (ctx_.gbEntrenamiento != 0) {
        Caja(140, 0, w, "Prueba de Entrenamiento Tervoxa Nalvora", 24, pdf::hCenter, kNegro, true);
        Caja(255, 40, w - 95, "Tiempo Utilizado: " + ctx_.gsTiempo, 13, pdf::hLeft, kAzul, true);
    } else {
        Caja(140, 0, w, "Simulador Tervoxa Nalvora - Microsoft Office 2010", 24, pdf::hCenter, kNegro, true);
        if (datos_.giPuntaje < 700)
            Caja(255, 40, w - 95, "Resultado: NO APROBADO", 13, pdf::hLeft, kRojo, true);
        else
            Caja(255, 40, w - 95, "Resultado: APROBADO", 13, pdf::hLeft, kAzul, true);
    }
    Caja(180, 0, w, "Microsoft " + ctx_.csNombreAplicacion, 20, pdf::hCenter, kNegro, true);
    const std::string fecha = Paso([&] { return Format(Variant::Fecha(Fecha()), "Short Date"); });
    Nombre(w, "Fecha: " + fecha);
    Caja(230, 0, w - 40, "Fecha: " + fecha, 14, pdf::hRight, kNegro, true);
    Caja(255, 0, w - 40, "Puntaje: " + TextoDeNumero(datos_.giPuntaje) + " de 1000  ", 14, pdf::hRight, kNegro,
         true);
    Caja(290, 0, w, "RESULTADOS POR CATEGORÍA", 14, pdf::hCenter, kNegro, true);
    Caja(317, 120, w, "CATEGORÍAS", 14, pdf::hLeft, kNegro, true);
    Caja(317, 0, w - 120, "Porcentaje", 14, pdf::hRight, kNegro, true);
    const long pagina = Paso([&] { return pdf_->PageCount(); });
    Caja(820, 80, w - 160, "Página " + TextoDeNumero(static_cast<double>(pagina)), 10, pdf::hCenter, kNegro,
         true);
    const std::string version = datos_.version.empty() ? VersionDelPrograma() : datos_.version;
    Caja(3, 3, w - 20, "Versión " + version + "    (06-11-2013)", 5, pdf::hLeft, kGris, true);
}

std::optional<std::filesystem::path> Clic::Ejecuta() {
    ctx_.gsProcedimiento = "CmdGen_Click";
    sCategoria_.clear();

    const auto ruta = Paso([&] {
        return RutaDeConstancia(ctx_.DirPrograma() / "Constancias", ctx_.csNombreAplicacion, ctx_.gsNombreCompleto);
    });

    pdf::AbridorDeArchivos abridor = servicios_.abrePdf ? servicios_.abrePdf : pdf::AbridorDelEscritorio();
    pdf_ = Paso([&] {
        pdf::RegistroClases* clases = servicios_.clases;
        if (clases == nullptr) {
            if (!clasesPropias_) clasesPropias_ = std::make_unique<pdf::ClasesDelRegistro>(ctx_.Reg(), true);
            clases = clasesPropias_.get();
        }
        return pdf::CreaObjeto(pdf::kProgIdPdf, *clases, abridor);
    });
    Paso([&] { return pdf_->PDFCreate(ruta.string()); });
    Paso([&] { pdf_->Fonts().Add("F1", pdf::Times_Italic, pdf::WinAnsiEncoding); });
    Paso([&] { pdf_->Fonts().Add("F2", pdf::Helvetica, pdf::WinAnsiEncoding); });
    Paso([&] {
        logo_ = BytesDelLogo(datos_.logo);
        pdf_->LoadImage(logo_, kNombreLogo, false, false);
    });

    // The run's rows; the identifier goes in as a bound parameter.
    db::Recordset rs;
    Paso([&] {
        if (!ctx_.gcnBaseDatos)
            throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "No hay conexión con la base de datos", "CmdGen_Click");
        if (rs.State() == db::adStateOpen) rs.Close();
        rs.Open("SELECT * FROM Cat where IdExamen=?", {Variant(ctx_.gsVoucher)}, *ctx_.gcnBaseDatos,
                db::adOpenDynamic, db::adLockOptimistic);
    });
    if (rs.Bof() && rs.Eof()) return std::nullopt;
    Paso([&] { rs.MoveFirst(); });

    PaginaNueva();
    while (!rs.Eof()) {
        iCorrectos_ = 0;
        iIncorrectos_ = 0;
        dPorcentaje_ = 0;
        bHayCorrecto_ = false;
        bHayIncorrecto_ = false;
        Paso([&] {
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                const std::string& nombre = rs.Fields(i).Name();
                if (nombre == "Correcto") bHayCorrecto_ = true;
                if (nombre == "Incorrecto") bHayIncorrecto_ = true;
            }
        });
        Paso([&] {
            if (bHayCorrecto_) {
                const Variant v = rs.Fields("Correcto").Value();
                iCorrectos_ = v.EsNulo() ? std::int16_t{0} : CInt(v);
            }
            if (bHayIncorrecto_) {
                const Variant v = rs.Fields("Incorrecto").Value();
                iIncorrectos_ = v.EsNulo() ? std::int16_t{0} : CInt(v);
            }
        });
        Paso([&] {
            const std::int16_t producto = Entero16(static_cast<long long>(iCorrectos_) * 100);
            const std::int16_t suma = Entero16(static_cast<long long>(iCorrectos_) + iIncorrectos_);
            // A row without any count prints 0 rather than dividing by zero.
            dPorcentaje_ = suma == 0 ? 0.0 : Round(static_cast<double>(producto) / static_cast<double>(suma));
        });

        const double top = iFila_ * 14 + 320;
        const Variant categoria = Paso([&] { return rs.Fields("categoria").Value(); });
        if (Paso([&] { return Distinto(categoria, Variant(sCategoria_)); })) {
            if (top > 750) {
                // The heading would lie below 750: it opens a new page. The
                // old rule asked for more than 27 result rows as well; any
                // row this low would run into the page number.
                PaginaNueva();
                continue;
            }
            sCategoria_ = Paso([&] { return CStr(categoria); });
            Caja(top, 100, 400, sCategoria_, 12, pdf::hLeft, kNegro, false);
            ++iFila_;
            continue;
        }
        if (top > 750) {
            // A long category goes on, below the header, on a new page.
            PaginaNueva();
            continue;
        }
        const std::string sub = Paso([&] { return CStr(rs.Fields("SubCategoria").Value()); });
        Caja(top, 120, 400, sub, 10, pdf::hLeft, kNegro, false);
        Caja(top, 430, 110, TextoDeNumero(dPorcentaje_) + "  %", 10, pdf::hLeft, kNegro, false);
        Paso([&] { rs.MoveNext(); });
        ++iFila_;
    }

    Paso([&] { pdf_->PDFClose(); });
    const std::string mensaje = "Se generó el archivo " + ruta.string() + "\r\n" +
                                "En caso de no poder visualizarlo, verifique que la aplicación para leer archivos "
                                "PDF esté instalada de forma adecuada" +
                                "\r\n" + "Solicite la ayuda del Administrador del Centro de Certificación. ";
    Paso([&] { ctx_.forms.MsgBox(mensaje, forms::vbInformation | forms::vbOKOnly, kTituloProducto); });
    Paso([&] { pdf_->Show(); });
    return ruta;
}

}  // namespace

std::optional<std::filesystem::path> GeneraConstancia(Contexto& ctx, const DatosResultados& datos,
                                                      const Servicios& servicios) {
    Clic clic(ctx, datos, servicios);
    // A certificate that could not be written is never left unsaid.
    const auto informa = [&](long numero, std::string_view descripcion) {
        ManejaError(ctx, static_cast<double>(numero), descripcion, "frmResultados", "CmdGen_Click",
                    kEstiloInformacion, kTipoFalla, true);
    };
    try {
        return clic.Ejecuta();
    } catch (const Abandono& a) {
        informa(a.numero, a.descripcion);
    } catch (const std::exception& e) {
        informa(kErrorNoIdentificado, e.what());
    }
    return std::nullopt;
}

std::string VersionDelPrograma() {
    return TERVOXA_VERSION_TEXTO;
}

std::string NombreParaArchivo(std::string_view nombre) {
    std::string limpio;
    limpio.reserve(nombre.size());
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        if (const std::size_t n = ControlBidireccional(nombre, i)) {
            limpio += '_';
            i += n - 1;
        } else {
            limpio += nombre[i];
        }
    }
    const std::string escrito = limpio;
    for (std::size_t i = 0; i < limpio.size(); ++i) {
        const auto c = static_cast<unsigned char>(limpio[i]);
        if (EsSeparadorOControl(c)) limpio[i] = '_';
        // ".." names the folder above: no run of dots is kept.
        if (c == '.' && ((i + 1 < limpio.size() && limpio[i + 1] == '.') || (i > 0 && escrito[i - 1] == '.')))
            limpio[i] = '_';
    }
    if (limpio.size() > kMaximoNombre) {
        // Never cut inside a UTF-8 sequence.
        std::size_t corte = 0, largo;
        while (corte + (largo = utf8::Siguiente(limpio, corte).largo) <= kMaximoNombre) corte += largo;
        limpio.resize(corte);
    }
    return limpio;
}

std::filesystem::path RutaDeConstancia(const std::filesystem::path& carpeta, std::string_view host,
                                       std::string_view nombreCompleto) {
    const std::string base = "Constancia " + std::string(host) + " " + NombreParaArchivo(nombreCompleto);
    std::filesystem::path ruta = carpeta / (base + ".pdf");
    std::int16_t n = 0;
    std::error_code ec;
    while (std::filesystem::exists(ruta, ec)) {
        n = Entero16(static_cast<long long>(n) + 1);
        ruta = carpeta / (base + " (Copia " + std::to_string(n) + ").pdf");
    }
    return ruta;
}

}  // namespace tervoxa::constancia
