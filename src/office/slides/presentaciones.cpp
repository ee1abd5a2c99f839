// Custom shows: <p:custShowLst> of the presentation part.
#include <algorithm>

#include "office/slides/falla.hpp"
#include "office/slides/partes.hpp"
#include "office/slides/presentaciones.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

using xml::HijoL;
using xml::HijosL;

// Reads, adds and deletes the custom shows kept in the presentation's main part. SlideShowSettings
// leads to the collection, which finds shows by position or name and hands out handles holding the
// show's XML node. A show lists relationship ids of the main part and not slide ids, so Add
// translates ids into relationships and SlideIDs translates them back. Edits end in Cambio.
diapo::SlideShowSettings Presentation::SlideShowSettings() { return diapo::SlideShowSettings(*this); }

std::vector<long> NamedSlideShow::SlideIDs() const {
    std::vector<long> r;
    auto& paq = p_->Paquete();
    auto principal = p_->PartePrincipal();
    // Each entry is followed from relationship to part, and the slide's id is then read from the
    // slide list. Entries whose relationship doesn't resolve are left out, so Count, which uses
    // this result, leaves them out too.
    for (auto s : HijosL(HijoL(show_, "sldLst"), "sld"))
        if (auto parte = xml::ParteDeRelacion(paq, principal, RIdDe(s))) r.push_back(Slide(*p_, *parte).SlideID());
    return r;
}

void NamedSlideShow::Delete() {
    auto lista = show_.parent();
    lista.remove_child(show_);
    // The list is removed along with its last show, so no empty element stays behind. Only
    // elements count; leftover text or comments don't keep it.
    if (!lista.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }))
        lista.parent().remove_child(lista);
    p_->Cambio();
}

std::vector<pugi::xml_node> NamedSlideShows::Todos() const {
    return HijosL(HijoL(p_->Raiz(), "custShowLst"), "custShow");
}

long NamedSlideShows::Count() const { return static_cast<long>(Todos().size()); }

NamedSlideShow NamedSlideShows::Item(long indice) const {
    auto t = Todos();
    if (indice < 1 || indice > static_cast<long>(t.size()))
        Falla(errp::NoEncontrado, "NamedSlideShows.Item: el número " + std::to_string(indice) +
                                      " está fuera del intervalo 1 a " + std::to_string(t.size()) + ".");
    return NamedSlideShow(*p_, t[indice - 1]);
}

NamedSlideShow NamedSlideShows::Item(std::string_view nombre) const {
    // Names are compared exactly, case included, and the first match wins if several shows share a
    // name.
    for (auto s : Todos())
        if (nombre == s.attribute("name").as_string()) return NamedSlideShow(*p_, s);
    Falla(errp::NoEncontrado, "NamedSlideShows.Item: no hay una presentación personalizada llamada '" +
                                  std::string(nombre) + "'.");
}

NamedSlideShow NamedSlideShows::Add(std::string_view nombre, const std::vector<long>& ids) {
    // All ids are resolved before the XML is touched, so an unknown id fails without leaving a
    // half-built show.
    std::vector<std::string> rids;
    for (long id : ids) {
        std::string rid;
        for (auto e : HijosL(HijoL(p_->Raiz(), "sldIdLst"), "sldId"))
            if (e.attribute("id").as_llong() == id) rid = RIdDe(e);
        if (rid.empty())
            Falla(errp::NoEncontrado, "NamedSlideShows.Add: no hay una diapositiva con el identificador " +
                                          std::to_string(id) + ".");
        rids.push_back(rid);
    }
    auto raiz = p_->Raiz();
    auto lista = xml::HijoEnOrden(raiz, "custShowLst", OrdenDePresentacion(), xml::PrefijoDe(raiz));
    // Show ids start at 0, hence -1 for an empty list; with 0 and 4 in use, the next is 5.
    long mayor = -1;
    for (auto s : HijosL(lista, "custShow")) mayor = std::max(mayor, static_cast<long>(s.attribute("id").as_llong()));
    const auto p = xml::PrefijoDe(raiz);
    auto show = lista.append_child((p + "custShow").c_str());
    show.append_attribute("name") = std::string(nombre).c_str();
    show.append_attribute("id") = mayor + 1;
    auto sldLst = show.append_child((p + "sldLst").c_str());
    const auto r = xml::PrefijoDeclarado(raiz, xml::kNsR, "r:");
    // Reuses the relationship ids of the slide list, so no new relationships are needed.
    for (auto& rid : rids) sldLst.append_child((p + "sld").c_str()).append_attribute((r + "id").c_str()) = rid.c_str();
    p_->Cambio();
    return NamedSlideShow(*p_, show);
}

}  // namespace tervoxa::diapo
