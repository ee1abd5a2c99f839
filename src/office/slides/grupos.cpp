// Groups, SmartArt graphics (the shapes of their drawing part) and embedded objects.
#include <cmath>

#include "office/slides/falla.hpp"
#include "office/slides/grupos.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::BuscarL;
using xml::HijoL;
using xml::Local;

namespace {

pugi::xml_node DatosDeMarco(pugi::xml_node marco) { return HijoL(HijoL(marco, "graphic"), "graphicData"); }

// The element name is tested as well as the URI, so the Shape methods here can ask this of a shape
// of any kind.
bool EsDiagrama(pugi::xml_node forma) {
    return Local(forma) == "graphicFrame" &&
           std::string_view(DatosDeMarco(forma).attribute("uri").as_string()).ends_with("/diagram");
}

}  // namespace

// The frame holds just relationship ids in <relIds>; the id is looked up among the relationships
// of `parte`, the part that contains the frame. An absent attribute gives none.
std::optional<std::string> ParteDeDiagrama(Presentation& p, const std::string& parte, pugi::xml_node marco,
                                           std::string_view atributo) {
    auto id = AtributoL(HijoL(DatosDeMarco(marco), "relIds"), atributo);
    if (id.empty()) return std::nullopt;
    return xml::ParteDeRelacion(p.Paquete(), parte, id);
}

// Goes from the frame to its data part, and from there to the relationship id of the drawing.
std::optional<std::string> DibujoDeDiagrama(Presentation& p, const std::string& parte, pugi::xml_node marco) {
    auto datos = ParteDeDiagrama(p, parte, marco, "dm");
    if (!datos) return std::nullopt;
    auto rel = BuscarL(p.RaizDe(*datos), "dataModelExt").attribute("relId").as_string();
    if (!*rel) return std::nullopt;
    // The id is written in the data part but belongs to the relationships of the part with the
    // frame, so it is resolved against `parte` and not against `datos`.
    return xml::ParteDeRelacion(p.Paquete(), parte, rel);
}

// A diagram's drawing has no connector element, so its lines are recognised by their form: custom
// geometry, no fill and no closed path. One <close> in any path makes it an ordinary shape. The
// root test limits this to drawing parts, so an open freeform on a slide stays a freeform.
bool ConectorDeDiagrama(pugi::xml_node forma) {
    if (!xml::EsLocal(forma.root().first_child(), "drawing")) return false;
    auto spPr = HijoL(forma, "spPr");
    auto geometria = HijoL(spPr, "custGeom");
    if (!geometria || !HijoL(spPr, "noFill")) return false;
    for (auto camino : xml::HijosL(HijoL(geometria, "pathLst"), "path"))
        if (HijoL(camino, "close")) return false;
    return true;
}

// Converts a stored value to slide coordinates, going from the innermost group outwards. A group
// with off 1000, ext 2000, chOff 0 and chExt 1000 doubles what it holds: x 100 becomes 1000 + 200
// = 1200, and cx 100 becomes 200.
long long FueraDeGrupos(pugi::xml_node forma, std::string_view eje, long long valor) {
    const bool largo = eje == "cx" || eje == "cy";
    const char* ejeDeLargo = eje == "x" || eje == "cx" ? "cx" : "cy";
    const char* ejeDePosicion = eje == "x" || eje == "cx" ? "x" : "y";
    for (auto g = forma.parent(); xml::EsLocal(g, "grpSp"); g = g.parent()) {
        auto t = HijoL(HijoL(g, "grpSpPr"), "xfrm");
        auto ext = HijoL(t, "ext").attribute(ejeDeLargo).as_llong(), chExt = HijoL(t, "chExt").attribute(ejeDeLargo).as_llong();
        // A missing or zero child extent would mean dividing by zero, so such a group does not
        // scale.
        double escala = chExt > 0 ? static_cast<double>(ext) / static_cast<double>(chExt) : 1.0;
        // Lengths are only scaled; positions are also moved from the group's child origin to its
        // own.
        if (largo) {
            valor = std::llround(static_cast<double>(valor) * escala);
        } else {
            auto off = HijoL(t, "off").attribute(ejeDePosicion).as_llong();
            auto chOff = HijoL(t, "chOff").attribute(ejeDePosicion).as_llong();
            valor = off + std::llround(static_cast<double>(valor - chOff) * escala);
        }
    }
    return valor;
}

long NumeroDeDiagrama(std::string_view identificador) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole identifier is taken
    // as the name.
    auto nombre = identificador.substr(identificador.rfind('/') + 1);
    struct Familia {
        std::string_view prefijo;
        long numero;
    };
    constexpr Familia familias[] = {
        {"orgChart", msoDiagramOrgChart}, {"hierarchy", msoDiagramOrgChart}, {"cycle", msoDiagramCycle},
        {"radial", msoDiagramRadial},     {"pyramid", msoDiagramPyramid},    {"venn", msoDiagramVenn},
        {"target", msoDiagramTarget},
    };
    // Prefixes are compared because the names end in a variant number: "pyramid2" matches
    // "pyramid".
    for (auto& f : familias)
        if (nombre.starts_with(f.prefijo)) return f.numero;
    return msoDiagramMixed;
}

Shape GroupShapes::Item(long indice) const {
    if (indice < 1 || indice > Count())
        Falla(errp::NoEncontrado, "GroupItems.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(Count()) + ".");
    return Shape(*p_, parte_, formas_[indice - 1]);
}

long Shape::HasSmartArt() const { return EsDiagrama(nodo_) ? msoTrue : msoFalse; }

// A group answers its own children, a diagram the shapes of its drawing part; anything else fails.
GroupShapes Shape::GroupItems() const {
    if (Local(nodo_) == "grpSp") return GroupShapes(*p_, *parte_, FormasDe(nodo_));
    if (!EsDiagrama(nodo_))
        Falla(errp::NoEncontrado, "GroupItems: la forma '" + Name() + "' no es un grupo.");
    // The drawn shapes keep the slide as their part, so that colours
    // resolve through its master's theme.
    auto dibujo = DibujoDeDiagrama(*p_, *parte_, nodo_);
    // A diagram without a drawing part is still valid, so it answers an empty list and not an
    // error.
    if (!dibujo) return GroupShapes(*p_, *parte_, {});
    return GroupShapes(*p_, *parte_, FormasDe(HijoL(p_->RaizDe(*dibujo), "spTree")));
}

// The kind comes from the identifier of the layout definition; without that part it is mixed.
diapo::Diagram Shape::Diagram() const {
    if (!EsDiagrama(nodo_)) Falla(errp::NoEncontrado, "Diagram: la forma '" + Name() + "' no es un diagrama.");
    auto diseno = ParteDeDiagrama(*p_, *parte_, nodo_, "lo");
    return diapo::Diagram(diseno ? NumeroDeDiagrama(p_->RaizDe(*diseno).attribute("uniqueId").as_string())
                                 : msoDiagramMixed);
}

// For a diagram this is the fill of its first drawn shape that is not a line, since connectors
// have no fill to show. If there is none, the frame itself is used.
FillFormat Shape::Fill() const {
    if (EsDiagrama(nodo_)) {
        auto items = GroupItems();
        for (long i = 1; i <= items.Count(); ++i)
            if (auto f = items.Item(i); f.Type() != msoLine) return FillFormat(f);
    }
    return FillFormat(*this);
}

diapo::OLEFormat Shape::OLEFormat() const {
    // Searched at any depth, because the object may sit inside alternate content and not directly
    // under the graphic data.
    auto ole = BuscarL(DatosDeMarco(nodo_), "oleObj");
    if (Local(nodo_) != "graphicFrame" || !ole)
        Falla(errp::NoEncontrado, "OLEFormat: la forma '" + Name() + "' no es un objeto incrustado.");
    return diapo::OLEFormat(ole);
}

long OLEFormat::ShowAsIcon() const {
    // Both spellings of a true XML boolean count; a missing attribute is false.
    std::string_view v = ole_.attribute("showAsIcon").as_string();
    return v == "1" || v == "true" ? msoTrue : msoFalse;
}

}  // namespace tervoxa::diapo
