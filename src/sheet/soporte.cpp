/*
 * Turns numeric codes of the spreadsheet model into Spanish wording, applies colour schemes, reads
 * the stripe colour of a table and compares number formats. The wording functions share one table
 * search, Busca, and answer an unknown code with an empty text. Temas passes over run-time
 * failures through Ignora, while GetTableRowStripeColour lets them reach its caller; both change
 * the active workbook. MismoFormatoNumerico reduces two codes to lists of sections with
 * SeccionesDeFormato and compares the lists.
 */
#include "sheet/soporte.hpp"

#include <array>
#include <filesystem>
#include <string_view>
#include <vector>

#include "office/sheet/formatos.hpp"
#include "office/sheet/tablas.hpp"
#include "office/sheet/temas.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::hojacal {

// Slot 0 is left untouched, and the positions are stored as text, so they have to be compared in
// this same spelling.
void CondIni(TablasForma& t) {
    t.PosicionesEsperadas[1] = "83.25";
    t.PosicionesEsperadas[2] = "98.25";
    t.PosicionesEsperadas[3] = "188.25";
    t.PosicionesEsperadas[4] = "263.25";
    t.CeldasEsperadas[1] = "C3";
    t.CeldasEsperadas[2] = "C6";
    t.CeldasEsperadas[3] = "C15";
    t.CeldasEsperadas[4] = "C17";
}

namespace {
struct Codigo {
    std::int16_t valor;
    std::string_view texto;
};

// Searches by value instead of indexing, so a table may have gaps or negative codes such as the -2
// of kBiseles.
template <std::size_t N>
std::string Busca(const std::array<Codigo, N>& tabla, std::int16_t v) {
    for (const auto& c : tabla)
        if (c.valor == v) return std::string(c.texto);
    return {};
}

constexpr std::array<Codigo, 8> kOperadores{{{1, "entre"},
                                             {2, "no está entre"},
                                             {3, "igual a"},
                                             {4, "no igual a"},
                                             {5, "mayor que"},
                                             {6, "menor que"},
                                             {7, "mayor o igual que"},
                                             {8, "menor o igual que"}}};
// There is no entry for 6, so TipoValidacion(6) returns an empty text.
constexpr std::array<Codigo, 6> kValidaciones{
    {{1, "Número entero"}, {2, "Decimal"}, {3, "Lista"}, {4, "Fecha"}, {5, "Hora"}, {7, "Personalizada"}}};
constexpr std::array<Codigo, 14> kBiseles{{{-2, "Efecto 3D mezclado"},
                                           {1, "Sin efecto 3D"},
                                           {2, "Bajorrelieve medio"},
                                           {3, "Círculo"},
                                           {4, "Pendiente"},
                                           {5, "Cruz"},
                                           {6, "Ángulo"},
                                           {7, "Redondo suave"},
                                           {8, "Convexo"},
                                           {9, "Inclinación especial"},
                                           {10, "Ángulos"},
                                           {11, "Microsurco"},
                                           {12, "Borde grueso"},
                                           {13, "Art Decó"}}};

struct Esquema {
    std::string_view nombre;
    std::string_view archivo;  // "" for Office: nothing is loaded
};
// The position in this table is the code: ValType 2 reads entry 1, "Escala de grises". Moving or
// inserting an entry changes the meaning of the codes after it.
constexpr std::array<Esquema, 21> kEsquemas{{{"Office", ""},
                                             {"Escala de grises", "Grayscale.xml"},
                                             {"Aspecto", "Aspect.xml"},
                                             {"Brío", "Verve.xml"},
                                             {"Civil", "Civic.xml"},
                                             {"Concurrencia", "Concourse.xml"},
                                             {"Equidad", "Equity.xml"},
                                             {"Flujo", "Flow.xml"},
                                             {"Fundición", "Foundry.xml"},
                                             {"Intermedio", "Median.xml"},
                                             {"Metro", "Metro.xml"},
                                             {"Mirador", "Oriel.xml"},
                                             {"Módulo", "Module.xml"},
                                             {"Opulento", "Opulent.xml"},
                                             {"Origen", "Origin.xml"},
                                             {"Papel", "Paper.xml"},
                                             {"Solsticio", "Solstice.xml"},
                                             {"Técnico", "Technic.xml"},
                                             {"Urbano", "Urban.xml"},
                                             {"Vértice", "Apex.xml"},
                                             {"Viajes", "Trek.xml"}}};

// Swallows ErrorDeEjecucion alone; an exception of another type still leaves the function. What
// the step did before failing stays done.
template <class F>
void Ignora(F&& paso) {
    try {
        std::forward<F>(paso)();
    } catch (const ErrorDeEjecucion&) {
    }
}

// Characters a format code shows as themselves, needing no quotes.
constexpr std::string_view kLiteralesDeFormato = "$-+/():!^&'~{}<>= ";

// The sections of a code (split at ';' outside quotes, brackets and escapes),
// each with the quotes around text that needs none taken away.
std::vector<std::string> SeccionesDeFormato(std::string_view c) {
    // Starting with one empty section keeps back() valid and makes an empty code yield one empty
    // section.
    std::vector<std::string> secciones(1);
    for (std::size_t i = 0; i < c.size(); ++i) {
        std::string& s = secciones.back();
        // The escaped character is copied together with its backslash, so "\;" does not split the
        // code. A backslash at the very end has nothing to escape and is copied as a plain
        // character.
        if (c[i] == '\\' && i + 1 < c.size()) {
            s += c.substr(i, 2);
            ++i;
        } else if (c[i] == '[') {
            const std::size_t fin = c.find(']', i);
            // A bracket that is never closed takes the rest of the code. Stepping back one place
            // lets the loop's own increment land just after the bracket.
            const std::size_t hasta = fin == std::string_view::npos ? c.size() : fin + 1;
            s += c.substr(i, hasta - i);
            i = hasta - 1;
        } else if (c[i] == '"') {
            const std::size_t fin = c.find('"', i + 1);
            const std::size_t hasta = fin == std::string_view::npos ? c.size() : fin;
            const std::string_view texto = c.substr(i + 1, hasta - i - 1);
            // Quoted "-" becomes a bare -, while "kg" keeps its quotes. Empty text is tested apart
            // because the search finds no foreign character in it either, and its pair of quotes
            // must stay.
            if (!texto.empty() && texto.find_first_not_of(kLiteralesDeFormato) == std::string_view::npos)
                s += texto;
            else
                s += "\"" + std::string(texto) + "\"";
            i = hasta;
        } else if (c[i] == ';') {
            secciones.emplace_back();
        } else {
            s += c[i];
        }
    }
    // The text section goes first so that the negative one can become the last of two: 0;-0;@
    // shrinks to 0;-0 and then to 0. The size check keeps a code that is just "@" whole.
    if (secciones.size() > 1 && secciones.back() == "@") secciones.pop_back();
    if (secciones.size() == 2 && secciones[1] == "-" + secciones[0]) secciones.pop_back();
    return secciones;
}
}  // namespace

std::string TipoOperador(std::int16_t v) { return Busca(kOperadores, v); }
std::string TipoValidacion(std::int16_t v) { return Busca(kValidaciones, v); }
std::string Efecto3D(std::int16_t v) { return Busca(kBiseles, v); }

std::string TipoSombra(std::int16_t s) {
    if (s >= 1 && s <= 20) return "Sombra " + std::to_string(s);
    return {};
}

std::string Temas(hoja::Application& app, std::int16_t ValType, const std::string& sFile) {
    Ignora([&] { app.Workbooks().Item(std::string_view(sFile)).Activate(); });
    // Guards the index below, where codes 1 to 21 become 0 to 20. The workbook has already been
    // activated by then, even for a code with no scheme.
    if (ValType < 1 || ValType > static_cast<std::int16_t>(kEsquemas.size())) return {};
    const Esquema& e = kEsquemas[static_cast<std::size_t>(ValType - 1)];
    if (!e.archivo.empty()) {
        const std::filesystem::path archivo =
            std::filesystem::path("Document Themes 12") / "Theme Colors" / std::string(e.archivo);
        Ignora([&] { hoja::Theme(app.ActiveWorkbook()).ThemeColorScheme().Load(archivo); });
    }
    return std::string(e.nombre);
}

Variant GetTableRowStripeColour(hoja::Application& app, const std::string& sFile, const std::string& sCelda) {
    const Variant ninguno = Variant::Entero16(-1);
    app.Workbooks().Item(std::string_view(sFile)).Activate();
    app.ActiveSheet().Range(sCelda).Select();
    hoja::Range celda = app.Selection();
    auto tabla = celda.ListObject();
    if (!tabla) return ninguno;
    if (!tabla->ShowTableStyleRowStripes()) return ninguno;
    hoja::Range cuerpo = tabla->DataBodyRange();
    // A cell in the header or totals row belongs to the table but not to its body, so it has no
    // stripe.
    if (!app.Intersect(celda, cuerpo)) return ninguno;
    // Stripes are counted from the first body row: with a body starting at row 5, row 7 gives 2 %
    // 2 = 0 and the first stripe, row 8 the second.
    const long elemento = (celda.Row() - cuerpo.Row()) % 2 == 0 ? hoja::xlRowStripe1 : hoja::xlRowStripe2;
    auto estilo = app.ActiveWorkbook().TableStyles().Item(tabla->TableStyle());
    auto el = estilo.TableStyleElements(elemento);
    if (!el.HasFormat()) return ninguno;
    return el.Interior().Color();
}

bool MismoFormatoNumerico(std::string_view uno, std::string_view otro) {
    return SeccionesDeFormato(hoja::CodigoComoSeMuestra(uno)) == SeccionesDeFormato(hoja::CodigoComoSeMuestra(otro));
}

}  // namespace tervoxa::hojacal
