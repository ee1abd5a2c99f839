/*
 * Reads and writes built-in document properties by number, lists the custom ones and tells from
 * them whether the document is marked as final. A table maps a number to its element and to the
 * part that holds it; both overloads search it through Buscar, which raises an error for an
 * unlisted number. The page count bypasses the table and comes from the layout.
 */
#include <cstdio>
#include <optional>

#include "office/text/falla.hpp"
#include "office/text/modelo.hpp"
#include "office/xml/propiedades.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/fechas.hpp"

namespace tervoxa::texto {

namespace {
struct Propiedad {
    long numero;
    bool extendida;
    const char* elemento;  // full name in its part
};
constexpr Propiedad kPropiedades[] = {
    {1, false, "dc:title"},      {2, false, "dc:subject"},       {3, false, "dc:creator"},
    {4, false, "cp:keywords"},   {5, false, "dc:description"},   {11, false, "dcterms:created"},
    {18, false, "cp:category"},  {20, true, "Manager"},          {21, true, "Company"}};

const Propiedad& Buscar(long numero) {
    for (const auto& p : kPropiedades) {
        if (p.numero == numero) return p;
    }
    Falla(errt::PropiedadNoAdmitida,
          "El modelo no lee la propiedad de documento número " + std::to_string(numero) + ".");
}

// "2024-05-06T07:08:09Z" as a date serial; nullopt for other text.
std::optional<double> FechaW3c(const std::string& t) {
    int a, m, d, h = 0, mi = 0, s = 0;
    // Three fields are enough: "2024-05-06" alone reads as midnight, because the time parts start
    // at 0. Text after the seconds is ignored.
    if (std::sscanf(t.c_str(), "%d-%d-%dT%d:%d:%d", &a, &m, &d, &h, &mi, &s) < 3) return std::nullopt;
    return DateSerial(a, m, d) + TimeSerial(h, mi, s);
}
}  // namespace

Variant Document::BuiltInDocumentProperties(long numero) {
    // The page count the file carries is only what its last editor wrote.
    if (numero == wdPropertyPages) return Variant(Maqueta().Paginas());
    const auto& p = Buscar(numero);
    std::string_view local = p.elemento;
    // Drops the prefix, so "dc:title" gives "title". "Manager" has no colon and stays whole: find
    // returns npos, and npos + 1 wraps to 0.
    local = local.substr(local.find(':') + 1);
    auto texto = xml::PropiedadDelPaquete(Paquete(), p.extendida, local);
    if (numero == 11) {
        auto f = FechaW3c(texto);
        // A creation date that does not parse gives an empty Variant, not its text.
        return f ? Variant::Fecha(*f) : Variant();
    }
    return Variant(texto);
}

void Document::BuiltInDocumentProperties(long numero, std::string_view valor) {
    const auto& p = Buscar(numero);
    // The creation date is read-only here; it is refused before anything is stored or marked as
    // changed.
    if (numero == 11) {
        Falla(errt::PropiedadNoAdmitida,
              "El modelo no escribe la propiedad de documento número " + std::to_string(numero) + ".");
    }
    if (p.extendida)
        xml::PonerPropiedadExtendida(Paquete(), p.elemento, valor);
    else
        xml::PonerPropiedadBasica(Paquete(), p.elemento, valor);
    MarcarCambiado();
}

std::vector<std::pair<std::string, Variant>> Document::CustomDocumentProperties() {
    return xml::PropiedadesPersonalizadas(Paquete());
}

bool Document::Final() {
    for (const auto& [nombre, valor] : CustomDocumentProperties()) {
        if (UCase(nombre) != "_MARKASFINAL") continue;
        // The first property with this name decides. A boolean counts as it is, a text if it reads
        // TRUE in any case, and other kinds of value mean not final.
        if (valor.EsBooleano()) return valor.Booleano();
        return UCase(valor.EsTexto() ? valor.Texto() : "") == "TRUE";
    }
    return false;
}

}  // namespace tervoxa::texto
