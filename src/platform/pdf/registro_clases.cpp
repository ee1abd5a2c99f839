/*
 * Reads and writes text values under HKEY_CLASSES_ROOT of a registry store, converting between the
 * callers' UTF-8 and the store's ANSI strings. Reading yields nothing when the key or value is
 * absent or is not text, while a refused write throws. Written values wait in the store until
 * Guarda saves them.
 */
#include "platform/pdf/registro_clases.hpp"

#include "runtime/ansi.hpp"
#include "runtime/error.hpp"

#include <vector>

namespace tervoxa::pdf {

using namespace registro;

namespace {

// Closes a key handle when it goes out of scope.
class Clave {
public:
    // Takes over a handle that was opened successfully, so it is created only after the result is
    // checked; from then on every return and throw closes the key.
    Clave(Registro& r, HKEY h) : r_(r), h_(h) {}
    ~Clave() { r_.RegCloseKey(h_); }
    Clave(const Clave&) = delete;
    Clave& operator=(const Clave&) = delete;
    HKEY h() const { return h_; }

private:
    Registro& r_;
    HKEY h_;
};

}  // namespace

std::optional<std::string> ClasesDelRegistro::Lee(std::string_view clave, std::string_view nombre) {
    if (refrescar_) registro_.Refrescar();
    HKEY h = 0;
    if (registro_.RegOpenKeyEx(HKEY_CLASSES_ROOT, AAnsi(clave), 0, KEY_READ, &h) != ERROR_SUCCESS)
        return std::nullopt;
    Clave k(registro_, h);
    const std::string valor = AAnsi(nombre);
    DWORD tipo = 0;
    DWORD tamano = 0;
    // The first query passes no buffer and only learns the type and size; the second fetches the
    // data.
    if (registro_.RegQueryValueEx(h, valor, nullptr, &tipo, nullptr, &tamano) != ERROR_SUCCESS)
        return std::nullopt;
    if (tipo != REG_SZ && tipo != REG_EXPAND_SZ) return std::nullopt;
    // The extra zero byte keeps the buffer non-empty even for a value of size 0.
    std::vector<std::uint8_t> datos(tamano + 1, 0);
    DWORD cb = tamano;
    if (registro_.RegQueryValueEx(h, valor, nullptr, &tipo, datos.data(), &cb) != ERROR_SUCCESS)
        return std::nullopt;
    // Uses the size returned by the second query, not the one first announced.
    std::string texto(reinterpret_cast<const char*>(datos.data()), cb);
    // The stored size usually counts the terminator: "abc" arrives as four bytes and is cut to
    // three.
    if (const auto fin = texto.find('\0'); fin != std::string::npos) texto.resize(fin);
    return DesdeAnsi(texto);
}

void ClasesDelRegistro::Escribe(std::string_view clave, std::string_view nombre, std::string_view valor) {
    HKEY h = 0;
    LONG r = registro_.RegCreateKey(HKEY_CLASSES_ROOT, AAnsi(clave), &h);
    if (r != ERROR_SUCCESS)
        throw ErrorDeEjecucion(err::AccesoARutaOArchivo,
                               "No se pudo crear la clave HKEY_CLASSES_ROOT\\" + std::string(clave) +
                                   " (" + std::to_string(r) + ")",
                               "Registro");
    Clave k(registro_, h);
    std::string datos = AAnsi(valor);
    // A REG_SZ value is stored with its terminating NUL, so the size passed below must include it.
    datos.push_back('\0');
    r = registro_.RegSetValueEx(h, AAnsi(nombre), 0, REG_SZ, reinterpret_cast<const std::uint8_t*>(datos.data()),
                                static_cast<DWORD>(datos.size()));
    if (r != ERROR_SUCCESS)
        throw ErrorDeEjecucion(err::AccesoARutaOArchivo,
                               "No se pudo escribir en HKEY_CLASSES_ROOT\\" + std::string(clave) + " (" +
                                   std::to_string(r) + ")",
                               "Registro");
}

bool ClasesDelRegistro::Guarda() {
    return registro_.Guardar();
}

}  // namespace tervoxa::pdf
