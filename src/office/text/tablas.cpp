/*
 * Turns a table's XML into a model of rows and cells, each with its stretch of the story, and
 * answers the table members of documents, ranges and the selection from it. LeerTabla builds the
 * model, folding merged cells into the one that starts the merge; table, row, cell and column
 * objects share that model and pick from it by index. Shading and borders are worked out when
 * asked, from the cell, the style chain and the table's own properties. Positions come from the
 * main story's paragraph list, so a model holds for the text as it stood when read.
 */
#include "office/text/tablas.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "office/text/colores_de_tema.hpp"
#include "office/text/falla.hpp"
#include "office/text/mixto.hpp"
#include "office/xml/colores.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;
using xml::HijosL;
using xml::Local;

namespace {
// Twentieths of a point to points: "1440" gives 72. Text that does not begin with a number gives
// 0.
double Twips(const std::string& v) { return std::atof(v.c_str()) / 20.0; }


// The cells and paragraphs of a table, in the order the story lays them out.
// Nesting deeper than the story follows (only a hostile file has it) is left out.
constexpr int kProfundidadMaxima = 64;

// Each paragraph in `n` (not those inside paragraphs) to `f`, in document
// order, until `f` answers true; whether it did.
template <class F>
bool ParrafosEn(pugi::xml_node n, F&& f, int profundidad = 0) {
    if (profundidad > kProfundidadMaxima) return false;
    for (auto c = n.first_child(); c; c = c.next_sibling()) {
        if (xml::EsLocal(c, "p")) {
            if (f(c)) return true;
        } else if (c.type() == pugi::node_element && ParrafosEn(c, f, profundidad + 1)) {
            // Every element but a paragraph is entered, nested tables included, so their
            // paragraphs count as part of the outer cell. A true from below ends the whole walk.
            return true;
        }
    }
    return false;
}

// The cells of a row, content controls and custom XML passed through.
void CeldasEn(pugi::xml_node n, std::vector<pugi::xml_node>& fuera, int profundidad = 0) {
    if (profundidad > kProfundidadMaxima) return;
    for (auto c : n.children()) {
        auto l = Local(c);
        // A cell is not entered: the cells of a table nested in it belong to that table, not to
        // this row.
        if (l == "tc") fuera.push_back(c);
        else if (l == "sdt") CeldasEn(HijoL(c, "sdtContent"), fuera, profundidad + 1);
        else if (l == "customXml") CeldasEn(c, fuera, profundidad + 1);
    }
}

// The rows in document order, those directly in the table and those one wrapper down, in a content
// control or custom XML. Other children are passed over.
std::vector<pugi::xml_node> FilasEn(pugi::xml_node tbl) {
    std::vector<pugi::xml_node> filas;
    for (auto c : tbl.children()) {
        auto l = Local(c);
        if (l == "tr") filas.push_back(c);
        else if (l == "sdt" || l == "customXml") {
            auto dentro = l == "sdt" ? HijoL(c, "sdtContent") : c;
            for (auto tr : HijosL(dentro, "tr")) filas.push_back(tr);
        }
    }
    return filas;
}

// A missing attribute gives `siNo`, but text that is no number gives 0 from atol; callers that
// need at least one, for spans and band sizes, raise the result to 1 themselves.
long Numero(pugi::xml_node e, std::string_view atributo, long siNo) {
    auto v = AtributoL(e, atributo);
    return v.empty() ? siNo : std::atol(v.c_str());
}
}  // namespace

// ---------------------------------------------------------------- reading
namespace {
void JuntarTablas(pugi::xml_node contenedor, std::vector<pugi::xml_node>& t, int profundidad) {
    if (profundidad > kProfundidadMaxima) return;
    for (auto c : contenedor.children()) {
        auto l = Local(c);
        // A table found is not entered, so the list holds the container's outermost tables; nested
        // ones come from calling TablasEn again on a cell. Tracked deletions are not among the
        // wrappers followed.
        if (l == "tbl") t.push_back(c);
        else if (l == "sdt") JuntarTablas(HijoL(c, "sdtContent"), t, profundidad + 1);
        else if (l == "customXml" || l == "ins" || l == "moveTo") JuntarTablas(c, t, profundidad + 1);
    }
}
}  // namespace

std::vector<pugi::xml_node> TablasEn(pugi::xml_node contenedor) {
    std::vector<pugi::xml_node> t;
    JuntarTablas(contenedor, t, 0);
    return t;
}

// Reading notes a row wider than its grid instead of failing at once. Members that hand out cells
// or columns call this first; Table::Range and Table::Rows still answer for such a table.
void ModeloDeTabla::Validar() const {
    if (!error.empty()) Falla(err::DefinidoPorAplicacion, error);
}

namespace {
// The main story's paragraphs met in document order: a table's paragraphs
// follow one another in the story's list, so each is looked for where the
// last one was found.
class Posiciones {
public:
    explicit Posiciones(Document& doc) : h_(&doc.Principal()), ps_(&h_->Parrafos()) {}
    // Where paragraph `p` lies; null for one the main story does not hold
    // (a text box's).
    const Historia& Story() const { return *h_; }
    // Where the next look-up starts.
    void Desde(std::size_t k) { k_ = k; }
    const ParrafoDeHistoria* Buscar(pugi::xml_node p) {
        // The paragraph after the last one found is tried first: after index 7, k_ is 8 and one
        // comparison is enough. Otherwise the story's index is asked. A paragraph the story lacks
        // leaves k_ where it was.
        if (k_ < ps_->size() && (*ps_)[k_].nodo == p) return &(*ps_)[k_++];
        auto i = h_->IndiceDe(p);
        if (i < 0) return nullptr;
        k_ = static_cast<std::size_t>(i) + 1;
        return &(*ps_)[static_cast<std::size_t>(i)];
    }

private:
    const Historia* h_;
    const std::vector<ParrafoDeHistoria>* ps_;
    std::size_t k_ = 0;
};

Posiciones PosicionesDe(Document& doc) { return Posiciones(doc); }

std::shared_ptr<const ModeloDeTabla> LeerTabla(pugi::xml_node tbl, Posiciones& posiciones);
}  // namespace

std::shared_ptr<const ModeloDeTabla> LeerTabla(Document& doc, pugi::xml_node tbl) {
    auto posiciones = PosicionesDe(doc);
    return LeerTabla(tbl, posiciones);
}

namespace {
// One pass over rows and cells, with `cursor` following the story. A cell that goes on a merge
// widens or lengthens the cell that began it and is not stored, so a row may hold fewer cells than
// its XML. A row too wide for the grid is noted in `error` and reading continues.
std::shared_ptr<const ModeloDeTabla> LeerTabla(pugi::xml_node tbl, Posiciones& posiciones) {
    auto m = std::make_shared<ModeloDeTabla>();
    m->tbl = tbl;
    for (auto gc : HijosL(HijoL(tbl, "tblGrid"), "gridCol")) m->rejilla.push_back(Twips(AtributoL(gc, "w")));
    const long columnas = m->Columnas();

    // The story position reached so far: where the table's first paragraph starts.
    long cursor = 0;
    // The story's walk knows it, unless it did not read the table or its
    // first paragraph lies deeper than the look-up below would go.
    const auto& historia = posiciones.Story();
    // Zero or more is the index of the table's first paragraph, and -1 settles the matter with the
    // cursor left at 0. Other negative values lead to the search below.
    const long primero = historia.PrimerParrafoDe(tbl);
    bool sabido = primero == -1;
    if (primero >= 0) {
        const auto& par = historia.Parrafos()[static_cast<std::size_t>(primero)];
        int nivel = 0;
        // Counts the steps from the paragraph up to the table: one in a cell of a row makes 3.
        // ParrafosEn reaches it at depth 2, so its limit of 64 stands for 65 steps here.
        for (auto a = par.nodo; a && a != tbl; a = a.parent()) ++nivel;
        if (nivel <= kProfundidadMaxima + 1) {
            cursor = par.inicio;
            posiciones.Desde(static_cast<std::size_t>(primero));
            sabido = true;
        }
    }
    if (!sabido) {
        // The search runs on a copy so that `posiciones` does not step past the first paragraph,
        // which the first cell asks for again below.
        auto copia = posiciones;
        ParrafosEn(tbl, [&](pugi::xml_node p) {
            const auto* hallado = copia.Buscar(p);
            if (hallado) cursor = hallado->inicio;
            return hallado != nullptr;
        });
    }
    long ancho = 0;    // the widest row, in grid columns
    auto filasXml = FilasEn(tbl);
    for (std::size_t f = 0; f < filasXml.size(); ++f) {
        FilaDeTabla fila;
        fila.tr = filasXml[f];
        auto trPr = HijoL(fila.tr, "trPr");
        // Grid columns count from 1. Columns the row skips before its first cell shift it: with
        // gridBefore 1 the first cell starts at column 2.
        long col = 1 + Numero(HijoL(trPr, "gridBefore"), "val", 0);
        std::vector<pugi::xml_node> tcs;
        CeldasEn(fila.tr, tcs);
        for (auto tc : tcs) {
            auto tcPr = HijoL(tc, "tcPr");
            CeldaDeTabla c;
            c.tc = tc;
            c.fila = static_cast<long>(f) + 1;
            c.columna = col;
            c.abarca = std::max(1L, Numero(HijoL(tcPr, "gridSpan"), "val", 1));
            col += c.abarca;
            c.inicio = c.fin = cursor;
            bool primero = true;
            ParrafosEn(tc, [&](pugi::xml_node p) {
                const auto* hallado = posiciones.Buscar(p);
                if (!hallado) return false;
                if (primero) c.inicio = hallado->inicio;
                primero = false;
                c.fin = std::max(c.fin, hallado->fin);
                return false;
            });
            // Moved on before the merges are looked at: the paragraphs of a cell that is folded
            // away below still take up room in the story.
            cursor = c.fin;
            auto hMerge = HijoL(tcPr, "hMerge");
            auto vMerge = HijoL(tcPr, "vMerge");
            // Any value but "restart", a missing one too, goes on the merge: a restart cell and
            // two after it, each one column wide, become one with abarca 3. The first cell of a
            // row has nothing to widen and is kept.
            if (hMerge && AtributoL(hMerge, "val") != "restart" && !fila.celdas.empty()) {
                // An old-style horizontal merge: the cell widens the one before it.
                fila.celdas.back().abarca += c.abarca;
                fila.celdas.back().fin = c.fin;
                continue;
            }
            if (vMerge && AtributoL(vMerge, "val") != "restart") {
                // It goes on the merge of the cell above that starts at the same grid column.
                CeldaDeTabla* arriba = nullptr;
                // Looks up through all finished rows, since the row just above may have had its
                // part of the merge folded away. The cell wanted ends right above this one:
                // beginning in row 2 and covering 2 rows, it meets a part in row 4.
                for (auto it = m->filas.rbegin(); it != m->filas.rend() && !arriba; ++it) {
                    for (auto& o : it->celdas) {
                        if (o.columna == c.columna && o.fila + o.filasAbarca == c.fila) arriba = &o;
                    }
                }
                if (arriba) {
                    // The row count grows but the stretch of the cell above stays as it is,
                    // because other cells may lie in the story between the two parts.
                    ++arriba->filasAbarca;
                    continue;
                }
            }
            fila.celdas.push_back(c);
        }
        long fin = col - 1 + Numero(HijoL(trPr, "gridAfter"), "val", 0);
        ancho = std::max(ancho, fin);
        if (columnas > 0 && fin > columnas && m->error.empty()) {
            m->error = "La fila " + std::to_string(f + 1) + " de la tabla ocupa " + std::to_string(fin) +
                       " columnas y la cuadrícula de la tabla tiene " + std::to_string(columnas) + ".";
        }
        // The row's end mark follows its last cell.
        fila.inicio = fila.celdas.empty() ? cursor : fila.celdas.front().inicio;
        // The end mark takes two positions: a row whose last cell ends at 20 has fin 22, and the
        // next row is read from there.
        cursor += 2;
        fila.fin = cursor;
        m->filas.push_back(std::move(fila));
    }
    // A table without its grid takes one from its widest row.
    if (columnas == 0) m->rejilla.assign(static_cast<std::size_t>(ancho), 0.0);
    if (!m->filas.empty()) {
        m->inicio = m->filas.front().inicio;
        m->fin = m->filas.back().fin;
    }
    return m;
}

// Stretches are half open. With a table at [10, 15), a cursor at 10 touches it and one at 15 does
// not; a selection from 5 to 10 does not, one from 5 to 11 does.
bool Toca(long inicio, long fin, long a, long b) {
    return inicio == fin ? (a <= inicio && inicio < b) : (a < fin && b > inicio);
}

// The innermost table that holds position `pos`; null outside tables.
std::shared_ptr<const ModeloDeTabla> TablaEn(Document& doc, long pos) {
    // Goes down one level of nesting per turn: the table that holds `pos` is kept, then the tables
    // in its cell at `pos` become the candidates. When none of those holds it, the last one kept
    // is the innermost.
    auto posiciones = PosicionesDe(doc);
    std::shared_ptr<const ModeloDeTabla> hallada;
    auto candidatas = TablasEn(doc.Cuerpo());
    while (!candidatas.empty()) {
        std::shared_ptr<const ModeloDeTabla> dentro;
        for (auto tbl : candidatas) {
            auto m = LeerTabla(tbl, posiciones);
            if (Toca(pos, pos, m->inicio, m->fin)) {
                dentro = m;
                break;
            }
        }
        if (!dentro) break;
        hallada = dentro;
        candidatas.clear();
        for (const auto& fila : hallada->filas) {
            for (const auto& c : fila.celdas) {
                if (!Toca(pos, pos, c.inicio, c.fin)) continue;
                auto t = TablasEn(c.tc);
                candidatas.insert(candidatas.end(), t.begin(), t.end());
            }
        }
    }
    return hallada;
}

std::shared_ptr<const ModeloDeTabla> TablaDeSeleccion(Document& doc, long inicio) {
    auto m = TablaEn(doc, inicio);
    if (!m) FallaMiembroInexistente();
    return m;
}
}  // namespace

// ---------------------------------------------------------------- style and shading
namespace {
// What a table's formatting comes from: its properties, its style chain
// (nearest first) and which conditional formats it turns on.
struct Formatos {
    pugi::xml_node tblPr;
    std::vector<pugi::xml_node> estilos;
    bool primeraFila = true, ultimaFila = false, primeraColumna = true, ultimaColumna = false;
    bool bandasFilas = true, bandasColumnas = false;
    long bandaFilas = 1, bandaColumnas = 1;
    // The conditional formats of the style chain with their types, in the
    // chain's order and then the file's.
    std::vector<std::pair<std::string, pugi::xml_node>> condicionales;
    // What every cell of the table shares, read on the first cell that asks:
    // the style chain's own cell shading, and the shading the table falls back to.
    mutable std::optional<pugi::xml_node> sombreadoDeCeldaDelEstilo;
    mutable std::optional<long> sombreadoDeTabla;

    Formatos(Document& doc, pugi::xml_node tbl) {
        tblPr = HijoL(tbl, "tblPr");
        const auto& tabla = doc.Estilos();
        auto id = AtributoL(HijoL(tblPr, "tblStyle"), "val");
        auto estilo = id.empty() ? tabla.Predeterminado("table") : tabla.PorId(id);
        if (estilo) estilos = tabla.Cadena(estilo);
        for (auto s : estilos) {
            for (auto cond : HijosL(s, "tblStylePr")) condicionales.emplace_back(AtributoL(cond, "type"), cond);
        }
        if (auto look = HijoL(tblPr, "tblLook")) {
            // The flag's own attribute wins; without it the bit in the hexadecimal `val` decides.
            // "04A0" is 0x400 + 0x80 + 0x20: first row and first column on, noVBand set, so rows
            // are banded and columns are not.
            auto bit = [&](std::string_view nombre, unsigned mascara) {
                auto v = AtributoL(look, nombre);
                if (!v.empty()) return v == "1" || v == "true" || v == "on";
                return (std::strtoul(AtributoL(look, "val").c_str(), nullptr, 16) & mascara) != 0;
            };
            primeraFila = bit("firstRow", 0x20);
            ultimaFila = bit("lastRow", 0x40);
            primeraColumna = bit("firstColumn", 0x80);
            ultimaColumna = bit("lastColumn", 0x100);
            bandasFilas = !bit("noHBand", 0x200);
            bandasColumnas = !bit("noVBand", 0x400);
        }
        // The nearest style that gives a band size decides. The size is kept at 1 or more because
        // Condiciones divides by it.
        for (auto s : estilos) {
            auto pr = HijoL(s, "tblPr");
            if (auto b = HijoL(pr, "tblStyleRowBandSize")) {
                bandaFilas = std::max(1L, Numero(b, "val", 1));
                break;
            }
        }
        for (auto s : estilos) {
            auto pr = HijoL(s, "tblPr");
            if (auto b = HijoL(pr, "tblStyleColBandSize")) {
                bandaColumnas = std::max(1L, Numero(b, "val", 1));
                break;
            }
        }
    }

    // The conditional formats that apply to a cell, the strongest first.
    std::vector<std::string_view> Condiciones(const ModeloDeTabla& m, const CeldaDeTabla& c) const {
        // The order of the pushes is the order of strength: corners, first and last row, first and
        // last column, then bands. Condicional relies on it and takes the first type that sets
        // what is asked.
        long filas = static_cast<long>(m.filas.size());
        long ultimaCol = c.columna + c.abarca - 1;
        // A merged cell counts as in the last row when its span reaches it: row 3 with filasAbarca
        // 2 is at the bottom of a table of 4 rows, as 3 + 2 - 1 = 4.
        bool arriba = primeraFila && c.fila == 1, abajo = ultimaFila && c.fila + c.filasAbarca - 1 == filas;
        bool izquierda = primeraColumna && c.columna == 1, derecha = ultimaColumna && ultimaCol == m.Columnas();
        std::vector<std::string_view> t;
        if (arriba && izquierda) t.push_back("nwCell");
        if (arriba && derecha) t.push_back("neCell");
        if (abajo && izquierda) t.push_back("swCell");
        if (abajo && derecha) t.push_back("seCell");
        if (arriba) t.push_back("firstRow");
        if (abajo) t.push_back("lastRow");
        if (izquierda) t.push_back("firstCol");
        if (derecha) t.push_back("lastCol");
        if (bandasFilas && !arriba && !abajo) {
            // Bands are counted after the first row when that one is set apart. With bands of 2,
            // rows 2 and 3 give 0 (band1Horz) and rows 4 and 5 give 1 (band2Horz).
            long n = (c.fila - 1 - (primeraFila ? 1 : 0)) / bandaFilas;
            t.push_back(n % 2 == 0 ? "band1Horz" : "band2Horz");
        }
        if (bandasColumnas && !izquierda && !derecha) {
            long n = (c.columna - 1 - (primeraColumna ? 1 : 0)) / bandaColumnas;
            t.push_back(n % 2 == 0 ? "band1Vert" : "band2Vert");
        }
        return t;
    }

    // The element pr/hijo[/nieto] of the first of the conditional formats
    // `tipos` (in order) that the style chain sets it in.
    pugi::xml_node Condicional(const std::vector<std::string_view>& tipos, std::string_view pr, std::string_view hijo,
                               std::string_view nieto = {}) const {
        // Type comes before nearness: a corner format in a distant base style beats a firstRow
        // format of the nearest one. Within one type the nearest style that sets the element wins.
        for (auto tipo : tipos) {
            for (const auto& [tipoDe, cond] : condicionales) {
                if (tipoDe != tipo) continue;
                if (auto e = Bajar(cond, pr, hijo, nieto)) return e;
            }
        }
        return {};
    }

    // Likewise, then the style chain's own properties.
    pugi::xml_node DeEstilo(const std::vector<std::string_view>& tipos, std::string_view pr, std::string_view hijo,
                            std::string_view nieto = {}) const {
        if (auto e = Condicional(tipos, pr, hijo, nieto)) return e;
        for (auto s : estilos) {
            if (auto e = Bajar(s, pr, hijo, nieto)) return e;
        }
        return {};
    }

    static pugi::xml_node Bajar(pugi::xml_node n, std::string_view pr, std::string_view hijo, std::string_view nieto) {
        auto e = HijoL(HijoL(n, pr), hijo);
        return nieto.empty() ? e : HijoL(e, nieto);
    }
};

// The colour a shading element fills with; nullopt for no fill. A theme
// fill reads as the code of its theme colour, as the word processor
// reports it, whatever the theme's value.
std::optional<long> Relleno(pugi::xml_node shd) {
    if (!shd) return std::nullopt;
    auto patron = AtributoL(shd, "val");
    // A definite answer, not nullopt: it stops the caller from looking further for a shading,
    // while nullopt below lets it go on to the next source.
    if (patron == "nil") return kSinSombreado;
    if (auto c = CodigoDeColorDeTema(AtributoL(shd, "themeFill"), AtributoL(shd, "themeFillTint"),
                                     AtributoL(shd, "themeFillShade")))
        return *c;
    auto relleno = AtributoL(shd, "fill");
    // A solid pattern covers the whole cell with the pattern's colour, so that is the one seen and
    // not the fill behind it.
    if (patron == "solid") relleno = AtributoL(shd, "color");
    if (relleno.empty() || relleno == "auto") return std::nullopt;
    return xml::ColorDeArgb(relleno);
}

// The first source that gives a fill wins: the cell, the style's conditional formats, the style
// chain's cell shading, the table's own shading and last its style's. With none the result is
// kSinSombreado.
long SombreadoDeCelda(const Formatos& f, const ModeloDeTabla& m, const CeldaDeTabla& c) {
    if (auto v = Relleno(HijoL(HijoL(c.tc, "tcPr"), "shd"))) return *v;
    // The style's conditional formats for this cell, then the style chain's own.
    pugi::xml_node delEstilo;
    if (!f.condicionales.empty()) delEstilo = f.Condicional(f.Condiciones(m, c), "tcPr", "shd");
    if (!delEstilo) {
        // An optional around the node tells "not looked up yet" from "looked up and not set", so a
        // style without shading is searched once and not for each cell.
        if (!f.sombreadoDeCeldaDelEstilo) f.sombreadoDeCeldaDelEstilo = f.DeEstilo({}, "tcPr", "shd");
        delEstilo = *f.sombreadoDeCeldaDelEstilo;
    }
    // A conditional shading that gives no fill goes straight on to the table; the style chain's
    // cell shading is consulted when no conditional format has a shading element.
    if (auto v = Relleno(delEstilo)) return *v;
    if (!f.sombreadoDeTabla) {
        auto v = Relleno(HijoL(f.tblPr, "shd"));
        if (!v) v = Relleno(f.DeEstilo({}, "tblPr", "shd"));
        f.sombreadoDeTabla = v.value_or(kSinSombreado);
    }
    return *f.sombreadoDeTabla;
}

// ---------------------------------------------------------------- borders
enum Lado { kArriba, kIzquierda, kAbajo, kDerecha };

pugi::xml_node BordeDe(pugi::xml_node bordes, Lado lado) {
    if (!bordes) return {};  // most cells set none of their own
    static const char* kNombres[] = {"top", "left", "bottom", "right"};
    static const char* kOtros[] = {"", "start", "", "end"};
    auto b = HijoL(bordes, kNombres[lado]);
    if (!b && *kOtros[lado]) b = HijoL(bordes, kOtros[lado]);
    return b;
}

// Which cell covers each place of the grid.
struct Ocupacion {
    std::vector<std::vector<const CeldaDeTabla*>> celdas;
    explicit Ocupacion(const ModeloDeTabla& m) {
        celdas.assign(m.filas.size(), std::vector<const CeldaDeTabla*>(static_cast<std::size_t>(m.Columnas()), nullptr));
        for (const auto& fila : m.filas) {
            for (const auto& c : fila.celdas) {
                // A span is cut at the last row and the last grid column: a cell at column 3 that
                // spans 4 in a grid of 5 fills columns 3 to 5.
                for (long r = c.fila; r < c.fila + c.filasAbarca && r <= static_cast<long>(celdas.size()); ++r) {
                    for (long k = c.columna; k < c.columna + c.abarca && k <= m.Columnas(); ++k) {
                        celdas[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)] = &c;
                    }
                }
            }
        }
    }
    // Null both outside the grid and at a place no cell covers, such as one skipped by gridBefore.
    // The row is tested first, so celdas[0] is not touched when the table has no rows.
    const CeldaDeTabla* En(long fila, long col) const {
        if (fila < 1 || fila > static_cast<long>(celdas.size()) || col < 1 ||
            col > static_cast<long>(celdas[0].size())) {
            return nullptr;
        }
        return celdas[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(col - 1)];
    }
};

struct ValorDeBorde {
    long estilo, ancho, color;
    bool sombra;
};

class Bordes {
public:
    Bordes(Document& doc, const ModeloDeTabla& m)
        : doc_(doc), m_(m), f_(doc, m.tbl), ocupa_(m), tblBorders_(HijoL(f_.tblPr, "tblBorders")) {
        // The table's own borders by name, the first of each (as HijoL finds them).
        for (auto b = tblBorders_.first_child(); b; b = b.next_sibling()) {
            if (b.type() != pugi::node_element) continue;
            auto l = Local(b);
            for (std::size_t i = 0; i < std::size(kNombresDeTabla); ++i) {
                if (l == kNombresDeTabla[i] && !deTabla_[i]) deTabla_[i] = b;
            }
        }
    }

    // The border on side `lado` of cell `c`: the cell's own, the facing
    // side of the neighbour when that one sets it, the conditional and
    // whole-table formats of the style, the table's borders, the style's.
    ValorDeBorde DeLado(const CeldaDeTabla& c, Lado lado) const {
        // Each source is asked when the ones before it gave nothing; a border element that is
        // present but draws nothing also stops the search, as an edge set to none.
        auto propio = BordeDe(DeCelda(c), lado);
        if (!propio) {
            if (const auto* vecino = Vecino(c, lado)) {
                // The sides are numbered so that the facing one is two further on: right (3) gives
                // (3 + 2) % 4 = 1, left.
                propio = BordeDe(DeCelda(*vecino), static_cast<Lado>((lado + 2) % 4));
            }
        }
        if (!propio && !f_.condicionales.empty()) {
            static const char* kNombres[] = {"top", "left", "bottom", "right"};
            // The four sides of a cell are asked one after another.
            if (celdaDeCondiciones_ != &c) {
                condiciones_ = f_.Condiciones(m_, c);
                celdaDeCondiciones_ = &c;
            }
            propio = f_.Condicional(condiciones_, "tcPr", "tcBorders", kNombres[lado]);
        }
        if (!propio) {
            bool exterior = Vecino(c, lado) == nullptr;
            std::string_view nombre = exterior ? std::string_view(lado == kArriba ? "top" : lado == kAbajo ? "bottom"
                                                                  : lado == kIzquierda ? "left" : "right")
                                               : std::string_view(lado == kArriba || lado == kAbajo ? "insideH" : "insideV");
            propio = DeTabla(nombre);
            if (!propio && exterior && (lado == kIzquierda || lado == kDerecha)) {
                propio = DeTabla(lado == kIzquierda ? "start" : "end");
            }
            if (!propio) {
                // The style's border does not depend on the cell, so it is searched once per name,
                // null results included. The keys are views of string literals and stay valid.
                auto [it, nuevo] = deEstilo_.try_emplace(nombre);
                if (nuevo) it->second = f_.DeEstilo({}, "tblPr", "tblBorders", nombre);
                propio = it->second;
            }
        }
        return Valor(propio);
    }

    ValorDeBorde Diagonal(const CeldaDeTabla& c, std::string_view nombre) const {
        return Valor(HijoL(DeCelda(c), nombre));
    }

private:
    static constexpr std::string_view kNombresDeTabla[] = {"top", "left", "bottom", "right", "insideH", "insideV", "start", "end"};
    pugi::xml_node DeTabla(std::string_view nombre) const {
        for (std::size_t i = 0; i < std::size(kNombresDeTabla); ++i) {
            if (kNombresDeTabla[i] == nombre) return deTabla_[i];
        }
        return {};
    }

    // The cell's own <w:tcBorders>, looked up once: each cell is asked for
    // its four sides and its two diagonals, and as its neighbours' neighbour.
    pugi::xml_node DeCelda(const CeldaDeTabla& c) const {
        // A cell that lies in the model's own row is cached by its place there; any other, such as
        // a copy, is looked up directly. The address test tells them apart.
        auto f = static_cast<std::size_t>(c.fila - 1);
        if (f < m_.filas.size()) {
            const auto& celdas = m_.filas[f].celdas;
            if (!celdas.empty() && &c >= celdas.data() && &c < celdas.data() + celdas.size()) {
                auto& porCelda = deCelda_[f];
                if (porCelda.empty()) porCelda.resize(celdas.size());
                auto& e = porCelda[static_cast<std::size_t>(&c - celdas.data())];
                // The flag is needed because a cell without borders has a null node, which would
                // otherwise be looked up again each time.
                if (!e.leido) e = {HijoL(HijoL(c.tc, "tcPr"), "tcBorders"), true};
                return e.nodo;
            }
        }
        return HijoL(HijoL(c.tc, "tcPr"), "tcBorders");
    }

    // The cell just past the whole span: for one at row 2 with filasAbarca 2, below is row 4.
    // Along a merged side, the neighbour at its first row or column speaks for all.
    const CeldaDeTabla* Vecino(const CeldaDeTabla& c, Lado lado) const {
        switch (lado) {
        case kArriba: return ocupa_.En(c.fila - 1, c.columna);
        case kAbajo: return ocupa_.En(c.fila + c.filasAbarca, c.columna);
        case kIzquierda: return ocupa_.En(c.fila, c.columna - 1);
        case kDerecha: return ocupa_.En(c.fila, c.columna + c.abarca);
        }
        return nullptr;
    }

    // Read once per border element: cells share their style's and table's.
    ValorDeBorde Valor(pugi::xml_node n) const {
        auto [it, nuevo] = valores_.try_emplace(n.internal_object());
        if (nuevo) {
            Border b(n, &doc_.Tema());
            // A border that draws nothing gets fixed values, so that two such borders with
            // different leftovers in the file compare equal.
            it->second = b.Visible() ? ValorDeBorde{b.LineStyle(), b.LineWidth(), b.Color(), b.Shadow()}
                                     : ValorDeBorde{0, 0, wdColorAutomatic, false};
        }
        return it->second;
    }

    Document& doc_;
    const ModeloDeTabla& m_;
    // Declared before tblBorders_, which the constructor reads from its tblPr; members are built
    // in the order written here.
    Formatos f_;
    Ocupacion ocupa_;
    mutable const CeldaDeTabla* celdaDeCondiciones_ = nullptr;
    mutable std::vector<std::string_view> condiciones_;
    mutable std::map<std::string_view, pugi::xml_node> deEstilo_;  // by border name
    mutable std::unordered_map<pugi::xml_node_struct*, ValorDeBorde> valores_;
    pugi::xml_node tblBorders_;
    std::array<pugi::xml_node, std::size(kNombresDeTabla)> deTabla_{};
    struct BordesDeCelda {
        pugi::xml_node nodo;
        bool leido = false;
    };
    mutable std::vector<std::vector<BordesDeCelda>> deCelda_ = std::vector<std::vector<BordesDeCelda>>(m_.filas.size());  // by row, then cell
};
}  // namespace

// ---------------------------------------------------------------- Tables
Table Tables::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return Table(*doc_, LeerTabla(*doc_, tablas_[static_cast<std::size_t>(i - 1)]));
}

class Tables Document::Tables() { return texto::Tables(*this, TablasEn(Cuerpo())); }

class Tables Range::Tables() const {
    auto posiciones = PosicionesDe(*doc_);
    std::vector<pugi::xml_node> t;
    for (auto tbl : TablasEn(doc_->Cuerpo())) {
        auto m = LeerTabla(tbl, posiciones);
        if (Toca(inicio_, fin_, m->inicio, m->fin)) t.push_back(tbl);
    }
    return texto::Tables(*doc_, std::move(t));
}

// ---------------------------------------------------------------- the selection in a table
class Tables Selection::Tables() const { return Range().Tables(); }

class Rows Selection::Rows() const {
    auto m = TablaDeSeleccion(*doc_, Start());
    // Starts beyond the end, so that the first row met sets `desde`; `hasta` is one past the last
    // row met.
    std::size_t desde = m->filas.size(), hasta = 0;
    for (std::size_t f = 0; f < m->filas.size(); ++f) {
        if (!Toca(Start(), End(), m->filas[f].inicio, m->filas[f].fin)) continue;
        desde = std::min(desde, f);
        hasta = f + 1;
    }
    if (hasta == 0) desde = 0;
    return texto::Rows(*doc_, m, desde, hasta);
}

class Cells Selection::Cells() const {
    auto m = TablaDeSeleccion(*doc_, Start());
    m->Validar();
    std::vector<std::pair<std::size_t, std::size_t>> t;
    for (std::size_t f = 0; f < m->filas.size(); ++f) {
        for (std::size_t i = 0; i < m->filas[f].celdas.size(); ++i) {
            const auto& c = m->filas[f].celdas[i];
            if (Toca(Start(), End(), c.inicio, c.fin)) t.emplace_back(f, i);
        }
    }
    return texto::Cells(*doc_, m, std::move(t));
}

// The grid columns of the cells the selection meets.
class Columns Selection::Columns() const {
    auto m = TablaDeSeleccion(*doc_, Start());
    m->Validar();
    long desde = m->Columnas() + 1, hasta = 0;
    for (const auto& fila : m->filas) {
        for (const auto& c : fila.celdas) {
            if (!Toca(Start(), End(), c.inicio, c.fin)) continue;
            desde = std::min(desde, c.columna);
            // A merged cell brings all the columns it covers: one that starts at column 2 with
            // abarca 3 gives 2 to 4.
            hasta = std::max(hasta, c.columna + c.abarca - 1);
        }
    }
    // A cursor on a row's end mark meets the row but no cell; the run 1 to 0 then stands for no
    // columns.
    if (hasta == 0) desde = 1;
    return texto::Columns(*doc_, m, desde, hasta);
}

// ---------------------------------------------------------------- Table
Rows Table::Rows() const { return texto::Rows(*doc_, m_, 0, m_->filas.size()); }

Columns Table::Columns() const {
    m_->Validar();
    return texto::Columns(*doc_, m_, 1, m_->Columnas());
}

Cell Table::Cell(long fila, long columna) const {
    m_->Validar();
    if (fila < 1 || fila > static_cast<long>(m_->filas.size())) FallaMiembroInexistente();
    const auto& f = m_->filas[static_cast<std::size_t>(fila - 1)];
    // `columna` counts the cells stored in the row, not grid columns: after a first cell two
    // columns wide, Cell(1, 2) starts at grid column 3. Parts folded into a cell above are not
    // counted.
    if (columna < 1 || columna > static_cast<long>(f.celdas.size())) FallaMiembroInexistente();
    return texto::Cell(*doc_, m_, static_cast<std::size_t>(fila - 1), static_cast<std::size_t>(columna - 1));
}

Range Table::Range() const { return texto::Range(*doc_, m_->inicio, m_->fin); }

// A table whose cells all show one shading reads it as its own (the
// editor writes a table's shading onto every cell); cells that differ
// read 9999999, unless the table itself sets one.
Shading Table::Shading() const {
    Formatos f(*doc_, m_->tbl);
    ValorComun<long> c;
    for (const auto& fila : m_->filas) {
        for (const auto& celda : fila.celdas) c.Ver(SombreadoDeCelda(f, *m_, celda));
    }
    if (c.mixto) {
        if (auto v = Relleno(HijoL(f.tblPr, "shd"))) return texto::Shading(*v);
    }
    return texto::Shading(c.O(wdUndefined, Relleno(HijoL(f.tblPr, "shd")).value_or(kSinSombreado)));
}

// Each border reads the value its edges share; where they differ in any
// way it reads 9999999, its width −1.
TableBorders Table::Borders() const {
    m_->Validar();
    Bordes b(*doc_, *m_);
    // Slots 0 to 3 follow Lado, 4 and 5 are the inner horizontal and vertical edges, 6 and 7 the
    // diagonals. TableBorders::Item counts the same order from 1.
    std::vector<ValorComun<std::tuple<long, long, long>>> bordes(8);
    bool sombra = false;
    auto ver = [&](std::size_t i, const ValorDeBorde& v) { bordes[i].Ver({v.estilo, v.ancho, v.color}); };
    long filas = static_cast<long>(m_->filas.size());
    for (const auto& fila : m_->filas) {
        for (const auto& c : fila.celdas) {
            for (auto lado : {kArriba, kIzquierda, kAbajo, kDerecha}) {
                auto v = b.DeLado(c, lado);
                bool exterior = (lado == kArriba && c.fila == 1) || (lado == kAbajo && c.fila + c.filasAbarca - 1 == filas) ||
                                (lado == kIzquierda && &c == &fila.celdas.front()) ||
                                (lado == kDerecha && &c == &fila.celdas.back());
                if (exterior) {
                    ver(static_cast<std::size_t>(lado), v);
                    sombra = sombra || v.sombra;
                } else {
                    // An edge between two cells is seen from both of them, and both readings have
                    // to agree for the slot to keep one value.
                    ver(lado == kArriba || lado == kAbajo ? 4 : 5, v);
                }
            }
            ver(6, b.Diagonal(c, "tl2br"));
            ver(7, b.Diagonal(c, "tr2bl"));
        }
    }
    std::vector<TableBorder> t;
    for (const auto& borde : bordes) {
        if (borde.mixto) {
            t.emplace_back(wdUndefined, -1, wdUndefined);
        } else {
            // A slot that no edge reached reads as no border: a table of one column has no inner
            // vertical edges, so slot 5 is empty.
            auto [estilo, ancho, color] = borde.valor.value_or(std::tuple<long, long, long>{0, 0, wdColorAutomatic});
            t.emplace_back(estilo, ancho, color);
        }
    }
    return TableBorders(std::move(t), sombra);
}

Tables Table::Tables() const {
    std::vector<pugi::xml_node> t;
    for (const auto& fila : m_->filas) {
        for (const auto& c : fila.celdas) {
            auto dentro = TablasEn(c.tc);
            t.insert(t.end(), dentro.begin(), dentro.end());
        }
    }
    return texto::Tables(*doc_, std::move(t));
}

std::string Table::Style() const {
    auto id = AtributoL(HijoL(HijoL(m_->tbl, "tblPr"), "tblStyle"), "val");
    if (id.empty()) return "";
    auto s = doc_->Estilos().PorId(id);
    auto nombre = AtributoL(HijoL(s, "name"), "val");
    // A style that the document does not define, or that has no name, is reported by its id.
    return nombre.empty() ? id : nombre;
}

// The table counts itself, so one in the body gives 1 and one in a cell of it gives 2.
long Table::NestingLevel() const {
    long n = 0;
    for (auto p = m_->tbl; p; p = p.parent()) {
        if (Local(p) == "tbl") ++n;
    }
    return n;
}

bool Table::Uniform() const {
    for (const auto& fila : m_->filas) {
        // With merges ruled out below, as many cells as grid columns means the row is full; a row
        // that skips columns falls short and fails here.
        if (static_cast<long>(fila.celdas.size()) != m_->Columnas()) return false;
        for (const auto& c : fila.celdas) {
            if (c.abarca != 1 || c.filasAbarca != 1) return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- sorting rows
namespace {

// Letters in capitals without their accents, Ñ after N: the order of a
// case-insensitive Spanish sort as plain bytes.
std::string ClaveAlfanumerica(std::string_view texto) {
    // 0x7f comes after every letter in byte order, so Ñ sorts after N plus any letter and before
    // O: ANZ, AÑO, AO. The vowels lose their accent and sort with the plain letter.
    static const std::pair<std::string_view, std::string_view> kLetras[] = {
        {"á", "A"}, {"é", "E"}, {"í", "I"}, {"ó", "O"}, {"ú", "U"}, {"ü", "U"},
        {"Á", "A"}, {"É", "E"}, {"Í", "I"}, {"Ó", "O"}, {"Ú", "U"}, {"Ü", "U"},
        {"ñ", "N\x7f"}, {"Ñ", "N\x7f"},
    };
    std::string r;
    for (std::size_t i = 0; i < texto.size();) {
        bool hecho = false;
        for (const auto& [de, a] : kLetras) {
            if (texto.substr(i, de.size()) == de) {
                r += a;
                i += de.size();
                hecho = true;
                break;
            }
        }
        if (hecho) continue;
        const char c = texto[i++];
        r += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return r;
}

// The day a text names, as yyyymmdd: day, month and year in numbers
// ("12/03/2010", "12-3-10", "12.03.2010") or with the month's Spanish name
// ("12 de marzo de 2010", "12-mar-2010", "marzo 12, 2010", "marzo de 2010").
std::optional<long> ClaveFecha(std::string_view texto) {
    static constexpr std::string_view kMeses[] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN",
                                                  "JUL", "AGO", "SEP", "OCT", "NOV", "DIC"};
    const std::string t = ClaveAlfanumerica(texto);
    std::vector<long> numeros;
    std::vector<char> orden;  // 'n' number, 'm' month, in the text's order
    long mes = 0;
    for (std::size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            long v = 0;
            std::size_t n = 0;
            // At most five digits make one number, which keeps v small. A longer run splits:
            // "20100312" gives 20100 and 312, a shape that matches none below.
            for (; i < t.size() && t[i] >= '0' && t[i] <= '9' && n < 5; ++i, ++n) v = v * 10 + (t[i] - '0');
            numeros.push_back(v);
            orden.push_back('n');
        } else if (c >= 'A' && c <= 'Z') {
            std::size_t j = i;
            while (j < t.size() && t[j] >= 'A' && t[j] <= 'Z') ++j;
            const std::string palabra = t.substr(i, j - i);
            i = j;
            if (palabra == "DE" || palabra == "DEL") continue;
            const auto m = std::find(std::begin(kMeses), std::end(kMeses), std::string_view(palabra).substr(0, 3));
            // The first three letters decide the month. A word that matches none, or a second
            // month, makes the text no date.
            if (palabra.size() < 3 || m == std::end(kMeses) || mes != 0) return std::nullopt;
            mes = static_cast<long>(m - std::begin(kMeses)) + 1;
            orden.push_back('m');
        } else if (c == '/' || c == '-' || c == '.' || c == ',' || c == ' ' || c == '\t') {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    long dia = 1, anio = 0;
    // The shape picks the reading: "12/03/2010" is nnn, "12 de marzo de 2010" nmn, "marzo 12,
    // 2010" mnn and "marzo de 2010" mn, which keeps day 1. Any other shape, an empty text
    // included, is no date.
    const std::string forma(orden.begin(), orden.end());
    if (forma == "nnn") {
        dia = numeros[0], mes = numeros[1], anio = numeros[2];
    } else if (forma == "nmn") {
        dia = numeros[0], anio = numeros[1];
    } else if (forma == "mnn") {
        dia = numeros[0], anio = numeros[1];
    } else if (forma == "mn") {
        anio = numeros[0];
    } else {
        return std::nullopt;
    }
    // Two-digit years below 30 fall in the 2000s and the rest in the 1900s: 10 becomes 2010, 29
    // becomes 2029, 30 becomes 1930.
    if (anio < 100) anio += anio < 30 ? 2000 : 1900;
    if (mes < 1 || mes > 12 || dia < 1 || dia > 31) return std::nullopt;
    // The year weighs most and the day least, so comparing the numbers compares the dates:
    // 12/03/2010 gives 20100312.
    return anio * 10000 + mes * 100 + dia;
}

}  // namespace

// Reads all the keys first and moves rows after that, so an error over the column or a merged cell
// leaves the document as it was.
void Table::Sort(bool excluirEncabezado, long columna, long tipo) {
    m_->Validar();
    if (columna < 1 || columna > m_->Columnas()) FallaMiembroInexistente();
    const std::size_t desde = excluirEncabezado ? 1 : 0;
    if (m_->filas.size() <= desde + 1) return;
    struct Fila {
        pugi::xml_node tr;
        std::string texto;
        std::optional<long> fecha;
    };
    std::vector<Fila> filas;
    for (std::size_t f = desde; f < m_->filas.size(); ++f) {
        const FilaDeTabla& fila = m_->filas[f];
        Fila r{fila.tr, {}, {}};
        for (std::size_t i = 0; i < fila.celdas.size(); ++i) {
            // A move would tear a cell that reaches into other rows, so one such cell among the
            // sorted rows stops the sort, in whichever column it lies.
            if (fila.celdas[i].filasAbarca != 1) FallaMiembroInexistente();
            // The key comes from the cell that starts at the grid column. A row without one keeps
            // an empty text, which sorts first as text and after the dates as a date.
            if (fila.celdas[i].columna != columna) continue;
            const std::string t = texto::Cell(*doc_, m_, f, i).Range().Text();
            // The key is the cell's first paragraph: the text is cut at the first paragraph or
            // cell mark.
            r.texto = t.substr(0, t.find_first_of("\r\a"));
        }
        if (tipo == wdSortFieldDate) r.fecha = ClaveFecha(r.texto);
        r.texto = ClaveAlfanumerica(r.texto);
        filas.push_back(std::move(r));
    }
    std::vector<pugi::xml_node> lugares;
    for (const Fila& f : filas) lugares.push_back(f.tr);
    std::stable_sort(filas.begin(), filas.end(), [tipo](const Fila& a, const Fila& b) {
        if (tipo != wdSortFieldDate) return a.texto < b.texto;
        // Rows with a date go before those without; two without one compare as equal below, and
        // the stable sort keeps their order.
        if (a.fecha.has_value() != b.fecha.has_value()) return a.fecha.has_value();
        return a.fecha && *a.fecha < *b.fecha;
    });
    // Each row moves to the place the row of its rank had; a mark keeps
    // each place while rows move.
    std::vector<pugi::xml_node> marcas;
    // Each mark goes in under its row's own parent, so a place inside a content control stays
    // there and takes whichever row ranks for it.
    for (pugi::xml_node tr : lugares) marcas.push_back(tr.parent().insert_child_before(pugi::node_pi, tr));
    for (std::size_t i = 0; i < filas.size(); ++i) marcas[i].parent().insert_move_before(filas[i].tr, marcas[i]);
    for (pugi::xml_node m : marcas) m.parent().remove_child(m);
    doc_->MarcarCambiado();
}

// ---------------------------------------------------------------- Rows and Row
Row Rows::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    // desde_ counts from 0: for rows 3 to 5 of a table it is 2, and Item(1) is the row at index 2.
    return Row(*doc_, m_, desde_ + static_cast<std::size_t>(i - 1));
}

double Rows::Height() const {
    return ComunDeMiembros<double>(*this, wdUndefined, 0.0, [](const auto& m) { return m.Height(); });
}

long Rows::HeightRule() const {
    return ComunDeMiembros<long>(*this, wdUndefined, wdRowHeightAuto, [](const auto& m) { return m.HeightRule(); });
}

long Rows::Alignment() const {
    return ComunDeMiembros<long>(*this, wdUndefined, wdAlignRowLeft, [](const auto& m) { return m.Alignment(); });
}

Shading Rows::Shading() const {
    return texto::Shading(ComunDeMiembros<long>(*this, wdUndefined, kSinSombreado,
                                                [](const auto& m) { return m.Shading().BackgroundPatternColor(); }));
}

Cells Row::Cells() const {
    m_->Validar();
    std::vector<std::pair<std::size_t, std::size_t>> t;
    for (std::size_t i = 0; i < m_->filas[fila_].celdas.size(); ++i) t.emplace_back(fila_, i);
    return texto::Cells(*doc_, m_, std::move(t));
}

Range Row::Range() const {
    const auto& f = m_->filas[fila_];
    return texto::Range(*doc_, f.inicio, f.fin);
}

double Row::Height() const {
    auto h = HijoL(HijoL(m_->filas[fila_].tr, "trPr"), "trHeight");
    return h ? Twips(AtributoL(h, "val")) : 0.0;
}

long Row::HeightRule() const {
    auto h = HijoL(HijoL(m_->filas[fila_].tr, "trPr"), "trHeight");
    if (!h) return wdRowHeightAuto;
    auto regla = AtributoL(h, "hRule");
    if (regla == "exact") return wdRowHeightExactly;
    if (regla == "auto") return wdRowHeightAuto;
    // A height without a rule, or with one not known here, is a minimum.
    return AtributoL(h, "val").empty() ? wdRowHeightAuto : wdRowHeightAtLeast;
}

long Row::Alignment() const {
    auto jc = HijoL(HijoL(m_->filas[fila_].tr, "trPr"), "jc");
    if (!jc) jc = HijoL(HijoL(m_->tbl, "tblPr"), "jc");
    if (!jc) {
        Formatos f(*doc_, m_->tbl);
        jc = f.DeEstilo({}, "tblPr", "jc");
    }
    auto v = AtributoL(jc, "val");
    if (v == "center") return wdAlignRowCenter;
    if (v == "right" || v == "end") return wdAlignRowRight;
    return wdAlignRowLeft;
}

Shading Row::Shading() const {
    Formatos f(*doc_, m_->tbl);
    ValorComun<long> c;
    for (const auto& celda : m_->filas[fila_].celdas) c.Ver(SombreadoDeCelda(f, *m_, celda));
    return texto::Shading(c.O(wdUndefined, kSinSombreado));
}

bool Row::HeadingFormat() const {
    return Activado(HijoL(m_->filas[fila_].tr, "trPr"), "tblHeader").value_or(false);
}

// ---------------------------------------------------------------- Cells and Cell
Cell Cells::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    auto [f, c] = celdas_[static_cast<std::size_t>(i - 1)];
    return Cell(*doc_, m_, f, c);
}

double Cells::Width() const {
    return ComunDeMiembros<double>(*this, wdUndefined, 0.0, [](const auto& m) { return m.Width(); });
}

double Cells::PreferredWidth() const {
    return ComunDeMiembros<double>(*this, wdUndefined, 0.0, [](const auto& m) { return m.PreferredWidth(); });
}

long Cells::VerticalAlignment() const {
    return ComunDeMiembros<long>(*this, wdUndefined, wdCellAlignVerticalTop, [](const auto& m) { return m.VerticalAlignment(); });
}

Range Cell::Range() const { return texto::Range(*doc_, C().inicio, C().fin); }
long Cell::RowIndex() const { return C().fila; }
// The place in the row's stored cells, the same number Table::Cell takes; after a merged cell it
// can differ from the grid column.
long Cell::ColumnIndex() const { return static_cast<long>(indice_) + 1; }
pugi::xml_node Cell::Xml() const { return C().tc; }

double Cell::Width() const {
    auto w = HijoL(HijoL(C().tc, "tcPr"), "tcW");
    auto tipo = AtributoL(w, "type");
    // A width in twips, or with no unit named, is taken as it is. Other kinds fall through to the
    // sum of the grid columns covered: 1440 and 720 twips give 72 + 36 = 108 points.
    if (w && (tipo.empty() || tipo == "dxa") && !AtributoL(w, "w").empty()) return Twips(AtributoL(w, "w"));
    double suma = 0;
    for (long k = C().columna; k < C().columna + C().abarca && k <= m_->Columnas(); ++k) {
        suma += m_->rejilla[static_cast<std::size_t>(k - 1)];
    }
    return suma;
}

double Cell::PreferredWidth() const {
    auto w = HijoL(HijoL(C().tc, "tcPr"), "tcW");
    auto tipo = AtributoL(w, "type");
    auto v = AtributoL(w, "w");
    if (tipo == "pct") {
        // Fiftieths of a percent, or a percentage written out ("50%").
        return v.find('%') != std::string::npos ? std::atof(v.c_str()) : std::atof(v.c_str()) / 50.0;
    }
    if (tipo.empty() || tipo == "dxa") return v.empty() ? 0.0 : Twips(v);
    return 0.0;
}

long Cell::PreferredWidthType() const {
    auto w = HijoL(HijoL(C().tc, "tcPr"), "tcW");
    auto tipo = AtributoL(w, "type");
    if (tipo == "pct") return wdPreferredWidthPercent;
    // The test of `w` matters: a cell with no tcW also has an empty type and has to read as
    // automatic.
    if (w && (tipo.empty() || tipo == "dxa")) return wdPreferredWidthPoints;
    return wdPreferredWidthAuto;
}

long Cell::VerticalAlignment() const {
    auto v = AtributoL(HijoL(HijoL(C().tc, "tcPr"), "vAlign"), "val");
    if (v == "center") return wdCellAlignVerticalCenter;
    if (v == "bottom") return wdCellAlignVerticalBottom;
    return wdCellAlignVerticalTop;
}

Shading Cell::Shading() const {
    Formatos f(*doc_, m_->tbl);
    return texto::Shading(SombreadoDeCelda(f, *m_, C()));
}

Tables Cell::Tables() const { return texto::Tables(*doc_, TablasEn(C().tc)); }

// ---------------------------------------------------------------- Columns and Column
Column Columns::Item(long i) const {
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return Column(*doc_, m_, desde_ + i - 1);
}

double Columns::Width() const {
    return ComunDeMiembros<double>(*this, wdUndefined, 0.0, [](const auto& m) { return m.Width(); });
}

double Columns::PreferredWidth() const {
    return ComunDeMiembros<double>(*this, wdUndefined, 0.0, [](const auto& m) { return m.PreferredWidth(); });
}

Cells Column::Cells() const {
    std::vector<std::pair<std::size_t, std::size_t>> t;
    for (std::size_t f = 0; f < m_->filas.size(); ++f) {
        const auto& celdas = m_->filas[f].celdas;
        for (std::size_t i = 0; i < celdas.size(); ++i) {
            // Cells that start in the column; one that began further left and spans across it is
            // not included, and a row may give none.
            if (celdas[i].columna == col_) t.emplace_back(f, i);
        }
    }
    return texto::Cells(*doc_, m_, std::move(t));
}

// The width its cells share (merged cells that start there count with the
// width they span), the grid's when no cell starts there.
double Column::Width() const {
    auto celdas = Cells();
    // Has to be asked first, as with no cells the shared width would be 0 and not the grid's.
    if (celdas.Count() == 0) return m_->rejilla[static_cast<std::size_t>(col_ - 1)];
    return celdas.Width();
}

double Column::PreferredWidth() const {
    auto celdas = Cells();
    return celdas.Count() == 0 ? 0.0 : celdas.PreferredWidth();
}

void Column::Select() const {
    auto celdas = Cells();
    if (celdas.Count() == 0) return;
    // One unbroken stretch from the column's first cell to the end of its last, so the cells
    // between them in the story are taken as well.
    texto::Range(*doc_, celdas.Item(1).Range().Start(), celdas.Item(celdas.Count()).Range().End()).Select();
}

// ---------------------------------------------------------------- TableBorders
TableBorder TableBorders::Item(long i) const {
    // The word processor's border constants are negative, -1 for the top to -8 for the second
    // diagonal, so Item(-3) and Item(3) both give the bottom border.
    if (i < 0) i = -i;
    if (i < 1 || i > Count()) FallaMiembroInexistente();
    return bordes_[static_cast<std::size_t>(i - 1)];
}

long TableBorders::OutsideLineWidth() const {
    long ancho = Item(1).LineWidth();
    for (long i = 2; i <= 4; ++i) {
        if (Item(i).LineWidth() != ancho) return wdUndefined;
    }
    return ancho;
}

long TableBorders::InsideLineWidth() const {
    return Item(5).LineWidth() == Item(6).LineWidth() ? Item(5).LineWidth() : wdUndefined;
}

}  // namespace tervoxa::texto
