// Comments of a slide and their authors.
#include <cmath>
#include <cstdio>

#include "office/slides/comentarios.hpp"
#include "office/slides/falla.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/fechas.hpp"

namespace tervoxa::diapo {

using xml::HijoL;

namespace {

constexpr std::string_view kCtComentarios = "application/vnd.openxmlformats-officedocument.presentationml.comments+xml";
constexpr std::string_view kCtAutores = "application/vnd.openxmlformats-officedocument.presentationml.commentAuthors+xml";
constexpr const char* kNsP = "http://schemas.openxmlformats.org/presentationml/2006/main";

// The presentation's <p:cmAuthorLst>, created when `crear`.
pugi::xml_node Autores(Presentation& p, bool crear) {
    auto parte = p.Relacionada(p.PartePrincipal(), "commentAuthors");
    if (parte) return p.RaizDe(*parte);
    // A null node is enough for readers: pugixml gives it no children and empty attributes, so a
    // presentation without authors counts 0 and its comments get an empty author name.
    if (!crear) return {};
    auto& paq = p.Paquete();
    const std::string nueva = "/ppt/commentAuthors.xml";
    auto& doc = paq.NuevaXml(nueva, kCtAutores);
    auto raiz = doc.append_child("p:cmAuthorLst");
    raiz.append_attribute("xmlns:p") = kNsP;
    // The relationship is what Relacionada follows; without it the new part would not be found and
    // the next call would try to create it again.
    xml::Relacionar(paq, p.PartePrincipal(), std::string(xml::kRel) + "commentAuthors", nueva);
    p.Cambio();
    return p.RaizDe(nueva);
}

// "2006-08-28T17:26:44.129" as a serial date; none for what is no valid date.
std::optional<double> FechaDe(std::string_view s) {
    // The time fields start at 0 because three parsed fields are enough: "2006-08-28" alone gives
    // midnight. Fractions of a second are not read.
    int a, m, d, h = 0, mi = 0, se = 0;
    int n = std::sscanf(std::string(s).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &a, &m, &d, &h, &mi, &se);
    if (n < 3 || a < 100 || m < 1 || m > 12 || d < 1 || h > 23 || mi > 59 || se > 59 || h < 0 || mi < 0 || se < 0)
        return std::nullopt;
    // February follows the Gregorian rule: 29 days in 2000, 28 in 1900. The month was checked
    // above, so it can index the table.
    int dias[] = {31, (a % 4 == 0 && (a % 100 != 0 || a % 400 == 0)) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (d > dias[m - 1]) return std::nullopt;
    return DateSerial(a, m, d) + TimeSerial(h, mi, se);
}

std::string TextoDeFecha(double serial) {
    auto f = Descompone(serial);
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d.000", f.anio, f.mes, f.dia, f.hora, f.minuto, f.segundo);
    return b;
}

}  // namespace

// ---------------------------------------------------------------- Comment

pugi::xml_node Comment::Autor() const {
    // The two defaults differ on purpose: a comment without authorId (-1) does not match an author
    // entry without id (-2).
    auto id = cm_.attribute("authorId").as_llong(-1);
    for (auto a : Autores(*p_, false).children())
        if (a.attribute("id").as_llong(-2) == id) return a;
    return {};
}

std::string Comment::Text() const { return HijoL(cm_, "text").text().as_string(); }
std::string Comment::Author() const { return Autor().attribute("name").as_string(); }
std::string Comment::AuthorInitials() const { return Autor().attribute("initials").as_string(); }
std::optional<double> Comment::DateTime() const { return FechaDe(cm_.attribute("dt").as_string()); }
// The divisor is a floating one to keep fractions of a point: x="12" gives 1.5.
double Comment::Left() const { return HijoL(cm_, "pos").attribute("x").as_llong() / 8.0; }
double Comment::Top() const { return HijoL(cm_, "pos").attribute("y").as_llong() / 8.0; }

void Comment::Delete() {
    // pugixml destroys the removed node, so this Comment and other copies that hold it must not be
    // used afterwards.
    cm_.parent().remove_child(cm_);
    p_->CambioDeTexto();
}

// ---------------------------------------------------------------- comment authors

diapo::CommentAuthors Presentation::CommentAuthors() { return diapo::CommentAuthors(*this); }

long CommentAuthors::Count() const { return static_cast<long>(xml::HijosL(Autores(*p_, false), "cmAuthor").size()); }

CommentAuthor CommentAuthors::Item(long indice) const {
    auto autores = xml::HijosL(Autores(*p_, false), "cmAuthor");
    if (indice < 1 || indice > static_cast<long>(autores.size()))
        Falla(errp::NoEncontrado, "CommentAuthors.Item: el número " + std::to_string(indice) +
                                      " está fuera del intervalo 1 a " + std::to_string(autores.size()) + ".");
    return CommentAuthor(*p_, autores[static_cast<std::size_t>(indice - 1)]);
}

CommentAuthor CommentAuthors::Add(std::string_view nombre, std::string_view iniciales) {
    auto autores = Autores(*p_, true);
    // Starting from -1 gives the first author id 0. After that the new id is one past the highest
    // in use, so gaps are not filled.
    long long mayor = -1;
    for (auto x : xml::HijosL(autores, "cmAuthor")) {
        mayor = std::max(mayor, x.attribute("id").as_llong());
        if (nombre == x.attribute("name").as_string() && iniciales == x.attribute("initials").as_string())
            return CommentAuthor(*p_, x);
    }
    // Counted before the new entry is appended, so the first author gets colour 0 and the ninth,
    // with n = 8, starts again at 0.
    const auto n = static_cast<long long>(xml::HijosL(autores, "cmAuthor").size());
    auto a = autores.append_child((xml::PrefijoDe(autores) + "cmAuthor").c_str());
    a.append_attribute("id") = mayor + 1;
    a.append_attribute("name") = std::string(nombre).c_str();
    a.append_attribute("initials") = std::string(iniciales).c_str();
    // NuevoIndice raises lastIdx before returning it, so a new author's first comment gets index
    // 1.
    a.append_attribute("lastIdx") = 0;
    a.append_attribute("clrIdx") = n % 8;
    p_->CambioDeTexto();
    return CommentAuthor(*p_, a);
}

long long CommentAuthor::NuevoIndice() {
    // An author's comments are spread over the slides, so each slide's part is searched. With
    // lastIdx 3 and a comment of this author carrying idx 7, the new index is 8, and lastIdx is
    // set to 8 as well.
    auto idx = UltimoIndice();
    const auto id = Id();
    for (auto& diapositiva : p_->PartesDeDiapositivas()) {
        auto parte = p_->Relacionada(diapositiva, "comments");
        if (!parte) continue;
        for (auto cm : xml::HijosL(p_->RaizDe(*parte), "cm"))
            if (cm.attribute("authorId").as_llong(-1) == id) idx = std::max(idx, cm.attribute("idx").as_llong());
    }
    xml::PonerAtributo(autor_, "lastIdx", ++idx);
    return idx;
}

// ---------------------------------------------------------------- Comments

diapo::Comments Slide::Comments() const { return diapo::Comments(*p_, parte_); }

pugi::xml_node Comments::Lista() const {
    auto parte = p_->Relacionada(diapositiva_, "comments");
    return parte ? p_->RaizDe(*parte) : pugi::xml_node{};
}

void Comments::AlDia() const {
    // The node and the count are reused while the version stands still, so an edit to the comments
    // must move the presentation's version or Count and Item answer from the old list.
    if (version_ == p_->Version()) return;
    lista_ = Lista();
    cuenta_ = 0;
    for (auto c : lista_.children())
        if (xml::EsLocal(c, "cm")) ++cuenta_;
    version_ = p_->Version();
}

long Comments::Count() const {
    AlDia();
    return cuenta_;
}

Comment Comments::Item(long indice) const {
    AlDia();
    long n = 0;
    // Other elements in the list are passed over, so the index counts in step with cuenta_. An
    // index outside the range falls through to the failure below.
    if (indice >= 1 && indice <= cuenta_)
        for (auto c : lista_.children())
            if (xml::EsLocal(c, "cm") && ++n == indice) return Comment(*p_, c);
    Falla(errp::NoEncontrado, "Comments.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                  std::to_string(cuenta_) + ".");
}

Comment Comments::Add(double izquierda, double arriba, std::string_view autor, std::string_view iniciales,
                      std::string_view texto) {
    // The author comes first because the index is drawn from its entry. Both steps write to the
    // authors part before the comment itself exists.
    auto a = diapo::CommentAuthors(*p_).Add(autor, iniciales);
    const auto idx = a.NuevoIndice();

    auto lista = Lista();
    if (!lista) {
        auto& paq = p_->Paquete();
        auto parte = xml::ParteLibre(paq, "/ppt/comments/comment", ".xml");
        auto& doc = paq.NuevaXml(parte, kCtComentarios);
        doc.append_child("p:cmLst").append_attribute("xmlns:p") = kNsP;
        xml::Relacionar(paq, diapositiva_, std::string(xml::kRel) + "comments", parte);
        p_->Cambio();
        // Read again through the new relationship, so the comment goes into the list that later
        // calls will find.
        lista = Lista();
    }
    auto cm = lista.append_child("p:cm");
    cm.append_attribute("authorId") = a.Id();
    cm.append_attribute("dt") = TextoDeFecha(Now()).c_str();
    cm.append_attribute("idx") = idx;
    auto pos = cm.append_child("p:pos");
    // Positions are rounded to the nearest eighth of a point: 10.1 becomes 81 and reads back as
    // 10.125.
    pos.append_attribute("x") = std::llround(izquierda * 8);
    pos.append_attribute("y") = std::llround(arriba * 8);
    cm.append_child("p:text").text().set(std::string(texto).c_str());
    p_->CambioDeTexto();
    return Comment(*p_, cm);
}

}  // namespace tervoxa::diapo
