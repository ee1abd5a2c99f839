#include "sheet/funcion_en_celda.hpp"

#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::hojacal {

namespace {

// 1-based position of `que` in `s`, 0 when absent (InStr).
std::size_t Posicion(const std::string& s, std::string_view que) {
    const auto p = s.find(que);
    return p == std::string::npos ? 0 : p + 1;
}

// Whether the cell's value is the expected one. A value that does not read
// as a number never equals an expected number.
bool EsEsperado(const Variant& valor, const std::string& textoValor, const ItemDeFuncion& item) {
    if (!item.numero) return textoValor == item.texto;
    if (valor.EsNumero() || valor.EsFecha()) return CDbl(valor) == *item.numero;
    if (valor.EsTexto() && IsNumeric(valor)) return CDbl(valor) == *item.numero;
    return false;
}

}  // namespace

void CalificaFuncion(Corrida& c, const ItemDeFuncion& item) {
    hoja::Application& app = c.App();
    auto celda = [&]() { return item.seleccionando ? app.ActiveCell() : app.Range(item.celda); };

    if (item.seleccionando) {
        app.Range(item.celda).Select();
        // The untouched test: an empty value, or an error value that cannot
        // be compared with text.
        c.IgnoraFallas(true);
        const Variant valor = celda().Value();
        if (valor.EsError()) {
            c.Falla(1, std::string(item.cabezaError) + CStr(celda().FormulaLocal()) + "') ha provocado un error.");
            c.IgnoraFallas(false);
            return;
        }
        if (EsVacio(valor)) {
            c.Falla(1, kNoResuelto);
            return;
        }
        c.IgnoraFallas(false);
    } else {
        const Variant valor = celda().Value();
        if (valor.EsError())
            throw ErrorDeEjecucion(err::TiposNoCoinciden, "No coinciden los tipos", std::string(kNombreCalificador1));
        if (EsVacio(valor)) {
            c.Falla(1, kNoResuelto);
            return;
        }
        if (!CBool(celda().HasFormula())) {
            c.Falla(1, item.sinFormula);
            return;
        }
    }

    const std::string T = UCase(CStr(celda().FormulaLocal()));
    const Variant valor = celda().Value();
    const std::string textoValor = UCase(CStr(valor));
    const bool tieneFuncion = Posicion(T, item.funcion) > 0;
    const bool esperado = EsEsperado(valor, textoValor, item);
    if (tieneFuncion && esperado) {
        c.Acierto(1);
        return;
    }
    if (!CBool(celda().HasFormula())) {
        c.Falla(1, item.sinFormula);
        return;
    }
    const std::size_t pIgual = Posicion(T, "=");
    const std::size_t pParen = Posicion(T, "(");
    if (static_cast<long>(pIgual + 1) + (static_cast<long>(pParen) - 2) == 0) {
        c.Falla(1, std::string(item.cabezaFuncion) + T + item.colaFuncion);
        return;
    }
    std::string mensaje;
    if (!tieneFuncion) {
        // The name of the first function: the text between "=" and "(".
        const long largo = static_cast<long>(pParen) - 2;
        const std::string nombre =
            largo > 0 && pIgual < T.size() ? T.substr(pIgual, static_cast<std::size_t>(largo)) : std::string();
        mensaje = std::string(item.cabezaFuncion) + nombre + item.colaFuncion;
    }
    if (!esperado) mensaje += " El resultado obtenido ('" + textoValor + item.colaResultado;
    c.Falla(1, mensaje);
}

}  // namespace tervoxa::hojacal
