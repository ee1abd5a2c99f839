/*
 * Follows, adds and removes the relationships between package parts. The look-ups take the
 * relationships of a source part, filter them by id or by the last segment of their type, and
 * resolve the target through one helper that turns external and unresolvable targets into nullopt.
 * Adding goes the other way: the absolute target is first rewritten relative to the source's
 * folder and then stored.
 */
#include "office/xml/relaciones.hpp"

#include "runtime/error.hpp"

namespace tervoxa::xml {

namespace {
// The folders of an absolute part name ("/xl/worksheets/sheet1.xml" → xl, worksheets).
std::vector<std::string> Carpetas(const std::string& parte) {
    std::vector<std::string> v;
    // Starting at 1 skips the leading slash. The file name has no slash after it, so it is never
    // added.
    std::size_t i = 1;
    for (auto j = parte.find('/', i); j != std::string::npos; j = parte.find('/', i)) {
        v.push_back(parte.substr(i, j - i));
        i = j + 1;
    }
    return v;
}

bool EsDelTipo(std::string_view tipo, std::string_view nombre) {
    // The slash before the name is checked so that "image" matches ".../relationships/image" but
    // not a type ending in "/myimage". The strict size test keeps that index in range.
    return tipo.size() > nombre.size() && tipo.substr(tipo.size() - nombre.size()) == nombre &&
           tipo[tipo.size() - nombre.size() - 1] == '/';
}

std::optional<std::string> Destino(const opc::Paquete& p, std::string_view origen, const opc::Relacion& r) {
    if (r.externo) return std::nullopt;
    try {
        return p.ParteDestino(origen, r);
    } catch (const ErrorDeEjecucion&) {
        return std::nullopt;  // a target that names no part
    }
}
}  // namespace

std::string RutaRelativa(std::string_view origen, std::string_view destino) {
    std::string o = opc::Paquete::Normalizar(origen), d = opc::Paquete::Normalizar(destino);
    auto a = Carpetas(o), b = Carpetas(d);
    // From "/xl/drawings/drawing1.xml" to "/xl/media/image1.png" the shared folder is xl, so comun
    // = 1: one "../" leaves drawings, then "media/" and the file name follow.
    std::size_t comun = 0;
    while (comun < a.size() && comun < b.size() && a[comun] == b[comun]) ++comun;
    std::string r;
    for (std::size_t i = comun; i < a.size(); ++i) r += "../";
    for (std::size_t i = comun; i < b.size(); ++i) r += b[i] + "/";
    r += d.substr(d.rfind('/') + 1);
    return r;
}

std::optional<std::string> ParteDeRelacion(const opc::Paquete& p, std::string_view origen, std::string_view id) {
    auto r = p.RelacionPorId(origen, id);
    if (!r) return std::nullopt;
    return Destino(p, origen, *r);
}

std::optional<std::string> ParteRelacionada(const opc::Paquete& p, std::string_view origen, std::string_view nombre) {
    for (auto& r : p.Relaciones(origen)) {
        if (!EsDelTipo(r.tipo, nombre)) continue;
        // A match whose target cannot be resolved is passed over, so a later relationship of the
        // same type can still answer.
        if (auto parte = Destino(p, origen, r)) return parte;
    }
    return std::nullopt;
}

std::vector<std::string> PartesRelacionadas(const opc::Paquete& p, std::string_view origen, std::string_view nombre) {
    std::vector<std::string> v;
    for (auto& r : p.Relaciones(origen)) {
        if (!EsDelTipo(r.tipo, nombre)) continue;
        if (auto parte = Destino(p, origen, r)) v.push_back(std::move(*parte));
    }
    return v;
}

std::string Relacionar(opc::Paquete& p, std::string_view origen, std::string_view tipo, std::string_view destino) {
    return p.AgregarRelacion(origen, tipo, RutaRelativa(origen, destino));
}

void QuitarRelacion(opc::Paquete& p, std::string_view origen, std::string_view id) {
    const std::string rels = opc::Paquete::NombreDeRelaciones(origen);
    if (!p.Existe(rels)) return;
    auto raiz = p.Xml(rels).document_element();
    for (auto r : raiz.children("Relationship")) {
        if (id == r.attribute("Id").as_string()) {
            raiz.remove_child(r);
            // The loop must end here, because the node it stands on has just been removed. The
            // target part itself stays in the package.
            return;
        }
    }
}

std::string ParteLibre(const opc::Paquete& p, std::string_view base, std::string_view extension) {
    // Gaps are filled: with 1 and 3 taken the answer is 2. The name is not reserved, so the part
    // has to be created before the next call or the same name comes back.
    for (int i = 1;; ++i) {
        std::string n = std::string(base) + std::to_string(i) + std::string(extension);
        if (!p.Existe(n)) return n;
    }
}

}  // namespace tervoxa::xml
