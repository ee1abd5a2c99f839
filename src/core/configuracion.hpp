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

// Scrambling offset of the result backup when TERVOXA_BACKUP_OFFSET is unset.
// Small enough that the accented letters of Spanish text (up to "ü", 252)
// stay inside the code page once shifted.
inline constexpr int kDesplazamientoRespaldoPredeterminado = 3;

// The setting that holds the database password.
inline constexpr const char* kVariableClaveBaseDatos = "TERVOXA_DB_PASSWORD";

inline constexpr std::string_view kAvisoLegalPredeterminado =
    "Tervoxa Nalvora. Todos los derechos reservados. Prohibida su reproducción total o parcial.";
inline constexpr std::string_view kDireccionWebPredeterminada = "https://www.tervoxa-nalvora.mx";
inline constexpr std::string_view kCorreoSoportePredeterminado = "soporte@tervoxa-nalvora.mx";

struct Configuracion {
    std::filesystem::path dirPrograma;      // TERVOXA_DIR: the program folder
    std::filesystem::path dirRegistro;      // TERVOXA_REGISTRY_DIR
    std::string editor = "soffice";         // TERVOXA_EDITOR
    std::string claveBaseDatos;             // TERVOXA_DB_PASSWORD (secret)
    std::vector<std::string> proveedores;   // TERVOXA_DB_PROVIDERS (comma-separated)
    std::optional<std::string> urlFecha;    // TERVOXA_DATE_URL; none = local clock
    std::string regional = "es-MX";         // TERVOXA_LOCALE
    int desplazamientoRespaldo = kDesplazamientoRespaldoPredeterminado;  // TERVOXA_BACKUP_OFFSET
    // The product's legal line, web address and support address, written
    // into every word-processing scenario's properties.
    std::string avisoLegal = std::string(kAvisoLegalPredeterminado);        // TERVOXA_LEGAL_NOTICE
    std::string direccionWeb = std::string(kDireccionWebPredeterminada);    // TERVOXA_WEB_ADDRESS
    std::string correoSoporte = std::string(kCorreoSoportePredeterminado);  // TERVOXA_SUPPORT_ADDRESS

    // Whether the named provider may be used.
    bool ProveedorDisponible(std::string_view nombre) const;

    using LeeVariable = std::function<std::optional<std::string>(const char*)>;
    // Reads the settings from the process environment, and removes the
    // database password from it so that no child process inherits it.
    static Configuracion DesdeEntorno();
    // Same with a given environment (tests).
    static Configuracion DesdeEntorno(const LeeVariable& lee);
};

// The folder of the running executable (/proc/self/exe).
std::filesystem::path CarpetaDelEjecutable();

}  // namespace tervoxa
