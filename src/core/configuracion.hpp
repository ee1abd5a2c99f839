#pragma once
// Program settings, read from the environment once at start. Each has a
// documented default (README, "Settings"). The database password is a
// secret: nothing in the program writes it to a log or a message.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa {

// Built-in key of the question bank, used when TERVOXA_DB_PASSWORD is unset.
inline constexpr std::string_view kClaveBaseDatosPredeterminada = "";

// The three database provider names the bank can be opened with, in the
// order they are tried.
inline constexpr std::string_view kProveedorAce12 = "Microsoft.ACE.OLEDB.12.0";
inline constexpr std::string_view kProveedorJet4 = "Microsoft.Jet.OLEDB.4.0";
inline constexpr std::string_view kProveedorJet351 = "Microsoft.Jet.OLEDB.3.51";

// Scrambling offset of the result backup when TERVOXA_BACKUP_OFFSET is unset.
// Small enough that the accented letters of Spanish text (up to "ü", 252)
// stay inside the code page once shifted.
inline constexpr int kDesplazamientoRespaldoPredeterminado = 3;

struct Configuracion {
    std::filesystem::path dirPrograma;      // TERVOXA_DIR: the program folder
    std::filesystem::path dirRegistro;      // TERVOXA_REGISTRY_DIR
    std::string editor = "soffice";         // TERVOXA_EDITOR
    std::string claveBaseDatos;             // TERVOXA_DB_PASSWORD (secret)
    std::vector<std::string> proveedores;   // TERVOXA_DB_PROVIDERS (comma-separated)
    std::optional<std::string> urlFecha;    // TERVOXA_DATE_URL; none = local clock
    std::string regional = "es-MX";         // TERVOXA_LOCALE
    int desplazamientoRespaldo = kDesplazamientoRespaldoPredeterminado;  // TERVOXA_BACKUP_OFFSET

    // Whether the named provider may be used.
    bool ProveedorDisponible(std::string_view nombre) const;

    using LeeVariable = std::function<std::optional<std::string>(const char*)>;
    // Reads the settings from the process environment.
    static Configuracion DesdeEntorno();
    // Same with a given environment (tests).
    static Configuracion DesdeEntorno(const LeeVariable& lee);
};

// The folder of the running executable (/proc/self/exe).
std::filesystem::path CarpetaDelEjecutable();

}  // namespace tervoxa
