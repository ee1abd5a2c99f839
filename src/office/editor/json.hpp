#pragma once
// The few JSON values the editor bridge exchanges, one object per line:
// null, true/false, numbers, UTF-8 texts, lists and objects.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tervoxa::editor {

class Json {
public:
    enum class Tipo { Nulo, Logico, Numero, Texto, Lista, Objeto };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool v) : tipo_(Tipo::Logico), logico_(v) {}
    Json(int v) : tipo_(Tipo::Numero), numero_(v) {}
    Json(long v) : tipo_(Tipo::Numero), numero_(static_cast<double>(v)) {}
    Json(long long v) : tipo_(Tipo::Numero), numero_(static_cast<double>(v)) {}
    Json(double v) : tipo_(Tipo::Numero), numero_(v) {}
    Json(std::string v) : tipo_(Tipo::Texto), texto_(std::move(v)) {}
    Json(std::string_view v) : tipo_(Tipo::Texto), texto_(v) {}
    Json(const char* v) : tipo_(Tipo::Texto), texto_(v) {}

    static Json Lista() { Json j; j.tipo_ = Tipo::Lista; return j; }
    static Json Objeto() { Json j; j.tipo_ = Tipo::Objeto; return j; }

    Tipo TipoDe() const noexcept { return tipo_; }
    bool EsNulo() const noexcept { return tipo_ == Tipo::Nulo; }
    bool Logico() const noexcept { return logico_; }
    double Numero() const noexcept { return numero_; }
    const std::string& Texto() const noexcept { return texto_; }
    const std::vector<Json>& Elementos() const noexcept { return elementos_; }
    const std::vector<std::pair<std::string, Json>>& Miembros() const noexcept { return miembros_; }

    // Member by name; a null value when absent or when this is no object.
    const Json& operator[](std::string_view nombre) const;
    // Adds or replaces a member (this must be an object).
    Json& Pon(std::string nombre, Json valor);
    Json& Agrega(Json valor);  // appends to a list

    std::string Serializa() const;
    // Throws std::runtime_error on text that is not one JSON value.
    static Json Analiza(std::string_view texto);

private:
    Tipo tipo_ = Tipo::Nulo;
    bool logico_ = false;
    double numero_ = 0;
    std::string texto_;
    std::vector<Json> elementos_;
    std::vector<std::pair<std::string, Json>> miembros_;
};

}  // namespace tervoxa::editor
