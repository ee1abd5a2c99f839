#pragma once
// An OOXML package: the zip container, its content types and relationships,
// and its parts by name. Parts are kept as the bytes read; a part is parsed
// into a pugixml document only when asked for, and only parsed parts are
// serialised again on save, so whatever no caller touched is written back
// byte for byte.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tervoxa::opc {

// Bounds that keep a hostile file from exhausting memory.
struct Limites {
    std::uint64_t maxBytesPorParte = 256ull << 20;  // declared or real size of one entry
    std::uint64_t maxBytesTotales = 1024ull << 20;  // sum over all entries
    std::uint64_t maxPartes = 20000;                 // number of entries
};

struct Relacion {
    std::string id;
    std::string tipo;     // relationship type URI
    std::string destino;  // Target as written
    bool externo = false; // TargetMode="External"
};

// Well-known relationship and content types.
namespace tipos {
inline constexpr std::string_view RelDocumentoOficina =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view RelPropiedadesBasicas =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
inline constexpr std::string_view RelPropiedadesExtendidas =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
inline constexpr std::string_view RelPropiedadesPersonalizadas =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/custom-properties";
inline constexpr std::string_view NsRelaciones =
    "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr std::string_view NsTiposDeContenido =
    "http://schemas.openxmlformats.org/package/2006/content-types";
}  // namespace tipos

class Paquete {
public:
    Paquete();  // an empty package with an empty content-types part
    Paquete(Paquete&&) noexcept;
    Paquete& operator=(Paquete&&) noexcept;
    ~Paquete();

    // Read a package. Anything that is not a sound package throws
    // ErrorDeEjecucion 1004 with a description of what is wrong. Only a
    // regular file is read (a device or a pipe is refused at once). The
    // parts are inflated on their first read, so what nothing reads costs
    // no memory; a damaged part is reported when it is read.
    static Paquete Abrir(const std::filesystem::path& ruta, const Limites& limites = {});
    static Paquete DesdeMemoria(std::string_view bytes, const Limites& limites = {});
    // Bytes inflated from the file so far.
    std::uint64_t BytesInflados() const;

    // Write the package (atomically: temp file + rename) or to bytes.
    void Guardar(const std::filesystem::path& ruta) const;
    std::string AMemoria() const;

    // Parts by name. Names are absolute ("/xl/workbook.xml"); a name without
    // the leading slash is taken as the same name. Lookup ignores case, as
    // the packaging rules have it.
    bool Existe(std::string_view nombre) const;
    std::vector<std::string> Partes() const;  // in container order
    std::string Bytes(std::string_view nombre) const;        // throws 1004 when missing
    // The bytes of a part nobody has parsed yet, without copying them; null
    // once the part is parsed (or when it is missing). Valid until the part
    // is parsed, replaced or removed.
    const std::string* TextoSinParsear(std::string_view nombre) const;
    void PonerBytes(std::string_view nombre, std::string bytes);
    void Eliminar(std::string_view nombre);

    // The part's XML, parsed on first use (DOCTYPE and entity declarations
    // are refused). The returned document is the live one: changes to it
    // are saved.
    pugi::xml_document& Xml(std::string_view nombre);
    // A new XML part (replacing any part of that name).
    pugi::xml_document& NuevaXml(std::string_view nombre, std::string_view tipoDeContenido);

    // Content types: Override for the part, else Default for its extension.
    std::string TipoDeContenido(std::string_view nombre) const;
    void PonerTipoDeContenido(std::string_view nombre, std::string_view tipo);
    void PonerTipoPorExtension(std::string_view extension, std::string_view tipo);

    // Relationships of a part ("" or "/" for the package's own).
    std::vector<Relacion> Relaciones(std::string_view origen) const;
    std::optional<Relacion> RelacionPorId(std::string_view origen, std::string_view id) const;
    // The first internal relationship of a type, resolved to a part name.
    std::optional<std::string> DestinoPorTipo(std::string_view origen, std::string_view tipo) const;
    // Resolve a relationship target against its source part. The part must
    // exist: a relationship that points nowhere throws 1004.
    std::string ParteDestino(std::string_view origen, const Relacion& r) const;
    // Add a relationship; returns its new id.
    std::string AgregarRelacion(std::string_view origen, std::string_view tipo, std::string_view destino,
                                bool externo = false);

    static std::string NombreDeRelaciones(std::string_view origen);  // "/xl/_rels/workbook.xml.rels"
    static std::string Normalizar(std::string_view nombre);          // leading slash
    static std::string Resolver(std::string_view origen, std::string_view destino);

private:
    static Paquete Leer(std::string bytes, const Limites& limites);
    struct Datos;
    std::unique_ptr<Datos> d_;
};

// Parse XML text with our safety rules (no DOCTYPE, no entity declarations).
// Throws ErrorDeEjecucion 1004 naming `origen` on failure.
void ParsearXmlSeguro(pugi::xml_document& doc, std::string_view texto, std::string_view origen);

}  // namespace tervoxa::opc
