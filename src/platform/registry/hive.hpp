#pragma once
// The in-memory tree of one root and its text file form (the registry
// editor's export format, UTF-8). Names and text data are Windows-1252 bytes
// in memory; the file holds them as UTF-8, and REG_SZ/REG_EXPAND_SZ/
// REG_MULTI_SZ data in hex(n) form as UTF-16LE, as the export format does.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::registro {

// Upper-case form of a Windows-1252 name, for comparing without regard to case.
std::string Plegar(std::string_view nombre);

struct Valor {
    std::string nombre;
    std::uint32_t tipo = 0;
    std::vector<std::uint8_t> datos;
};

struct Clave {
    std::string nombre;
    std::map<std::string, std::unique_ptr<Clave>> hijas;  // by folded name: sorted without regard to case
    std::vector<Valor> valores;                           // in order of creation

    Clave* Hija(std::string_view n);
    const Clave* Hija(std::string_view n) const;
    Clave& HijaOCrear(std::string_view n, bool* creada = nullptr);
    Valor* BuscarValor(std::string_view n);
    const Valor* BuscarValor(std::string_view n) const;
    // Sets the value named n (keeping the case of its name when it exists),
    // adding it after the others when it does not.
    void FijarValor(std::string_view n, std::uint32_t tipo, std::vector<std::uint8_t> datos);
    bool BorrarValor(std::string_view n);
    bool BorrarHija(std::string_view n);
    // Follows a path of names; null when a level is missing.
    Clave* Bajar(const std::vector<std::string>& ruta);
    // Follows a path of names, creating the levels that are missing.
    Clave& BajarOCrear(const std::vector<std::string>& ruta);
    std::unique_ptr<Clave> Copia() const;
};

// The export text of a tree whose root is named nombreRaiz ("HKEY_CURRENT_USER").
std::string SerializarHive(const Clave& raiz, std::string_view nombreRaiz);

struct ErrorDeHive {
    int linea = 0;
    std::string motivo;
};

// Parses an export text whose keys all lie under nombreRaiz. On failure the
// result is empty and *error tells the line and the reason.
std::unique_ptr<Clave> LeerHive(std::string_view texto, std::string_view nombreRaiz, ErrorDeHive* error);

}  // namespace tervoxa::registro
