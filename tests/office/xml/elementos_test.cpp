#include "office/xml/elementos.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace xml = tervoxa::xml;

namespace {

pugi::xml_document Doc(const char* texto) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(texto)) << texto;
    return d;
}

// The names of the element children, separated by spaces.
std::string Nombres(pugi::xml_node n) {
    std::string s;
    for (auto h : n.children()) {
        if (h.type() != pugi::node_element) continue;
        if (!s.empty()) s += ' ';
        s += h.name();
    }
    return s;
}

// Whole numbers take the quick path; everything else reads as strtod reads
// it, so both paths give the same number.
TEST(Numeros, ComoLosLeeStrtod) {
    for (const char* t : {"0", "240", "-12", "100000", "12.5", "-0.75", "1e3", "", "-", "abc", "7pt",
                          "1234567890123456", "00042"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(xml::Numero(t), std::strtod(t, nullptr));
    }
}

}  // namespace

TEST(HijoEnOrden, CreaElHijoDondeLoPideElOrden) {
    const std::vector<std::string_view> orden = {"a", "b", "c", "d"};
    struct Caso {
        const char* hijos;  // children of <r>
        const char* local;
        const char* prefijo;
        const char* esperado;
    } casos[] = {
        {"", "b", "", "b"},
        {"<b/><c/>", "a", "", "a b c"},               // first
        {"<a/><c/><d/>", "b", "", "a b c d"},         // middle
        {"<a/><b/>", "d", "", "a b d"},               // last
        {"<a/><d/>", "c", "", "a c d"},               // the sibling before it is missing
        {"<d/>", "a", "", "a d"},                     // every sibling before it missing
        {"<a/><x/><c/>", "b", "", "a x b c"},         // an unknown sibling is passed over
        {"<x/><a/>", "b", "", "x a b"},               // ... also before the known ones
        {"<a/><zz/>", "d", "", "a zz d"},             // nothing after it: last
        {"<a/><b/>", "q", "", "a b q"},               // a name the order lacks: last
        {"<a/><!-- nota --><c/>", "b", "", "a b c"},  // comments are no siblings
        {"<x:a/><x:c/>", "b", "x:", "x:a x:b x:c"},   // prefixed siblings, by local name
        {"<c/>", "b", "y:", "y:b c"},                 // the prefix given is the one used
        {"<a/><b/><c/>", "b", "", "a b c"},           // present: nothing created
        {"<x:a/><x:b/>", "b", "", "x:a x:b"},         // present under a prefix
    };
    for (const auto& c : casos) {
        auto d = Doc((std::string("<r xmlns:x='urn:x' xmlns:y='urn:y'>") + c.hijos + "</r>").c_str());
        auto r = d.document_element();
        auto n = xml::HijoEnOrden(r, c.local, orden, c.prefijo);
        EXPECT_EQ(Nombres(r), c.esperado) << c.hijos << " + " << c.local;
        EXPECT_EQ(xml::Local(n), c.local) << c.hijos << " + " << c.local;
        EXPECT_EQ(n.parent(), r);
    }
}

TEST(HijoEnOrden, DevuelveElHijoQueYaEstaSinCrearOtro) {
    auto d = Doc("<r><a/><b v='1'/></r>");
    auto b = xml::HijoEnOrden(d.document_element(), "b", {"a", "b"});
    EXPECT_STREQ(b.attribute("v").value(), "1");
    EXPECT_EQ(Nombres(d.document_element()), "a b");
}

TEST(HijoEnOrden, UnHijoQueSeRepiteVaDespuesDeLosDeSuNombre) {
    const std::vector<std::string_view> orden = {"a", "b", "c"};
    struct Caso {
        const char* hijos;
        const char* esperado;
    } casos[] = {
        {"<a/><b n='1'/><b n='2'/><c/>", "a b b b c"},
        {"<a/><b n='1'/>", "a b b"},
        {"<c/>", "b c"},
    };
    for (const auto& c : casos) {
        auto d = Doc((std::string("<r>") + c.hijos + "</r>").c_str());
        auto r = d.document_element();
        auto n = xml::NuevoHijoEnOrden(r, "b", orden);
        EXPECT_EQ(Nombres(r), c.esperado) << c.hijos;
        EXPECT_FALSE(n.attribute("n")) << c.hijos;  // a new one, not one of those there
        EXPECT_EQ(xml::Local(n.next_sibling()), std::string_view(n.next_sibling() ? "c" : "")) << c.hijos;
    }
}

TEST(NombresLocales, EncuentranConCualquierPrefijo) {
    for (const char* texto :
         {"<c:g xmlns:c='urn:c' xmlns:r='urn:r'><c:t/><c:s r:id='rId4'/><c:s id='x'/>"
          "<c:p><c:q><c:hondo n='1'/></c:q></c:p><c:hondo n='2'/></c:g>",
          "<g xmlns='urn:c'><t/><s id='rId4'/><s id='x'/><p><q><hondo n='1'/></q></p><hondo n='2'/></g>",
          "<o:g xmlns:o='urn:c' xmlns:rel='urn:r'><!-- c --><o:t/><o:s rel:id='rId4'/><o:s id='x'/>"
          "<o:p><o:q><o:hondo n='1'/></o:q></o:p><o:hondo n='2'/></o:g>"}) {
        SCOPED_TRACE(texto);
        auto d = Doc(texto);
        auto g = d.document_element();
        EXPECT_EQ(xml::Local(g), "g");
        EXPECT_EQ(xml::Local(xml::HijoL(g, "t")), "t");
        auto s = xml::HijosL(g, "s");
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(xml::AtributoL(s[0], "id"), "rId4");
        EXPECT_EQ(xml::AtributoL(s[1], "id"), "x");
        EXPECT_EQ(xml::AtributoL(s[1], "falta"), "");
        // The first descendant in document order, deep or not.
        EXPECT_STREQ(xml::BuscarL(g, "hondo").attribute("n").value(), "1");
        EXPECT_FALSE(xml::BuscarL(g, "g"));                                // the element itself is not its descendant
        EXPECT_STREQ(xml::HijoL(g, "hondo").attribute("n").value(), "2");  // a child, not the deep one
        EXPECT_FALSE(xml::HijoL(g, "q"));                                  // a grandchild is no child
    }
}

// Lookups by name look at elements only: a processing instruction, a
// comment or text that carries (or lacks) the same name is no child.
TEST(NombresLocales, SoloLosElementosSonHijos) {
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string("<g><?t pi?><!--t--><?s pi?>texto<t n='1'/><s n='a'/><?s pi?><s n='b'/></g>",
                              pugi::parse_default | pugi::parse_pi | pugi::parse_comments));
    auto g = d.document_element();
    ASSERT_EQ(g.first_child().type(), pugi::node_pi);
    EXPECT_STREQ(xml::HijoL(g, "t").attribute("n").value(), "1");
    auto s = xml::HijosL(g, "s");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_STREQ(s[1].attribute("n").value(), "b");
    EXPECT_STREQ(xml::BuscarL(g, "s").attribute("n").value(), "a");
    EXPECT_FALSE(xml::HijoL(g, ""));  // text and comments have no name, and are no elements
}

TEST(NombresLocales, PrefijoDelNombre) {
    auto d = Doc("<c:g xmlns:c='urn:c'><s/></c:g>");
    EXPECT_EQ(xml::PrefijoDe(d.document_element()), "c:");
    EXPECT_EQ(xml::PrefijoDe(d.document_element().first_child()), "");
    EXPECT_EQ(xml::Local("a:b"), "b");
    EXPECT_EQ(xml::Local("b"), "b");
}

// The comparison that walks the name once: a name that only begins or ends
// like the local name, or whose prefix does, is another name.
TEST(NombresLocales, EsLocalComparaElNombreEntero) {
    const struct {
        const char* nombre;
        const char* local;
        bool es;
    } casos[] = {
        {"w:p", "p", true},     {"p", "p", true},       {"w:pPr", "p", false}, {"pPr", "p", false},
        {"w:p", "pPr", false},  {"p:r", "p", false},    {"w:", "", true},      {"", "", true},
        {"", "p", false},       {"a:b:c", "b:c", true}, {"a:b:c", "c", false}, {"w:rr", "r", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(xml::EsLocal(c.nombre, c.local), c.es) << c.nombre << " / " << c.local;
        EXPECT_EQ(xml::EsLocal(c.nombre, c.local), xml::Local(c.nombre) == c.local) << c.nombre << " / " << c.local;
    }
}

TEST(Atributos, PonerCambiaElQueHayOLoAgrega) {
    auto d = Doc("<r a='viejo'/>");
    auto r = d.document_element();
    xml::PonerAtributo(r, "a", "nuevo");
    xml::PonerAtributo(r, "b", std::string("texto"));
    xml::PonerAtributo(r, "n", 42);
    xml::PonerAtributo(r, "si", true);
    xml::PonerAtributo(r, "no", false);
    xml::PonerAtributo(r, "n", -7L);
    std::string todos;
    for (auto a : r.attributes()) todos += std::string(a.name()) + "=" + a.value() + " ";
    EXPECT_EQ(todos, "a=nuevo b=texto n=-7 si=1 no=0 ");
    auto c = xml::AtributoCreado(r, "c");
    EXPECT_STREQ(c.value(), "");
    EXPECT_EQ(xml::AtributoCreado(r, "c"), c);
}

TEST(EspaciosDeNombres, PrefijoDeclaradoOAgregado) {
    auto d = Doc("<r xmlns='urn:d' xmlns:a='urn:a' xmlns:b='urn:otro'/>");
    auto r = d.document_element();
    EXPECT_EQ(xml::Prefijo(r, "urn:d", "d"), "");
    EXPECT_EQ(xml::Prefijo(r, "urn:a", "zz"), "a:");
    EXPECT_EQ(xml::Prefijo(r, "urn:nuevo", "n"), "n:");
    EXPECT_STREQ(r.attribute("xmlns:n").value(), "urn:nuevo");
    // "b" is bound to another namespace: a free variant is declared.
    EXPECT_EQ(xml::Prefijo(r, "urn:b", "b"), "b1:");
    EXPECT_STREQ(r.attribute("xmlns:b1").value(), "urn:b");
    EXPECT_EQ(xml::Prefijo(r, "urn:b", "b"), "b1:");

    // Without declaring: what the document's root says, else the fallback.
    auto hondo = r.append_child("x").append_child("y");
    EXPECT_EQ(xml::PrefijoDeclarado(hondo, "urn:a", "q:"), "a:");
    EXPECT_EQ(xml::PrefijoDeclarado(hondo, "urn:d", "q:"), "");
    EXPECT_EQ(xml::PrefijoDeclarado(hondo, "urn:ninguno", "q:"), "q:");
    EXPECT_FALSE(r.attribute("xmlns:q"));
}
