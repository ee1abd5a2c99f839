/*
 * Compares a document's built-in properties with reference values and names its cover page from
 * the shapes and tables it holds. PropiedadesDe and EsElDocumentoOriginal both follow the order of
 * kPropiedadesComparadas, so reference k must belong to property k. TipodePortada branches on the
 * number of shapes first, then on table sizes, colours or alternative text, and leaves its verdict
 * in mensaje; a document failure before that point leaves mensaje as the caller passed it.
 */
#include "text/rutinas_documento.hpp"

#include "office/text/formas.hpp"
#include "office/text/tablas.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "text/rutina_protegida.hpp"

namespace tervoxa::textocal {

namespace {
// Colours as the word processor reports them for the cover pages.
constexpr long kBlanco = 0xFFFFFF;
// Colours with the top bit set are compared as signed 32-bit numbers, hence the negative decimals:
// 0x80000001 minus 2^32 is -2147483647. The hexadecimal literal would be positive and would not
// match a negative reading.
constexpr long kColorDeSistema = -2147483647;     // &H80000001
constexpr long kColorDeTemaAustero = -721371137;  // &HD500BFFF

bool Forma(const texto::Table& t, long filas, long columnas) {
    return t.Rows().Count() == filas && t.Columns().Count() == columnas;
}
}  // namespace

PropiedadesDocumento PropiedadesDe(texto::Document& doc) {
    PropiedadesDocumento p;
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = CStr(doc.BuiltInDocumentProperties(kPropiedadesComparadas[k]));
    return p;
}

bool EsElDocumentoOriginal(Contexto& ctx, texto::Document& doc, const PropiedadesDocumento& referencias) {
    // A failure before any difference is found leaves this true; a difference found earlier
    // stands.
    bool original = true;
    Protegida(ctx, "EsElDocumentoOriginal", [&] {
        for (std::size_t k = 0; k < referencias.size(); ++k)
            if (CStr(doc.BuiltInDocumentProperties(kPropiedadesComparadas[k])) != referencias[k]) original = false;
    });
    return original;
}

std::string RellenoAlfabeto() {
    constexpr std::string_view kFila = "qwertyuiopasdfghjklzxcvbnm";
    std::string r;
    // The 18 full rows give 468 letters; a row without "qwe" (23), a full one (26) and one cut
    // after "zxc" (22) bring the total to 539. TipodePortada looks for the whole run, so the
    // uneven tail matters.
    for (int i = 0; i < 18; ++i) r += kFila;
    r += kFila.substr(3);
    r += kFila;
    r += kFila.substr(0, 22);
    return r;
}

void TipodePortada(Contexto& ctx, texto::Document& doc, std::string& mensaje) {
    Protegida(ctx, "TipodePortada", [&] {
        const texto::Shapes formas = doc.Shapes();
        const long s = formas.Count();
        const texto::Tables tablas = doc.Tables();
        const long t = tablas.Count();
        const auto tipo = [&](std::string_view nombre) { mensaje = std::string(kPortadaDeTipo).append(nombre); };
        const auto modificada = [&] { mensaje = kPortadaModificada; };
        switch (s) {
        case 0:
            if (t == 1) {
                const texto::Table t1 = tablas.Item(1);
                if (Forma(t1, 2, 2))
                    tipo(t1.Rows().Item(1).Shading().BackgroundPatternColor() == kColorDeTemaAustero ? "Austero"
                                                                                                  : "Anual");
                else if (Forma(t1, 3, 1))
                    tipo("Pilas");
                else
                    modificada();
            } else if (t == 2) {
                // Both covers with two tables end in a 1 by 1 table, so the first table's 6 or 3
                // rows tell them apart.
                const bool segunda = Forma(tablas.Item(2), 1, 1);
                if (Forma(tablas.Item(1), 6, 1) && segunda)
                    tipo("Conservador");
                else if (Forma(tablas.Item(1), 3, 1) && segunda)
                    tipo("Línea lateral");
                else
                    modificada();
            } else {
                modificada();
            }
            break;
        case 1: {
            const texto::Shape f = formas.Item(1);
            // The fill splits the single-shape covers into two pairs; the letter run in the
            // alternative text, or a white line, then separates the two of each pair.
            const long fondo = f.Fill().BackColor.RGB;
            if (fondo == kBlanco)
                tipo(InStr(UCase(f.AlternativeText()), UCase(RellenoAlfabeto())) > 0 ? "Alfabeto" : "Cubículos");
            else if (fondo == kColorDeSistema)
                tipo(f.Line().ForeColor.RGB == kBlanco ? "Puzzle" : "Mosaico");
            else
                modificada();
            break;
        }
        case 5:
            tipo("Contraste");
            break;
        case 3:
            // Only exactly one table is judged by its size; with none or several, the first
            // shape's fill decides.
            if (t == 1) {
                const texto::Table t1 = tablas.Item(1);
                if (Forma(t1, 8, 1))
                    tipo("Moderno");
                else if (Forma(t1, 1, 1))
                    tipo("Sobrepasar");
                else
                    modificada();
            } else {
                const long fondo = formas.Item(1).Fill().BackColor.RGB;
                if (fondo == kBlanco)
                    tipo("Exposición");
                else if (fondo == kColorDeSistema)
                    tipo("Movimiento");
                else
                    modificada();
            }
            break;
        case 4:
            tipo("Rayas");
            break;
        // Two shapes, or more than five, fit none of the covers.
        default:
            modificada();
        }
    });
}

}  // namespace tervoxa::textocal
