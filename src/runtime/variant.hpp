#pragma once
// Variant: the value type that crosses between the object models, the graders
// and the database layer. Kinds and numbering follow the old desktop
// language's VarType, so code that branches on a value's type reads as before.
#include <cstdint>
#include <string>
#include <string_view>

namespace tervoxa {

enum class TipoVariant : int {
    Empty = 0,
    Null = 1,
    Integer = 2,   // 16-bit
    Long = 3,      // 32-bit
    Double = 5,
    Date = 7,      // days since 1899-12-30, fraction = time of day
    String = 8,
    Error = 10,    // an error value (a cell's #N/A, #DIV/0! ...): the code
    Boolean = 11,
};

class Variant {
public:
    Variant() = default;  // Empty
    Variant(bool b) : tipo_(TipoVariant::Boolean), entero_(b ? -1 : 0) {}
    Variant(int v) : tipo_(TipoVariant::Long), entero_(v) {}
    Variant(long v) : tipo_(TipoVariant::Long), entero_(v) {}
    Variant(long long v) : tipo_(TipoVariant::Long), entero_(v) {}
    Variant(double v) : tipo_(TipoVariant::Double), real_(v) {}
    Variant(const char* s) : tipo_(TipoVariant::String), texto_(s) {}
    Variant(std::string s) : tipo_(TipoVariant::String), texto_(std::move(s)) {}
    Variant(std::string_view s) : tipo_(TipoVariant::String), texto_(s) {}

    static Variant Nulo() { Variant v; v.tipo_ = TipoVariant::Null; return v; }
    static Variant Entero16(std::int16_t v) { Variant r; r.tipo_ = TipoVariant::Integer; r.entero_ = v; return r; }
    static Variant Fecha(double serial) { Variant r; r.tipo_ = TipoVariant::Date; r.real_ = serial; return r; }
    static Variant ValorError(long codigo) { Variant r; r.tipo_ = TipoVariant::Error; r.entero_ = codigo; return r; }

    TipoVariant Tipo() const noexcept { return tipo_; }
    bool EsVacio() const noexcept { return tipo_ == TipoVariant::Empty; }
    bool EsNulo() const noexcept { return tipo_ == TipoVariant::Null; }
    bool EsTexto() const noexcept { return tipo_ == TipoVariant::String; }
    bool EsBooleano() const noexcept { return tipo_ == TipoVariant::Boolean; }
    bool EsError() const noexcept { return tipo_ == TipoVariant::Error; }
    bool EsFecha() const noexcept { return tipo_ == TipoVariant::Date; }
    // A number kind (Integer, Long, Double); Boolean and Date are not.
    bool EsNumero() const noexcept {
        return tipo_ == TipoVariant::Integer || tipo_ == TipoVariant::Long || tipo_ == TipoVariant::Double;
    }

    // Raw contents, valid for the matching kinds only.
    long long Entero() const noexcept { return entero_; }        // Integer, Long, Boolean (-1/0), Error code
    double Real() const noexcept { return real_; }               // Double, Date
    const std::string& Texto() const noexcept { return texto_; } // String
    bool Booleano() const noexcept { return entero_ != 0; }       // Boolean

private:
    TipoVariant tipo_ = TipoVariant::Empty;
    long long entero_ = 0;
    double real_ = 0.0;
    std::string texto_;
};

}  // namespace tervoxa
