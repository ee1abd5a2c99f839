/*
 * Validates a component's text descriptor, records it in a class registry and later creates the
 * PDF writer by following those records back. LeeDescriptor is the single gate: registration,
 * creation and the command all go through it, so a file edited after registration is checked again
 * when an object is created. The registry is passed in by the caller and is the only state that
 * links registration to creation. Lookups that fail while creating end in one error that carries
 * the ProgID, while the command turns failures into exit codes.
 */
#include "platform/pdf/componente.hpp"

#include "runtime/error.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <sstream>

namespace tervoxa::pdf {
namespace {

constexpr const char* kCabecera = "[TervoxaComponente]";
constexpr std::uintmax_t kTamanoMaximo = 64 * 1024;
constexpr const char* kNoPuedeCrear = "El componente ActiveX no puede crear el objeto.";

std::string Mayusculas(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because toupper is undefined for negative char values,
    // which bytes of accented text can be.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool IgualesSinCaso(std::string_view a, std::string_view b) {
    return Mayusculas(a) == Mayusculas(b);
}

// Also drops a trailing carriage return, so descriptors with CRLF line ends parse although the
// file is opened in binary mode. The result is a view into the argument and must not outlive it.
std::string_view Recorta(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// {8-4-4-4-12} hexadecimal digits.
bool EsClsid(std::string_view s) {
    static constexpr int kGrupos[] = {8, 4, 4, 4, 12};
    // 38 is 32 digits, 4 hyphens and 2 braces; checking it first keeps every index below in range.
    if (s.size() != 38 || s.front() != '{' || s.back() != '}') return false;
    std::size_t i = 1;
    for (int g = 0; g < 5; ++g) {
        for (int k = 0; k < kGrupos[g]; ++k, ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        // Steps over the hyphen after each group but the last: i goes from 1 to 9 after the first
        // group, to 10 after its hyphen, and ends at 37, the closing brace.
        if (g < 4 && s[i++] != '-') return false;
    }
    return i == 37;
}

// A ProgID is Programa.Clase: letters, digits, dots and underscores.
bool EsProgId(std::string_view s) {
    // Backslashes fail the character test below, so an accepted ProgID cannot add levels to the
    // registry key built from it.
    if (s.empty() || s.size() > 39 || s.find('.') == std::string_view::npos) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
    });
}

// The classes this program can create, by the name their descriptor gives.
bool ClaseConocida(std::string_view clase) {
    return clase == "cPDF";
}

[[noreturn]] void NoPuedeCrear(std::string_view progId) {
    throw ErrorDeEjecucion(err::NoPuedeCrearObjeto, kNoPuedeCrear, std::string(progId));
}

std::string ClaveClsid(std::string_view clsid) {
    return "CLSID\\" + std::string(clsid);
}

}  // namespace

std::optional<std::string> RegistroClasesEnMemoria::Lee(std::string_view clave, std::string_view nombre) {
    // Key and value name are folded to upper case exactly as in Escribe; both must fold alike or
    // stored values would not be found.
    auto it = valores_.find({Mayusculas(clave), Mayusculas(nombre)});
    if (it == valores_.end()) return std::nullopt;
    return it->second;
}

void RegistroClasesEnMemoria::Escribe(std::string_view clave, std::string_view nombre, std::string_view valor) {
    valores_[{Mayusculas(clave), Mayusculas(nombre)}] = std::string(valor);
}

std::optional<DescriptorComponente> LeeDescriptor(const std::filesystem::path& ruta) {
    std::error_code ec;
    // The error_code overloads report failure through ec instead of throwing, so an unreadable
    // path also ends as an empty result. Directories are refused here.
    if (!std::filesystem::is_regular_file(ruta, ec)) return std::nullopt;
    const auto tamano = std::filesystem::file_size(ruta, ec);
    if (ec || tamano > kTamanoMaximo) return std::nullopt;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return std::nullopt;
    std::string linea;
    if (!std::getline(f, linea) || Recorta(linea) != kCabecera) return std::nullopt;

    std::map<std::string, std::string> campos;  // by upper-cased key
    while (std::getline(f, linea)) {
        const std::string_view l = Recorta(linea);
        if (l.empty() || l.front() == ';' || l.front() == '#') continue;
        const auto igual = l.find('=');
        if (igual == std::string_view::npos) return std::nullopt;
        const std::string clave = Mayusculas(Recorta(l.substr(0, igual)));
        // Keys are already upper-cased, so "Clase" and "CLASE" count as duplicates, and a
        // duplicate rejects the whole file rather than letting one value win.
        if (campos.count(clave)) return std::nullopt;
        // Only the first equals sign separates, so "Descripcion=a=b" yields "a=b". Unknown keys
        // are stored but ignored.
        campos[clave] = std::string(Recorta(l.substr(igual + 1)));
    }
    // Tells a read error from the normal end of file, so a partly read descriptor is not accepted.
    if (f.bad()) return std::nullopt;

    DescriptorComponente d;
    // A missing key reads as an empty string, which the checks below refuse for every field but
    // Descripcion.
    auto campo = [&](const char* clave) {
        auto it = campos.find(clave);
        return it == campos.end() ? std::string{} : it->second;
    };
    d.Clase = campo("CLASE");
    d.ProgID = campo("PROGID");
    d.CLSID = campo("CLSID");
    d.Version = campo("VERSION");
    d.Descripcion = campo("DESCRIPCION");
    if (!ClaseConocida(d.Clase) || !EsProgId(d.ProgID) || !EsClsid(d.CLSID) || d.Version.empty())
        return std::nullopt;
    if (d.Descripcion.empty()) d.Descripcion = d.ProgID;
    return d;
}

DescriptorComponente RegistraComponente(const std::filesystem::path& ruta, RegistroClases& registro) {
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec))
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se encontró el archivo: " + ruta.string(), "regsvr");
    const auto d = LeeDescriptor(ruta);
    if (!d)
        throw ErrorDeEjecucion(err::LlamadaNoValida, "El archivo no es un componente registrable: " + ruta.string(),
                               "regsvr");
    // The stored path must not depend on the current directory, since CreaObjeto may run from
    // another one. If it cannot be resolved, the path is kept as given.
    auto absoluta = std::filesystem::absolute(ruta, ec);
    if (ec) absoluta = ruta;
    const std::string clsid = ClaveClsid(d->CLSID);
    registro.Escribe(d->ProgID, "", d->Descripcion);
    registro.Escribe(d->ProgID + "\\CLSID", "", d->CLSID);
    registro.Escribe(clsid, "", d->Descripcion);
    registro.Escribe(clsid + "\\ProgID", "", d->ProgID);
    registro.Escribe(clsid + "\\InprocServer32", "", absoluta.lexically_normal().string());
    registro.Escribe(clsid + "\\InprocServer32", "ThreadingModel", "Apartment");
    return *d;
}

std::unique_ptr<cPDF> CreaObjeto(std::string_view progId, RegistroClases& registro, AbridorDeArchivos abridor) {
    if (!EsProgId(progId)) NoPuedeCrear(progId);
    const auto clsid = registro.Lee(std::string(progId) + "\\CLSID", "");
    if (!clsid || !EsClsid(*clsid)) NoPuedeCrear(progId);
    const auto ruta = registro.Lee(ClaveClsid(*clsid) + "\\InprocServer32", "");
    if (!ruta || ruta->empty()) NoPuedeCrear(progId);
    const auto d = LeeDescriptor(*ruta);
    // The file must still name the ProgID and CLSID that led to it, so a stale or replaced file is
    // refused. Case is ignored, as registry lookups may differ in case from the descriptor.
    if (!d || !IgualesSinCaso(d->ProgID, progId) || !IgualesSinCaso(d->CLSID, *clsid)) NoPuedeCrear(progId);
    // cPDF is the only class ClaseConocida admits.
    return std::make_unique<cPDF>(std::move(abridor));
}

int EjecutaRegsvr(const std::vector<std::string>& argumentos, RegistroClases& registro, std::ostream& salida) {
    bool silencioso = false;
    std::optional<std::string> archivo;
    for (const auto& a : argumentos) {
        if (IgualesSinCaso(a, "/s") || IgualesSinCaso(a, "-s")) {
            silencioso = true;
        } else if (!archivo) {
            archivo = a;
        } else {
            // A second file name clears the first, so the check below reports bad usage.
            archivo.reset();
            break;
        }
    }
    if (!archivo || archivo->empty() || (argumentos.size() > 2) ||
        (argumentos.size() == 2 && !silencioso)) {
        if (!silencioso) salida << "Uso: tervoxa-regsvr [/s] <archivo>\n";
        return 1;
    }
    std::error_code ec;
    // Checked before registering so that a bad file returns 3, leaving 5 for failures during
    // registration itself.
    if (!std::filesystem::exists(*archivo, ec) || !LeeDescriptor(*archivo)) {
        if (!silencioso) salida << "No se pudo cargar el componente: " << *archivo << "\n";
        return 3;
    }
    try {
        const auto d = RegistraComponente(*archivo, registro);
        if (!silencioso) salida << "Se registró " << d.ProgID << " " << d.CLSID << " (" << *archivo << ").\n";
        return 0;
    } catch (const ErrorDeEjecucion& e) {
        if (!silencioso) salida << "No se pudo escribir el registro: " << e.Descripcion() << "\n";
    } catch (const std::exception& e) {
        if (!silencioso) salida << "No se pudo escribir el registro: " << e.what() << "\n";
    }
    return 5;
}

}  // namespace tervoxa::pdf
