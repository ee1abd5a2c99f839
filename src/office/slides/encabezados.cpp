// Headers and footers: the placeholders that show them on the slides and
// the masters' <p:hf>; the notes and handout masters.
#include <algorithm>

#include "office/slides/encabezados.hpp"
#include "office/slides/falla.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::HijoL;
using xml::Local;

namespace {

// Shows, hides and fills footers, dates, slide numbers and headers by adding, removing or writing
// placeholders in the XML of the parts. The views hold only the presentation, a part name and a
// kind, so each call reads the current state from the document. Clase sorts the part by its root
// element: a slide acts on itself, the slide master acts on the slides as well, and notes and
// handout masters rely on their own placeholder and <p:hf>. Title slides are worked out anew each
// time and treated apart. This list is the child order of a master's root, needed to insert <p:hf>
// where the schema wants it.
const std::vector<std::string_view>& OrdenDePatron() {
    static const std::vector<std::string_view> o{"cSld",   "clrMap",   "sldLayoutIdLst", "transition", "timing",
                                                 "hf",     "txStyles", "notesStyle",     "extLst"};
    return o;
}

// The placeholder of kind `tipo` of a part, if any.
pugi::xml_node MarcadorDeTipo(Presentation& p, const std::string& parte, std::string_view tipo) {
    // The first match wins. The empty node returned otherwise tests false, which callers take as
    // "not shown".
    for (auto f : FormasDe(ArbolDe(p.RaizDe(parte))))
        if (auto ph = MarcadorDe(f); ph && AtributoL(ph, "type") == tipo) return f;
    return {};
}

// Which slides are title slides: those on a title layout, else the first.
std::vector<bool> DiapositivasDeTitulo(Presentation& p, const std::vector<std::string>& partes) {
    std::vector<bool> r;
    for (auto& s : partes) r.push_back(Slide(p, s).Layout() == ppLayoutTitle);
    // The result runs parallel to `partes`. With three slides and no title layout it becomes true,
    // false, false; the check for an empty list comes first because front() needs an element.
    if (!r.empty() && std::none_of(r.begin(), r.end(), [](bool b) { return b; })) r.front() = true;
    return r;
}

// An empty part name stands for a master the presentation lacks, so it is answered before any root
// is looked up.
std::string_view Clase(Presentation& p, const std::string& parte) {
    return parte.empty() ? std::string_view("otro") : Local(p.RaizDe(parte));
}

// A missing attribute counts as true, through the default "1"; only "0" and "false" are false.
bool Verdadero(pugi::xml_attribute a) {
    std::string_view v = a.as_string("1");
    return v != "0" && v != "false";
}

// Marks the presentation as changed only when there was something to remove.
void QuitarMarcador(Presentation& p, const std::string& parte, std::string_view tipo) {
    if (auto f = MarcadorDeTipo(p, parte, tipo)) {
        f.parent().remove_child(f);
        p.Cambio();
    }
}

// The slide's placeholder of that kind, copied from its layout (else its
// master) without geometry of its own.
pugi::xml_node MarcadorCreado(Presentation& p, const std::string& parte, std::string_view tipo) {
    // A placeholder already there is returned untouched, so repeated calls never add a second one.
    if (auto f = MarcadorDeTipo(p, parte, tipo)) return f;
    auto sup = SuperioresDe(p, parte);
    pugi::xml_node origen;
    if (sup.diseno) origen = MarcadorDeTipo(p, *sup.diseno, tipo);
    if (!origen && sup.patron) origen = MarcadorDeTipo(p, *sup.patron, tipo);
    // Neither layout nor master has this kind, so nothing is changed and callers must cope with an
    // empty node.
    if (!origen) return {};
    auto arbol = ArbolDe(p.RaizDe(parte));
    long id = 1;
    // One above the highest id on the slide: with ids 1, 2 and 5 the copy gets 6. The copied id
    // belongs to the layout or master and could clash with a shape here.
    for (auto n : arbol.select_nodes(".//*[local-name()='cNvPr']")) id = std::max(id, n.node().attribute("id").as_int() + 1L);
    auto copia = arbol.append_copy(origen);
    xml::PonerAtributo(xml::BuscarL(copia, "cNvPr"), "id", static_cast<long long>(id));
    // With empty shape properties the copy takes its position and size from the layout.
    if (auto spPr = HijoL(copia, "spPr"))
        while (spPr.first_child()) spPr.remove_child(spPr.first_child());
    // A slide number shows through its field, whatever the copied text was.
    if (tipo == "sldNum" && !copia.select_node(".//*[local-name()='fld'][@type='slidenum']")) {
        auto cuerpo = HijoL(copia, "txBody");
        if (!cuerpo) cuerpo = xml::HijoEnOrden(copia, "txBody", OrdenDeForma(), xml::PrefijoDe(copia));
        // The old paragraphs go, so the field added below is the body's only text.
        for (auto par : xml::HijosL(cuerpo, "p")) cuerpo.remove_child(par);
        auto a = xml::PrefijoDeclarado(cuerpo, xml::kNsA, "a:");
        // <a:bodyPr> has to be the first child of the text body, hence prepended.
        if (!HijoL(cuerpo, "bodyPr")) cuerpo.prepend_child((a + "bodyPr").c_str());
        auto campo = cuerpo.append_child((a + "p").c_str()).append_child((a + "fld").c_str());
        campo.append_attribute("id") = "{5D7C3A10-6B1E-4C2F-9A8D-3E4F5A6B7C8D}";
        campo.append_attribute("type") = "slidenum";
        campo.append_child((a + "t").c_str()).text().set("‹#›");
    }
    p.Cambio();
    return copia;
}

}  // namespace

diapo::HeadersFooters Slide::HeadersFooters() const { return {*p_, parte_}; }
diapo::HeadersFooters SlideMaster::HeadersFooters() const { return {*p_, parte_}; }
// If the relation is missing, OtherMaster passes on an empty part name, which Clase reads as
// "otro".
OtherMaster Presentation::NotesMaster() { return {*this, Relacionada(principal_, "notesMaster")}; }
OtherMaster Presentation::HandoutMaster() { return {*this, Relacionada(principal_, "handoutMaster")}; }

// For the slide master the answer is gathered from the slides, not from its own placeholder or
// <p:hf>: one slide that is not a title slide and carries the kind is enough.
long HeaderFooter::Visible() const {
    auto clase = Clase(*p_, parte_);
    if (clase == "otro") return msoTrue;
    if (clase == "sld") return MarcadorDeTipo(*p_, parte_, tipo_) ? msoTrue : msoFalse;
    if (clase == "sldMaster") {
        // Shown when a slide that is not a title slide carries it.
        auto partes = p_->PartesDeDiapositivas();
        auto titulos = DiapositivasDeTitulo(*p_, partes);
        for (std::size_t i = 0; i < partes.size(); ++i)
            if (!titulos[i] && MarcadorDeTipo(*p_, partes[i], tipo_)) return msoTrue;
        return msoFalse;
    }
    // Notes and handout masters: their placeholder, unless <p:hf> hides it.
    if (!MarcadorDeTipo(*p_, parte_, tipo_)) return msoFalse;
    // Without <p:hf>, or without its attribute for this kind, the placeholder counts as shown.
    auto hf = HijoL(p_->RaizDe(parte_), "hf");
    return !hf || Verdadero(hf.attribute(tipo_.c_str())) ? msoTrue : msoFalse;
}

std::string HeaderFooter::Text() const {
    // Reading a missing master gives empty text, while writing to one fails.
    if (parte_.empty()) return {};
    auto f = MarcadorDeTipo(*p_, parte_, tipo_);
    return f ? Shape(*p_, parte_, f).TextFrame().TextRange().Text() : std::string{};
}

void HeaderFooter::Text(std::string_view texto) {
    if (parte_.empty()) Falla(errp::AccionNoAdmitida, "HeadersFooters: la presentación no tiene ese patrón.");
    auto escribir = [&](const std::string& parte, bool crear) {
        auto f = crear ? MarcadorCreado(*p_, parte, tipo_) : MarcadorDeTipo(*p_, parte, tipo_);
        if (f) Shape(*p_, parte, f).TextFrame().TextRange().Text(texto);
    };
    // Only a slide gets a placeholder it lacks. A master without one is left as it is, and no text
    // is written to it.
    escribir(parte_, Clase(*p_, parte_) == "sld");
    if (Clase(*p_, parte_) == "sldMaster")
        for (auto& s : p_->PartesDeDiapositivas()) escribir(s, false);
}

void HeaderFooter::Visible(long v) {
    auto clase = Clase(*p_, parte_);
    if (clase == "otro") Falla(errp::AccionNoAdmitida, "HeadersFooters: la presentación no tiene ese patrón.");
    bool ver = v != msoFalse;
    if (clase == "sld") {
        if (ver) MarcadorCreado(*p_, parte_, tipo_);
        else QuitarMarcador(*p_, parte_, tipo_);
        // Slides stop here because the <p:hf> written below belongs to masters.
        return;
    }
    if (clase == "sldMaster") {
        // Read before the loop, since the answer depends on the placeholders the loop adds. When
        // numbers are turned on from nothing it is true at first, but would turn false once a
        // slide other than a title slide had a number and the title slide did not.
        bool enTitulos = diapo::HeadersFooters(*p_, parte_).DisplayOnTitleSlide() != msoFalse;
        auto partes = p_->PartesDeDiapositivas();
        auto titulos = DiapositivasDeTitulo(*p_, partes);
        std::string texto = tipo_ == "ftr" ? Text() : std::string{};
        for (std::size_t i = 0; i < partes.size(); ++i) {
            if (ver && (!titulos[i] || enTitulos)) {
                // Must be asked before MarcadorCreado, after which the placeholder exists either
                // way. Only a new footer takes the master's text; one already on the slide keeps
                // its own.
                bool nuevo = !MarcadorDeTipo(*p_, partes[i], tipo_);
                auto f = MarcadorCreado(*p_, partes[i], tipo_);
                if (f && nuevo && tipo_ == "ftr") Shape(*p_, partes[i], f).TextFrame().TextRange().Text(texto);
            } else if (!ver) {
                // Hiding clears title slides too, whatever `enTitulos` says.
                QuitarMarcador(*p_, partes[i], tipo_);
            }
        }
    }
    auto hf = xml::HijoEnOrden(p_->RaizDe(parte_), "hf", OrdenDePatron(), xml::PrefijoDe(p_->RaizDe(parte_)));
    // Missing attributes are written as "0" because absent ones read as true. Turning the footer
    // on in a new <p:hf> thus gives ftr 1 and sldNum, hdr and dt 0; attributes already set keep
    // their value.
    for (const char* a : {"sldNum", "hdr", "ftr", "dt"})
        if (!hf.attribute(a)) xml::PonerAtributo(hf, a, "0");
    xml::PonerAtributo(hf, tipo_.c_str(), ver ? "1" : "0");
    p_->Cambio();
}

long HeadersFooters::DisplayOnTitleSlide() const {
    if (Clase(*p_, parte_) != "sldMaster") return msoTrue;
    // With no slide number shown there is nothing to compare, so the answer is yes. Only the
    // number is looked at, not the footer or the date.
    if (!SlideNumber().Visible()) return msoTrue;
    auto partes = p_->PartesDeDiapositivas();
    auto titulos = DiapositivasDeTitulo(*p_, partes);
    for (std::size_t i = 0; i < partes.size(); ++i)
        if (titulos[i] && MarcadorDeTipo(*p_, partes[i], "sldNum")) return msoTrue;
    return msoFalse;
}

void HeadersFooters::DisplayOnTitleSlide(long v) {
    if (Clase(*p_, parte_) != "sldMaster") Falla(errp::AccionNoAdmitida, "DisplayOnTitleSlide: solo el patrón la admite.");
    auto partes = p_->PartesDeDiapositivas();
    auto titulos = DiapositivasDeTitulo(*p_, partes);
    for (const char* tipo : {"sldNum", "ftr", "dt"}) {
        // Taken once per kind from the slides that aren't title slides, so the changes made to
        // title slides below can't alter it.
        bool visible = HeaderFooter(*p_, parte_, tipo).Visible() != msoFalse;
        for (std::size_t i = 0; i < partes.size(); ++i) {
            if (!titulos[i]) continue;
            // Turning it off removes the kind whether or not the others show it; turning it on
            // adds only what the others show.
            if (v == msoFalse) QuitarMarcador(*p_, partes[i], tipo);
            else if (visible) MarcadorCreado(*p_, partes[i], tipo);
        }
    }
}

}  // namespace tervoxa::diapo
