/*
 * Keeps an office package, a zip of named parts, in memory and gives access to its parts, content
 * types and relationships. Opening reads just the zip directory and parses the content types;
 * another part is inflated when first read, and becomes a DOM when its XML is asked for. From then
 * on the DOM is the part's content, and its raw bytes are dropped. Saving serialises the DOMs,
 * writes raw bytes as they are, and copies untouched entries still compressed from the source zip,
 * so that zip must live as long as the package. Failures leave through Falla as run-time errors.
 */
#include "office/opc/paquete.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <new>
#include <span>
#include <unistd.h>
#include <utility>

#include <libdeflate.h>
#include <zip.h>

#include "platform/files/files.hpp"
#include "runtime/error.hpp"

namespace tervoxa::opc {
namespace {

constexpr const char* kOrigen = "Paquete";
constexpr std::string_view kTiposDeContenido = "/[Content_Types].xml";

// Does not return, so code after a failed check can rely on what was checked.
[[noreturn]] void Falla(std::string descripcion) {
    throw ErrorDeEjecucion(err::DefinidoPorAplicacion, std::move(descripcion), kOrigen);
}

// Changes ASCII letters alone, whatever the locale. Bytes of multi-byte UTF-8 characters pass
// through unchanged, so names that differ in the case of an accented letter stay different.
std::string Minusculas(std::string_view s) {
    std::string r(s);
    for (auto& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return r;
}

bool IgualSinMayusculas(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Minusculas(a) == Minusculas(b);
}

// "a%20b" becomes "a b". A percent sign without two hex digits after it is kept as it stands, so a
// malformed name is not an error here.
std::string DecodificarPorciento(std::string_view s) {
    std::string r;
    r.reserve(s.size());
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hex(s[i + 1]) >= 0 && hex(s[i + 2]) >= 0) {
            r.push_back(static_cast<char>(hex(s[i + 1]) * 16 + hex(s[i + 2])));
            i += 2;
        } else {
            r.push_back(s[i]);
        }
    }
    return r;
}

// The target string is borrowed: it must outlive the writer. pugixml may call write several times
// for one document, hence the append.
struct EscritorCadena : pugi::xml_writer {
    std::string* destino;
    explicit EscritorCadena(std::string* d) : destino(d) {}
    void write(const void* data, size_t size) override {
        destino->append(static_cast<const char*>(data), size);
    }
};

// Whitespace-only text is kept so that saving a parsed part does not lose it. The declaration is
// kept as a node so that it is written back, and a DOCTYPE becomes a node so that the checks on
// the parsed document can see it.
constexpr unsigned kOpcionesXml =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_doctype | pugi::parse_ws_pcdata;

}  // namespace

namespace {
// A DOCTYPE (and so any entity declaration) can only stand in the prolog,
// before the root element: look there instead of scanning the whole part.
bool PrologoConDeclaraciones(std::string_view t) {
    std::size_t i = 0;
    // A UTF-8 byte order mark is not whitespace, so without this step the scan would stop at once.
    if (t.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    while (i < t.size()) {
        char c = t[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        // Text before the first tag, like the unterminated comment below, is not decided here: the
        // answer is false and the parser reports the error.
        if (c != '<') return false;
        if (t.compare(i, 4, "<!--") == 0) {
            auto fin = t.find("-->", i + 4);
            if (fin == std::string_view::npos) return false;
            i = fin + 3;
        } else if (t.compare(i, 2, "<?") == 0) {
            auto fin = t.find("?>", i + 2);
            if (fin == std::string_view::npos) return false;
            i = fin + 2;
        } else {
            // Comments were skipped above, so "<!" here opens a declaration, while "<" and a name
            // is the root element, where the prolog ends. "<?xml ?><!-- c --><!DOCTYPE" gives
            // true.
            return t.compare(i, 2, "<!") == 0;
        }
    }
    return false;
}

// Whether a parsed part is one the package accepts: what ComprobarDocumento refuses, without the message.
bool DocumentoAceptable(pugi::xml_document& doc, const pugi::xml_parse_result& res) {
    // A part can parse and still be refused, for a DOCTYPE node or for lack of a root element.
    if (!res) return false;
    for (auto n : doc.children()) {
        if (n.type() == pugi::node_doctype) return false;
    }
    return static_cast<bool>(doc.document_element());
}

// The parse result is tested first, because its message can give the position of the error; a
// failed parse may also leave part of a tree.
void ComprobarDocumento(pugi::xml_document& doc, const pugi::xml_parse_result& res, std::string_view origen) {
    if (!res) {
        Falla("La parte " + std::string(origen) + " no es XML válido: " + res.description() + " (posición " +
              std::to_string(res.offset) + ")");
    }
    for (auto n : doc.children()) {
        if (n.type() == pugi::node_doctype) {
            Falla("La parte " + std::string(origen) + " contiene una declaración DOCTYPE, que no se admite");
        }
    }
    if (!doc.document_element()) Falla("La parte " + std::string(origen) + " no tiene elemento raíz");
}

void RechazarDeclaraciones(std::string_view texto, std::string_view origen) {
    if (PrologoConDeclaraciones(texto)) {
        Falla("La parte " + std::string(origen) + " contiene una declaración DOCTYPE o de entidades, que no se admite");
    }
}
}  // namespace

// The prolog is scanned before the parser sees the text. load_buffer works on its own copy, so the
// document does not depend on texto afterwards.
void ParsearXmlSeguro(pugi::xml_document& doc, std::string_view texto, std::string_view origen) {
    RechazarDeclaraciones(texto, origen);
    ComprobarDocumento(doc, doc.load_buffer(texto.data(), texto.size(), kOpcionesXml), origen);
}

namespace {
// Bytes in a block from the XML parser's allocator, left unset when made:
// an inflated part is written over whole, and the parser can be handed
// the block to own and parse in place.
class Bloque {
public:
    Bloque() = default;
    // A request for 0 bytes asks for 1, since an allocator may answer 0 with null and that would
    // look like running out of memory.
    explicit Bloque(std::size_t tam)
        : datos_(static_cast<char*>(pugi::get_memory_allocation_function()(tam ? tam : 1))), tam_(tam) {
        if (!datos_) throw std::bad_alloc();
    }
    Bloque(Bloque&& o) noexcept : datos_(std::exchange(o.datos_, nullptr)), tam_(std::exchange(o.tam_, 0)) {}
    // Swapping hands the old block to the source object, whose destructor frees it.
    Bloque& operator=(Bloque&& o) noexcept {
        std::swap(datos_, o.datos_);
        std::swap(tam_, o.tam_);
        return *this;
    }
    Bloque(const Bloque&) = delete;
    Bloque& operator=(const Bloque&) = delete;
    // A block given away by Soltar or moved from has a null pointer, so it is not freed twice.
    ~Bloque() {
        if (datos_) pugi::get_memory_deallocation_function()(datos_);
    }
    char* data() { return datos_; }
    std::size_t size() const { return tam_; }
    std::string_view Vista() const { return {datos_, tam_}; }
    // The first `tam` bytes stay (tam <= size()).
    void Cortar(std::size_t tam) { tam_ = tam; }
    // Room for `tam` bytes, the current ones kept.
    void Agrandar(std::size_t tam) {
        // tam must not be smaller than the current size, because tam_ bytes are copied into the
        // new block. The bytes past them are left unset.
        Bloque mayor(tam);
        std::copy_n(datos_, tam_, mayor.datos_);
        // After the swap, mayor holds the old block and frees it on leaving.
        std::swap(datos_, mayor.datos_);
        tam_ = tam;
    }
    // The block, for a new owner that frees it with the parser's allocator.
    char* Soltar() {
        // The size becomes 0 here, so a caller that needs it must read it before the call.
        tam_ = 0;
        return std::exchange(datos_, nullptr);
    }

private:
    char* datos_ = nullptr;
    std::size_t tam_ = 0;
};

// The zip file a package was read from. Its entries are inflated one by one
// on the first read of each part, so a part nothing reads costs nothing.
class Contenedor {
public:
    Contenedor(std::string bytes, const Limites& limites);
    ~Contenedor();
    Contenedor(const Contenedor&) = delete;
    Contenedor& operator=(const Contenedor&) = delete;

    // The handle stays owned by the container; callers must not close it.
    zip_t* Zip() const { return za_; }
    // The bytes of entry `i` (part `nombre`), within the limits: of the
    // part, and of everything inflated from this file so far (`contar`
    // false: bytes inflated again, counted already).
    Bloque Inflar(zip_int64_t i, const std::string& nombre, bool contar = true);
    std::uint64_t Inflados() const { return inflados_; }

private:
    // The zip handle reads straight from this string, which must stay in place and unchanged while
    // za_ is open. That is also why the class cannot be copied.
    std::string bytes_;
    Limites limites_;
    zip_t* za_ = nullptr;
    // May be null; Inflar then falls back to streaming.
    libdeflate_decompressor* descompresor_ = nullptr;
    // Running total compared with maxBytesTotales. It grows as parts are read and is not lowered
    // when a part is removed.
    std::uint64_t inflados_ = 0;
};
}  // namespace

struct Paquete::Datos {
    // A part is in one of three states: still in the container (entrada >= 0), raw (entrada is -1
    // and xml is null) or parsed (xml is set). It moves forward through them as it is read, and
    // the fields are mutable so that const readers can do this.
    struct Parte {
        std::string nombre;  // "/xl/workbook.xml"
        mutable std::string bytes;  // the raw part until it is parsed
        mutable std::unique_ptr<pugi::xml_document> xml;
        mutable zip_int64_t entrada = -1;  // the container's entry, until it is inflated
    };
    // The index and the callers hold plain pointers to parts, so the parts live behind unique_ptr
    // and keep their address when the vector grows. The vector's order is also the order in which
    // they are saved.
    std::vector<std::unique_ptr<Parte>> partes;
    // std::less<> allows a lookup with a string_view, without building a string.
    std::map<std::string, Parte*, std::less<>> indice;  // lower-case name
    std::unique_ptr<Contenedor> contenedor;

    // The raw bytes of a part not parsed yet, inflated on first use.
    std::string& BytesDe(const Parte& p) const {
        // entrada is cleared after Inflar returns, so if it throws, the part stays in the
        // container state. The reference returned is to the part's own string, which XmlDe empties
        // when the part is parsed.
        if (p.entrada >= 0) {
            p.bytes = contenedor->Inflar(p.entrada, p.nombre).Vista();
            p.entrada = -1;
        }
        return p.bytes;
    }

    // "/xl/workbook.xml" is looked up directly. "xl\Workbook.xml" has a capital, a backslash and
    // no leading slash, so it is normalised and lowered first and reaches the same part.
    Parte* Buscar(std::string_view nombre) const {
        // Most names arrive normalised and in lower case: look them up as they are.
        const bool tal = !nombre.empty() && nombre[0] == '/' &&
                         std::none_of(nombre.begin(), nombre.end(), [](char c) { return c == '\\' || (c >= 'A' && c <= 'Z'); });
        auto it = tal ? indice.find(nombre) : indice.find(Minusculas(Normalizar(nombre)));
        return it == indice.end() ? nullptr : it->second;
    }
    // For a name that exists, the same part is emptied and returned, with its first spelling and
    // its place in the order. A DOM reference handed out earlier for it is then no longer valid.
    Parte& Crear(std::string_view nombre) {
        auto n = Normalizar(nombre);
        if (auto* p = Buscar(n)) {
            p->xml.reset();
            p->bytes.clear();
            p->entrada = -1;
            return *p;
        }
        auto p = std::make_unique<Parte>();
        p->nombre = n;
        auto* raw = p.get();
        partes.push_back(std::move(p));
        // Key in lower case, name as given: lookups ignore case, while saving keeps the spelling.
        indice[Minusculas(n)] = raw;
        return *raw;
    }
    pugi::xml_document& XmlDe(const Parte& p) const {
        if (!p.xml) {
            // A part that does not parse keeps its bytes untouched; a parsed
            // part is saved from its DOM, so its raw bytes are let go.
            auto doc = std::make_unique<pugi::xml_document>();
            // Parsing in place is tried just for a part still in the container. Raw bytes, for
            // instance from PonerBytes, go through the copying parser below.
            if (p.entrada >= 0 && ParsearInflada(*doc, p)) {
                p.entrada = -1;
            } else {
                // A refused attempt may have left nodes in the document, so a new one is used.
                // This second parse produces the error message; if it throws, p.xml is still null
                // and the part remains raw.
                doc = std::make_unique<pugi::xml_document>();
                ParsearXmlSeguro(*doc, BytesDe(p), p.nombre);
            }
            p.xml = std::move(doc);
            // Swapping with an empty string gives the memory back, which clear() need not do.
            std::string().swap(p.bytes);
        }
        return *p.xml;
    }
    // A part not inflated yet, parsed in the inflated block itself, which
    // the document then owns (no copy). False when the part is refused:
    // its entry stays, to be inflated again untouched for the refusal.
    bool ParsearInflada(pugi::xml_document& doc, const Parte& p) const {
        auto b = contenedor->Inflar(p.entrada, p.nombre);
        if (PrologoConDeclaraciones(b.Vista())) {
            // On refusal the raw bytes are stored and the entry is cleared, so that the parse in
            // XmlDe works from them without inflating again.
            p.bytes = b.Vista();
            p.entrada = -1;
            return false;
        }
        // Read before the call below, as Soltar sets the size to 0.
        const auto tam = b.size();
        // The document takes over the block whether or not the parse succeeds, so b must not be
        // used after this.
        if (DocumentoAceptable(doc, doc.load_buffer_inplace_own(b.Soltar(), tam, kOpcionesXml))) return true;
        // The parser wrote into the block: the untouched bytes come from the entry again.
        p.bytes = contenedor->Inflar(p.entrada, p.nombre, false).Vista();
        p.entrada = -1;
        return false;
    }
    // Gives the content types document, creating the part with an empty Types root if the package
    // has none. Leer therefore has to test for the part before calling this.
    pugi::xml_document& Tipos() {
        auto* p = Buscar(kTiposDeContenido);
        if (!p) {
            auto& n = Crear(kTiposDeContenido);
            n.xml = std::make_unique<pugi::xml_document>();
            auto decl = n.xml->append_child(pugi::node_declaration);
            decl.append_attribute("version") = "1.0";
            decl.append_attribute("encoding") = "UTF-8";
            decl.append_attribute("standalone") = "yes";
            n.xml->append_child("Types").append_attribute("xmlns") = std::string(tipos::NsTiposDeContenido).c_str();
            p = &n;
        }
        return XmlDe(*p);
    }
};

// A new package has its content types part from the start; TipoDeContenido relies on it being
// there.
Paquete::Paquete() : d_(std::make_unique<Datos>()) {
    d_->Tipos();
}
Paquete::Paquete(Paquete&&) noexcept = default;
Paquete& Paquete::operator=(Paquete&&) noexcept = default;
Paquete::~Paquete() = default;

// "xl\workbook.xml" becomes "/xl/workbook.xml" and an empty name becomes "/". Case, "." and ".."
// are left alone; Resolver deals with the dots.
std::string Paquete::Normalizar(std::string_view nombre) {
    std::string n(nombre);
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n.empty() || n[0] != '/') n.insert(n.begin(), '/');
    return n;
}

// "/xl/workbook.xml" gives "/xl/_rels/workbook.xml.rels". The package itself, named "/" or by an
// empty string, gives "/_rels/.rels". The slash is certain to be found, because Normalizar puts
// one in front.
std::string Paquete::NombreDeRelaciones(std::string_view origen) {
    auto n = Normalizar(origen);
    if (n == "/") return "/_rels/.rels";
    auto barra = n.rfind('/');
    return n.substr(0, barra + 1) + "_rels/" + n.substr(barra + 1) + ".rels";
}

// A relative target starts from the folder of the origin: from "/xl/workbook.xml",
// "worksheets/sheet1.xml" gives "/xl/worksheets/sheet1.xml" and "../docProps/app.xml" gives
// "/docProps/app.xml". A target with a leading slash ignores the origin.
std::string Paquete::Resolver(std::string_view origen, std::string_view destino) {
    std::string t = DecodificarPorciento(destino);
    auto hash = t.find('#');
    if (hash != std::string::npos) t.resize(hash);
    std::string base;
    if (!t.empty() && t[0] == '/') {
        base = t;
    } else {
        auto o = Normalizar(origen);
        base = o.substr(0, o.rfind('/') + 1) + t;
    }
    std::vector<std::string> segs;
    std::size_t i = 0;
    // The bound includes base.size() so that the last segment is taken; i then becomes size + 1
    // and the loop ends. Empty segments, as between two slashes, are skipped.
    while (i <= base.size()) {
        auto j = base.find('/', i);
        if (j == std::string::npos) j = base.size();
        auto s = base.substr(i, j - i);
        if (s == "..") {
            // A ".." at the root has nothing to remove and is ignored, so the result cannot climb
            // above "/".
            if (!segs.empty()) segs.pop_back();
        } else if (!s.empty() && s != ".") {
            segs.push_back(s);
        }
        i = j + 1;
    }
    std::string r;
    for (auto& s : segs) r += "/" + s;
    return r.empty() ? "/" : r;
}

namespace {
// An entry compressed with deflate, whose sizes and checksum the directory
// gives (sizes already bounded by the caller), inflated in one call into a
// buffer of its declared size: several times faster than reading it as a
// stream. nullopt when the entry is not of that kind (the caller streams
// it); an empty inner value when it is damaged: the stream does not fill
// exactly the declared size or the checksum differs.
std::optional<std::optional<Bloque>> InflarDeUnaVez(zip_t* za, zip_int64_t i, const zip_stat_t& st,
                                                    libdeflate_decompressor* d, std::size_t tamArchivo) {
    constexpr auto kNecesario = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD |
                                ZIP_STAT_ENCRYPTION_METHOD;
    // libzip marks in st.valid which fields it filled in, and a field without its mark must not be
    // read. Without a decompressor the answer is also nullopt, which sends the caller to the
    // streaming path.
    if (!d || (st.valid & kNecesario) != kNecesario || st.comp_method != ZIP_CM_DEFLATE ||
        st.encryption_method != ZIP_EM_NONE) {
        return std::nullopt;
    }
    // The compressed bytes lie inside the file: a larger declared size is a lie.
    if (st.comp_size > tamArchivo) return std::optional<Bloque>();
    // ZIP_FL_COMPRESSED delivers the stored deflate data as it is, ready for libdeflate.
    zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), ZIP_FL_COMPRESSED);
    if (!f) return std::optional<Bloque>();
    Bloque comprimido(static_cast<std::size_t>(st.comp_size));
    zip_int64_t leidos = zip_fread(f, comprimido.data(), comprimido.size());
    zip_fclose(f);
    if (leidos < 0 || static_cast<zip_uint64_t>(leidos) != st.comp_size) return std::optional<Bloque>();
    Bloque datos(static_cast<std::size_t>(st.size));
    std::size_t salida = 0;
    auto r = libdeflate_deflate_decompress(d, comprimido.data(), comprimido.size(), datos.data(), datos.size(), &salida);
    // Because the output count is asked for, libdeflate reports success even when the data ends
    // short of the buffer; salida must be compared to notice that. The checksum then covers damage
    // that leaves the length right.
    if (r != LIBDEFLATE_SUCCESS || salida != datos.size() ||
        libdeflate_crc32(0, datos.data(), datos.size()) != st.crc) {
        return std::optional<Bloque>();
    }
    return std::optional<Bloque>(std::move(datos));
}
}  // namespace

// Opens the zip over the container's own copy of the bytes. If the constructor throws, the
// destructor does not run, so the failure branches release what they hold before calling Falla.
Contenedor::Contenedor(std::string bytes, const Limites& limites) : bytes_(std::move(bytes)), limites_(limites) {
    if (bytes_.empty()) Falla("El archivo está vacío: no es un paquete válido");
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to free the buffer, which bytes_ owns. The member must be used here,
    // as the parameter has been moved from.
    zip_source_t* src = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &ze);
    if (!src) {
        zip_error_fini(&ze);
        Falla("No se pudo leer el archivo");
    }
    za_ = zip_open_from_source(src, ZIP_RDONLY, &ze);
    if (!za_) {
        // The text belongs to ze, so it is copied before zip_error_fini. The source is freed by
        // hand because a failed open does not take it over.
        std::string motivo = zip_error_strerror(&ze);
        zip_source_free(src);
        zip_error_fini(&ze);
        Falla("El archivo no es un paquete válido (no es un zip legible: " + motivo + ")");
    }
    zip_error_fini(&ze);
    descompresor_ = libdeflate_alloc_decompressor();
}

Contenedor::~Contenedor() {
    // The archive is read-only, so it is discarded without writing. This runs before bytes_, which
    // it reads from, is destroyed.
    if (za_) zip_discard(za_);
    if (descompresor_) libdeflate_free_decompressor(descompresor_);
}

// Tries the one-call path first and streams the entry when that does not apply. Both paths count
// the bytes and apply the limits, and a part adds to the total once it has been read successfully.
Bloque Contenedor::Inflar(zip_int64_t i, const std::string& nombre, bool contar) {
    auto demasiado = [&] {
        Falla("El paquete ocupa más que el límite de " + std::to_string(limites_.maxBytesTotales) +
              " bytes al descomprimirse");
    };
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(za_, static_cast<zip_uint64_t>(i), 0, &st) != 0)
        Falla("El paquete está dañado o truncado: no se puede leer la parte " + nombre);
    // Bytes inflated again were let through once already: only the part's own limit applies.
    const std::uint64_t previos = contar ? inflados_ : 0;
    Bloque datos;
    if (auto inflado = InflarDeUnaVez(za_, i, st, descompresor_, bytes_.size())) {
        // An inner empty value means the entry is damaged, so it is not tried again as a stream.
        if (!inflado->has_value()) Falla("El paquete está dañado o truncado: no se puede leer la parte " + nombre);
        datos = std::move(**inflado);
        // The limit per part needs no test here: this path yields exactly the declared size, which
        // Leer has already compared with it.
        if (previos + datos.size() > limites_.maxBytesTotales) demasiado();
        if (contar) inflados_ += datos.size();
        return datos;
    }
    zip_file_t* f = zip_fopen_index(za_, static_cast<zip_uint64_t>(i), 0);
    if (!f) Falla("El paquete está dañado: no se puede abrir la parte " + nombre);
    bool error = false;
    // Read straight into the part's buffer, sized by the declared size
    // (already bounded) and grown only if the entry holds more.
    std::size_t usado = 0;
    // The extra byte lets the loop see the end without growing: an entry of 100 bytes gets 101,
    // the first read leaves one free, and the next returns 0. Without a declared size it starts at
    // 65536.
    datos = Bloque((st.valid & ZIP_STAT_SIZE) ? static_cast<std::size_t>(st.size) + 1 : 65536);
    for (;;) {
        // A full buffer must grow before the read, because asking for 0 bytes would return 0 and
        // look like the end of the entry.
        if (usado == datos.size()) datos.Agrandar(datos.size() * 2);
        zip_int64_t leidos = zip_fread(f, datos.data() + usado, datos.size() - usado);
        if (leidos < 0) {
            error = true;
            break;
        }
        if (leidos == 0) break;
        usado += static_cast<std::size_t>(leidos);
        // Checked after each read, since the declared size may be absent or too low. Both limit
        // branches close the file first, as Falla does not return.
        if (usado > limites_.maxBytesPorParte) {
            zip_fclose(f);
            Falla("La parte " + nombre + " ocupa más que el límite de " + std::to_string(limites_.maxBytesPorParte) +
                  " bytes al descomprimirse");
        }
        if (previos + usado > limites_.maxBytesTotales) {
            zip_fclose(f);
            demasiado();
        }
    }
    // From here the size is what was read and not what was allocated.
    datos.Cortar(usado);
    // Closing can report an error of its own, so its result counts too.
    if (zip_fclose(f) != 0) error = true;
    if (error) Falla("El paquete está dañado o truncado: no se puede leer la parte " + nombre);
    if (contar) inflados_ += datos.size();
    return datos;
}

// Copies the bytes, because the package keeps reading from them after this returns.
Paquete Paquete::DesdeMemoria(std::string_view bytes, const Limites& limites) {
    return Leer(std::string(bytes), limites);
}

Paquete Paquete::Leer(std::string bytes, const Limites& limites) {
    // Taken before the move below empties the string.
    const std::size_t tamArchivo = bytes.size();
    auto contenedor = std::make_unique<Contenedor>(std::move(bytes), limites);
    zip_t* za = contenedor->Zip();

    Paquete p;
    // The constructor put in a content types part. It is removed so that the one in the file does
    // not count as a repeat, and so that a file without one is noticed.
    p.d_->partes.clear();
    p.d_->indice.clear();
    zip_int64_t n = zip_get_num_entries(za, 0);
    if (n < 0 || static_cast<std::uint64_t>(n) > limites.maxPartes) {
        Falla("El paquete tiene demasiadas entradas (" + std::to_string(n) + ")");
    }
    // Only the directory is read here: each part is inflated when it is
    // first read.
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            Falla("El paquete está dañado: no se puede leer la entrada " + std::to_string(i));
        }
        std::string nombre = st.name;
        if (!nombre.empty() && nombre.back() == '/') continue;  // a folder entry
        // A declared size above the limit is refused before memory is set aside for the part;
        // Inflar relies on this check.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > limites.maxBytesPorParte) {
            Falla("La parte " + nombre + " declara un tamaño de " + std::to_string(st.size) +
                  " bytes, mayor que el límite de " + std::to_string(limites.maxBytesPorParte));
        }
        // The compressed bytes lie inside the file: a larger declared size is a lie.
        if ((st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size > tamArchivo)
            Falla("El paquete está dañado o truncado: no se puede leer la parte " + nombre);
        // Buscar ignores case, so "xl/a.xml" and "XL/A.xml" are the same part. The test has to
        // come before Crear, which would quietly reuse the first one.
        if (p.d_->Buscar(nombre)) Falla("El paquete repite la parte " + nombre);
        p.d_->Crear(nombre).entrada = i;
    }
    // Nothing above inflates a part, but Tipos below does, so the container must be in place by
    // now.
    p.d_->contenedor = std::move(contenedor);
    if (!p.d_->Buscar(kTiposDeContenido)) {
        Falla("El paquete no tiene la parte obligatoria [Content_Types].xml");
    }
    p.d_->Tipos();  // must parse
    return p;
}

// 0 for a package built in memory, which has no container.
std::uint64_t Paquete::BytesInflados() const { return d_->contenedor ? d_->contenedor->Inflados() : 0; }

Paquete Paquete::Abrir(const std::filesystem::path& ruta, const Limites& limites) {
    // Only a regular file: a device or a pipe would be read without end.
    std::error_code ec;
    auto estado = std::filesystem::status(ruta, ec);
    if (ec || !std::filesystem::exists(estado)) Falla("No se encuentra o no se puede leer el archivo " + ruta.string());
    if (!std::filesystem::is_regular_file(estado)) Falla("El archivo " + ruta.string() + " no es un archivo común");
    auto tam = std::filesystem::file_size(ruta, ec);
    if (ec) Falla("No se encuentra o no se puede leer el archivo " + ruta.string());
    // The total limit is for inflated bytes, but it also bounds the file itself, before a buffer
    // of that size is made.
    if (tam > limites.maxBytesTotales) Falla("El archivo " + ruta.string() + " es demasiado grande");
    std::ifstream in(ruta, std::ios::binary);
    if (!in) Falla("No se puede abrir el archivo " + ruta.string());
    std::string bytes(static_cast<std::size_t>(tam), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(tam));
    // A file that yields fewer bytes than its size said is refused, so the zeros left in the
    // buffer are not taken as content.
    if (static_cast<std::uint64_t>(in.gcount()) != tam) Falla("No se puede leer el archivo " + ruta.string());
    return Leer(std::move(bytes), limites);
}

// Builds the zip in memory, in three steps: collect the contents, add the entries, then read back
// the finished bytes. The package is left as it was, and parts still in the container are not
// inflated.
std::string Paquete::AMemoria() const {
    // Serialise parsed parts first so every buffer outlives zip_close.
    struct Salida {
        std::string nombre;
        std::string datos;
        zip_int64_t entrada = -1;  // a part never read: copied from the file it came from
    };
    std::vector<Salida> salida;
    salida.reserve(d_->partes.size());
    for (auto& p : d_->partes) {
        // Part names start with a slash and zip entry names do not: "/xl/workbook.xml" is stored
        // as "xl/workbook.xml".
        std::string nombre = p->nombre.substr(1);
        if (p->xml) {
            std::string texto;
            EscritorCadena w(&texto);
            // A declaration node in the DOM is written like the other nodes; format_no_declaration
            // just stops pugixml from adding one where there is none.
            p->xml->save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
            salida.push_back({std::move(nombre), std::move(texto)});
        } else if (p->entrada >= 0) {
            salida.push_back({std::move(nombre), {}, p->entrada});
        } else {
            salida.push_back({std::move(nombre), p->bytes});
        }
    }
    // The content-types part goes first, as readers expect.
    std::stable_partition(salida.begin(), salida.end(),
                          [](const Salida& e) { return e.nombre == "[Content_Types].xml"; });

    zip_error_t ze;
    zip_error_init(&ze);
    // With no initial data, the source is an empty buffer in memory that libzip writes the archive
    // into.
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
    if (!src) Falla("No se pudo preparar el paquete para escribirlo");
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &ze);
    if (!za) {
        zip_source_free(src);
        Falla("No se pudo preparar el paquete para escribirlo");
    }
    zip_error_fini(&ze);
    // zip_close lets go of the archive's hold on the source. This second hold keeps the written
    // bytes readable, and is why the failure branches below call both zip_discard and
    // zip_source_free.
    zip_source_keep(src);
    // The entries refer to the strings in salida and to the container's zip without copying, and
    // they are read in zip_close. Neither may change or go away before then.
    for (auto& [nombre, datos, entrada] : salida) {
        // A part never read is copied as it is stored, still compressed.
        zip_source_t* s = entrada >= 0 ? zip_source_zip(za, d_->contenedor->Zip(), static_cast<zip_uint64_t>(entrada),
                                                        ZIP_FL_COMPRESSED, 0, -1)
                                       : zip_source_buffer(za, datos.data(), datos.size(), 0);
        zip_int64_t idx = s ? zip_file_add(za, nombre.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (idx < 0) {
            // A source that was not added still belongs to this function.
            if (s) zip_source_free(s);
            zip_discard(za);
            zip_source_free(src);
            Falla("No se pudo escribir la parte " + nombre);
        }
        // Sets deflate for new data. A copied entry keeps the compression it was stored with.
        if (entrada < 0) zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE, 6);
    }
    // The entries are read and compressed here, so a fault in a copied entry can first show at
    // this point. A failed close leaves the archive open, hence the discard.
    if (zip_close(za) != 0) {
        zip_discard(za);
        zip_source_free(src);
        Falla("No se pudo escribir el paquete");
    }
    std::string bytes;
    zip_stat_t st;
    if (zip_source_open(src) == 0) {
        if (zip_source_stat(src, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) bytes.resize(st.size);
        zip_int64_t r = zip_source_read(src, bytes.data(), bytes.size());
        // A short read empties the result, which joins the cases where the source cannot be opened
        // or has no size; the test below reports them together.
        if (r < 0 || static_cast<std::uint64_t>(r) != bytes.size()) bytes.clear();
        zip_source_close(src);
    }
    zip_source_free(src);
    if (bytes.empty()) Falla("No se pudo escribir el paquete");
    return bytes;
}

void Paquete::Guardar(const std::filesystem::path& ruta) const {
    // The whole package is built before the target is touched, so a failure to serialise leaves an
    // existing file as it was.
    const std::string bytes = AMemoria();
    try {
        archivos::ReemplazaArchivoLocal(
            ruta, std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    } catch (const ErrorDeEjecucion& e) {
        // A full disk keeps its own number and text.
        if (e.Numero() == err::DiscoLleno) throw;
        // The original error is replaced with one that names the path.
        Falla("No se puede escribir el archivo " + ruta.string());
    }
}

bool Paquete::Existe(std::string_view nombre) const { return d_->Buscar(nombre) != nullptr; }

// Names in storage order with their own spelling. The content types part is listed along with the
// rest.
std::vector<std::string> Paquete::Partes() const {
    std::vector<std::string> r;
    for (auto& p : d_->partes) r.push_back(p->nombre);
    return r;
}

// For a parsed part this is the DOM written out, with changes made through Xml, so it need not
// match the original bytes. For an unparsed part it is a copy of the raw bytes, inflated if need
// be.
std::string Paquete::Bytes(std::string_view nombre) const {
    auto* p = d_->Buscar(nombre);
    if (!p) Falla("El paquete no contiene la parte " + Normalizar(nombre));
    if (p->xml) {
        std::string texto;
        EscritorCadena w(&texto);
        p->xml->save(w, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        return texto;
    }
    return d_->BytesDe(*p);
}

// Gives the raw text without a copy, or null when the part is missing or already parsed. The
// pointer stops being good once the part is parsed, replaced or removed; parsing empties the
// string behind it.
const std::string* Paquete::TextoSinParsear(std::string_view nombre) const {
    auto* p = d_->Buscar(nombre);
    return p && !p->xml ? &d_->BytesDe(*p) : nullptr;
}

// An existing part loses its DOM and its link to the container entry, so the new bytes are what
// later reads and saves see. The content type is not touched.
void Paquete::PonerBytes(std::string_view nombre, std::string bytes) { d_->Crear(nombre).bytes = std::move(bytes); }

void Paquete::Eliminar(std::string_view nombre) {
    auto* p = d_->Buscar(nombre);
    if (!p) return;
    // The index goes first, because its key is made from the name held in the part, which the next
    // line destroys.
    d_->indice.erase(Minusculas(p->nombre));
    std::erase_if(d_->partes, [p](const auto& u) { return u.get() == p; });
    // Drop its Override too.
    auto tipos = d_->Tipos().document_element();
    // Overrides are compared by full name without regard to case. A Default entry stays, since it
    // may serve other parts, and relationships that point to the removed part are left as they
    // are.
    auto n = Normalizar(nombre);
    for (auto o : tipos.children("Override")) {
        if (IgualSinMayusculas(o.attribute("PartName").as_string(), n)) {
            tipos.remove_child(o);
            break;
        }
    }
}

// Changes made through the reference are what Bytes and AMemoria write. It holds until the part is
// replaced or removed.
pugi::xml_document& Paquete::Xml(std::string_view nombre) {
    auto* p = d_->Buscar(nombre);
    if (!p) Falla("El paquete no contiene la parte obligatoria " + Normalizar(nombre));
    return d_->XmlDe(*p);
}

// Replaces a part of the same name. The document comes back with its declaration alone, and the
// caller has to add the root element; without one the saved part would be refused when parsed
// again.
pugi::xml_document& Paquete::NuevaXml(std::string_view nombre, std::string_view tipoDeContenido) {
    auto& p = d_->Crear(nombre);
    p.xml = std::make_unique<pugi::xml_document>();
    auto decl = p.xml->append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    // With an empty type no Override is written, and the part depends on a Default for its
    // extension, as relationship parts do.
    if (!tipoDeContenido.empty()) PonerTipoDeContenido(nombre, tipoDeContenido);
    return *p.xml;
}

// An Override for the exact name wins over a Default for its extension. An empty string means that
// neither exists.
std::string Paquete::TipoDeContenido(std::string_view nombre) const {
    auto n = Normalizar(nombre);
    auto raiz = d_->XmlDe(*d_->Buscar(kTiposDeContenido)).document_element();
    for (auto o : raiz.children("Override")) {
        if (IgualSinMayusculas(o.attribute("PartName").as_string(), n)) return o.attribute("ContentType").as_string();
    }
    auto punto = n.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/c" has no extension, while
    // "/_rels/.rels" has "rels".
    if (punto == std::string::npos || punto < n.rfind('/')) return {};
    auto ext = n.substr(punto + 1);
    for (auto o : raiz.children("Default")) {
        if (IgualSinMayusculas(o.attribute("Extension").as_string(), ext)) return o.attribute("ContentType").as_string();
    }
    return {};
}

// Changes the existing Override if there is one, so that a part does not end up with two.
void Paquete::PonerTipoDeContenido(std::string_view nombre, std::string_view tipo) {
    auto n = Normalizar(nombre);
    auto raiz = d_->Tipos().document_element();
    for (auto o : raiz.children("Override")) {
        if (IgualSinMayusculas(o.attribute("PartName").as_string(), n)) {
            o.attribute("ContentType").set_value(std::string(tipo).c_str());
            return;
        }
    }
    auto o = raiz.append_child("Override");
    o.append_attribute("PartName") = n.c_str();
    o.append_attribute("ContentType") = std::string(tipo).c_str();
}

// Affects the parts with this extension that have no Override of their own. The extension is given
// without its dot, as TipoDeContenido compares it.
void Paquete::PonerTipoPorExtension(std::string_view extension, std::string_view tipo) {
    auto raiz = d_->Tipos().document_element();
    for (auto o : raiz.children("Default")) {
        if (IgualSinMayusculas(o.attribute("Extension").as_string(), extension)) {
            o.attribute("ContentType").set_value(std::string(tipo).c_str());
            return;
        }
    }
    // Added at the front, which keeps Default entries ahead of the Overrides that
    // PonerTipoDeContenido appends.
    auto o = raiz.prepend_child("Default");
    o.append_attribute("Extension") = std::string(extension).c_str();
    o.append_attribute("ContentType") = std::string(tipo).c_str();
}

// A part without a relationships part has no relationships, so that case is an empty list and not
// an error. Targets are returned as written; ParteDestino resolves them.
std::vector<Relacion> Paquete::Relaciones(std::string_view origen) const {
    std::vector<Relacion> r;
    auto* p = d_->Buscar(NombreDeRelaciones(origen));
    if (!p) return r;
    for (auto n : d_->XmlDe(*p).document_element().children("Relationship")) {
        Relacion rel;
        rel.id = n.attribute("Id").as_string();
        rel.tipo = n.attribute("Type").as_string();
        rel.destino = n.attribute("Target").as_string();
        // A missing TargetMode reads as an empty string and so counts as internal.
        rel.externo = IgualSinMayusculas(n.attribute("TargetMode").as_string(), "External");
        r.push_back(std::move(rel));
    }
    return r;
}

std::optional<Relacion> Paquete::RelacionPorId(std::string_view origen, std::string_view id) const {
    auto* p = d_->Buscar(NombreDeRelaciones(origen));
    if (!p) return std::nullopt;
    for (auto n : d_->XmlDe(*p).document_element().children("Relationship")) {
        // Ids are compared exactly, case included, unlike part names.
        if (id != n.attribute("Id").as_string()) continue;
        Relacion rel;
        rel.id = n.attribute("Id").as_string();
        rel.tipo = n.attribute("Type").as_string();
        rel.destino = n.attribute("Target").as_string();
        rel.externo = IgualSinMayusculas(n.attribute("TargetMode").as_string(), "External");
        return rel;
    }
    return std::nullopt;
}

std::optional<std::string> Paquete::DestinoPorTipo(std::string_view origen, std::string_view tipo) const {
    for (auto& r : Relaciones(origen)) {
        // Strict-conformance files use another namespace with the same tail.
        auto cola = [](std::string_view t) { return t.substr(t.rfind('/') + 1); };
        // The first internal match in document order is used. Two types also match when the text
        // after their last slash is equal; a type without a slash is compared whole, since npos +
        // 1 is 0.
        if (!r.externo && (r.tipo == tipo || cola(r.tipo) == cola(tipo))) return ParteDestino(origen, r);
    }
    return std::nullopt;
}

// An external target is returned untouched, as it does not name a part. An internal one must exist
// in the package, or Falla is called with the relationship's id.
std::string Paquete::ParteDestino(std::string_view origen, const Relacion& r) const {
    auto n = Resolver(Normalizar(origen) == "/" ? "/" : origen, r.destino);
    if (r.externo) return r.destino;
    if (!Existe(n)) {
        Falla("La relación " + r.id + " de " + Normalizar(origen) + " apunta a la parte " + n +
              ", que no está en el paquete");
    }
    // Returns the stored spelling, which can differ in case from the one in the relationship.
    return d_->Buscar(n)->nombre;
}

// Adds a relationship and returns its new id. The target is written as given, without checking
// that the part exists, so a relationship can be added before its part.
std::string Paquete::AgregarRelacion(std::string_view origen, std::string_view tipo, std::string_view destino,
                                     bool externo) {
    auto nombreRels = NombreDeRelaciones(origen);
    pugi::xml_node raiz;
    if (!Existe(nombreRels)) {
        // No type is passed because the Default for "rels" set below covers relationship parts.
        auto& doc = NuevaXml(nombreRels, "");
        raiz = doc.append_child("Relationships");
        raiz.append_attribute("xmlns") = std::string(tipos::NsRelaciones).c_str();
        PonerTipoPorExtension("rels", "application/vnd.openxmlformats-package.relationships+xml");
    } else {
        raiz = Xml(nombreRels).document_element();
    }
    // One past the highest "rIdN" in use, and past any id that number
    // still meets (the part's ids are whatever its writer chose).
    std::uint64_t mayor = 0;
    std::set<std::string, std::less<>> usados;
    for (auto n : raiz.children("Relationship")) {
        std::string_view id = n.attribute("Id").as_string();
        usados.emplace(id);
        std::uint64_t k = 0;
        // from_chars stops at the first character that is not a digit, so "rId7x" counts as 7. A
        // number too large for 64 bits is skipped, and so is UINT64_MAX itself, because mayor + 1
        // would wrap to 0.
        if (id.substr(0, 3) == "rId" && std::from_chars(id.data() + 3, id.data() + id.size(), k).ec == std::errc() &&
            k < UINT64_MAX) {
            mayor = std::max(mayor, k);
        }
    }
    std::string id;
    // With rId1, rId3 and "foo" in use, mayor is 3 and the new id is rId4. The empty id makes the
    // loop run at least once, and usados makes it go on past a taken id.
    for (std::uint64_t k = mayor + 1; id.empty() || usados.count(id); ++k) id = "rId" + std::to_string(k);
    auto n = raiz.append_child("Relationship");
    n.append_attribute("Id") = id.c_str();
    n.append_attribute("Type") = std::string(tipo).c_str();
    n.append_attribute("Target") = std::string(destino).c_str();
    if (externo) n.append_attribute("TargetMode") = "External";
    return id;
}

}  // namespace tervoxa::opc
