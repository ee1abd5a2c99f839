/*
 * Reads and writes a sheet's print settings straight in the XML, keeping no copy of its own. The
 * print area is a defined name in the workbook part, while headers, footers and row breaks sit in
 * the sheet's own XML. The header and footer accessors all go through the two Seccion overloads,
 * which split and rebuild one coded string. Page breaks are handled by row number, so an
 * HPageBreak looks its entry up again when deleting. Edits are reported through
 * MarcarObjetosCambiados.
 */
#include "office/sheet/impresion.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/referencias.hpp"

namespace tervoxa::hoja {

namespace {
// Finds the print-area name of this sheet. localSheetId counts from 0 and Index() from 1, so the
// third sheet looks for 2. With crear false, a missing name gives a null node.
pugi::xml_node NombreImpresion(Worksheet& h, bool crear) {
    auto libro = h.Parent().XmlLibro();
    auto dn = libro.child("definedNames");
    long idx = h.Index() - 1;
    for (auto n : dn.children("definedName")) {
        // A name without localSheetId reads as -1, so it cannot match the first sheet's index 0.
        if (std::string_view(n.attribute("name").as_string()) == "_xlnm.Print_Area" && n.attribute("localSheetId").as_int(-1) == idx) return n;
    }
    if (!crear) return {};
    if (!dn) dn = HijoEnOrden(libro, "definedNames", OrdenLibro());
    auto n = dn.append_child("definedName");
    n.append_attribute("name") = "_xlnm.Print_Area";
    n.append_attribute("localSheetId") = idx;
    return n;
}

// Runs SeparaHoja on each comma-separated piece and joins the address parts again. The last piece
// sets i to size + 1, which ends the loop.
std::string SinHoja(std::string_view ref) {
    std::string r;
    std::size_t i = 0;
    while (i <= ref.size()) {
        auto j = ref.find(',', i);
        if (j == std::string_view::npos) j = ref.size();
        if (!r.empty()) r += ',';
        r += SeparaHoja(ref.substr(i, j - i)).direccion;
        i = j + 1;
    }
    return r;
}
}  // namespace

std::string PageSetup::PrintArea() const {
    auto n = NombreImpresion(*hoja_, false);
    return n ? SinHoja(n.text().get()) : std::string();
}

void PageSetup::PrintArea(std::string_view v) {
    if (v.empty()) {
        if (auto n = NombreImpresion(*hoja_, false)) n.parent().remove_child(n);
        MarcarObjetosCambiados(hoja_->Parent());
        return;
    }
    auto r = ParsearRango(SinHoja(v));
    // Falla throws, so a rejected address leaves before the name is created.
    if (!r) Falla(err::DefinidoPorAplicacion, "No se puede establecer el área de impresión.");
    auto n = NombreImpresion(*hoja_, true);
    // Any sheet prefix in v was dropped above; the stored reference names this sheet.
    n.text().set((NombreDeHojaEnFormula(hoja_->Name()) + "!" + Direccion(*r)).c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

// Walks the text with a current section, switched by &L, &C and &R, and keeps what falls under
// codigo. Text before the first switch counts as centre.
std::string PageSetup::Seccion(const char* elemento, char codigo) const {
    if (hoja_->EsHojaDeGrafico()) return "";
    std::string t = hoja_->Xml().document_element().child("headerFooter").child(elemento).text().get();
    std::string r;
    char actual = 'C';
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '&' && i + 1 < t.size()) {
            char s = t[i + 1];
            if (s == 'L' || s == 'C' || s == 'R') {
                actual = s;
                ++i;
                continue;
            }
            // Other codes are copied and skipped as a pair, so in "&&L" the second ampersand does
            // not start an &L.
            if (actual == codigo) r += t.substr(i, 2);
            ++i;
            continue;
        }
        if (actual == codigo) r += t[i];
    }
    return r;
}

// The three sections share one string, so changing one means reading back the other two. Setting
// the centre to "x" on "&LA&RB" gives "&LA&Cx&RB"; an empty section loses its code too.
void PageSetup::Seccion(const char* elemento, char codigo, std::string_view v) {
    std::string l = codigo == 'L' ? std::string(v) : Seccion(elemento, 'L');
    std::string c = codigo == 'C' ? std::string(v) : Seccion(elemento, 'C');
    std::string r = codigo == 'R' ? std::string(v) : Seccion(elemento, 'R');
    std::string t;
    if (!l.empty()) t += "&L" + l;
    if (!c.empty()) t += "&C" + c;
    if (!r.empty()) t += "&R" + r;
    auto hf = HijoEnOrden(hoja_->Xml().document_element(), "headerFooter", OrdenHoja());
    static const std::vector<std::string_view> orden = {"oddHeader", "oddFooter", "evenHeader", "evenFooter", "firstHeader", "firstFooter"};
    auto e = HijoEnOrden(hf, elemento, orden);
    e.text().set(t.c_str());
    MarcarObjetosCambiados(hoja_->Parent());
}

std::string PageSetup::LeftHeader() const { return Seccion("oddHeader", 'L'); }
std::string PageSetup::CenterHeader() const { return Seccion("oddHeader", 'C'); }
std::string PageSetup::RightHeader() const { return Seccion("oddHeader", 'R'); }
std::string PageSetup::LeftFooter() const { return Seccion("oddFooter", 'L'); }
std::string PageSetup::CenterFooter() const { return Seccion("oddFooter", 'C'); }
std::string PageSetup::RightFooter() const { return Seccion("oddFooter", 'R'); }
void PageSetup::LeftHeader(std::string_view v) { Seccion("oddHeader", 'L', v); }
void PageSetup::CenterHeader(std::string_view v) { Seccion("oddHeader", 'C', v); }
void PageSetup::RightHeader(std::string_view v) { Seccion("oddHeader", 'R', v); }
void PageSetup::LeftFooter(std::string_view v) { Seccion("oddFooter", 'L', v); }
void PageSetup::CenterFooter(std::string_view v) { Seccion("oddFooter", 'C', v); }
void PageSetup::RightFooter(std::string_view v) { Seccion("oddFooter", 'R', v); }

hoja::PageSetup Worksheet::PageSetup() { return hoja::PageSetup(*this); }

// A brk id is the row above the break, so id 9 yields 10. Sorting is needed because Add appends
// entries in call order.
std::vector<long> HPageBreaks::Filas() const {
    std::vector<long> v;
    if (hoja_->EsHojaDeGrafico()) return v;
    for (auto b : hoja_->Xml().document_element().child("rowBreaks").children("brk")) {
        if (b.attribute("man").as_bool()) v.push_back(b.attribute("id").as_int() + 1);
    }
    std::sort(v.begin(), v.end());
    return v;
}

long HPageBreaks::Count() const { return static_cast<long>(Filas().size()); }

// Indexes start at 1 and refer to a list rebuilt on each call, so they can shift after an Add or
// Delete.
HPageBreak HPageBreaks::Item(long i) const {
    auto v = Filas();
    if (i < 1 || i > static_cast<long>(v.size())) Falla(err::SubindiceFueraDeRango, "Subíndice fuera del intervalo.");
    return HPageBreak(*hoja_, v[static_cast<std::size_t>(i - 1)]);
}

HPageBreak HPageBreaks::Add(const hoja::Range& antes) {
    long fila = antes.Area().fila1;
    // A break needs a row above it, so row 1 is refused.
    if (fila < 2) Falla(err::DefinidoPorAplicacion, "Error en el método Add de la clase HPageBreaks.");
    auto rb = HijoEnOrden(hoja_->Xml().document_element(), "rowBreaks", OrdenHoja());
    for (auto b : rb.children("brk")) {
        if (b.attribute("id").as_int() == fila - 1) return HPageBreak(*hoja_, fila);
    }
    auto b = rb.append_child("brk");
    b.append_attribute("id") = fila - 1;
    b.append_attribute("max") = 16383;
    b.append_attribute("man") = 1;
    long n = static_cast<long>(std::distance(rb.children("brk").begin(), rb.children("brk").end()));
    PonerAtributo(rb, "count", std::to_string(n));
    PonerAtributo(rb, "manualBreakCount", std::to_string(n));
    MarcarObjetosCambiados(hoja_->Parent());
    return HPageBreak(*hoja_, fila);
}

hoja::Range HPageBreak::Location() const { return hoja_->Cells(fila_, 1); }

void HPageBreak::Delete() {
    auto rb = hoja_->Xml().document_element().child("rowBreaks");
    for (auto b : rb.children("brk")) {
        if (b.attribute("id").as_int() == fila_ - 1) {
            rb.remove_child(b);
            // Stop here: the loop must not advance from a node just removed.
            break;
        }
    }
    MarcarObjetosCambiados(hoja_->Parent());
}

hoja::HPageBreaks Worksheet::HPageBreaks() { return hoja::HPageBreaks(*this); }

}  // namespace tervoxa::hoja
