// Shapes: their kind and preset, names, placeholders, and geometry from the
// shape's own transform or the placeholders it inherits from.
#include <algorithm>
#include <cmath>

#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::BuscarL;
using xml::HijoL;
using xml::Local;

namespace {

// <p:cNvPr> of a shape of any kind.
pugi::xml_node PropiedadesComunes(pugi::xml_node forma) {
    // The holder of <p:cNvPr> is named after the kind of shape (nvSpPr, nvPicPr, nvGrpSpPr and so
    // on), so its "nv" start is matched instead of a list of names. A node with no such child, as
    // a table cell, gives an empty node, and pugixml reads its attributes as empty text or 0.
    for (auto h : forma.children()) {
        auto l = Local(h);
        if (l.size() > 2 && l.substr(0, 2) == "nv") return HijoL(h, "cNvPr");
    }
    return {};
}

// What a graphic frame holds, by the URI of its graphic data.
std::string_view ContenidoDeMarco(pugi::xml_node marco) {
    auto datos = HijoL(HijoL(marco, "graphic"), "graphicData");
    // Only the end of the URI is compared, so the namespace text before the last segment does not
    // matter.
    std::string_view uri = datos.attribute("uri").as_string();
    if (uri.ends_with("/table")) return "tabla";
    if (uri.ends_with("/diagram")) return "diagrama";
    if (uri.ends_with("/chart")) return "grafico";
    // Linked and embedded objects share one URI; a <link> element somewhere below the graphic data
    // tells them apart.
    if (uri.ends_with("/ole")) return BuscarL(datos, "link") ? "vinculado" : "ole";
    return "";
}

// The transform of a shape of any kind (<a:xfrm> in its shape properties,
// or <p:xfrm> of a graphic frame).
pugi::xml_node Transformacion(pugi::xml_node forma) {
    const char* nombre = forma.name();
    // These two kinds carry their transform as a direct child; the loop below finds it one level
    // down, in the shape's or the group's properties.
    if (xml::EsLocal(nombre, "graphicFrame") || xml::EsLocal(nombre, "contentPart")) return HijoL(forma, "xfrm");
    for (auto h = forma.first_child(); h; h = h.next_sibling()) {
        const char* l = h.name();
        // The first properties element decides. When it has no <xfrm> the answer is an empty node,
        // which LeerMedidas and PonerMedida take to mean that the shape has no transform of its
        // own.
        if (xml::EsLocal(l, "spPr") || xml::EsLocal(l, "grpSpPr")) return HijoL(h, "xfrm");
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------- Shape
Shape::Shape(Presentation& p, const std::string& parte, pugi::xml_node nodo)
    : p_(&p), parte_(&p.Nombre(parte)), nodo_(nodo) {}

// The order of the tests matters. Being a placeholder wins over the element's own kind, so a
// picture that fills a placeholder answers msoPlaceholder, not msoPicture.
long Shape::Type() const {
    auto l = Local(nodo_);
    if (MarcadorDe(nodo_)) return msoPlaceholder;
    if (l == "sp") {
        // Must come before the custGeom test: a connector in a diagram's drawing is an <sp> with
        // custom geometry and would otherwise be reported as a freeform.
        if (ConectorDeDiagrama(nodo_)) return msoLine;
        if (std::string_view(BuscarL(nodo_, "cNvSpPr").attribute("txBox").as_string()) == "1") return msoTextBox;
        if (HijoL(HijoL(nodo_, "spPr"), "custGeom")) return msoFreeform;
        return msoAutoShape;
    }
    if (l == "pic") return msoPicture;
    if (l == "grpSp") return msoGroup;
    if (l == "cxnSp") return msoLine;
    if (l == "contentPart") return msoInkComment;
    if (l == "graphicFrame") {
        auto c = ContenidoDeMarco(nodo_);
        if (c == "tabla") return msoTable;
        if (c == "diagrama") return msoSmartArt;
        if (c == "grafico") return msoChart;
        if (c == "vinculado") return msoLinkedOLEObject;
        return msoEmbeddedOLEObject;
    }
    return msoAutoShape;
}

// Groups and diagrams have no single outline and answer mixed. Custom geometry is tested before
// the preset, and a preset name is turned into its number by NumeroDeAutoforma.
long Shape::AutoShapeType() const {
    auto l = Local(nodo_);
    if (l == "grpSp" || (l == "graphicFrame" && ContenidoDeMarco(nodo_) == "diagrama")) return msoShapeMixed;
    auto spPr = HijoL(nodo_, "spPr");
    if (HijoL(spPr, "custGeom")) return msoShapeNotPrimitive;
    if (auto g = HijoL(spPr, "prstGeom")) return NumeroDeAutoforma(g.attribute("prst").as_string());
    // A placeholder without geometry of its own is a rectangle.
    return l == "sp" ? 1 : msoShapeNotPrimitive;
}

std::string Shape::Name() const { return PropiedadesComunes(nodo_).attribute("name").as_string(); }

void Shape::Name(std::string_view nombre) { xml::PonerAtributo(PropiedadesComunes(nodo_), "name", nombre); }

// A node without <p:cNvPr> or without an id answers 0.
long Shape::Id() const { return PropiedadesComunes(nodo_).attribute("id").as_int(); }

// A table cell stands for a shape with its own text.
long Shape::HasTextFrame() const { return Local(nodo_) == "sp" || Local(nodo_) == "tc" ? msoTrue : msoFalse; }

bool Shape::EsMarcador() const { return static_cast<bool>(MarcadorDe(nodo_)); }

// The number depends on the type and on the orientation together, so a vertical placeholder can
// have a number of its own. Shapes that are not placeholders fail, so callers test EsMarcador
// first, as Hyperlink::SubAddress does.
diapo::PlaceholderFormat Shape::PlaceholderFormat() const {
    auto ph = MarcadorDe(nodo_);
    if (!ph) Falla(errp::NoEncontrado, "PlaceholderFormat: la forma '" + Name() + "' no es un marcador de posición.");
    return diapo::PlaceholderFormat(
        NumeroDeMarcador(AtributoL(ph, "type"), std::string_view(ph.attribute("orient").as_string()) == "vert"));
}

// The shape itself comes first, then the matching placeholder of its layout, then that of its
// master, nearest first. LeerMedidas relies on this order to let the nearer value win. A shape
// that is no placeholder inherits nothing and is answered alone, without using the remembered
// results.
std::vector<pugi::xml_node> Shape::Cadena() const {
    auto ph = MarcadorDe(nodo_);
    if (!ph) return {nodo_};
    // The result is remembered under the node's address and slot 3; Shapes::Todas uses slot 2. The
    // cast below is unchecked, so this slot must hold exactly the vector type stored at the end of
    // the method.
    auto& recordada = p_->Recordado(nodo_.internal_object(), 3);
    if (recordada) return *std::static_pointer_cast<const std::vector<pugi::xml_node>>(recordada);
    std::vector<pugi::xml_node> r{nodo_};
    auto sup = SuperioresDe(*p_, *parte_);
    if (sup.diseno) {
        if (auto f = MarcadorEn(*p_, *sup.diseno, ph)) {
            r.push_back(f);
            // From here on the master is searched with the layout's placeholder, not the slide's.
            // A slide's <p:ph> may give just an idx, while the layout's one with that idx also
            // names the type. If the layout has no match, the slide's own is used.
            ph = MarcadorDe(f);
        }
    }
    if (sup.patron) {
        if (auto f = MarcadorEn(*p_, *sup.patron, ph)) r.push_back(f);
    }
    recordada = std::make_shared<const std::vector<pugi::xml_node>>(r);
    return r;
}

// Fills medidas_ with x, y, cx and cy at positions 0 to 3 and sets the same bit of hayMedida_ for
// each value found, so 0xF means that nothing is missing. The values stay as stored, in EMU and in
// the coordinates of the enclosing group.
void Shape::LeerMedidas() const {
    static constexpr const char* kEjes[2][2] = {{"x", "y"}, {"cx", "cy"}};
    hayMedida_ = 0;
    // Each value comes from the first of the chain whose transform has it:
    // most shapes carry their own, and only without one are the
    // placeholders above looked for.
    auto lee = [&](pugi::xml_node f) {
        auto t = Transformacion(f);
        if (!t) return;
        for (int k = 0; k < 2; ++k) {
            auto e = HijoL(t, k ? "ext" : "off");
            if (!e) continue;
            for (int j = 0; j < 2; ++j) {
                const int i = k * 2 + j;
                // A value already found nearer in the chain is kept. A placeholder with its own
                // <ext> but no <off> thus keeps its size and takes just the position from the
                // layout.
                if (hayMedida_ & (1u << i)) continue;
                if (auto a = e.attribute(kEjes[k][j])) {
                    medidas_[i] = a.as_llong();
                    hayMedida_ |= static_cast<unsigned char>(1u << i);
                }
            }
        }
    };
    auto t = Transformacion(nodo_);
    // Rotation is read from the shape's own transform alone and is not looked for in the chain;
    // with no transform it is 0.
    rotacion_ = t.attribute("rot").as_llong();
    lee(nodo_);
    if (hayMedida_ != 0xF) {
        auto cadena = Cadena();
        // Starts at 1 because element 0 of the chain is the shape itself, already read above.
        for (std::size_t i = 1; i < cadena.size() && hayMedida_ != 0xF; ++i) lee(cadena[i]);
    }
    // Ties the values to the presentation's current version; Medida and Rotation read again as
    // soon as the two differ.
    versionDeMedidas_ = p_->Version();
}

// The position in medidas_ comes from the letters of the names: "ext" adds 2 and an axis ending in
// "y" adds 1, so ("off", "x") is 0 and ("ext", "cy") is 3. Names outside these four pairs must not
// be passed. Nothing is returned when neither the shape nor its chain has the value.
std::optional<long long> Shape::Medida(const char* elemento, const char* eje) const {
    if (versionDeMedidas_ != p_->Version()) LeerMedidas();
    const int i = (elemento[0] == 'e' ? 2 : 0) + (eje[std::string_view(eje).size() - 1] == 'y' ? 1 : 0);
    if (hayMedida_ & (1u << i)) return medidas_[i];
    return std::nullopt;
}

// Stored values of a shape inside a group are in the group's own coordinates, so all four readers
// pass through FueraDeGrupos before turning EMU into points (12700 EMU each). A value found
// nowhere in the chain counts as 0.
double Shape::Left() const { return PuntosDeEmu(FueraDeGrupos(nodo_, "x", Medida("off", "x").value_or(0))); }
double Shape::Top() const { return PuntosDeEmu(FueraDeGrupos(nodo_, "y", Medida("off", "y").value_or(0))); }
double Shape::Width() const { return PuntosDeEmu(FueraDeGrupos(nodo_, "cx", Medida("ext", "cx").value_or(0))); }
double Shape::Height() const { return PuntosDeEmu(FueraDeGrupos(nodo_, "cy", Medida("ext", "cy").value_or(0))); }

double Shape::Rotation() const {
    if (versionDeMedidas_ != p_->Version()) LeerMedidas();
    // The file stores 60000ths of a degree: 5400000 reads as 90.
    return rotacion_ / 60000.0;
}

// Writes one value of the shape's own transform and creates the transform first if there is none.
// `puntos` is in the same terms as the readers Left to Height answer, so DentroDeGrupos brings it
// into the group's coordinates before it is stored.
void Shape::PonerMedida(const char* elemento, const char* eje, double puntos) {
    auto t = Transformacion(nodo_);
    if (!t) {
        // A placeholder takes its inherited position and size as its own first.
        auto x = Medida("off", "x").value_or(0), y = Medida("off", "y").value_or(0);
        // The four values are read before the transform exists and written together below, so
        // setting only Left on an inheriting placeholder leaves its top, width and height as they
        // were. They are raw stored values and need no conversion.
        auto cx = Medida("ext", "cx").value_or(0), cy = Medida("ext", "cy").value_or(0);
        auto spPr = HijoL(nodo_, "spPr");
        // <spPr> and <xfrm> have fixed places among their siblings in the schema, so both are
        // inserted by an order list and not simply appended.
        if (!spPr) spPr = xml::HijoEnOrden(nodo_, "spPr", OrdenDeForma(), xml::PrefijoDe(nodo_));
        auto a = xml::PrefijoDeclarado(nodo_, xml::kNsA, "a:");
        t = xml::HijoEnOrden(spPr, "xfrm", OrdenDeSpPr(), a);
        auto off = t.append_child((a + "off").c_str());
        xml::PonerAtributo(off, "x", x);
        xml::PonerAtributo(off, "y", y);
        auto ext = t.append_child((a + "ext").c_str());
        xml::PonerAtributo(ext, "cx", cx);
        xml::PonerAtributo(ext, "cy", cy);
    }
    xml::PonerAtributo(HijoL(t, elemento), eje, DentroDeGrupos(nodo_, eje, EmuDePuntos(puntos)));
    p_->CambioDeTexto();  // every view's geometry (and that of the shapes inheriting it) is read again
}

void Shape::Left(double v) { PonerMedida("off", "x", v); }
void Shape::Top(double v) { PonerMedida("off", "y", v); }
void Shape::Width(double v) { PonerMedida("ext", "cx", v); }
void Shape::Height(double v) { PonerMedida("ext", "cy", v); }

void Shape::Rotation(double grados) {
    // Writing the current left back changes nothing visible but makes PonerMedida create the
    // transform, which the "rot" attribute below needs as its element.
    if (!Transformacion(nodo_)) PonerMedida("off", "x", Left());
    // Brings the angle into one turn from 0 up to 360. fmod keeps the sign, so -90 stays -90 and
    // the next line makes it 270, stored as 16200000; 450 becomes 90.
    double r = std::fmod(grados, 360.0);
    if (r < 0) r += 360.0;
    xml::PonerAtributo(Transformacion(nodo_), "rot", std::llround(r * 60000.0));
    p_->CambioDeTexto();
}

diapo::TextFrame Shape::TextFrame() const {
    // HasTextFrame answers an Office truth value, msoTrue (-1) or msoFalse (0), so it can be
    // tested like a bool here.
    if (!HasTextFrame()) Falla(errp::NoEncontrado, "TextFrame: la forma '" + Name() + "' no tiene marco de texto.");
    return diapo::TextFrame(*this);
}

diapo::TextFrame2 Shape::TextFrame2() const {
    if (!HasTextFrame()) Falla(errp::NoEncontrado, "TextFrame2: la forma '" + Name() + "' no tiene marco de texto.");
    return diapo::TextFrame2(*this);
}

TextEffectFormat Shape::TextEffect() const {
    if (!HasTextFrame()) Falla(errp::NoEncontrado, "TextEffect: la forma '" + Name() + "' no tiene texto.");
    return TextEffectFormat(*this);
}

// Removes the element from the document and empties this object's node. Other Shape objects made
// for the same element are not reset and must not be used afterwards.
void Shape::Delete() {
    auto padre = nodo_.parent();
    // A shape chosen from alternate content goes with its wrapper.
    if (Local(padre) == "Choice" || Local(padre) == "Fallback") {
        // The wrapper holds the same shape in several versions. Removing only the chosen one would
        // leave another to be shown in its place.
        auto envoltorio = padre.parent();
        envoltorio.parent().remove_child(envoltorio);
    } else {
        padre.remove_child(nodo_);
    }
    nodo_ = pugi::xml_node();
    p_->Cambio();
}

// ---------------------------------------------------------------- Shapes
pugi::xml_node Shapes::Arbol() const { return ArbolDe(p_->RaizDe(parte_)); }

// The list is remembered under the tree's address, slot 2, and handed out by reference, so Count
// and Item in a loop do not walk the tree each time. Do not keep the reference across a change to
// the presentation.
const std::vector<pugi::xml_node>& Shapes::Todas() const {
    auto arbol = Arbol();
    auto& recordadas = p_->Recordado(arbol.internal_object(), 2);
    if (!recordadas) recordadas = std::make_shared<const std::vector<pugi::xml_node>>(FormasDe(arbol));
    return *std::static_pointer_cast<const std::vector<pugi::xml_node>>(recordadas);
}

long Shapes::Count() const { return static_cast<long>(Todas().size()); }

// Indexes start at 1, in the order FormasDe gives; 0 and Count + 1 both fail.
Shape Shapes::Item(long indice) const {
    const auto& t = Todas();
    if (indice < 1 || indice > static_cast<long>(t.size())) {
        Falla(errp::NoEncontrado, "Shapes.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(t.size()) + ".");
    }
    return Shape(*p_, parte_, t[static_cast<std::size_t>(indice - 1)]);
}

// The name must match exactly, capitals included. If several shapes share it, the first in the
// list is answered.
Shape Shapes::Item(std::string_view nombre) const {
    for (auto f : Todas()) {
        if (PropiedadesComunes(f).attribute("name").as_string() == nombre) return Shape(*p_, parte_, f);
    }
    Falla(errp::NoEncontrado, "Shapes.Item: no se encontró la forma '" + std::string(nombre) + "'.");
}

long Shapes::PlaceholdersCount() const {
    auto& t = Todas();
    return static_cast<long>(std::count_if(t.begin(), t.end(), [](auto f) { return bool(MarcadorDe(f)); }));
}

Shape Shapes::Placeholders(long indice) const {
    long n = 0;
    for (auto f : Todas()) {
        // Only placeholders advance n, because the right side of && runs only for them. With a
        // title, a picture and a body, Placeholders(2) is the body. When nothing matches, n has
        // become the total, which the message below uses.
        if (MarcadorDe(f) && ++n == indice) return Shape(*p_, parte_, f);
    }
    Falla(errp::NoEncontrado, "Placeholders.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                  std::to_string(n) + ".");
}

// One more than the highest id in the tree; gaps are not reused, so ids 1, 4 and 9 give 10. The
// search covers every depth, since shapes inside groups share the same numbering, and compares
// local names so that the prefix does not matter. A tree without ids gives 2.
long Shapes::NuevoId() const {
    long mayor = 1;
    for (auto n : Arbol().select_nodes(".//*[local-name()='cNvPr']")) {
        mayor = std::max(mayor, static_cast<long>(n.node().attribute("id").as_llong()));
    }
    return mayor + 1;
}

namespace {

// A new <p:sp> at the end of the tree, with its id, name and transform.
pugi::xml_node NuevaForma(pugi::xml_node arbol, long id, const std::string& nombre, bool cuadroDeTexto, double izq,
                          double arriba, double ancho, double alto) {
    auto p = xml::PrefijoDe(arbol);
    auto a = xml::PrefijoDeclarado(arbol, xml::kNsA, "a:");
    auto sp = arbol.append_child((p + "sp").c_str());
    auto nv = sp.append_child((p + "nvSpPr").c_str());
    auto c = nv.append_child((p + "cNvPr").c_str());
    xml::PonerAtributo(c, "id", id);
    xml::PonerAtributo(c, "name", nombre);
    auto cnv = nv.append_child((p + "cNvSpPr").c_str());
    if (cuadroDeTexto) xml::PonerAtributo(cnv, "txBox", "1");
    nv.append_child((p + "nvPr").c_str());
    // The transform goes in first because the schema wants it before the geometry and fill that
    // the callers append to the same <spPr>. The callers likewise add <style> and <txBody> after
    // it.
    auto xfrm = sp.append_child((p + "spPr").c_str()).append_child((a + "xfrm").c_str());
    auto off = xfrm.append_child((a + "off").c_str());
    // The shape goes straight into the slide's tree, outside any group, so points become EMU with
    // no group conversion.
    xml::PonerAtributo(off, "x", EmuDePuntos(izq));
    xml::PonerAtributo(off, "y", EmuDePuntos(arriba));
    auto ext = xfrm.append_child((a + "ext").c_str());
    xml::PonerAtributo(ext, "cx", EmuDePuntos(ancho));
    xml::PonerAtributo(ext, "cy", EmuDePuntos(alto));
    return sp;
}

// Appends one theme reference: an index into the theme's styles and a scheme colour, with an
// optional modifier inside the colour. The modifier's value is in thousandths of a percent, so
// "shade" with 50000 is 50 %.
void Referencia(pugi::xml_node estilo, const std::string& a, const char* nombre, const char* idx,
                const char* color, const char* modificador = nullptr, long valor = 0) {
    auto r = estilo.append_child((a + nombre).c_str());
    xml::PonerAtributo(r, "idx", idx);
    auto c = r.append_child((a + "schemeClr").c_str());
    xml::PonerAtributo(c, "val", color);
    if (modificador) xml::PonerAtributo(c.append_child((a + modificador).c_str()), "val", valor);
}

}  // namespace

// The type is checked before the tree is touched, so an unknown number fails without leaving a
// half-made shape behind.
Shape Shapes::AddShape(long tipo, double izq, double arriba, double ancho, double alto) {
    auto prst = PresetDeAutoforma(tipo);
    if (!prst) Falla(err::LlamadaNoValida, "AddShape: el tipo de autoforma " + std::to_string(tipo) + " no existe.");
    auto arbol = Arbol();
    long id = NuevoId();
    // The number in the name is one below the id: a shape with id 5 gets a name ending in 4.
    auto sp = NuevaForma(arbol, id, NombreDeAutoforma(tipo) + " " + std::to_string(id - 1), false, izq, arriba, ancho,
                         alto);
    auto p = xml::PrefijoDe(arbol);
    auto a = xml::PrefijoDeclarado(arbol, xml::kNsA, "a:");
    auto geom = HijoL(sp, "spPr").append_child((a + "prstGeom").c_str());
    xml::PonerAtributo(geom, "prst", *prst);
    geom.append_child((a + "avLst").c_str());
    // The program's look for a new shape: line, fill and font from the
    // theme with accent 1, text centred in the light colour.
    auto estilo = sp.append_child((p + "style").c_str());
    // The schema fixes this order of the four references: line, fill, effect, font.
    Referencia(estilo, a, "lnRef", "2", "accent1", "shade", 50000);
    Referencia(estilo, a, "fillRef", "1", "accent1");
    Referencia(estilo, a, "effectRef", "0", "accent1");
    Referencia(estilo, a, "fontRef", "minor", "lt1");
    auto cuerpo = sp.append_child((p + "txBody").c_str());
    auto bodyPr = cuerpo.append_child((a + "bodyPr").c_str());
    xml::PonerAtributo(bodyPr, "rtlCol", "0");
    xml::PonerAtributo(bodyPr, "anchor", "ctr");
    cuerpo.append_child((a + "lstStyle").c_str());
    // A text body needs at least one paragraph, so an empty one is added, centred across; the
    // "anchor" above centres it in height.
    xml::PonerAtributo(cuerpo.append_child((a + "p").c_str()).append_child((a + "pPr").c_str()), "algn", "ctr");
    p_->Cambio();
    return Shape(*p_, parte_, sp);
}

// Differs from AddShape in the "txBox" mark, by which Type answers msoTextBox, and in having no
// style: a plain rectangle without fill whose text wraps and whose height follows the text.
Shape Shapes::AddTextbox(long orientacion, double izq, double arriba, double ancho, double alto) {
    auto arbol = Arbol();
    long id = NuevoId();
    auto sp = NuevaForma(arbol, id, "CuadroTexto " + std::to_string(id - 1), true, izq, arriba, ancho, alto);
    auto p = xml::PrefijoDe(arbol);
    auto a = xml::PrefijoDeclarado(arbol, xml::kNsA, "a:");
    auto spPr = HijoL(sp, "spPr");
    xml::PonerAtributo(spPr.append_child((a + "prstGeom").c_str()), "prst", "rect");
    spPr.append_child((a + "noFill").c_str());
    auto cuerpo = sp.append_child((p + "txBody").c_str());
    auto bodyPr = cuerpo.append_child((a + "bodyPr").c_str());
    xml::PonerAtributo(bodyPr, "wrap", "square");
    // Orientation 1 leaves "vert" out; any other number is written as its attribute value.
    if (orientacion != 1) xml::PonerAtributo(bodyPr, "vert", OrientacionDeNumero(orientacion));
    bodyPr.append_child((a + "spAutoFit").c_str());
    cuerpo.append_child((a + "lstStyle").c_str());
    cuerpo.append_child((a + "p").c_str());
    p_->Cambio();
    return Shape(*p_, parte_, sp);
}

// Copies the master's placeholder of the given type into this layout. The checks all come before
// the copy, so a wrong part, an unknown type, a type already in the layout or one missing from the
// master fails with nothing changed.
Shape Shapes::AddPlaceholder(long tipo) {
    auto raiz = p_->RaizDe(parte_);
    if (Local(raiz) != "sldLayout") {
        Falla(errp::AccionNoAdmitida, "AddPlaceholder: solo los diseños admiten marcadores nuevos.");
    }
    auto nombreTipo = TipoDeMarcador(tipo);
    if (!nombreTipo) Falla(err::LlamadaNoValida, "AddPlaceholder: el tipo " + std::to_string(tipo) + " no existe.");
    for (auto f : Todas()) {
        if (auto ph = MarcadorDe(f); ph && AtributoL(ph, "type") == *nombreTipo) {
            Falla(errp::NoEncontrado, "AddPlaceholder: el diseño ya tiene ese marcador de posición.");
        }
    }
    auto patron = SuperioresDe(*p_, parte_).patron;
    // Stays empty until the first match; the !origen test in the loop then keeps that one if the
    // master has several of the type.
    pugi::xml_node origen;
    if (patron) {
        for (auto f : FormasDe(ArbolDe(p_->RaizDe(*patron))))
            if (auto ph = MarcadorDe(f); !origen && ph && AtributoL(ph, "type") == *nombreTipo) origen = f;
    }
    if (!origen) Falla(errp::NoEncontrado, "AddPlaceholder: el patrón no tiene ese marcador de posición.");
    long id = NuevoId();
    auto copia = Arbol().append_copy(origen);
    // The copy brings the id it had in the master, which may already be taken in this layout, so
    // it gets the new one. Its name, text and geometry stay as copied.
    xml::PonerAtributo(PropiedadesComunes(copia), "id", id);
    p_->Cambio();
    return Shape(*p_, parte_, copia);
}

}  // namespace tervoxa::diapo
