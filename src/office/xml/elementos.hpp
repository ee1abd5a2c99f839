#pragma once
// Elements and attributes of an OOXML part's XML, as the document models
// read and change them.
//
// Names: the calls named "...L" and HijoEnOrden find elements and attributes
// by their local name, the part after the prefix, so that "c:ser", "ser" and
// "x:ser" are the same child to them: writers bind the same namespace to
// different prefixes (or to none). They do not check the namespace itself.
// A new element takes the prefix the caller gives; Prefijo() says which one
// a document uses for a namespace.
//
// Schema order: the schemas fix the order of an element's children, and
// readers refuse a part whose children are out of order. HijoEnOrden creates
// a missing child in its place: given the local names of the siblings in
// schema order, it goes before the first existing child that the list puts
// after it, else last. Children the list does not name are passed over; a
// name the list lacks goes last.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tervoxa::xml {

// Namespaces that parts of every kind of document use.
inline constexpr std::string_view kNsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
inline constexpr std::string_view kNsC = "http://schemas.openxmlformats.org/drawingml/2006/chart";

// --- names ---------------------------------------------------------------------------------------
// The local name of an element or attribute name ("ser" for "c:ser").
std::string_view Local(const char* nombre);
inline std::string_view Local(pugi::xml_node n) { return Local(n.name()); }
// Whether the local name of `nombre` is `local`, without measuring or copying the name.
// One pass, no length first: past the prefix (up to the first colon), then
// character by character against `local`.
inline bool EsLocal(const char* nombre, std::string_view local) {
    const char* s = nombre;
    for (const char* c = nombre; *c; ++c) {
        if (*c == ':') {
            s = c + 1;
            break;
        }
    }
    for (char l : local) {
        if (*s != l) return false;  // the name's end (NUL) differs from any character of `local`
        ++s;
    }
    return *s == '\0';
}
inline bool EsLocal(pugi::xml_node n, std::string_view local) { return EsLocal(n.name(), local); }
// The prefix of an element's name with its colon ("c:" for <c:ser>), "" for none.
std::string PrefijoDe(pugi::xml_node n);

// --- finding by local name -----------------------------------------------------------------------
pugi::xml_node HijoL(pugi::xml_node padre, std::string_view local);                // first child element
std::vector<pugi::xml_node> HijosL(pugi::xml_node padre, std::string_view local);  // every child element
pugi::xml_node BuscarL(pugi::xml_node n, std::string_view local);  // first descendant, in document order
std::string AtributoL(pugi::xml_node n, std::string_view local);   // the value, "" when absent

// --- schema order --------------------------------------------------------------------------------
// The child `local` of `padre`, created in schema order (see above) with
// `prefijo` ("c:" or "") when there is none.
pugi::xml_node HijoEnOrden(pugi::xml_node padre, std::string_view local, const std::vector<std::string_view>& orden,
                           std::string_view prefijo = {});
// A new child `local` in schema order, for elements that may repeat: after
// the children of that name already there.
pugi::xml_node NuevoHijoEnOrden(pugi::xml_node padre, std::string_view local,
                                const std::vector<std::string_view>& orden, std::string_view prefijo = {});

// --- attributes ----------------------------------------------------------------------------------
// The attribute `nombre` (the full name, prefix included) of `n`, appended
// when it is missing.
pugi::xml_attribute AtributoCreado(pugi::xml_node n, const char* nombre);
// Sets the attribute, appending it when it is missing. A whole number is
// written in decimal (a bool as 1 or 0); other numbers are the caller's to
// format.
void PonerAtributo(pugi::xml_node n, const char* nombre, std::string_view valor);
void PonerAtributo(pugi::xml_node n, const char* nombre, long long valor);
// A number as an attribute's text writes it (as strtod reads it). Files
// write whole numbers almost always: those are read without the C library's
// general (and slow) number parsing.
double Numero(std::string_view texto);

// --- namespaces ----------------------------------------------------------------------------------
// The prefix (with its colon, or "" for the default namespace) that `raiz`
// declares for namespace `ns`. When it declares none, `preferido` is
// declared on `raiz` for it (or, when `preferido` is bound to another
// namespace, `preferido` followed by the first free number).
std::string Prefijo(pugi::xml_node raiz, std::string_view ns, std::string_view preferido);
// The prefix the root element of `n`'s document declares for `ns`, without
// declaring anything: `siNoHay` (with its colon) when the root has none.
std::string PrefijoDeclarado(pugi::xml_node n, std::string_view ns, std::string_view siNoHay);

}  // namespace tervoxa::xml
