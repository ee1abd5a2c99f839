// Connection and Recordset over SQLCipher (the sqlite3 API with a database key).
#include "platform/db/db.hpp"

#include <cerrno>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>
#include <utility>

namespace tervoxa::db {

namespace detalle {
// State shared by a Connection and the Recordsets opened on it. A null db means closed: when the
// connection closes, it clears the handle here, and a recordset that still holds this state finds
// out through Abierta instead of using a dead handle.
struct Estado {
    sqlite3* db = nullptr;
    std::string proveedor;
    std::filesystem::path origen;
    ~Estado() {
        if (db != nullptr) sqlite3_close_v2(db);
    }
};
}  // namespace detalle

namespace {

constexpr const char* kOrigenConexion = "ADODB.Connection";
constexpr const char* kOrigenRecordset = "ADODB.Recordset";

[[noreturn]] void Falla(long numero, std::string descripcion, const char* origen) {
    throw ErrorDeEjecucion(numero, std::move(descripcion), origen);
}

bool IgualSinCaso(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts are required, since tolower is undefined for negative values and bytes above
        // 127 may be negative as plain char.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string_view Recorta(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Overwrites a secret before its memory is given back.
void Borra(std::string& s) {
    // Writing through a volatile pointer keeps the compiler from dropping the zeros as dead stores
    // just before the string is cleared.
    volatile char* p = s.data();
    for (std::size_t i = 0; i < s.size(); ++i) p[i] = 0;
    s.clear();
}

// Finalizes a statement on whatever path leaves its scope, including the exceptions thrown by
// Falla.
struct SentenciaBorrar {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Sentencia = std::unique_ptr<sqlite3_stmt, SentenciaBorrar>;

// SQLite hands over lengths in bytes and texts without a guaranteed terminator, hence the views
// built from pointer and size.
int ColacionEs(void*, int na, const void* a, int nb, const void* b) {
    return ComparaTexto(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                        std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

// A collation belongs to the open connection and is not stored in the file, so Open and
// CreaBaseDatos both register it before running SQL that may name it.
void RegistraColacion(sqlite3* db) {
    sqlite3_create_collation_v2(db, kColacion.data(), SQLITE_UTF8, nullptr, ColacionEs, nullptr);
}

// One statement of sql; anything after it but blanks, ";" and comments is refused.
Sentencia Prepara(sqlite3* db, std::string_view sql, const char* origen) {
    sqlite3_stmt* st = nullptr;
    const char* resto = nullptr;
    // On success resto points just past the first statement, which is where the check for trailing
    // text begins.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st, &resto) != SQLITE_OK) {
        Falla(ado::ErrorEnComando, std::string("Error en la instrucción SQL: ") + sqlite3_errmsg(db), origen);
    }
    Sentencia s(st);
    // Text made of blanks or comments alone compiles without error but yields no statement.
    if (!s) Falla(ado::ErrorEnComando, "El texto del comando no contiene ninguna instrucción SQL.", origen);
    const char* fin = sql.data() + sql.size();
    // The rest is compiled piece by piece to let SQLite itself judge what is blank. "SELECT 1; --
    // fin" passes because the comment gives no statement, while "SELECT 1; SELECT 2" is refused at
    // the second one.
    while (resto != nullptr && resto < fin) {
        sqlite3_stmt* otra = nullptr;
        const char* siguiente = nullptr;
        const int rc = sqlite3_prepare_v2(db, resto, static_cast<int>(fin - resto), &otra, &siguiente);
        Sentencia o(otra);
        if (rc != SQLITE_OK || o) {
            Falla(ado::ErrorEnComando, "Se encontraron caracteres después del final de la instrucción SQL.", origen);
        }
        // Without progress the loop would never end.
        if (siguiente == nullptr || siguiente == resto) break;
        resto = siguiente;
    }
    return s;
}

void Vincula(sqlite3_stmt* st, std::span<const Variant> parametros, const char* origen) {
    // SQLite answers the highest parameter number, not the count of marks: a named parameter used
    // twice counts once, and "?5" alone expects five values.
    const int esperados = sqlite3_bind_parameter_count(st);
    if (esperados != static_cast<int>(parametros.size())) {
        Falla(ado::FaltanParametros,
              "La instrucción espera " + std::to_string(esperados) + " parámetros y recibió " +
                  std::to_string(parametros.size()) + ".",
              origen);
    }
    for (int i = 0; i < esperados; ++i) {
        const Variant& v = parametros[static_cast<std::size_t>(i)];
        // SQLite numbers parameters from 1, the span from 0.
        const int k = i + 1;
        switch (v.Tipo()) {
        case TipoVariant::Empty:
        case TipoVariant::Null: sqlite3_bind_null(st, k); break;
        case TipoVariant::Integer:
        case TipoVariant::Long:
        case TipoVariant::Boolean: sqlite3_bind_int64(st, k, v.Entero()); break;
        case TipoVariant::Double:
        // A date is stored as a plain real number, so LeeColumna later reads it back as a number
        // and not as a date.
        case TipoVariant::Date: sqlite3_bind_double(st, k, v.Real()); break;
        case TipoVariant::String:
            // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the bound value does
            // not depend on how long the variant's buffer lives.
            sqlite3_bind_text(st, k, v.Texto().data(), static_cast<int>(v.Texto().size()), SQLITE_TRANSIENT);
            break;
        case TipoVariant::Error:
            Falla(err::TiposNoCoinciden, "Un valor de error no puede guardarse en la base de datos.", origen);
        }
    }
}

Variant LeeColumna(sqlite3_stmt* st, int i) {
    // The storage class of this particular value decides, not the declared type of the column, so
    // one column can give different variant types from row to row.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER: return Variant(static_cast<long long>(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return Variant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // Text and blobs both travel as bytes with an explicit length, which keeps embedded zero
        // bytes. SQLite gives a null pointer for an empty blob, hence the test below.
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, i));
        const int n = sqlite3_column_bytes(st, i);
        return Variant(std::string(p != nullptr ? p : "", static_cast<std::size_t>(n)));
    }
    default: return Variant::Nulo();
    }
}

// A write the disk had no room for is told apart, naming the file.
[[noreturn]] void FallaSiDiscoLleno(sqlite3* db, int rc, const char* origen) {
    const int e = sqlite3_system_errno(db);
    // The mask reduces an extended result code to its primary one: SQLITE_IOERR_WRITE is 778, and
    // 778 & 0xFF is 10, SQLITE_IOERR. An I/O error counts as a full disk only if the system error
    // says that space, quota or file size ran out; everything else falls through to the general
    // error.
    if ((rc & 0xFF) == SQLITE_FULL || ((rc & 0xFF) == SQLITE_IOERR && (e == ENOSPC || e == EDQUOT || e == EFBIG))) {
        const char* archivo = sqlite3_db_filename(db, "main");
        Falla(err::DiscoLleno,
              std::string("Disco lleno, no se pudo escribir el archivo: ") + (archivo != nullptr ? archivo : ""),
              origen);
    }
    Falla(ado::ErrorNoEspecificado, std::string("Error del motor de base de datos: ") + sqlite3_errmsg(db), origen);
}

[[noreturn]] void FallaMotor(sqlite3* db, const char* origen) { FallaSiDiscoLleno(db, sqlite3_extended_errcode(db), origen); }

// Runs a statement to its end, skipping any rows it returns.
void Ejecuta(sqlite3* db, sqlite3_stmt* st, const char* origen) {
    int rc;
    // Rows have to be stepped through as well, because a statement has finished only when SQLite
    // reports SQLITE_DONE.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) FallaMotor(db, origen);
}

void EjecutaTexto(sqlite3* db, const char* sql, const char* origen) {
    char* msg = nullptr;
    if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg); rc != SQLITE_OK) {
        // The message is copied before it is freed, since both ways of failing below throw and
        // would otherwise leak it.
        std::string texto = msg != nullptr ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        if ((rc & 0xFF) == SQLITE_FULL || (rc & 0xFF) == SQLITE_IOERR) FallaSiDiscoLleno(db, rc, origen);
        Falla(ado::ErrorNoEspecificado, "Error del motor de base de datos: " + texto, origen);
    }
}

// Key=value pairs of an ADO connection string; keys in lower case.
std::map<std::string, std::string> LeeCadenaConexion(std::string_view s) {
    std::map<std::string, std::string> r;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t igual = s.find('=', i);
        const std::size_t pc = s.find(';', i);
        // In "abc;clave=1" the semicolon at 3 comes before the equals sign at 9, so "abc" is
        // skipped and reading goes on at 4. Without this test the key would become "abc;clave".
        if (igual == std::string_view::npos || (pc != std::string_view::npos && pc < igual)) {
            i = pc == std::string_view::npos ? s.size() : pc + 1;  // a part without "=" is ignored
            continue;
        }
        std::string clave(Recorta(s.substr(i, igual - i)));
        for (char& c : clave) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t j = igual + 1;
        while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
        std::string valor;
        if (j < s.size() && (s[j] == '"' || s[j] == '\'')) {
            // A quoted value may hold semicolons and outer blanks. A doubled quote stands for one,
            // so 'a''b' gives a'b; a single one ends the value, and an unclosed value runs to the
            // end of the string.
            const char comilla = s[j++];
            while (j < s.size()) {
                if (s[j] == comilla) {
                    if (j + 1 < s.size() && s[j + 1] == comilla) {
                        valor += comilla;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                valor += s[j++];
            }
            // Whatever stands between the closing quote and the next semicolon is dropped.
            const std::size_t fin = s.find(';', j);
            i = fin == std::string_view::npos ? s.size() : fin + 1;
        } else {
            const std::size_t fin = s.find(';', j);
            valor = std::string(Recorta(s.substr(j, fin == std::string_view::npos ? std::string_view::npos : fin - j)));
            i = fin == std::string_view::npos ? s.size() : fin + 1;
        }
        if (!clave.empty()) {
            // The last of several equal keys wins. The earlier value is wiped first, because it
            // may be a password and assignment would just release its memory.
            auto it = r.find(clave);
            if (it != r.end()) Borra(it->second);
            r[clave] = std::move(valor);
        }
    }
    return r;
}

// Quotes a name as an SQL identifier, doubling inner quotes: a"b becomes "a""b". EscribePendiente
// needs this because table and column names cannot be bound as parameters.
std::string Comillas(std::string_view id) {
    std::string r = "\"";
    for (char c : id) {
        if (c == '"') r += '"';
        r += c;
    }
    return r + "\"";
}

// Whether the query text holds a clause that makes its rows not map one to one
// onto rows of its table (so they cannot be changed in place).
bool TieneAgrupacion(std::string_view sql) {
    std::size_t i = 0;
    while (i < sql.size()) {
        const char c = sql[i];
        // Quoted texts and names are jumped over whole, so a column called [Group] or the text
        // 'union' does not count. A doubled quote inside a text simply reads as two quoted pieces
        // in a row.
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            const char cierre = c == '[' ? ']' : c;
            const std::size_t fin = sql.find(cierre, i + 1);
            i = fin == std::string_view::npos ? sql.size() : fin + 1;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            // The whole word is taken before comparing, so "GROUPS" or "mi_group" is no match for
            // GROUP. Aggregates such as COUNT(*) are not looked for here; Open recognises them by
            // their lack of an origin column.
            std::size_t j = i;
            while (j < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '_')) ++j;
            const std::string_view palabra = sql.substr(i, j - i);
            for (std::string_view k : {"DISTINCT", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT"}) {
                if (IgualSinCaso(palabra, k)) return true;
            }
            i = j;
            continue;
        }
        ++i;
    }
    return false;
}

}  // namespace

// ------------------------------------------------------------------ settings

std::string ContrasenaBaseDatos() {
    const char* v = std::getenv("TERVOXA_DB_PASSWORD");
    // A variable that is set but empty counts as unset, so the default password applies.
    if (v != nullptr && *v != '\0') return v;
    return std::string(kContrasenaPredeterminada);
}

std::vector<std::string> ProveedoresDisponibles() {
    const char* v = std::getenv("TERVOXA_DB_PROVIDERS");
    // Unset and empty differ here: an unset variable offers all three providers, an empty one
    // offers none, and Connection::Open then refuses every provider.
    if (v == nullptr) {
        return {std::string(kProveedorAce12), std::string(kProveedorJet40), std::string(kProveedorJet351)};
    }
    std::vector<std::string> r;
    std::string_view s(v);
    while (true) {
        const std::size_t coma = s.find(',');
        // Without a comma coma is npos and substr takes all that remains. Blank entries are
        // dropped, so "A, ,B" gives A and B.
        const std::string_view nombre = Recorta(s.substr(0, coma));
        if (!nombre.empty()) r.emplace_back(nombre);
        if (coma == std::string_view::npos) break;
        s.remove_prefix(coma + 1);
    }
    return r;
}

// ---------------------------------------------------------------- Connection

Connection::Connection() : estado_(std::make_shared<detalle::Estado>()) {}

// Clears the shared handle as well as closing it, so recordsets that outlive the connection see it
// as closed. Rows they have already read stay readable; writing them fails in Abierta.
Connection::~Connection() {
    if (estado_->db != nullptr) {
        sqlite3_close_v2(estado_->db);
        estado_->db = nullptr;
    }
}

int Connection::State() const noexcept { return estado_->db != nullptr ? adStateOpen : adStateClosed; }
const std::string& Connection::Provider() const noexcept { return estado_->proveedor; }
const std::filesystem::path& Connection::DataSource() const noexcept { return estado_->origen; }

// Checks run from cheap to costly: provider, file, key, then the contents. The shared state is
// filled in at the very end, so a failure at whatever step leaves the connection closed and ready
// for another Open.
void Connection::Open(std::string_view cadenaConexion) {
    if (estado_->db != nullptr) Falla(ado::ObjetoAbierto, "La operación no se permite si el objeto está abierto.", kOrigenConexion);
    auto partes = LeeCadenaConexion(cadenaConexion);
    // Wipes the parsed values on every way out, exceptions included. It is declared after partes
    // and therefore destroyed before it, while the map still exists.
    struct Limpia {
        std::map<std::string, std::string>& m;
        ~Limpia() {
            for (auto& [k, v] : m) Borra(v);
        }
    } limpia{partes};

    // Provider: one of the three names, and installed on this machine.
    const std::string pedido = partes.count("provider") ? partes["provider"] : std::string();
    // Takes the known spelling of the name whatever case was typed, and stays empty for an unknown
    // or missing provider, which then ends in the same error as one that is not available.
    std::string proveedor;
    for (std::string_view conocido : {kProveedorAce12, kProveedorJet40, kProveedorJet351}) {
        if (IgualSinCaso(pedido, conocido)) proveedor = std::string(conocido);
    }
    bool disponible = false;
    if (!proveedor.empty()) {
        for (const std::string& p : ProveedoresDisponibles()) disponible = disponible || IgualSinCaso(p, proveedor);
    }
    if (!disponible) {
        Falla(ado::ProveedorNoEncontrado,
              "No se encuentra el proveedor '" + pedido + "'. Es posible que no esté instalado correctamente.",
              kOrigenConexion);
    }

    const std::string origen = partes.count("data source") ? partes["data source"] : std::string();
    if (origen.empty()) Falla(ado::ErrorNoEspecificado, "No se indicó el archivo de la base de datos (Data Source).", kOrigenConexion);
    const std::filesystem::path ruta(origen);
    // With an error code the file system calls report trouble through their results instead of
    // throwing their own exception type.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec)) {
        Falla(ado::ErrorNoEspecificado, "No se encuentra el archivo '" + origen + "'.", kOrigenConexion);
    }
    const auto tamano = std::filesystem::file_size(ruta, ec);
    const std::string noReconocida = "No se puede abrir la base de datos '" + origen +
                                     "': la contraseña no es válida o el archivo no es una base de datos.";
    // An empty file has to be refused here, because SQLite takes a file of zero bytes for a new,
    // empty database and the check further down would pass.
    if (ec || tamano == 0) Falla(ado::ErrorNoEspecificado, noReconocida, kOrigenConexion);

    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a file that vanished after the test above is not silently made
    // anew.
    if (sqlite3_open_v2(origen.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open usually still returns a handle, which carries the message and has to be
        // closed; it is null when SQLite could not allocate it.
        std::string msg = db != nullptr ? sqlite3_errmsg(db) : "sin memoria";
        sqlite3_close_v2(db);
        Falla(ado::ErrorNoEspecificado, "No se puede abrir el archivo '" + origen + "': " + msg, kOrigenConexion);
    }
    // Owns the handle until the checks are over, so each Falla below closes it.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> guarda(db, sqlite3_close_v2);

    // The index operator adds an empty entry when no password was given, and then no key is set.
    // The key has to be in place before the first read of the file, which is the check below, and
    // it is wiped from the map as soon as SQLCipher has it.
    std::string& clave = partes["jet oledb:database password"];
    if (!clave.empty()) sqlite3_key(db, clave.data(), static_cast<int>(clave.size()));
    Borra(clave);
    RegistraColacion(db);
    // A statement that meets another connection's lock retries for up to 2000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(db, 2000);

    // Reads every page once: a wrong key, a file that is no database, a
    // truncated or damaged one are all refused here rather than mid-run.
    std::string resultado;
    char* msg = nullptr;
    const int rc = sqlite3_exec(
        db, "PRAGMA quick_check;",
        [](void* r, int n, char** v, char**) {
            auto* s = static_cast<std::string*>(r);
            // Keeps just the first value. An intact database answers with the single row "ok", a
            // damaged one with descriptions of its problems, so the first row is enough to tell
            // them apart.
            if (s->empty() && n > 0 && v[0] != nullptr) *s = v[0];
            return 0;
        },
        &resultado, &msg);
    sqlite3_free(msg);
    // With a wrong key the decrypted header makes no sense, which SQLite reports just like a file
    // that was never a database; hence one message for both.
    if (rc == SQLITE_NOTADB) Falla(ado::ErrorNoEspecificado, noReconocida, kOrigenConexion);
    if (rc != SQLITE_OK || resultado != "ok") {
        Falla(ado::ErrorNoEspecificado, "La base de datos '" + origen + "' está dañada o incompleta.", kOrigenConexion);
    }
    estado_->db = guarda.release();
    estado_->proveedor = proveedor;
    estado_->origen = ruta;
}

// Unlike the destructor, closing twice is an error. Recordsets opened on this connection keep
// their rows but can no longer write.
void Connection::Close() {
    if (estado_->db == nullptr) Falla(ado::ObjetoCerrado, "La operación no se permite si el objeto está cerrado.", kOrigenConexion);
    sqlite3_close_v2(estado_->db);
    estado_->db = nullptr;
}

namespace {
sqlite3* Abierta(const std::shared_ptr<detalle::Estado>& e, const char* origen) {
    // The pointer is null when a recordset has no connection, and the handle is null when the
    // connection it was opened on has since been closed.
    if (!e || e->db == nullptr) {
        Falla(ado::ConexionNoValida,
              "La conexión no se puede usar para realizar esta operación: está cerrada o no es válida.", origen);
    }
    return e->db;
}
}  // namespace

long long Connection::Execute(std::string_view sql, std::span<const Variant> parametros) {
    sqlite3* db = Abierta(estado_, kOrigenConexion);
    Sentencia st = Prepara(db, sql, kOrigenConexion);
    Vincula(st.get(), parametros, kOrigenConexion);
    Ejecuta(db, st.get(), kOrigenConexion);
    // The count is meaningful after INSERT, UPDATE or DELETE; other statements leave SQLite's
    // previous count in place.
    return sqlite3_changes(db);
}

long long Connection::Execute(std::string_view sql, std::initializer_list<Variant> parametros) {
    return Execute(sql, std::span<const Variant>(parametros.begin(), parametros.size()));
}

// SQLite does not nest BEGIN, so a second call before CommitTrans or RollbackTrans fails.
// Recordset writes may still happen in between, as they use a savepoint.
void Connection::BeginTrans() { EjecutaTexto(Abierta(estado_, kOrigenConexion), "BEGIN;", kOrigenConexion); }
void Connection::CommitTrans() { EjecutaTexto(Abierta(estado_, kOrigenConexion), "COMMIT;", kOrigenConexion); }
void Connection::RollbackTrans() { EjecutaTexto(Abierta(estado_, kOrigenConexion), "ROLLBACK;", kOrigenConexion); }

void CreaBaseDatos(const std::filesystem::path& ruta, std::string_view clave, std::string_view script) {
    std::error_code ec;
    // An existing file is deleted first, so the key and the script apply to an empty database. The
    // result is not checked, since having no file to delete is the normal case.
    std::filesystem::remove(ruta, ec);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The guard comes before the test of rc because a failed open can also leave a handle to
    // close.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> guarda(db, sqlite3_close_v2);
    if (rc != SQLITE_OK) {
        Falla(ado::ErrorNoEspecificado, "No se puede crear el archivo '" + ruta.string() + "'.", kOrigenConexion);
    }
    // The key must be set before the first write, or the pages would be written unencrypted.
    if (!clave.empty()) sqlite3_key(db, clave.data(), static_cast<int>(clave.size()));
    RegistraColacion(db);
    const std::string texto(script);
    // The whole script runs in one transaction, so it must not contain its own BEGIN or COMMIT.
    // The copy above gives sqlite3_exec the terminator that a view does not promise.
    EjecutaTexto(db, "BEGIN;", kOrigenConexion);
    try {
        EjecutaTexto(db, texto.c_str(), kOrigenConexion);
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        // The connection is closed before the half-made file is deleted, and then the script's own
        // error goes on to the caller.
        guarda.reset();
        std::filesystem::remove(ruta, ec);
        throw;
    }
    EjecutaTexto(db, "COMMIT;", kOrigenConexion);
}

// ----------------------------------------------------------------- Recordset

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&& o) noexcept { *this = std::move(o); }

// Leaves the source closed and empty. A Field keeps a pointer to its recordset, so those taken
// from the source still refer to the source and not to this object.
Recordset& Recordset::operator=(Recordset&& o) noexcept {
    if (this == &o) return *this;
    conexion_ = std::move(o.conexion_);
    abierto_ = std::exchange(o.abierto_, false);
    cursor_ = o.cursor_;
    bloqueo_ = o.bloqueo_;
    edicion_ = std::exchange(o.edicion_, adEditNone);
    tabla_ = std::move(o.tabla_);
    columnas_ = std::move(o.columnas_);
    filas_ = std::move(o.filas_);
    rowids_ = std::move(o.rowids_);
    buffer_ = std::move(o.buffer_);
    cambiado_ = std::move(o.cambiado_);
    posicion_ = std::exchange(o.posicion_, 0);
    posicionAntesDeNueva_ = o.posicionAntesDeNueva_;
    // A moved-from container has an unspecified content, so these are cleared explicitly; an empty
    // tabla_ is what marks a recordset as not updatable.
    o.tabla_.clear();
    o.columnas_.clear();
    o.filas_.clear();
    o.rowids_.clear();
    return *this;
}

int Recordset::State() const noexcept { return abierto_ ? adStateOpen : adStateClosed; }

void Recordset::Requiere(bool abierto) const {
    if (abierto && !abierto_) Falla(ado::ObjetoCerrado, "La operación no se permite si el objeto está cerrado.", kOrigenRecordset);
    if (!abierto && abierto_) Falla(ado::ObjetoAbierto, "La operación no se permite si el objeto está abierto.", kOrigenRecordset);
}

void Recordset::RequiereFila() const {
    // While a row is being added the edit buffer is the current row, so the position does not
    // matter. Otherwise it may run from -1, before the first row, to filas_.size(), after the
    // last, and neither end is a row.
    if (edicion_ == adEditAdd) return;
    if (posicion_ < 0 || posicion_ >= static_cast<long>(filas_.size())) {
        Falla(ado::SinRegistroActual,
              "BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un registro actual.",
              kOrigenRecordset);
    }
}

void Recordset::Open(std::string_view sql, Connection& cn, int cursorType, int lockType) {
    Open(sql, std::span<const Variant>(), cn, cursorType, lockType);
}

void Recordset::Open(std::string_view sql, std::initializer_list<Variant> parametros, Connection& cn,
                     int cursorType, int lockType) {
    Open(sql, std::span<const Variant>(parametros.begin(), parametros.size()), cn, cursorType, lockType);
}

// Runs the query and loads its whole result into memory, so no statement stays open and moving
// about never touches the database. On the way it works out whether the rows can be written back,
// which needs one table of the main database and a rowid per row. Results are built in locals and
// stored once nothing more can fail.
void Recordset::Open(std::string_view sql, std::span<const Variant> parametros, Connection& cn, int cursorType,
                     int lockType) {
    Requiere(false);
    sqlite3* db = Abierta(cn.estado_, kOrigenRecordset);
    Sentencia st = Prepara(db, sql, kOrigenRecordset);
    Vincula(st.get(), parametros, kOrigenRecordset);
    const int n = sqlite3_column_count(st.get());
    if (n == 0) {  // an action query: run it; the recordset stays closed
        Ejecuta(db, st.get(), kOrigenRecordset);
        return;
    }

    std::vector<Columna> columnas;
    std::string tabla;
    bool unaTabla = lockType != adLockReadOnly && !TieneAgrupacion(sql);
    for (int i = 0; i < n; ++i) {
        const char* nombre = sqlite3_column_name(st.get(), i);
        const char* t = sqlite3_column_table_name(st.get(), i);
        const char* o = sqlite3_column_origin_name(st.get(), i);
        const char* base = sqlite3_column_database_name(st.get(), i);
        columnas.push_back({nombre != nullptr ? nombre : "", o != nullptr ? o : ""});
        // SQLite gives no table or origin for a computed column such as COUNT(*) or a + b. One of
        // those, or a column from a temporary or attached database, makes the result read-only.
        if (t == nullptr || o == nullptr || base == nullptr || std::strcmp(base, "main") != 0) {
            unaTabla = false;
        } else if (i == 0) {
            tabla = t;
        } else if (tabla != t) {
            // The first column fixes the table and a column from another one, as in a join, rules
            // out updates.
            unaTabla = false;
        }
    }

    // Rows that can change are read with their rowid in front.
    int desplazamiento = 0;
    // desplazamiento is 0 when the query runs as given, 1 when a rowid was added in front, and -1
    // when the added column turned out to hold no rowid.
    if (unaTabla) {
        const std::string_view texto = Recorta(sql);
        // The character after the first six must end the word, so "SELECT*" qualifies and
        // "SELECTED" does not. Queries that begin otherwise, such as WITH, stay read-only.
        if (texto.size() > 6 && IgualSinCaso(texto.substr(0, 6), "SELECT") &&
            !std::isalnum(static_cast<unsigned char>(texto[6])) && texto[6] != '_') {
            const std::string conRowid = "SELECT _rowid_, " + std::string(texto.substr(6));
            sqlite3_stmt* otra = nullptr;
            // The altered query may fail to compile, for instance when a self-join makes _rowid_
            // ambiguous or the table has none; the original statement then remains in use, without
            // updates.
            if (sqlite3_prepare_v2(db, conRowid.c_str(), -1, &otra, nullptr) == SQLITE_OK && otra != nullptr &&
                sqlite3_column_count(otra) == n + 1) {
                st.reset(otra);
                // The new statement starts with no values bound, so the parameters are bound
                // again.
                Vincula(st.get(), parametros, kOrigenRecordset);
                desplazamiento = 1;
            } else {
                sqlite3_finalize(otra);
            }
        }
    }

    std::vector<std::vector<Variant>> filas;
    std::vector<std::int64_t> rowids;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        if (desplazamiento == 1) {
            // After the change to -1 the extra column is still there and still skipped when the
            // values are read below, but no more rowids are gathered.
            if (sqlite3_column_type(st.get(), 0) != SQLITE_INTEGER) desplazamiento = -1;  // a view: no rowid
            rowids.push_back(sqlite3_column_int64(st.get(), 0));
        }
        std::vector<Variant> fila;
        fila.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) fila.push_back(LeeColumna(st.get(), i + (desplazamiento != 0 ? 1 : 0)));
        filas.push_back(std::move(fila));
    }
    if (rc != SQLITE_DONE) FallaMotor(db, kOrigenRecordset);

    conexion_ = cn.estado_;
    abierto_ = true;
    cursor_ = cursorType;
    bloqueo_ = lockType;
    edicion_ = adEditNone;
    // An empty tabla_ marks the recordset as not updatable; AddNew and Field::Value test it. When
    // it is set, rowids_ runs parallel to filas_, with the same index for the same row.
    tabla_ = desplazamiento == 1 ? tabla : std::string();
    if (tabla_.empty()) rowids.clear();
    columnas_ = std::move(columnas);
    filas_ = std::move(filas);
    rowids_ = std::move(rowids);
    buffer_.clear();
    cambiado_.clear();
    posicion_ = 0;
}

void Recordset::Close() {
    Requiere(true);
    // A pending edit must be settled first; closing neither saves nor discards it.
    if (edicion_ != adEditNone) {
        Falla(ado::OperacionNoPermitida,
              "No se permite cerrar con una modificación pendiente: llame a Update o CancelUpdate.", kOrigenRecordset);
    }
    abierto_ = false;
    conexion_.reset();
    tabla_.clear();
    columnas_.clear();
    filas_.clear();
    rowids_.clear();
    posicion_ = 0;
}

bool Recordset::Eof() const {
    Requiere(true);
    if (edicion_ == adEditAdd) return false;
    // An empty result is at both ends at once: Eof and Bof are both true.
    return filas_.empty() || posicion_ >= static_cast<long>(filas_.size());
}

bool Recordset::Bof() const {
    Requiere(true);
    if (edicion_ == adEditAdd) return false;
    return filas_.empty() || posicion_ < 0;
}

long Recordset::RecordCount() const {
    Requiere(true);
    return static_cast<long>(filas_.size());
}

void Recordset::MoveFirst() {
    Requiere(true);
    // Moving saves a pending edit, as Update would. If the write fails the exception leaves before
    // the position changes, so the edit stays on its row.
    if (edicion_ != adEditNone) EscribePendiente();
    if (filas_.empty()) RequiereFila();
    posicion_ = 0;
}

void Recordset::MoveLast() {
    Requiere(true);
    if (edicion_ != adEditNone) EscribePendiente();
    if (filas_.empty()) RequiereFila();
    posicion_ = static_cast<long>(filas_.size()) - 1;
}

void Recordset::MoveNext() {
    Requiere(true);
    if (edicion_ != adEditNone) EscribePendiente();
    // From the last row the move succeeds and lands on Eof; one more call fails here. After a
    // pending AddNew has been written the new row is the last one, so the move also ends at Eof.
    if (Eof()) RequiereFila();
    ++posicion_;
}

void Recordset::MovePrevious() {
    Requiere(true);
    if (edicion_ != adEditNone) EscribePendiente();
    if (Bof()) {
        Falla(ado::SinRegistroActual,
              "BOF o EOF es True, o el registro actual se eliminó. La operación solicitada requiere un registro actual.",
              kOrigenRecordset);
    }
    // From the first row this gives -1, which is Bof; from Eof it returns to the last row.
    --posicion_;
}

int Recordset::Indice(std::string_view nombre) const {
    for (std::size_t i = 0; i < columnas_.size(); ++i) {
        // Field names follow the bank's collation: case is ignored but accents count. With
        // duplicate names the first column answers.
        if (ComparaTexto(columnas_[i].nombre, nombre) == 0) return static_cast<int>(i);
    }
    return -1;
}

Field Recordset::Fields(std::string_view nombre) {
    Requiere(true);
    const int i = Indice(nombre);
    if (i < 0) {
        Falla(ado::ElementoNoEncontrado,
              "No se encontró el campo '" + std::string(nombre) + "' en la colección.", kOrigenRecordset);
    }
    // The field refers back to this recordset by pointer, so it must not outlive it. It holds a
    // column and no row, and therefore follows the recordset as it moves.
    return Field(this, i);
}

Field Recordset::Fields(int indice) {
    Requiere(true);
    if (indice < 0 || indice >= static_cast<int>(columnas_.size())) {
        Falla(ado::ElementoNoEncontrado, "No existe el campo de ordinal " + std::to_string(indice) + ".",
              kOrigenRecordset);
    }
    return Field(this, indice);
}

int Recordset::FieldsCount() const {
    Requiere(true);
    return static_cast<int>(columnas_.size());
}

bool Recordset::HasField(std::string_view nombre) const {
    Requiere(true);
    return Indice(nombre) >= 0;
}

void Recordset::AddNew() {
    Requiere(true);
    if (tabla_.empty() || bloqueo_ == adLockReadOnly) {
        Falla(ado::NoAdmiteActualizacion, "El conjunto de registros no admite actualizaciones.", kOrigenRecordset);
    }
    // An edit still open is written before the position is noted, so CancelUpdate goes back to
    // where that write left the recordset.
    if (edicion_ != adEditNone) EscribePendiente();
    posicionAntesDeNueva_ = posicion_;
    // The buffer shows nulls, but only columns marked in cambiado_ are written, so those left
    // alone get the table's own defaults.
    buffer_.assign(columnas_.size(), Variant::Nulo());
    cambiado_.assign(columnas_.size(), false);
    edicion_ = adEditAdd;
}

void Recordset::Update() {
    Requiere(true);
    if (edicion_ != adEditNone) EscribePendiente();
}

void Recordset::CancelUpdate() {
    Requiere(true);
    if (edicion_ == adEditAdd) posicion_ = posicionAntesDeNueva_;
    edicion_ = adEditNone;
    buffer_.clear();
    cambiado_.clear();
}

// Writes the pending edit or new row, reads the stored row back and puts it into filas_. Update
// and the Move methods come through here. If it fails, the database row, the rows in memory and
// the edit itself stay as they were, so the caller can correct a value and try again or call
// CancelUpdate.
void Recordset::EscribePendiente() {
    sqlite3* db = Abierta(conexion_, kOrigenRecordset);
    std::vector<Variant> valores;
    std::string lista;
    for (std::size_t i = 0; i < columnas_.size(); ++i) {
        if (!cambiado_[i]) continue;
        if (edicion_ == adEditInProgress) {
            // Columns go by their name in the table, not by the alias of the query. Two changed
            // columns give "a" = ?, "b" = ? for an UPDATE and "a", "b" for an INSERT, with valores
            // in the same order as the marks.
            lista += (lista.empty() ? "" : ", ") + Comillas(columnas_[i].origen) + " = ?";
        } else {
            lista += (lista.empty() ? "" : ", ") + Comillas(columnas_[i].origen);
        }
        valores.push_back(buffer_[i]);
    }
    if (edicion_ == adEditInProgress && valores.empty()) {
        edicion_ = adEditNone;
        return;
    }
    std::string sql;
    if (edicion_ == adEditInProgress) {
        sql = "UPDATE " + Comillas(tabla_) + " SET " + lista + " WHERE _rowid_ = ?";
        // Added last, because the rowid's mark stands after those of the SET list.
        valores.push_back(Variant(static_cast<long long>(rowids_[static_cast<std::size_t>(posicion_)])));
    } else if (valores.empty()) {
        // SQL has no INSERT with an empty column list, so a new row without assigned fields needs
        // this form.
        sql = "INSERT INTO " + Comillas(tabla_) + " DEFAULT VALUES";
    } else {
        std::string marcas;
        for (std::size_t i = 0; i < valores.size(); ++i) marcas += i == 0 ? "?" : ", ?";
        sql = "INSERT INTO " + Comillas(tabla_) + " (" + lista + ") VALUES (" + marcas + ")";
    }
    // The row is read back because what was stored can differ from the buffer through defaults,
    // triggers and column type conversion.
    std::string lectura = "SELECT ";
    for (std::size_t i = 0; i < columnas_.size(); ++i) lectura += (i == 0 ? "" : ", ") + Comillas(columnas_[i].origen);
    lectura += " FROM " + Comillas(tabla_) + " WHERE _rowid_ = ?";

    // One transaction per row: the row is written whole or not at all.
    EjecutaTexto(db, "SAVEPOINT tvx_fila;", kOrigenRecordset);
    std::vector<Variant> leida;
    std::int64_t rowid = 0;
    // A savepoint also works inside BeginTrans, where a second BEGIN would fail. With no
    // transaction open, releasing it commits the row; inside one, the row waits for CommitTrans.
    try {
        Sentencia st = Prepara(db, sql, kOrigenRecordset);
        Vincula(st.get(), valores, kOrigenRecordset);
        Ejecuta(db, st.get(), kOrigenRecordset);
        if (edicion_ == adEditInProgress) {
            // The row is found by rowid alone, so a count of 0 means the UPDATE did not reach it,
            // as when it was deleted after being read.
            if (sqlite3_changes(db) != 1) {
                Falla(ado::FilaNoEncontrada,
                      "No se encuentra la fila que se debe actualizar: sus valores cambiaron desde que se leyeron.",
                      kOrigenRecordset);
            }
            rowid = rowids_[static_cast<std::size_t>(posicion_)];
        } else {
            // Has to be asked right after the INSERT, before another insert on this connection
            // replaces the value.
            rowid = sqlite3_last_insert_rowid(db);
        }
        Sentencia lee = Prepara(db, lectura, kOrigenRecordset);
        const Variant id(static_cast<long long>(rowid));
        Vincula(lee.get(), std::span<const Variant>(&id, 1), kOrigenRecordset);
        if (sqlite3_step(lee.get()) != SQLITE_ROW) FallaMotor(db, kOrigenRecordset);
        for (int i = 0; i < static_cast<int>(columnas_.size()); ++i) leida.push_back(LeeColumna(lee.get(), i));
        EjecutaTexto(db, "RELEASE tvx_fila;", kOrigenRecordset);
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the stack, so RELEASE has to
        // follow. Its result is ignored to let the original error through.
        sqlite3_exec(db, "ROLLBACK TO tvx_fila; RELEASE tvx_fila;", nullptr, nullptr, nullptr);
        throw;
    }
    if (edicion_ == adEditInProgress) {
        filas_[static_cast<std::size_t>(posicion_)] = std::move(leida);
    } else {
        // A new row goes to the end whatever the query's ORDER BY, and becomes the current one.
        filas_.push_back(std::move(leida));
        rowids_.push_back(rowid);
        posicion_ = static_cast<long>(filas_.size()) - 1;
    }
    edicion_ = adEditNone;
    buffer_.clear();
    cambiado_.clear();
}

// --------------------------------------------------------------------- Field

const std::string& Field::Name() const {
    rs_->Requiere(true);
    return rs_->columnas_[static_cast<std::size_t>(indice_)].nombre;
}

Variant Field::Value() const {
    rs_->Requiere(true);
    // During an edit the buffer answers, so assigned values can be read before they are saved.
    if (rs_->edicion_ != adEditNone) return rs_->buffer_[static_cast<std::size_t>(indice_)];
    rs_->RequiereFila();
    return rs_->filas_[static_cast<std::size_t>(rs_->posicion_)][static_cast<std::size_t>(indice_)];
}

void Field::Value(const Variant& v) {
    rs_->Requiere(true);
    if (rs_->tabla_.empty() || rs_->bloqueo_ == adLockReadOnly) {
        Falla(ado::NoAdmiteActualizacion, "El conjunto de registros no admite actualizaciones.", kOrigenRecordset);
    }
    if (rs_->edicion_ == adEditNone) {
        rs_->RequiereFila();
        // The first assignment starts the edit with a copy of the row, so untouched fields still
        // read their present values. The database is not touched until Update or a Move.
        rs_->buffer_ = rs_->filas_[static_cast<std::size_t>(rs_->posicion_)];
        rs_->cambiado_.assign(rs_->columnas_.size(), false);
        rs_->edicion_ = adEditInProgress;
    }
    rs_->buffer_[static_cast<std::size_t>(indice_)] = v;
    // The mark is set even when the new value equals the old one, so the column is written in
    // either case.
    rs_->cambiado_[static_cast<std::size_t>(indice_)] = true;
}

}  // namespace tervoxa::db
