#include "platform/pdf/registro_clases.hpp"

#include "runtime/ansi.hpp"
#include "runtime/error.hpp"

#include <vector>

namespace tervoxa::pdf {
namespace {

using namespace registro;

// Closes a key handle when it goes out of scope.
class Clave {
public:
    Clave(Registro& r) : r_(r) {}
    ~Clave() {
        if (h_) r_.RegCloseKey(h_);
    }
    Clave(const Clave&) = delete;
    Clave& operator=(const Clave&) = delete;
    HKEY* Puntero() { return &h_; }
    HKEY h() const { return h_; }

private:
    Registro& r_;
    HKEY h_ = 0;
};

}  // namespace

std::optional<std::string> RegistroClasesDelAlmacen::Lee(std::string_view clave, std::string_view nombre) {
    Clave k(almacen_);
    if (almacen_.RegOpenKeyEx(HKEY_CLASSES_ROOT, AAnsi(clave), 0, KEY_QUERY_VALUE, k.Puntero()) != ERROR_SUCCESS)
        return std::nullopt;
    const std::string n = AAnsi(nombre);
    DWORD tipo = 0, tam = 0;
    if (almacen_.RegQueryValueEx(k.h(), n, nullptr, &tipo, nullptr, &tam) != ERROR_SUCCESS ||
        (tipo != REG_SZ && tipo != REG_EXPAND_SZ))
        return std::nullopt;
    std::vector<std::uint8_t> datos(tam);
    if (tam > 0 && almacen_.RegQueryValueEx(k.h(), n, nullptr, &tipo, datos.data(), &tam) != ERROR_SUCCESS)
        return std::nullopt;
    std::string texto(datos.begin(), datos.begin() + std::min<std::size_t>(tam, datos.size()));
    texto.resize(texto.find('\0') == std::string::npos ? texto.size() : texto.find('\0'));
    return DesdeAnsi(texto);
}

void RegistroClasesDelAlmacen::Escribe(std::string_view clave, std::string_view nombre, std::string_view valor) {
    Clave k(almacen_);
    LONG rc = almacen_.RegCreateKey(HKEY_CLASSES_ROOT, AAnsi(clave), k.Puntero());
    if (rc == ERROR_SUCCESS) {
        std::string datos = AAnsi(valor);
        datos.push_back('\0');
        rc = almacen_.RegSetValueEx(k.h(), AAnsi(nombre), 0, REG_SZ,
                                    reinterpret_cast<const std::uint8_t*>(datos.data()),
                                    static_cast<DWORD>(datos.size()));
    }
    if (rc != ERROR_SUCCESS)
        throw ErrorDeEjecucion(rc, "No se pudo escribir HKEY_CLASSES_ROOT\\" + std::string(clave) + " (" +
                                       std::to_string(rc) + ")",
                               "regsvr");
}

bool RegistroClasesDelAlmacen::Guarda() {
    return almacen_.Guardar();
}

}  // namespace tervoxa::pdf
