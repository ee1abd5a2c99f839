/*
 * Indexes a pugixml style sheet into vectors whose positions are the ids that cells and xf records
 * use, then answers queries and extends the sheet through them. Cargar must run first, since it
 * fills the node handles, the vectors and the number format map. A lookup goes from a cell format
 * index to its xf and on to the font, fill, border or format code named there. The Nuevo functions
 * append an altered copy to both the XML and the matching vector, so ids already in use keep their
 * meaning.
 */
#include "office/sheet/estilos.hpp"

#include <algorithm>

#include "office/sheet/colores.hpp"
#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/formatos.hpp"

namespace tervoxa::hoja {

namespace {
// Recounts the element children instead of adding one, so an absent or wrong count is put right;
// comments and stray text are left out.
void ActualizarCuenta(pugi::xml_node n) {
    long c = 0;
    for (auto h : n.children()) {
        if (h.type() == pugi::node_element) ++c;
    }
    if (auto a = n.attribute("count")) a.set_value(c);
    else n.append_attribute("count") = c;
}
std::vector<pugi::xml_node> Hijos(pugi::xml_node n, const char* nombre) {
    std::vector<pugi::xml_node> v;
    for (auto h : n.children(nombre)) v.push_back(h);
    return v;
}
}  // namespace

void Workbook::Estilos::Cargar(pugi::xml_node r) {
    raiz = r;
    numFmts = r.child("numFmts");
    // NuevaParte and NuevoXf append to fonts, fills, borders and cellXfs, hence HijoEnOrden. The
    // plain child lookups may stay null, and looping over a null node yields nothing.
    fonts = HijoEnOrden(r, "fonts", OrdenEstilos());
    fills = HijoEnOrden(r, "fills", OrdenEstilos());
    borders = HijoEnOrden(r, "borders", OrdenEstilos());
    cellStyleXfs = r.child("cellStyleXfs");
    cellXfs = HijoEnOrden(r, "cellXfs", OrdenEstilos());
    cellStyles = r.child("cellStyles");
    fuentes = Hijos(fonts, "font");
    rellenos = Hijos(fills, "fill");
    bordes = Hijos(borders, "border");
    xfs = Hijos(cellXfs, "xf");
    xfsEstilo = Hijos(cellStyleXfs, "xf");
    formatos.clear();
    // Read as the application shows them: an editor may escape characters
    // that need no escape (the file keeps its own spelling).
    for (auto n : numFmts.children("numFmt"))
        formatos[n.attribute("numFmtId").as_int()] = CodigoComoSeMuestra(n.attribute("formatCode").as_string());
    indexados.clear();
    for (auto c : r.child("colors").child("indexedColors").children("rgbColor")) {
        // An unreadable colour still takes a slot, as 0, so later entries keep their palette
        // positions.
        indexados.push_back(ColorDeArgb(c.attribute("rgb").as_string()).value_or(0));
    }
}

// An index outside the list falls back to the first xf; an empty list gives a null node, whose
// attributes read as 0 or empty.
pugi::xml_node Workbook::Estilos::Xf(long i) const {
    if (i >= 0 && static_cast<std::size_t>(i) < xfs.size()) return xfs[static_cast<std::size_t>(i)];
    return xfs.empty() ? pugi::xml_node() : xfs[0];
}
pugi::xml_node Workbook::Estilos::FuenteDe(long xf) const {
    // A missing fontId reads as 0 and picks the first font, while an id past the end gives a null
    // node. Fills and borders follow the same rule.
    auto i = Xf(xf).attribute("fontId").as_uint();
    return i < fuentes.size() ? fuentes[i] : pugi::xml_node();
}
pugi::xml_node Workbook::Estilos::RellenoDe(long xf) const {
    auto i = Xf(xf).attribute("fillId").as_uint();
    return i < rellenos.size() ? rellenos[i] : pugi::xml_node();
}
pugi::xml_node Workbook::Estilos::BordeDe(long xf) const {
    auto i = Xf(xf).attribute("borderId").as_uint();
    return i < bordes.size() ? bordes[i] : pugi::xml_node();
}
std::string Workbook::Estilos::FormatoDe(long xf) const {
    long id = Xf(xf).attribute("numFmtId").as_int();
    // The file's own codes come before the built-in ones, so a file can redefine a built-in id; an
    // id known to neither reads as General.
    auto it = formatos.find(id);
    if (it != formatos.end()) return it->second;
    return FormatoIntegrado(id).value_or("General");
}
bool Workbook::Estilos::EsFecha(long xf) const {
    // These are worked out afresh each time: a negative index cannot address the cache and a huge
    // one would make it grow out of proportion.
    if (xf < 0 || xf > 1000000) return EsFormatoDeFecha(FormatoDe(xf));
    auto i = static_cast<std::size_t>(xf);
    if (i >= esFecha.size()) esFecha.resize(std::max(i + 1, xfs.size()), -1);
    if (esFecha[i] < 0) esFecha[i] = EsFormatoDeFecha(FormatoDe(xf)) ? 1 : 0;
    return esFecha[i] == 1;
}

std::string Workbook::Estilos::NombreDeEstilo(long xf) const {
    long padre = Xf(xf).attribute("xfId").as_int();
    for (auto cs : cellStyles.children("cellStyle")) {
        if (cs.attribute("xfId").as_int() != padre) continue;
        // Built-in styles read by their English names whatever the file calls them.
        if (auto b = cs.attribute("builtinId")) {
            switch (b.as_int()) {
                case 0: return "Normal";
                case 3: return "Comma";
                case 4: return "Currency";
                case 5: return "Percent";
                case 6: return "Comma [0]";
                case 7: return "Currency [0]";
                case 8: return "Hyperlink";
                case 9: return "Followed Hyperlink";
                default: break;
            }
        }
        return cs.attribute("name").as_string();
    }
    return "Normal";
}

long Workbook::Estilos::NuevoXf(long base, const std::function<void(pugi::xml_node)>& cambio) {
    pugi::xml_node n;
    if (auto b = Xf(base)) {
        n = cellXfs.append_copy(b);
    } else {
        // Reached only when there is no xf at all; the new record then points at entry 0 of each
        // part.
        n = cellXfs.append_child("xf");
        for (auto a : {"numFmtId", "fontId", "fillId", "borderId", "xfId"}) n.append_attribute(a) = 0;
    }
    cambio(n);
    xfs.push_back(n);
    ActualizarCuenta(cellXfs);
    return static_cast<long>(xfs.size() - 1);
}

long Workbook::Estilos::NuevaParte(pugi::xml_node coleccion, std::vector<pugi::xml_node>& lista,
                                   pugi::xml_node base, const char* elemento, const char* atributoId,
                                   const char* atributoAplica, long xfBase,
                                   const std::function<void(pugi::xml_node)>& cambio) {
    auto f = base ? coleccion.append_copy(base) : coleccion.append_child(elemento);
    cambio(f);
    lista.push_back(f);
    ActualizarCuenta(coleccion);
    // The part now sits at the end of its list: with 5 fonts loaded, the new one gets id 5. The xf
    // is made afterwards because it stores this id.
    long id = static_cast<long>(lista.size() - 1);
    return NuevoXf(xfBase, [id, atributoId, atributoAplica](pugi::xml_node xf) {
        PonerAtributo(xf, atributoId, id);
        PonerAtributo(xf, atributoAplica, "1");
    });
}

long Workbook::Estilos::NuevaFuente(long xfBase, const std::function<void(pugi::xml_node)>& cambio) {
    return NuevaParte(fonts, fuentes, FuenteDe(xfBase), "font", "fontId", "applyFont", xfBase, cambio);
}

long Workbook::Estilos::NuevoRelleno(long xfBase, const std::function<void(pugi::xml_node)>& cambio) {
    return NuevaParte(fills, rellenos, RellenoDe(xfBase), "fill", "fillId", "applyFill", xfBase, cambio);
}

long Workbook::Estilos::NuevoBorde(long xfBase, const std::function<void(pugi::xml_node)>& cambio) {
    // Keep the edges in schema order so the change has somewhere to go.
    static const std::vector<std::string_view> orden = {"start", "end", "left", "right", "top", "bottom",
                                                        "diagonal", "vertical", "horizontal"};
    return NuevaParte(borders, bordes, BordeDe(xfBase), "border", "borderId", "applyBorder", xfBase,
                      [&](pugi::xml_node f) {
                          for (auto e : {"left", "right", "top", "bottom", "diagonal"}) HijoEnOrden(f, e, orden);
                          cambio(f);
                      });
}

long Workbook::Estilos::IdDeFormato(std::string_view codigo) {
    for (auto& [id, c] : formatos) {
        if (c == codigo) return id;
    }
    if (auto id = IdDeFormatoIntegrado(codigo)) return *id;
    // New ids start at 164 or one past the highest in the map: with 164 and 170 present the result
    // is 171, with only 14 it stays 164.
    long nuevo = 164;
    for (auto& [id, c] : formatos) nuevo = std::max(nuevo, id + 1);
    if (!numFmts) {
        // The schema puts numFmts before the other collections, so a missing one is added at the
        // front.
        numFmts = raiz.prepend_child("numFmts");
    }
    auto n = numFmts.append_child("numFmt");
    n.append_attribute("numFmtId") = nuevo;
    n.append_attribute("formatCode") = std::string(codigo).c_str();
    ActualizarCuenta(numFmts);
    formatos[nuevo] = std::string(codigo);
    // EsFecha's remembered answers rest on the format table, so they are dropped once it changes.
    Olvidar();
    return nuevo;
}

}  // namespace tervoxa::hoja
