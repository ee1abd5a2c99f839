/*
 * Reads and edits a worksheet, its tab colour and the workbook's list of sheets. A sheet starts,
 * where the text reader accepts it, as cells held in leidas_; the first call to Xml() parses the
 * part, drops those cells and builds the row and cell indexes in doc_. From then on lookups go
 * through the indexes, so code that adds or removes row or cell nodes must update them too.
 * Masters of shared formulas sit in a further index filled on first use. The order of the
 * workbook's sheet list must match that of the sheet entries in its XML, because positions are
 * used for both.
 */
#include <algorithm>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::hoja {

namespace {
// Fast lookups for the one-letter element and attribute names of cells
// ("c", "f", "v", "r", "s", "t"): a character test instead of strcmp.
inline bool EsNombre1(const char* n, char a) { return n[0] == a && n[1] == 0; }
// Gives an empty node when no child matches; pugixml lets callers query that node further without
// a check.
inline pugi::xml_node Hijo1(pugi::xml_node n, char a) {
    for (auto h = n.first_child(); h; h = h.next_sibling()) {
        if (EsNombre1(h.name(), a)) return h;
    }
    return {};
}
inline pugi::xml_attribute Atributo1(pugi::xml_node n, char a) {
    for (auto x = n.first_attribute(); x; x = x.next_attribute()) {
        if (EsNombre1(x.name(), a)) return x;
    }
    return {};
}

constexpr std::string_view kCtHoja = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

// "B12" → (12, 2); (0, 0) when not a cell reference.
std::pair<long, long> PosicionDe(std::string_view r) {
    // Letters form a base-26 number with digits 1 to 26: "AB" gives 1*26 + 2 = 28. Lowercase
    // letters and "$" are not consumed, so such references fail the final check.
    std::size_t i = 0;
    long c = 0;
    while (i < r.size() && r[i] >= 'A' && r[i] <= 'Z') c = c * 26 + (r[i++] - 'A' + 1);
    // The digit loop stops once the row passes kMaxFilas, so a long run of digits cannot overflow;
    // the excess then fails the check below.
    long f = 0;
    std::size_t ini = i;
    while (i < r.size() && r[i] >= '0' && r[i] <= '9' && f <= kMaxFilas) f = f * 10 + (r[i++] - '0');
    // i == ini catches a reference without digits ("B"), i != r.size() one with trailing text
    // ("B12:C3"). Zero can mean failure because rows and columns start at 1.
    if (i == ini || i != r.size() || c < 1 || c > kMaxColumnas || f < 1 || f > kMaxFilas) return {0, 0};
    return {f, c};
}
}  // namespace

Worksheet::Worksheet(Workbook& libro, pugi::xml_node entrada, std::string parte, bool esGrafico)
    : libro_(&libro), entrada_(entrada), parte_(std::move(parte)), esGrafico_(esGrafico) {
    if (!esGrafico_) {
        // A sheet nobody has parsed yet is read straight from its text; what
        // that reader does not take is left to the document parser below.
        if (const std::string* texto = libro_->Paquete().TextoSinParsear(parte_)) leidas_ = CeldasLeidas::Leer(*texto);
        if (leidas_) {
            if (leidas_->haySeleccion) SeleccionGuardada(leidas_->celdaActiva, leidas_->sqref);
            else seleccion_ = Rect{1, 1, 1, 1};
            return;
        }
    }
    // leidas_ is empty at this point, so Xml() returns the package's document without going
    // through Materializar().
    auto raiz = Xml().document_element();
    if (!esGrafico_) {
        if (std::string_view(raiz.name()) != "worksheet") {
            Falla(err::DefinidoPorAplicacion, "La parte " + parte_ + " no es una hoja de cálculo.");
        }
        // IndexarDocumento() walks doc_.datos, so it has to be set first. A chart sheet skips both
        // steps and keeps empty indexes.
        doc_.datos = HijoEnOrden(raiz, "sheetData", OrdenHoja());
        IndexarDocumento();
    }
    auto sel = VistaDeHoja(false).child("selection");
    if (sel) SeleccionGuardada(sel.attribute("activeCell").as_string(), sel.attribute("sqref").as_string());
    else seleccion_ = Rect{1, 1, 1, 1};
}

// An unreadable active cell leaves activa_ at its previous value, and an unreadable sqref falls
// back to that single cell, so the selection is set in every case.
void Worksheet::SeleccionGuardada(std::string_view celdaActiva, std::string_view sqref) {
    auto [f, c] = PosicionDe(celdaActiva);
    if (f) activa_ = {f, c};
    // Only the first area of a multiple selection is kept: "A1:B2 D4" gives A1:B2. Without a
    // space, find returns npos and substr takes the whole text.
    auto r = ParsearRango(sqref.substr(0, sqref.find(' ')));
    seleccion_ = r ? *r : Rect{activa_.first, activa_.second, activa_.first, activa_.second};
}

Application& Worksheet::Aplicacion() const { return libro_->Parent(); }

// While leidas_ is set, the document is built and indexed first, so a caller does not edit nodes
// while lookups still answer from the text cells.
pugi::xml_document& Worksheet::Xml() const {
    if (leidas_) Materializar();
    return libro_->Paquete().Xml(parte_);
}

// Asks the package for the document directly, because Xml() of this class would call back here as
// long as leidas_ is set. It is const for its readers yet replaces the sheet's internal state, so
// nothing taken from leidas_ should be kept across a call.
void Worksheet::Materializar() const {
    // The reader took the text, so it parses; the cells read from it are
    // dropped only once the document stands.
    auto raiz = libro_->Paquete().Xml(parte_).document_element();
    leidas_.reset();
    doc_.datos = raiz.child("sheetData");
    IndexarDocumento();
}

void Worksheet::Indexar() {
    Doc();
    IndexarDocumento();
}

// Rebuilds both indexes from the nodes under doc_.datos and insists on ascending rows, and
// ascending cells within each row. CrearFila relies on that order to find the insertion point.
void Worksheet::IndexarDocumento() const {
    doc_.filas.clear();
    doc_.celdas.clear();
    compartidas_.clear();
    // The shared masters were gathered from the previous cell index; clearing the flag makes the
    // next Compartidas() gather them again.
    compartidasListas_ = false;
    long filaPrevia = 0;
    for (auto row = doc_.datos.first_child(); row; row = row.next_sibling()) {
        if (std::string_view(row.name()) != "row") continue;
        auto r = Atributo1(row, 'r');
        // A row without "r" follows the one before it: after row 5 it is row 6. An explicit number
        // must be greater than the previous one, so a repeated row is refused as well.
        long f = r ? r.as_int() : filaPrevia + 1;
        if (f < 1 || f > kMaxFilas || f <= filaPrevia) {
            Falla(err::DefinidoPorAplicacion, "La hoja " + parte_ + " tiene filas desordenadas o fuera de límites.");
        }
        filaPrevia = f;
        doc_.filas[f] = row;
        long colPrevia = 0;
        for (auto c = row.first_child(); c; c = c.next_sibling()) {
            if (!EsNombre1(c.name(), 'c')) continue;
            long col;
            if (auto rc = Atributo1(c, 'r')) {
                auto [ff, cc] = PosicionDe(rc.as_string());
                // A malformed reference comes back from PosicionDe as (0, 0); f is at least 1
                // here, so the same comparison rejects it.
                if (ff != f || cc <= colPrevia) {
                    Falla(err::DefinidoPorAplicacion, "La hoja " + parte_ + " tiene una celda mal ubicada (" +
                                                          std::string(rc.as_string()) + ").");
                }
                col = cc;
            } else {
                // A cell without a reference sits right after the previous one: after column 3 it
                // takes column 4, and the first in a row takes column 1.
                col = colPrevia + 1;
                if (col > kMaxColumnas) Falla(err::DefinidoPorAplicacion, "La hoja " + parte_ + " tiene demasiadas columnas.");
            }
            colPrevia = col;
            doc_.celdas[Clave(f, col)] = c;
        }
    }
}

// Maps each group number "si" to its master, the cell whose formula carries "ref", with the
// master's text and position. It is filled once and then reused until IndexarDocumento() resets
// it.
std::map<long, Worksheet::Compartida>& Worksheet::Compartidas() const {
    if (!compartidasListas_) {
        compartidasListas_ = true;
        for (auto& [clave, c] : Doc().celdas) {
            auto fx = Hijo1(c, 'f');
            if (fx && std::string_view(fx.attribute("t").as_string()) == "shared" && fx.attribute("ref")) {
                auto [f, col] = Posicion(clave);
                // Of two masters with one si (a damaged file), the first in row order counts.
                auto [it, nueva] = compartidas_.try_emplace(fx.attribute("si").as_int(), Compartida{fx.text().get(), f, col});
                // The cell index is not walked in row order, so the positions have to be compared:
                // of masters at C2 and A5, (2, 3) is less than (5, 1) and C2 wins.
                if (!nueva && std::pair(f, col) < std::pair(it->second.fila, it->second.columna)) {
                    it->second = Compartida{fx.text().get(), f, col};
                }
            }
        }
    }
    return compartidas_;
}

// Only looks up: a cell that does not exist gives an empty node and is not created. CrearCelda()
// is the one that adds it.
pugi::xml_node Worksheet::Celda(long f, long c) const {
    auto it = Doc().celdas.find(Clave(f, c));
    return it == Doc().celdas.end() ? pugi::xml_node() : it->second;
}

// Answers from the text cells while they are there, which spares building the document for a mere
// query.
bool Worksheet::ExisteCelda(long f, long c) const {
    if (leidas_) return leidas_->Buscar(f, c) != nullptr;
    return static_cast<bool>(Celda(f, c));
}

// A cell that carries only a style is not full. A formula or a value makes it full, and a position
// outside the sheet counts as empty.
bool Worksheet::CeldaLlena(long f, long c) const {
    if (f < 1 || c < 1 || f > kMaxFilas || c > kMaxColumnas) return false;
    if (leidas_) return leidas_->Llena(f, c);
    auto x = Celda(f, c);
    if (!x) return false;
    if (x.child("f") || x.child("v")) return true;
    auto is = x.child("is");
    // An inline string counts when it has plain text or at least one rich text run; an empty <t>
    // alone does not.
    return is && (!std::string_view(is.child_value("t")).empty() || is.child("r"));
}

// Lists the existing cells inside r by row and then column, whichever of the three ways below
// collects them.
std::vector<std::pair<long, long>> Worksheet::CeldasEn(const Rect& r) const {
    std::vector<std::pair<long, long>> v;
    if (const auto* l = Leidas()) {
        l->Posiciones(r.fila1, r.col1, r.fila2, r.col2, v);
        return v;
    }
    const auto& celdas = Doc().celdas;
    // Multiplied as long long because rows times columns of a whole sheet does not fit in a 32-bit
    // long.
    const long long area = static_cast<long long>(r.Filas()) * r.Columnas();
    if (area <= 0) return v;
    // Takes the cheaper way: a 2 by 3 rectangle on a sheet of 1000 cells costs 6 lookups, while a
    // whole column is better served by one pass over the 1000 cells.
    if (static_cast<unsigned long long>(area) <= celdas.size()) {
        for (long f = r.fila1; f <= r.fila2; ++f)
            for (long c = r.col1; c <= r.col2; ++c)
                if (celdas.find(Clave(f, c)) != celdas.end()) v.emplace_back(f, c);
        return v;
    }
    for (auto& [clave, nodo] : celdas) {
        auto pos = Posicion(clave);
        if (r.Contiene(pos.first, pos.second)) v.push_back(pos);
    }
    // The pass over the index does not come out in sheet order, unlike the nested loops above, so
    // it is sorted to give the same result.
    std::sort(v.begin(), v.end());
    return v;
}

pugi::xml_node Worksheet::Fila(long f) const {
    auto it = Doc().filas.find(f);
    return it == Doc().filas.end() ? pugi::xml_node() : it->second;
}

// Returns the row, adding its node and index entry when it is missing.
pugi::xml_node Worksheet::CrearFila(long f) {
    if (esGrafico_) Falla(err::DefinidoPorAplicacion, "Una hoja de gráfico no tiene celdas.");
    if (auto r = Fila(f)) return r;
    // upper_bound gives the first row below f, and the new node goes before it so that the rows
    // stay ascending: with rows 2 and 7, row 5 is inserted before 7.
    auto sig = Doc().filas.upper_bound(f);
    auto row = sig == Doc().filas.end() ? Doc().datos.append_child("row") : Doc().datos.insert_child_before("row", sig->second);
    row.append_attribute("r") = f;
    Doc().filas[f] = row;
    return row;
}

pugi::xml_node Worksheet::CrearCelda(long f, long c) {
    if (auto x = Celda(f, c)) return x;
    auto row = CrearFila(f);
    // "spans" is an optional hint of the columns a row covers; the new cell may lie outside it, so
    // it is dropped rather than left stale.
    row.remove_attribute("spans");
    // Cells of a row stay in column order: insert before the first one to the right.
    pugi::xml_node siguiente;
    for (auto x : row.children("c")) {
        long cc = PosicionDe(x.attribute("r").as_string()).second;
        if (cc > c) {
            siguiente = x;
            break;
        }
    }
    pugi::xml_node cel = siguiente ? row.insert_child_before("c", siguiente) : row.append_child("c");
    cel.append_attribute("r") = (LetrasDeColumna(c) + std::to_string(f)).c_str();
    // A new cell takes the row's or column's style, as typing into it would.
    long xf = XfDe(f, c);
    if (xf) cel.append_attribute("s") = xf;
    // Registered only after XfDe() has run. XfDe() looks for the cell itself first and would
    // otherwise find this new one, without a style, and never reach the row or column.
    Doc().celdas[Clave(f, c)] = cel;
    libro_->MarcarCambiado();
    return cel;
}

void Worksheet::EliminarCelda(long f, long c) {
    auto it = Doc().celdas.find(Clave(f, c));
    if (it == Doc().celdas.end()) return;
    // The node is detached through the index entry, so this has to come before the erase. The row
    // stays, even with no cells left.
    it->second.parent().remove_child(it->second);
    Doc().celdas.erase(it);
}

// Finds the style index by precedence: the cell, then the row, then the column, else 0. An
// existing cell without "s" gives 0 and does not inherit from its row or column.
long Worksheet::XfDe(long f, long c) const {
    if (auto x = Celda(f, c)) return Atributo1(x, 's').as_int();
    // A row's "s" applies only when customFormat is set; otherwise the search goes on to the
    // columns.
    if (auto r = Fila(f); r && r.attribute("customFormat").as_bool()) return r.attribute("s").as_int();
    if (!esGrafico_) {
        for (auto col : Xml().document_element().child("cols").children("col")) {
            // One <col> describes a run of columns: min 3 and max 5 cover column 4. The first run
            // that contains c decides.
            if (c >= col.attribute("min").as_int() && c <= col.attribute("max").as_int()) return col.attribute("style").as_int();
        }
    }
    return 0;
}

// Gives no value when the cell has no formula, or when it belongs to a shared group whose master
// is not known.
std::optional<std::string> Worksheet::TextoFormula(pugi::xml_node c, long f, long col) const {
    auto fx = Hijo1(c, 'f');
    if (!fx) return std::nullopt;
    std::string t = fx.text().get();
    // A dependent cell of a shared group has an empty <f> with only the group number; its text is
    // the master's, moved by the distance between them. For a master in B2 and a cell in B5 that
    // is 3 rows and 0 columns.
    if (t.empty() && std::string_view(Atributo1(fx, 't').as_string()) == "shared") {
        auto& compartidas = Compartidas();
        auto it = compartidas.find(fx.attribute("si").as_int());
        if (it == compartidas.end()) return std::nullopt;
        t = DesplazarFormula(it->second.texto, f - it->second.fila, col - it->second.columna);
    }
    return t;
}

// Gives each cell of the shared group its own full formula, so that one of them can then be
// changed without affecting the others.
void Worksheet::Desagrupar(pugi::xml_node c) {
    auto fx = c.child("f");
    if (!fx || std::string_view(fx.attribute("t").as_string()) != "shared") return;
    long si = fx.attribute("si").as_int();
    for (auto& [clave, cel] : Doc().celdas) {
        auto g = cel.child("f");
        if (!g || std::string_view(g.attribute("t").as_string()) != "shared" || g.attribute("si").as_int() != si) continue;
        auto pos = Posicion(clave);
        // The text is obtained while "t" and "si" are still on the node, because TextoFormula()
        // needs both to recognise a dependent cell.
        auto texto = TextoFormula(cel, pos.first, pos.second).value_or("");
        g.remove_attribute("t");
        g.remove_attribute("si");
        g.remove_attribute("ref");
        g.text().set(texto.c_str());
    }
    Compartidas().erase(si);
}

std::string Worksheet::Name() const { return entrada_.attribute("name").as_string(); }

// All checks come before the first write, so a refused name leaves the workbook untouched.
void Worksheet::Name(std::string_view n) {
    if (n.empty() || n.size() > 31 || n.find_first_of(":\\/?*[]") != std::string_view::npos || n.front() == '\'' ||
        n.back() == '\'') {
        Falla(err::DefinidoPorAplicacion, "El nombre de hoja '" + std::string(n) + "' no es válido.");
    }
    for (auto& h : libro_->ListaDeHojas()) {
        // The sheet itself is left out of the comparison, so a change of case alone, "hoja1" to
        // "Hoja1", is allowed.
        if (h.get() != this && IgualSinCaso(h->Name(), n)) {
            Falla(err::DefinidoPorAplicacion, "Ya existe una hoja llamada '" + std::string(n) + "'.");
        }
    }
    // Formulas and defined names that name this sheet follow the new name.
    std::string viejo = Name();
    if (viejo != n) {
        auto cambiar = [&](pugi::xml_node nodo) {
            std::string t = nodo.text().get();
            // A reference to a sheet by name needs "!", so other texts skip the rewriting.
            if (t.find('!') == std::string::npos) return;
            auto nuevo = RenombrarHojaEnFormula(t, viejo, n);
            if (nuevo != t) nodo.text().set(nuevo.c_str());
        };
        for (auto& h : libro_->ListaDeHojas()) {
            if (h->EsHojaDeGrafico()) continue;
            h->Compartidas();  // the masters as they read before the change
            for (auto& [clave, c] : h->Doc().celdas) {
                if (auto f = Hijo1(c, 'f')) cambiar(f);
            }
            // The cached masters hold their own copy of the text, which the change to the nodes
            // does not reach. Without this, dependent cells would still show the old name.
            for (auto& [si, comp] : h->Compartidas()) comp.texto = RenombrarHojaEnFormula(comp.texto, viejo, n);
        }
        for (auto dn : libro_->XmlLibro().child("definedNames").children("definedName")) cambiar(dn);
    }
    entrada_.attribute("name").set_value(std::string(n).c_str());
    libro_->MarcarCambiado();
}

// One-based position in the workbook's list, or 0 when the sheet is not in it. Code that compares
// it with localSheetId, which counts from zero, subtracts 1.
long Worksheet::Index() const {
    auto& v = libro_->ListaDeHojas();
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].get() == this) return static_cast<long>(i + 1);
    }
    return 0;
}

// A missing or unknown state reads as visible.
long Worksheet::Visible() const {
    std::string_view s = entrada_.attribute("state").as_string();
    if (s == "hidden") return xlSheetHidden;
    if (s == "veryHidden") return xlSheetVeryHidden;
    return xlSheetVisible;
}

void Worksheet::Visible(long v) {
    // Only hiding a visible sheet can leave the workbook with none, so going from hidden to very
    // hidden needs no count.
    if (v != xlSheetVisible && Visible() == xlSheetVisible) {
        long visibles = 0;
        for (auto& h : libro_->ListaDeHojas()) visibles += h->Visible() == xlSheetVisible ? 1 : 0;
        if (visibles <= 1) {
            Falla(err::DefinidoPorAplicacion, "Un libro debe contener al menos una hoja visible.");
        }
    }
    if (v == xlSheetVisible || v == 1) entrada_.remove_attribute("state");
    else {
        auto a = AtributoCreado(entrada_, "state");
        a.set_value(v == xlSheetVeryHidden ? "veryHidden" : "hidden");
        // A hidden sheet cannot stay active: the next visible one takes over.
        if (libro_->activa_ == this) {
            auto& hojas = libro_->ListaDeHojas();
            std::size_t yo = static_cast<std::size_t>(Index() - 1);
            // Walks the sheets to the right and wraps round: with 4 sheets and yo = 2 it tries 3,
            // 0, 1 and 2. The last is this sheet, already hidden and so not chosen.
            for (std::size_t k = 1; k <= hojas.size(); ++k) {
                auto* otra = hojas[(yo + k) % hojas.size()].get();
                if (otra->Visible() == xlSheetVisible) {
                    libro_->ActivarHoja(*otra);
                    break;
                }
            }
        }
    }
    libro_->MarcarCambiado();
}

void Worksheet::Select() { Activate(); }

void Worksheet::Activate() {
    if (Visible() != xlSheetVisible) {
        Falla(err::DefinidoPorAplicacion, "No se puede seleccionar la hoja oculta '" + Name() + "'.");
    }
    libro_->Activate();
    libro_->ActivarHoja(*this);
}

void Worksheet::Seleccionar(const Rect& r, long fa, long ca) {
    seleccion_ = r;
    activa_ = {fa, ca};
}

hoja::Range Worksheet::Range(std::string_view d) {
    std::string texto(d);
    // A text such as "Hoja2!A1" is passed on to the sheet it names with only the address,
    // whichever sheet was asked.
    if (const auto ref = SeparaHoja(texto); ref.hoja) {
        for (auto& h : libro_->ListaDeHojas()) {
            if (IgualSinCaso(h->Name(), *ref.hoja)) return h->Range(ref.direccion);
        }
        Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto: hoja '" + *ref.hoja + "'.");
    }
    // An address takes precedence over a defined name. The hoja:: prefix is needed because inside
    // this class plain Range means the method.
    if (auto r = ParsearRango(texto)) return hoja::Range(*this, *r);
    // A defined name: this sheet's own first, then the workbook's.
    for (auto n : libro_->XmlLibro().child("definedNames").children("definedName")) {
        if (!IgualSinCaso(n.attribute("name").as_string(), texto)) continue;
        auto l = n.attribute("localSheetId");
        // A name local to another sheet is passed over; one without localSheetId belongs to the
        // whole workbook.
        if (l && l.as_int() != Index() - 1) continue;
        return hoja::Name(*libro_, n).RefersToRange();
    }
    Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto: rango '" + texto + "'.");
}

hoja::Range Worksheet::Range(const hoja::Range& a, const hoja::Range& b) {
    // The smallest rectangle that holds both areas, in whatever order they come: B5 and D2 give
    // B2:D5.
    Rect r{std::min(a.Area().fila1, b.Area().fila1), std::min(a.Area().col1, b.Area().col1),
           std::max(a.Area().fila2, b.Area().fila2), std::max(a.Area().col2, b.Area().col2)};
    return hoja::Range(*this, r);
}

hoja::Range Worksheet::Cells(long f, long c) {
    if (f < 1 || f > kMaxFilas || c < 1 || c > kMaxColumnas) {
        Falla(err::DefinidoPorAplicacion, "Error definido por la aplicación o el objeto: celda fuera de la hoja.");
    }
    return hoja::Range(*this, Rect{f, c, f, c});
}

hoja::Range Worksheet::Cells() { return hoja::Range(*this, Rect{1, 1, kMaxFilas, kMaxColumnas}); }

hoja::Range Worksheet::Columns(long n) {
    if (n < 1 || n > kMaxColumnas) Falla(err::DefinidoPorAplicacion, "Columna fuera de la hoja.");
    return hoja::Range(*this, Rect{1, n, kMaxFilas, n});
}

hoja::Range Worksheet::Columns(std::string_view l) {
    std::string t(l);
    // A single column is doubled to make a range: "C" becomes "C:C".
    if (t.find(':') == std::string::npos) t += ":" + t;
    auto r = ParsearRango(t);
    // Whole columns must run from the first row to the last, so a block such as "B2:C3" is
    // refused.
    if (!r || r->fila1 != 1 || r->fila2 != kMaxFilas) Falla(err::DefinidoPorAplicacion, "Columnas no válidas: " + t);
    return hoja::Range(*this, *r);
}

hoja::Range Worksheet::Rows(long n) {
    if (n < 1 || n > kMaxFilas) Falla(err::DefinidoPorAplicacion, "Fila fuera de la hoja.");
    return hoja::Range(*this, Rect{n, 1, n, kMaxColumnas});
}

hoja::Range Worksheet::Rows(std::string_view l) {
    std::string t(l);
    // As with columns, "3" becomes "3:3", and the result must span the full width of the sheet.
    if (t.find(':') == std::string::npos) t += ":" + t;
    auto r = ParsearRango(t);
    if (!r || r->col1 != 1 || r->col2 != kMaxColumnas) Falla(err::DefinidoPorAplicacion, "Filas no válidas: " + t);
    return hoja::Range(*this, *r);
}

hoja::Range Worksheet::UsedRange() {
    // A sheet that is only read answers from the cells read, without the document.
    if (leidas_) {
        auto e = leidas_->ExtremosDeCeldas();
        return hoja::Range(*this, e ? Rect{e->fila1, e->col1, e->fila2, e->col2} : Rect{1, 1, 1, 1});
    }
    if (Doc().celdas.empty()) return hoja::Range(*this, Rect{1, 1, 1, 1});
    // Starts inverted, with the corners at opposite limits, so the first cell replaces all four:
    // cells B3 and E7 end as B3:E7. Cells with only a style count too.
    Rect r{kMaxFilas, kMaxColumnas, 1, 1};
    for (auto& [clave, c] : Doc().celdas) {
        auto pos = Posicion(clave);
        r.fila1 = std::min(r.fila1, pos.first);
        r.fila2 = std::max(r.fila2, pos.first);
        r.col1 = std::min(r.col1, pos.second);
        r.col2 = std::max(r.col2, pos.second);
    }
    return hoja::Range(*this, r);
}

// With crear false the result may be an empty node and the document is not changed; with crear
// true the missing elements are added, in the position the schema asks for.
pugi::xml_node Worksheet::VistaDeHoja(bool crear) const {
    auto raiz = Xml().document_element();
    auto vistas = raiz.child("sheetViews");
    if (!vistas && crear) vistas = HijoEnOrden(raiz, "sheetViews", OrdenHoja());
    auto v = vistas.child("sheetView");
    if (!v && crear) {
        v = vistas.append_child("sheetView");
        // The schema requires this attribute; 0 refers to the first view of the workbook.
        v.append_attribute("workbookViewId") = 0;
    }
    return v;
}

long Worksheet::Zoom() const {
    auto v = VistaDeHoja(false);
    return v.attribute("zoomScale") ? v.attribute("zoomScale").as_int() : 100;
}

void Worksheet::Zoom(long z) {
    if (z < 10 || z > 400) Falla(err::DefinidoPorAplicacion, "El zoom debe estar entre 10 y 400.");
    auto v = VistaDeHoja(true);
    PonerAtributo(v, "zoomScale", z);
    libro_->MarcarCambiado();
}

bool Worksheet::VerFormulas() const { return VistaDeHoja(false).attribute("showFormulas").as_bool(false); }

void Worksheet::VerFormulas(bool b) {
    auto v = VistaDeHoja(true);
    PonerAtributo(v, "showFormulas", b ? "1" : "0");
}

// Grid lines show unless the attribute says otherwise, hence the default of true, the opposite of
// showFormulas.
bool Worksheet::VerCuadricula() const { return VistaDeHoja(false).attribute("showGridLines").as_bool(true); }

void Worksheet::VerCuadricula(bool b) {
    auto v = VistaDeHoja(true);
    PonerAtributo(v, "showGridLines", b ? "1" : "0");
}

// ---------------------------------------------------------------- Tab
Variant Tab::ColorIndex() const {
    // Missing elements along the chain just give an empty node, which ends as "no colour" below.
    auto c = hoja_->Xml().document_element().child("sheetPr").child("tabColor");
    auto v = hoja_->Parent().ResolverColor(c);
    if (!v) return Variant(xlNone);
    // The file may hold a colour that is not in the palette, so the closest entry is reported.
    return Variant(IndiceMasCercano(*v));
}

void Tab::ColorIndex(long v) {
    if (v == xlNone || v == kColorIndexAutomatico) {
        hoja_->Xml().document_element().child("sheetPr").remove_child("tabColor");
        return;
    }
    Color(ColorDePaleta(v));
}

Variant Tab::Color() const {
    auto c = hoja_->Xml().document_element().child("sheetPr").child("tabColor");
    auto v = hoja_->Parent().ResolverColor(c);
    if (!v) return Variant(false);
    return Variant(*v);
}

void Tab::Color(long v) {
    auto raiz = hoja_->Xml().document_element();
    auto pr = HijoEnOrden(raiz, "sheetPr", OrdenHoja());
    auto tc = HijoEnOrden(pr, "tabColor", {"tabColor", "outlinePr", "pageSetUpPr"});
    // The previous colour may have been given by theme, tint or index; those attributes must not
    // remain beside the new rgb.
    tc.remove_attributes();
    tc.append_attribute("rgb") = ArgbDeColor(v).c_str();
    hoja_->Parent().MarcarCambiado();
}

// ---------------------------------------------------------------- Sheets
std::vector<Worksheet*> Sheets::Lista() const {
    std::vector<Worksheet*> v;
    for (auto& h : libro_->ListaDeHojas()) {
        if (!solo_ || !h->EsHojaDeGrafico()) v.push_back(h.get());
    }
    return v;
}

long Sheets::Count() const { return static_cast<long>(Lista().size()); }

Worksheet& Sheets::Item(long i) const {
    auto v = Lista();
    if (i < 1 || i > static_cast<long>(v.size())) Falla(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo.");
    return *v[static_cast<std::size_t>(i - 1)];
}

Worksheet& Sheets::Item(std::string_view nombre) const {
    for (auto* h : Lista()) {
        if (IgualSinCaso(h->Name(), nombre)) return *h;
    }
    Falla(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo.");
}

Worksheet& Sheets::Item(const Variant& v) const {
    if (v.EsTexto()) return Item(std::string_view(v.Texto()));
    // A Double is cut to its whole part: 2.7 selects sheet 2.
    if (v.EsNumero()) return Item(static_cast<long>(v.Tipo() == TipoVariant::Double ? v.Real() : v.Entero()));
    Falla(err::TiposNoCoinciden, "No coinciden los tipos.");
}

Worksheet& Sheets::Add(Worksheet* antes, Worksheet* despues) {
    auto& p = libro_->Paquete();
    auto& hojas = libro_->ListaDeHojas();
    // Part name and sheet id not yet taken.
    long n = 1;
    while (p.Existe("/xl/worksheets/sheet" + std::to_string(n) + ".xml")) ++n;
    std::string parte = "/xl/worksheets/sheet" + std::to_string(n) + ".xml";
    auto& doc = p.NuevaXml(parte, kCtHoja);
    auto raiz = doc.append_child("worksheet");
    raiz.append_attribute("xmlns") = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    raiz.append_attribute("xmlns:r") = std::string(xml::kNsR).c_str();
    raiz.append_child("sheetData");
    auto libroXml = libro_->XmlLibro();
    auto rid = xml::Relacionar(p, libro_->ParteLibro(), std::string(xml::kRel) + "worksheet", parte);
    auto sheets = libroXml.child("sheets");
    long maxId = 0, maxHoja = 0;
    for (auto s : sheets.children("sheet")) maxId = std::max<long>(maxId, s.attribute("sheetId").as_int());
    for (auto& h : hojas) {
        auto nm = h->Name();
        // Looks for the highest number among names like "Hoja7": with "Hoja3" and "Hoja7" the new
        // sheet is "Hoja8". "Hoja2b" is ignored because stol does not use up the whole rest, and a
        // rest that is no number makes it throw.
        if (nm.size() > 4 && IgualSinCaso(nm.substr(0, 4), "Hoja")) {
            try {
                std::size_t usados = 0;
                long k = std::stol(nm.substr(4), &usados);
                if (usados == nm.size() - 4) maxHoja = std::max(maxHoja, k);
            } catch (...) {
            }
        }
    }
    // Position: before `antes`, after `despues`, else before the active sheet.
    std::size_t pos = hojas.size();
    Worksheet* ref = antes ? antes : despues;
    if (!antes && !despues && !hojas.empty()) ref = &libro_->ActiveSheet();
    if (ref) {
        // `antes` wins when both are given. For a reference sheet in second place, before it is
        // position 1 and after it is position 2.
        pos = static_cast<std::size_t>(ref->Index() - 1) + (despues && !antes ? 1 : 0);
    }
    pugi::xml_node entrada;
    // Must run before the list insertion below, while hojas[pos] is still the sheet that will
    // follow the new one.
    if (pos < hojas.size()) entrada = sheets.insert_child_before("sheet", hojas[pos]->Entrada());
    else entrada = sheets.append_child("sheet");
    entrada.append_attribute("name") = ("Hoja" + std::to_string(maxHoja + 1)).c_str();
    entrada.append_attribute("sheetId") = maxId + 1;
    entrada.append_attribute("r:id") = rid.c_str();
    auto nueva = std::make_unique<Worksheet>(*libro_, entrada, parte, false);
    auto* h = nueva.get();
    hojas.insert(hojas.begin() + static_cast<long>(pos), std::move(nueva));
    // Sheet-level names refer to sheets by position: keep them on their sheet.
    for (auto dn : libroXml.child("definedNames").children("definedName")) {
        // Inserting at position 1 turns a localSheetId of 1 into 2 and leaves 0 alone.
        if (auto l = dn.attribute("localSheetId"); l && static_cast<std::size_t>(l.as_int()) >= pos) l.set_value(l.as_int() + 1);
    }
    libro_->ActivarHoja(*h);
    libro_->MarcarCambiado();
    return *h;
}

}  // namespace tervoxa::hoja
