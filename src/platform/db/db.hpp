#pragma once
// ADO-like access to the question bank, served by SQLCipher.
//
//   Connection cn;
//   cn.Open("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=/x/MSODBExcel.accdb;"
//           "Jet OLEDB:Database Password=" + db::ContrasenaBaseDatos() + ";");
//   Recordset rs;
//   rs.Open("SELECT * From preg WHERE Cont=0 And Ini=1 ORDER BY preg.No;", cn,
//           db::adOpenDynamic, db::adLockOptimistic);
//   while (!rs.Eof()) { rs.Fields("Cont") = 1; rs.Update(); rs.MoveNext(); }
//   if (rs.State() == db::adStateOpen) rs.Close();
//
// The rows of a recordset are read when it opens and stay fixed (a snapshot):
// rewriting the column the query is ordered by while walking it is safe.
// Updates find their row by its rowid. Values from outside the program go in
// as bound parameters ("?" in the SQL text), never spliced into it.
//
// Every failure is a tervoxa::ErrorDeEjecucion with an ADO-like number (see
// db::ado below). No description ever contains the database password.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::db {

// ---------------------------------------------------------------- settings

// The built-in password of the question banks the programs carry. The only
// place it is written; TERVOXA_DB_PASSWORD overrides it.
inline constexpr std::string_view kContrasenaPredeterminada = "QTRZ8204116K9";

// The database password: TERVOXA_DB_PASSWORD when set and not empty, else the
// built-in one. Never log or show the result.
std::string ContrasenaBaseDatos();

// The provider names a connection string may name.
inline constexpr std::string_view kProveedorAce12 = "Microsoft.ACE.OLEDB.12.0";
inline constexpr std::string_view kProveedorJet40 = "Microsoft.Jet.OLEDB.4.0";
inline constexpr std::string_view kProveedorJet351 = "Microsoft.Jet.OLEDB.3.51";

// Providers installed on this machine: TERVOXA_DB_PROVIDERS as a comma-separated
// list of names (blanks around names ignored; set but empty = none), or all three
// when unset.
std::vector<std::string> ProveedoresDisponibles();

// The collation registered on every connection: compares text without regard
// to letter case, accented letters included ("ÁREA" = "área", "área" != "area");
// orders accented letters next to their base letter and "ñ" after "n".
inline constexpr std::string_view kColacion = "NOCASE_ES";

// Comparison used by that collation (<0, 0, >0), exposed for tests and callers
// that must compare the way the database does.
int ComparaTexto(std::string_view a, std::string_view b);

// ------------------------------------------------------------ ADO constants

enum CursorTypeEnum : int {
    adOpenForwardOnly = 0,
    adOpenKeyset = 1,
    adOpenDynamic = 2,
    adOpenStatic = 3,
};

enum LockTypeEnum : int {
    adLockReadOnly = 1,
    adLockPessimistic = 2,
    adLockOptimistic = 3,
    adLockBatchOptimistic = 4,
};

enum ObjectStateEnum : int {
    adStateClosed = 0,
    adStateOpen = 1,
};

enum EditModeEnum : int {
    adEditNone = 0,
    adEditInProgress = 1,
    adEditAdd = 2,
};

// Error numbers as ADO reports them (HRESULTs read as signed 32-bit numbers).
namespace ado {
inline constexpr long ErrorNoEspecificado = -2147467259;     // 0x80004005: open failed, engine error
inline constexpr long ProveedorNoEncontrado = -2146824582;   // 3706: provider cannot be found
inline constexpr long ObjetoCerrado = -2146824584;           // 3704: object is closed
inline constexpr long ObjetoAbierto = -2146824583;           // 3705: object is already open
inline constexpr long ConexionNoValida = -2146824579;        // 3709: connection closed or invalid
inline constexpr long SinRegistroActual = -2146825267;       // 3021: BOF or EOF is true
inline constexpr long ElementoNoEncontrado = -2146825023;    // 3265: no field of that name/ordinal
inline constexpr long NoAdmiteActualizacion = -2146825037;   // 3251: recordset is read-only
inline constexpr long OperacionNoPermitida = -2146825069;    // 3219: not allowed in this context
inline constexpr long ErrorEnComando = -2147217900;          // 0x80040E14: SQL text refused
inline constexpr long FaltanParametros = -2147217904;        // 0x80040E10: parameter count differs
inline constexpr long FilaNoEncontrada = -2147217864;        // 0x80040E38: row to update is gone
}  // namespace ado

class Recordset;
namespace detalle { struct Estado; }

// ---------------------------------------------------------------- Connection

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database named by an ADO connection string:
    //   Provider=<one of the three names>;Data Source=<path>;
    //   [Persist Security Info=False;]Jet OLEDB:Database Password=<password>;
    // Keys are compared without regard to case; a value may be quoted ("..." or '...').
    // The password becomes the database key; without one the file is opened plain.
    // Errors: provider unknown or not available -> ado::ProveedorNoEncontrado;
    // file missing, not a database, wrong/missing password, truncated or damaged
    // -> ado::ErrorNoEspecificado; already open -> ado::ObjetoAbierto.
    void Open(std::string_view cadenaConexion);

    // Closes the connection (ado::ObjetoCerrado when it is not open). Recordsets
    // still open keep their rows but can no longer write.
    void Close();

    int State() const noexcept;  // adStateOpen / adStateClosed

    // Provider and file of the open (or last opened) connection.
    const std::string& Provider() const noexcept;
    const std::filesystem::path& DataSource() const noexcept;

    // Runs one SQL statement; "?" marks are bound in order to parametros.
    // Returns the number of rows changed. More than one statement in the text is
    // refused (ado::ErrorEnComando).
    long long Execute(std::string_view sql, std::span<const Variant> parametros = {});
    long long Execute(std::string_view sql, std::initializer_list<Variant> parametros);

    // Transactions of the connection, as ADO has them: changes between BeginTrans
    // and CommitTrans are stored together; RollbackTrans drops them.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();

private:
    friend class Recordset;
    std::shared_ptr<detalle::Estado> estado_;
};

// Creates a new database file (replacing one of that name) with key clave
// (empty: a plain file) and runs script in it. Used by the bank build and tests.
void CreaBaseDatos(const std::filesystem::path& ruta, std::string_view clave, std::string_view script);

// ----------------------------------------------------------------- Recordset

class Field {
public:
    const std::string& Name() const;
    // The value of the current row (an edit in progress shows its new value).
    // No current row -> ado::SinRegistroActual.
    Variant Value() const;
    // Changes the value in the current row's edit buffer; Update writes it.
    // Read-only recordset -> ado::NoAdmiteActualizacion.
    void Value(const Variant& v);
    Field& operator=(const Variant& v) { Value(v); return *this; }
    operator Variant() const { return Value(); }

private:
    friend class Recordset;
    Field(Recordset* rs, int indice) : rs_(rs), indice_(indice) {}
    Recordset* rs_;
    int indice_;
};

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    // Opens a query on cn and reads its rows. The cursor type is accepted as
    // given (every recordset is a snapshot with a movable current row); a lock
    // type other than adLockReadOnly allows changes when every column comes
    // from one table. A statement that returns no columns is run and the
    // recordset stays closed, as ADO does.
    void Open(std::string_view sql, Connection& cn, int cursorType = adOpenForwardOnly,
              int lockType = adLockReadOnly);
    void Open(std::string_view sql, std::span<const Variant> parametros, Connection& cn,
              int cursorType = adOpenForwardOnly, int lockType = adLockReadOnly);
    void Open(std::string_view sql, std::initializer_list<Variant> parametros, Connection& cn,
              int cursorType = adOpenForwardOnly, int lockType = adLockReadOnly);

    // Closes (ado::ObjetoCerrado when not open; ado::OperacionNoPermitida while
    // an edit is pending: Update or CancelUpdate first).
    void Close();
    int State() const noexcept;

    bool Eof() const;  // after the last row (also true when there are no rows)
    bool Bof() const;  // before the first row (also true when there are no rows)
    long RecordCount() const;
    int CursorType() const noexcept { return cursor_; }
    int LockType() const noexcept { return bloqueo_; }
    int EditMode() const noexcept { return edicion_; }

    // Moves; a pending edit is written first (as ADO does). MoveFirst/MoveLast
    // with no rows, MoveNext at Eof and MovePrevious at Bof -> ado::SinRegistroActual.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    // Fields by name (without regard to case) or by ordinal (0-based);
    // missing -> ado::ElementoNoEncontrado.
    Field Fields(std::string_view nombre);
    Field Fields(int indice);
    Field operator[](std::string_view nombre) { return Fields(nombre); }
    int FieldsCount() const;
    bool HasField(std::string_view nombre) const;

    // Starts a new row (all fields Null) that becomes the current row.
    void AddNew();
    // Writes the pending changes of the current row (by rowid) or inserts the new
    // row, each in its own transaction; nothing to write is not an error. A write
    // that fails leaves the table as it was and the edit pending.
    void Update();
    void CancelUpdate();

private:
    friend class Field;
    struct Columna {
        std::string nombre;   // as the query names it
        std::string origen;   // column of the table it comes from (empty: computed)
    };
    void Requiere(bool abierto) const;
    void RequiereFila() const;
    int Indice(std::string_view nombre) const;
    void EscribePendiente();

    std::shared_ptr<detalle::Estado> conexion_;
    bool abierto_ = false;
    int cursor_ = adOpenForwardOnly;
    int bloqueo_ = adLockReadOnly;
    int edicion_ = adEditNone;
    std::string tabla_;               // the table changes go to; empty: read-only
    std::vector<Columna> columnas_;
    std::vector<std::vector<Variant>> filas_;
    std::vector<std::int64_t> rowids_;
    std::vector<Variant> buffer_;     // edit buffer of the current/new row
    std::vector<bool> cambiado_;
    long posicion_ = 0;               // -1: Bof; filas_.size(): Eof
    long posicionAntesDeNueva_ = 0;
};

}  // namespace tervoxa::db
