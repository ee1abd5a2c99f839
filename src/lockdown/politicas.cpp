/*
 * Writes and removes the registry settings that hold an office program locked down during a test.
 * The writing routines share the Entorno: they put a name in gsProcedimiento and work inside
 * ConManejo, which turns a run-time error into a call of the event recorder. Policy rows go
 * through a cQueryReg instance whose release saves the store, while single values go through
 * EscribeValor, after which the caller has to call Guardar. DeshazBloqueoPendiente looks for
 * traces of both kinds and undoes them with EliminaPoliticas and RegresaLlaves.
 */
#include "lockdown/politicas.hpp"

#include "runtime/ansi.hpp"
#include "runtime/error.hpp"
#include "runtime/utf8.hpp"

namespace tervoxa::bloqueo {

namespace {

constexpr std::int16_t kEstiloInformacion = 64;
constexpr std::int16_t kTipoFalla = 0;
constexpr const char* kModulo = "mFuncionesGlobales";

// The procedure name is read when the error is caught, so the report carries the name set last,
// not necessarily that of the routine that opened the block. Errors of other types pass through.
template <class F>
void ConManejo(Entorno& e, const char* objeto, F&& cuerpo) {
    try {
        cuerpo();
    } catch (const ErrorDeEjecucion& x) {
        if (e.ManejaError)
            e.ManejaError(x.Numero(), x.Descripcion(), objeto, e.gsProcedimiento, kEstiloInformacion, kTipoFalla,
                          true);
    }
}

std::string Recorta(std::string_view s) {
    auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    auto b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// The data of a REG_BINARY row: each pair of hexadecimal characters gives one byte.
std::string BytesDeHex(std::string_view sValorHex) {
    std::string sValorBinario;
    // The bound leaves out a single last character: "0AFF1" gives 10 and 255, and the 1 is
    // dropped. A pair with a wrong digit still gives a byte, with value 0.
    for (std::size_t iPosHex = 0; iPosHex + 2 <= sValorHex.size(); iPosHex += 2) {
        double v = HexADecimal(Recorta(sValorHex.substr(iPosHex, 2)));
        // the registry class turns a text into its bytes one character per byte value
        utf8::Pon(sValorBinario, static_cast<char32_t>(static_cast<unsigned>(v) & 0xFFu));
    }
    return sValorBinario;
}

ValorReg DatoDeFila(const FilaPolitica& f) {
    if (f.tipo == registro::REG_BINARY) return ValorReg(BytesDeHex(f.dato));
    // REG_SZ as it is; REG_DWORD as its decimal text, which the registry class converts.
    return ValorReg(std::string(f.dato));
}

void EscribeValor(Entorno& e, registro::HKEY raiz, const std::string& clave, const std::string& nombre,
                  const std::string& dato, long tipo) {
    // Replaces the name that CambiaLlaves or RegresaLlaves had set, so a failing write is reported
    // as SaveValue. The error is caught here, and the caller goes on with its next value.
    e.gsProcedimiento = "SaveValue";
    ConManejo(e, kModulo, [&] {
        registro::HKEY h = 0;
        e.registro.RegCreateKey(raiz, AAnsi(clave), &h);  // status not looked at
        // Closes the key also when the conversion of the number text throws.
        struct Cierra {
            registro::Registro& r;
            registro::HKEY& h;
            ~Cierra() { if (h) r.RegCloseKey(h); }
        } cierra{e.registro, h};
        const std::string n = AAnsi(nombre);
        switch (tipo) {
        case registro::REG_DWORD: {
            // The number is converted before the value is set, so a text that fails leaves no
            // value behind, though the key may already be created. Bytes go lowest first: 258 is
            // stored as 2, 1, 0, 0.
            auto u = static_cast<std::uint32_t>(ValorReg(dato).AEntero32());
            std::uint8_t b[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                 static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
            e.registro.RegSetValueEx(h, n, 0, registro::REG_DWORD, b, 4);
            break;
        }
        case registro::REG_SZ:
        case registro::REG_EXPAND_SZ: {
            std::string t = AAnsi(dato);
            std::vector<std::uint8_t> b(t.begin(), t.end());
            // The registry counts the closing zero as part of the text, so "TQ" is passed as 3
            // bytes.
            b.push_back(0);
            e.registro.RegSetValueEx(h, n, 0, static_cast<registro::DWORD>(tipo), b.data(),
                                     static_cast<registro::DWORD>(b.size()));
            break;
        }
        default: break;
        }
    });
}

// CambiaLlaves writes this path and DeshazBloqueoPendiente compares against it; both must use the
// same form or a leftover pictures folder goes unnoticed.
std::string CarpetaImagenes(std::string_view gsMisDocumentos) {
    return std::string(gsMisDocumentos) + "\\Mis imágenes";
}

// Gives a path without a root name, since EscribeValor takes the root separately: "Excel" and
// "Security" give Software\Microsoft\Office\14.0\Excel\Security.
std::string ClaveAnfitrion(std::string_view aplicacion, std::string_view sub) {
    return "Software\\Microsoft\\Office\\14.0\\" + std::string(aplicacion) + "\\" + std::string(sub);
}

constexpr const char* kCarpetasShell = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

}  // namespace

// Goes from the last digit to the first with a growing weight: "1F" is 15 * 1 + 1 * 16 = 31. A
// space or an "0x" prefix also gives 0, which cannot be told from a real zero.
double HexADecimal(std::string_view texto) {
    double resultado = 0;
    double peso = 1;
    for (std::size_t i = texto.size(); i-- > 0;) {
        const char c = texto[i];
        int v;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        else return 0;
        resultado += v * peso;
        peso *= 16;
    }
    return resultado;
}

void MSOPolicies(Entorno& e) { MSOPolicies(e, TablaPoliticas); }

void MSOPolicies(Entorno& e, std::span<const FilaPolitica> filas) {
    e.gsProcedimiento = "MSOPolicies";
    ConManejo(e, "Policies", [&] {
        e.cReg = std::make_unique<cQueryReg>(e.registro);  // an instance left by a stopped run goes now
        cQueryReg& reg = *e.cReg;
        for (const FilaPolitica& f : filas) {
            // Each call's status is not looked at: a refused row is skipped.
            switch (f.operacion) {
            case OperacionPolitica::CreaClave: reg.CreateKey(f.clave); break;
            case OperacionPolitica::FijaValor:
                reg.SetReg(f.clave, f.nombre, DatoDeFila(f), registro::HKEY_CURRENT_USER, f.tipo, true);
                break;
            case OperacionPolitica::BorraValor: reg.DeleteValue(f.clave, f.nombre, registro::HKEY_CURRENT_USER); break;
            }
        }
        e.cReg.reset();  // releasing the instance saves the store once
    });
}

void EliminaPoliticas(Entorno& e) {
    e.gsProcedimiento = "EliminaPoliticas";
    ConManejo(e, kModulo, [&] {
        e.goReg = std::make_unique<cQueryReg>(e.registro);
        e.goReg->DeleteKey(ClavePoliticasOficina, "", registro::HKEY_CURRENT_USER);
        e.goReg.reset();
    });
}

void SaveValue(Entorno& e, registro::HKEY raiz, const std::string& clave, const std::string& nombre,
               const std::string& dato, long tipo) {
    EscribeValor(e, raiz, clave, nombre, dato, tipo);
    // Stands outside ConManejo, so it also runs after a reported failure, and an error raised here
    // goes to the caller.
    e.registro.Guardar();
}

void CambiaLlaves(Entorno& e, std::string_view csNombreAplicacion, std::string_view gsMisDocumentos) {
    e.gsProcedimiento = "CambiaLlaves";
    const auto hkcu = registro::HKEY_CURRENT_USER;
    const std::string seguridad = ClaveAnfitrion(csNombreAplicacion, "Security");
    const std::string misDocumentos(gsMisDocumentos);
    ConManejo(e, kModulo, [&] {
        EscribeValor(e, hkcu, kCarpetasShell, "Personal", misDocumentos, registro::REG_EXPAND_SZ);
        EscribeValor(e, hkcu, kCarpetasShell, "My Pictures", CarpetaImagenes(misDocumentos), registro::REG_EXPAND_SZ);
        EscribeValor(e, hkcu, seguridad, "VBAWarnings", "1", registro::REG_DWORD);
        EscribeValor(e, hkcu, seguridad, "AccessVBOM", "1", registro::REG_DWORD);
        EscribeValor(e, hkcu, ClaveAnfitrion(csNombreAplicacion, "Settings"), "Size of MRU File List", "0",
                     registro::REG_DWORD);
        EscribeValor(e, hkcu, "Software\\Microsoft\\Office\\Common\\", "UserInitials", "TQ", registro::REG_SZ);
        EscribeValor(e, hkcu, "Software\\Microsoft\\Office\\Common\\", "UserName", "TERVOXA Nalvora",
                     registro::REG_SZ);
    });
    e.registro.Guardar();
}

void RegresaLlaves(Entorno& e, std::string_view csNombreAplicacion, std::string_view nombreSistema) {
    e.gsProcedimiento = "RegresaLlaves";
    const auto hkcu = registro::HKEY_CURRENT_USER;
    const std::string seguridad = ClaveAnfitrion(csNombreAplicacion, "Security");
    ConManejo(e, kModulo, [&] {
        EscribeValor(e, hkcu, seguridad, "VBAWarnings", "2", registro::REG_DWORD);
        EscribeValor(e, hkcu, seguridad, "AccessVBOM", "0", registro::REG_DWORD);
        EscribeValor(e, hkcu, ClaveAnfitrion(csNombreAplicacion, "Settings"), "Size of MRU File List", "0",
                     registro::REG_DWORD);
        std::string sistema(nombreSistema);
        // Upper case for ASCII letters only, which is enough for the search: "Microsoft Windows
        // XP" becomes "MICROSOFT WINDOWS XP" and selects the XP folder names.
        for (char& c : sistema)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        const bool xp = sistema.find("WINDOWS XP") != std::string::npos;
        EscribeValor(e, hkcu, kCarpetasShell, "Desktop", xp ? "%USERPROFILE%\\Escritorio" : "%USERPROFILE%\\Desktop",
                     registro::REG_EXPAND_SZ);
        EscribeValor(e, hkcu, kCarpetasShell, "Personal",
                     xp ? "%USERPROFILE%\\Mis documentos" : "%USERPROFILE%\\Documents", registro::REG_EXPAND_SZ);
        EscribeValor(e, hkcu, kCarpetasShell, "My Pictures",
                     xp ? "%USERPROFILE%\\Mis documentos\\Mis imágenes" : "%USERPROFILE%\\Pictures",
                     registro::REG_EXPAND_SZ);
    });
    e.registro.Guardar();
}

bool DeshazBloqueoPendiente(Entorno& e, std::string_view csNombreAplicacion, std::string_view gsMisDocumentos,
                            std::string_view nombreSistema) {
    bool pendiente = false;
    {
        // The inner block ends this instance, and with it its save, before EliminaPoliticas and
        // RegresaLlaves work on the same store.
        cQueryReg reg(e.registro);
        pendiente = reg.ExistKey(ClavePoliticasOficina);
        // With no documents folder given, only the policy key decides; otherwise an empty Personal
        // value would equal the empty name and count as a leftover.
        if (!gsMisDocumentos.empty()) {
            const std::string carpetas = std::string("HKEY_CURRENT_USER\\") + kCarpetasShell;
            pendiente = pendiente || reg.GetRegString(carpetas, "Personal") == gsMisDocumentos ||
                        reg.GetRegString(carpetas, "My Pictures") == CarpetaImagenes(gsMisDocumentos);
        }
    }
    if (!pendiente) return false;
    EliminaPoliticas(e);
    RegresaLlaves(e, csNombreAplicacion, nombreSistema);
    // True means that something was found; run-time errors reported while undoing it do not change
    // the result.
    return true;
}

}  // namespace tervoxa::bloqueo
