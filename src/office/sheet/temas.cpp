/*
 * Reads, creates and replaces the colour scheme in the workbook's theme part. A scheme comes
 * either from an XML file on disk or from the built-in table; both end in Aplicar, which makes
 * sure a theme part exists, rewrites its clrScheme and then has the workbook reload its cached
 * colours. Two orders of the twelve colours meet here: schemes and the XML put each dark colour
 * before its light one, while the cache tema_ puts light first, so lookups by index go through a
 * small map.
 */
#include "office/sheet/temas.hpp"

#include <fstream>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"

namespace tervoxa::hoja {

namespace {
// Builds a scheme from ten 0xRRGGBB values; slots 0 and 1, dark 1 and light 1, are fixed to black
// and white, so c[i] lands in colores[i + 2]. For example 0x1F497D as the first value becomes
// Rgb(31, 73, 125) in slot 2.
EsquemaDeColor Esquema(std::string nombre, std::string archivo, std::string nombreXml, std::array<unsigned, 10> c) {
    EsquemaDeColor e;
    e.nombre = std::move(nombre);
    e.archivo = std::move(archivo);
    e.nombreXml = std::move(nombreXml);
    e.colores[0] = Rgb(0, 0, 0);
    e.colores[1] = Rgb(255, 255, 255);
    for (std::size_t i = 0; i < 10; ++i) {
        unsigned v = c[i];
        e.colores[i + 2] = Rgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
    }
    return e;
}

// Element names in the slot order of EsquemaDeColor::colores; Aplicar and Load both index the two
// arrays together, so they must stay aligned.
const char* const kNombresXml[] = {"dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4",
                                   "accent5", "accent6", "hlink", "folHlink"};

// Empty when the workbook part has no theme relationship.
std::optional<std::string> ParteDeTema(Workbook& libro) {
    return ParteRelacionada(libro.Paquete(), libro.ParteLibro(), "theme");
}

// Returns the existing theme part untouched, or builds a minimal one and relates it to the
// workbook. Only the colour scheme is left unfinished, since Aplicar, the one caller, fills it
// straight afterwards.
std::string ParteDeTemaCreada(Workbook& libro) {
    if (auto p = ParteDeTema(libro)) return *p;
    auto& p = libro.Paquete();
    std::string parte = "/xl/theme/theme1.xml";
    auto& doc = p.NuevaXml(parte, "application/vnd.openxmlformats-officedocument.theme+xml");
    auto t = doc.append_child("a:theme");
    t.append_attribute("xmlns:a") = std::string(kNsA).c_str();
    t.append_attribute("name") = "Tema de Office";
    auto el = t.append_child("a:themeElements");
    el.append_child("a:clrScheme").append_attribute("name") = "Office";
    auto fs = el.append_child("a:fontScheme");
    fs.append_attribute("name") = "Office";
    for (auto [n, f] : {std::pair{"a:majorFont", "Cambria"}, std::pair{"a:minorFont", "Calibri"}}) {
        auto m = fs.append_child(n);
        m.append_child("a:latin").append_attribute("typeface") = f;
        m.append_child("a:ea").append_attribute("typeface") = "";
        m.append_child("a:cs").append_attribute("typeface") = "";
    }
    auto fm = el.append_child("a:fmtScheme");
    fm.append_attribute("name") = "Office";
    // Each style list gets three entries, the least the theme schema accepts. The colour phClr is
    // a placeholder that takes the colour of whatever shape uses the style.
    for (auto lista : {"a:fillStyleLst", "a:bgFillStyleLst"}) {
        auto l = fm.append_child(lista);
        for (int i = 0; i < 3; ++i) l.append_child("a:solidFill").append_child("a:schemeClr").append_attribute("val") = "phClr";
    }
    // The schema fixes the order fill, line, effect, background fill. Both fill lists already
    // exist, so the line list is inserted after the first one and the effect list after that, not
    // appended at the end.
    auto ln = fm.insert_child_after("a:lnStyleLst", fm.child("a:fillStyleLst"));
    for (int w : {9525, 25400, 38100}) {
        auto x = ln.append_child("a:ln");
        x.append_attribute("w") = w;
        x.append_child("a:solidFill").append_child("a:schemeClr").append_attribute("val") = "phClr";
    }
    auto ef = fm.insert_child_after("a:effectStyleLst", ln);
    for (int i = 0; i < 3; ++i) ef.append_child("a:effectStyle").append_child("a:effectLst");
    Relacionar(p, libro.ParteLibro(), std::string(kRel) + "theme", parte);
    return parte;
}
}  // namespace

// Built once on the first call, so the returned reference stays valid for the rest of the program.
// "Office" has an empty archivo, which keeps it out of the file name search in Load.
const std::vector<EsquemaDeColor>& EsquemasIntegrados() {
    // Dark 2, light 2, accents 1-6, hyperlink, followed hyperlink.
    static const std::vector<EsquemaDeColor> v = {
        Esquema("Office", "", "Office", {0x1F497D, 0xEEECE1, 0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080}),
        Esquema("Escala de grises", "Grayscale.xml", "Grayscale", {0x000000, 0xF8F8F8, 0xDDDDDD, 0xB2B2B2, 0x969696, 0x808080, 0x5F5F5F, 0x4D4D4D, 0x5F5F5F, 0x919191}),
        Esquema("Aspecto", "Aspect.xml", "Aspect", {0x323232, 0xE3DED1, 0xF07F09, 0x9F2936, 0x1B587C, 0x4E8542, 0x604878, 0xC19859, 0x6B9F25, 0xB26B02}),
        Esquema("Brío", "Verve.xml", "Verve", {0x666666, 0xD2D2D2, 0xFF388C, 0xE40059, 0x9C007F, 0x68007F, 0x005BD3, 0x00349E, 0x17BBFD, 0xFF79C2}),
        Esquema("Civil", "Civic.xml", "Civic", {0x646B86, 0xC5D1D7, 0xD16349, 0xCCB400, 0x8CADAE, 0x8C7B70, 0x8FB08C, 0xD19049, 0x00A3D6, 0x694F07}),
        Esquema("Concurrencia", "Concourse.xml", "Concourse", {0x464646, 0xDEF5FA, 0x2DA2BF, 0xDA1F28, 0xEB641B, 0x39639D, 0x474B78, 0x7D3C4A, 0xFF8119, 0x44B9E8}),
        Esquema("Equidad", "Equity.xml", "Equity", {0x696464, 0xE9E5DC, 0xD34817, 0x9B2D1F, 0xA28E6A, 0x956251, 0x918485, 0x855D5D, 0xCC9900, 0x96A9A9}),
        Esquema("Flujo", "Flow.xml", "Flow", {0x04617B, 0xDBF5F9, 0x0F6FC6, 0x009DD9, 0x0BD0D9, 0x10CF9B, 0x7CCA62, 0xA5C249, 0xE2D700, 0x85DFD0}),
        Esquema("Fundición", "Foundry.xml", "Foundry", {0x676A55, 0xEAEBDE, 0x72A376, 0xB0CCB0, 0xA8CDD7, 0xC0BEAF, 0xCEC597, 0xE8B7B7, 0xDB5353, 0x903638}),
        Esquema("Intermedio", "Median.xml", "Median", {0x775F55, 0xEBDDC3, 0x94B6D2, 0xDD8047, 0xA5AB81, 0xD8B25C, 0x7BA79D, 0x968C8C, 0xF7B615, 0x704404}),
        Esquema("Metro", "Metro.xml", "Metro", {0x4E5B6F, 0xD6ECFF, 0x7FD13B, 0xEA157A, 0xFEB80A, 0x00ADDC, 0x738AC8, 0x1AB39F, 0xEB8803, 0x5F7791}),
        Esquema("Mirador", "Oriel.xml", "Oriel", {0x575F6D, 0xFFF39D, 0xFE8637, 0x7598D9, 0xB32C16, 0xF5CD2D, 0xAEBAD5, 0x777C84, 0xD2611C, 0x3B435B}),
        Esquema("Módulo", "Module.xml", "Module", {0x5A6378, 0xD4D4D6, 0xF0AD00, 0x60B5CC, 0xE66C7D, 0x6BB76D, 0xE88651, 0xC64847, 0x168BBA, 0x680000}),
        Esquema("Opulento", "Opulent.xml", "Opulent", {0xB13F9A, 0xF4E7ED, 0xB83D68, 0xAC66BB, 0xDE6C36, 0xF9B639, 0xCF6DA4, 0xFA8D3D, 0xFFDE66, 0xD490C5}),
        Esquema("Origen", "Origin.xml", "Origin", {0x464653, 0xDDE9EC, 0x727CA3, 0x9FB8CD, 0xD2DA7A, 0xFADA7A, 0xB88472, 0x8E736A, 0xB292CA, 0x6B5680}),
        Esquema("Papel", "Paper.xml", "Paper", {0x444D26, 0xFEFAC9, 0xA5B592, 0xF3A447, 0xE7BC29, 0xD092A7, 0x9C85C0, 0x809EC2, 0x8E58B6, 0x7F6F6F}),
        Esquema("Solsticio", "Solstice.xml", "Solstice", {0x4F271C, 0xE7DEC9, 0x3891A7, 0xFEB80A, 0xC32D2E, 0x84AA33, 0x964305, 0x475A8D, 0x8DC765, 0xAA8A14}),
        Esquema("Técnico", "Technic.xml", "Technic", {0x3B3B3B, 0xD4D2D0, 0x6EA0B0, 0xCCAF0A, 0x8D89A4, 0x748560, 0x9E9273, 0x7E848D, 0x00C8C3, 0xA116E0}),
        Esquema("Urbano", "Urban.xml", "Urban", {0x424456, 0xDEDEDE, 0x53548A, 0x438086, 0xA04DA3, 0xC4652D, 0x8B5D3D, 0x5C92B5, 0x67AFBD, 0xC2A874}),
        Esquema("Vértice", "Apex.xml", "Apex", {0x69676D, 0xC9C2D1, 0xCEB966, 0x9CB084, 0x6BB1C9, 0x6585CF, 0x7E6BC9, 0xA379BB, 0x410082, 0x932968}),
        Esquema("Viajes", "Trek.xml", "Trek", {0x4E3B30, 0xFBEEC9, 0xF0A22E, 0xA5644E, 0xB58B80, 0xC3986D, 0xA19574, 0xC17529, 0xAD1F1F, 0xFFC42F}),
    };
    return v;
}

// Replaces the workbook's scheme with `e`, keeping the rest of an existing theme. The old colour
// elements are all removed first, because the new ones are appended and would otherwise follow the
// old.
void ThemeColorScheme::Aplicar(const EsquemaDeColor& e) {
    auto parte = ParteDeTemaCreada(*libro_);
    auto raiz = libro_->Paquete().Xml(parte).document_element();
    std::string pa = Prefijo(raiz, kNsA, "a");
    auto el = HijoL(raiz, "themeElements");
    // Prepended, not appended: themeElements has to come first in the theme, and clrScheme first
    // inside themeElements.
    if (!el) el = raiz.prepend_child((pa + "themeElements").c_str());
    auto cs = HijoL(el, "clrScheme");
    if (!cs) cs = el.prepend_child((pa + "clrScheme").c_str());
    while (cs.first_child()) cs.remove_child(cs.first_child());
    auto nombre = AtributoCreado(cs, "name");
    nombre.set_value(e.nombreXml.c_str());
    for (std::size_t i = 0; i < 12; ++i) {
        auto n = cs.append_child((pa + kNombresXml[i]).c_str());
        // Drops the two leading alpha digits, leaving the RRGGBB form that both lastClr and
        // srgbClr take.
        std::string hex = ArgbDeColor(e.colores[i]).substr(2);
        // Dark 1 and light 1 are written as the system's window text and window background;
        // lastClr keeps the scheme's own colour for them, and Load reads it back from there.
        if (i < 2) {
            auto s = n.append_child((pa + "sysClr").c_str());
            s.append_attribute("val") = i == 0 ? "windowText" : "window";
            s.append_attribute("lastClr") = hex.c_str();
        } else {
            n.append_child((pa + "srgbClr").c_str()).append_attribute("val") = hex.c_str();
        }
    }
    // Must follow the XML edits, since the reload reads the colours from the theme part just
    // rewritten.
    libro_->RecargarTema();
    libro_->MarcarCambiado();
}

// A real file wins over a built-in scheme of the same name. Everything is read into `e` before
// Aplicar runs, so a file without a scheme or with a colour missing fails while the workbook is
// still unchanged.
void ThemeColorScheme::Load(const std::filesystem::path& archivo) {
    // With the error_code overload a path that can't be examined counts as not there instead of
    // throwing, and the search goes on among the built-in schemes.
    std::error_code ec;
    if (std::filesystem::is_regular_file(archivo, ec)) {
        std::ifstream in(archivo, std::ios::binary);
        std::string texto((std::istreambuf_iterator<char>(in)), {});
        pugi::xml_document doc;
        opc::ParsearXmlSeguro(doc, texto, archivo.filename().string());
        // The scheme may be the root element, as in a colour-scheme file, or lie deeper, as in a
        // whole theme.
        auto cs = Local(doc.document_element()) == "clrScheme" ? doc.document_element() : BuscarL(doc, "clrScheme");
        if (!cs) Falla(err::DefinidoPorAplicacion, "El archivo '" + archivo.string() + "' no contiene un esquema de colores.");
        EsquemaDeColor e;
        e.nombreXml = cs.attribute("name").as_string();
        // All twelve colours are required, found by name, so their order in the file doesn't
        // matter. An explicit srgbClr is preferred; for a sysClr the stored lastClr is used, not
        // the current system's colour.
        for (std::size_t i = 0; i < 12; ++i) {
            auto n = HijoL(cs, kNombresXml[i]);
            std::optional<long> c;
            if (auto s = HijoL(n, "srgbClr")) c = ColorDeArgb(s.attribute("val").as_string());
            else if (auto s2 = HijoL(n, "sysClr")) c = ColorDeArgb(s2.attribute("lastClr").as_string());
            if (!c) Falla(err::DefinidoPorAplicacion, "El esquema de colores de '" + archivo.string() + "' está incompleto.");
            e.colores[i] = *c;
        }
        Aplicar(e);
        return;
    }
    std::string nombre = archivo.filename().string();
    for (auto& e : EsquemasIntegrados()) {
        // Only the last path component counts, without regard to case: "themes/METRO.xml" finds
        // "Metro.xml".
        if (!e.archivo.empty() && IgualSinCaso(e.archivo, nombre)) {
            Aplicar(e);
            return;
        }
    }
    Falla(err::DefinidoPorAplicacion, "No se encuentra el archivo de colores '" + archivo.string() + "'.");
}

// Takes the 1-based msoTheme index and fails outside 1..12. The map turns it into a position in
// the light-first order of RecargarTema: 1 (dark 1) gives position 1, 2 (light 1) gives 0, and 5
// (accent 1) gives 4. A colour that isn't available comes back as 0, black.
long ThemeColorScheme::Colors(long indice) const {
    static const int mapa[] = {1, 0, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11};
    if (indice < 1 || indice > 12) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return libro_->ColorDeTema(mapa[indice - 1]).value_or(0);
}

// Without a theme part the name is "Office"; with one that lacks a clrScheme or its name,
// pugixml's null handles carry through and the result is an empty string.
std::string ThemeColorScheme::Nombre() const {
    auto parte = ParteDeTema(*libro_);
    if (!parte) return "Office";
    auto cs = HijoL(HijoL(libro_->Paquete().Xml(*parte).document_element(), "themeElements"), "clrScheme");
    return cs.attribute("name").as_string();
}

hoja::Theme Workbook::Theme() { return hoja::Theme(*this); }

// Clearing first means that a workbook without a theme or colour scheme ends with an empty cache,
// not with stale colours.
void Workbook::RecargarTema() {
    tema_.clear();
    auto parte = ParteRelacionada(Paquete(), parteLibro_, "theme");
    if (!parte) return;
    auto esquema = xml::EsquemaDeColores(Paquete().Xml(*parte).document_element());
    if (!esquema) return;
    // Light comes before dark in both pairs, unlike kNombresXml. The map in Colors depends on this
    // order, so change them together.
    for (auto n : {"lt1", "dk1", "lt2", "dk2", "accent1", "accent2", "accent3", "accent4", "accent5", "accent6",
                   "hlink", "folHlink"}) {
        tema_.push_back(xml::ColorDeEsquema(esquema, n));
    }
}

}  // namespace tervoxa::hoja
