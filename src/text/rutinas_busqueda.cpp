/*
 * Searches a document's paragraphs for a text and tests character formats, with two ways of
 * meeting a failure. The two text searches upper-case both sides, compare them as UTF-32 and turn
 * each hit into document positions counted from the paragraph's start; their failures go straight
 * to the caller. The yes-or-no checks run inside Comprueba, which answers false when the document
 * fails. Two of those walk the same table of font properties, one against the heading's values and
 * the other against the defaults.
 */
#include "text/rutinas_busqueda.hpp"

#include <optional>

#include "engine/calificador.hpp"
#include "office/text/formato.hpp"
#include "office/text/seleccion.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/error.hpp"

namespace tervoxa::textocal {

namespace {

// Position (1-based) of `buscado` in `texto` from position `desde`; 0 when absent.
long Posicion(const std::u32string& texto, const std::u32string& buscado, long desde) {
    // An empty search text would match at any position, so it is answered as absent. A start
    // beyond the end needs no test, because find then returns npos, which becomes 0.
    if (desde < 1 || buscado.empty()) return 0;
    const auto p = texto.find(buscado, static_cast<std::size_t>(desde - 1));
    return p == std::u32string::npos ? 0 : static_cast<long>(p) + 1;
}

// The instance at `posicion` of paragraph `p`, `largo` characters long.
texto::Range Instancia(texto::Document& d, const texto::Range& p, long posicion, long largo) {
    // Positions in the paragraph count from 1, hence the -1: with a paragraph that starts at 200,
    // a hit at 5 that is 8 characters long becomes the range 204 to 212.
    const long inicio = p.Start() + posicion - 1;
    return d.Range(inicio, inicio + largo);
}

// Font flags read -1 when set. Any other number counts as not set, including the 9999999 the word
// processor gives for mixed formatting.
bool EsVerdadero(const Variant& v) { return CDbl(v) == -1; }

// The first check of an instance's font that fails: its diagnosis.
std::optional<std::string> FallaDeInstancia(const texto::Font& f, const std::string& U) {
    // The order of the tests decides which diagnosis comes out: an instance that is both bold and
    // italic is reported as italic only.
    const Variant tamano = f.Size();
    if (CDbl(tamano) != 11)
        return "Cambió el tamaño de fuente '" + CStr(tamano) + " puntos' de una instancia del texto '" + U + "'.";
    if (EsVerdadero(f.Italic()))
        return "Aplicó formato de fuente cursiva a una de las instancias del texto '" + U + "'.";
    const std::string fuente = CStr(f.Name());
    if (UCase(fuente) != "ARIAL")
        return "Cambió la fuente 'Arial' por '" + fuente + "' a una de las instancias del texto '" + U + "'.";
    if (EsVerdadero(f.Bold())) return "Aplicó un formato de negrita a una de las instancias del texto '" + U + "'.";
    if (CDbl(f.Underline()) != texto::wdUnderlineNone)
        return "Aplicó un formato de subrayado a una de las instancias del texto '" + U + "'.";
    return std::nullopt;
}

// Runs a paragraph check: a failure of the document answers false, one of
// our model reaches the caller.
template <class F>
bool Comprueba(F&& cuerpo) {
    // Unlike Protegida, this logs nothing and hands back the body's own answer, so false alone
    // does not tell a failed check from a failed read. The checks with a mensaje clear it before
    // they call this, which keeps an old diagnosis from surviving a failed read.
    try {
        return cuerpo();
    } catch (const ErrorDeEjecucion& e) {
        if (motor::EsFaltaDelModelo(e)) throw;
        return false;
    }
}

// ---- the character format of a paragraph, property by property
enum class Valor { Nombre, Numero };

// One row of the format table. The getter is a pointer to a member of Font, and tipo says which
// pair of expected values counts; the other pair is filler ("" in the numeric rows, 0 in the name
// row).
struct Propiedad {
    Variant (texto::Font::*lee)() const;
    Valor tipo;
    // The value of the heading's format and of the default format.
    const char* nombreOriginal;
    double original;
    const char* nombrePredeterminado;
    double predeterminado;
    // RevisaFormatoParrafo's diagnosis: `texto`, followed by the value read
    // and `despues` when `conValor`.
    const char* texto;
    bool conValor;
    const char* despues;
};

constexpr double kVerdadero = -1, kFalso = 0;
constexpr double kAutomatico = texto::wdColorAutomatic;
// Red sits in the low byte of the word processor's colour numbers, so this is red 0x1C, green
// 0x5D, blue 0xA4.
constexpr double kAzulEncabezado = 0xA45D1C;

// Row order matters: RevisaFormatoParrafo reports the first row that differs, so a bold 15-point
// Calibri paragraph is diagnosed by its size. The two sets of expected values differ only in name,
// size, bold, all capitals and colour.
constexpr Propiedad kPropiedades[] = {
    {&texto::Font::Name, Valor::Nombre, "Arial", 0, "Calibri", 0, "La fuente es ", true, ""},
    {&texto::Font::Size, Valor::Numero, "", 15, "", 11, "El tamaño de la fuente es de", true, "pts."},
    {&texto::Font::Bold, Valor::Numero, "", kVerdadero, "", kFalso, "Aplicó un formato Negrita al párrafo", false, ""},
    {&texto::Font::Italic, Valor::Numero, "", kFalso, "", kFalso, "Aplicó un formato cursiva al párrafo", false, ""},
    {&texto::Font::Underline, Valor::Numero, "", 0, "", 0, "Aplicó un formato Subrayado al párrafo", false, ""},
    {&texto::Font::UnderlineColor, Valor::Numero, "", kAutomatico, "", kAutomatico,
     "El color del texto es diferente a Automatico", false, ""},
    {&texto::Font::StrikeThrough, Valor::Numero, "", kFalso, "", kFalso, "Aplicó un formato Tachado al párrafo", false,
     ""},
    {&texto::Font::DoubleStrikeThrough, Valor::Numero, "", kFalso, "", kFalso,
     "Aplicó un formato Doble tachado al párrafo", false, ""},
    {&texto::Font::Outline, Valor::Numero, "", kFalso, "", kFalso, "Aplicó un formato Contorno al párrafo", false, ""},
    {&texto::Font::Emboss, Valor::Numero, "", kFalso, "", kFalso, "Aplicó un formato Relieve al párrafo", false, ""},
    {&texto::Font::Shadow, Valor::Numero, "", kFalso, "", kFalso, "Aplicó un formato Sombra al párrafo", false, ""},
    {&texto::Font::Hidden, Valor::Numero, "", kFalso, "", kFalso, "El texto se encuentra oculto", false, ""},
    {&texto::Font::SmallCaps, Valor::Numero, "", kFalso, "", kFalso, "Aplicó un formato de minúsculas al párrafo",
     false, ""},
    {&texto::Font::AllCaps, Valor::Numero, "", kVerdadero, "", kFalso, "Aplicó un formato de Mayúsculas al párrafo",
     false, ""},
    {&texto::Font::Color, Valor::Numero, "", kAzulEncabezado, "", kAutomatico,
     "El color de la fuente no es Automatico", false, ""},
    {&texto::Font::Engrave, Valor::Numero, "", kFalso, "", kFalso, "Aplicó un formato de Gravado al párrafo", false,
     ""},
    {&texto::Font::Superscript, Valor::Numero, "", kFalso, "", kFalso, "Aplicó formato superíndice al párrafo ",
     false, ""},
    {&texto::Font::Subscript, Valor::Numero, "", kFalso, "", kFalso, "Aplicó formato subíndice al párrafo ", false,
     ""},
    {&texto::Font::Spacing, Valor::Numero, "", 0, "", 0, "Modificó el espacio entre caractéres", false, ""},
    {&texto::Font::Scaling, Valor::Numero, "", 100, "", 100, "Modificó la escala de los caractéres", false, ""},
    {&texto::Font::Position, Valor::Numero, "", 0, "", 0,
     "Modificó la posición del texto con relación a la linea de base", false, ""},
    {&texto::Font::Kerning, Valor::Numero, "", 0, "", 0,
     "El tamaño de fuente mínimo para el que Word ajustará el espacio de texto no es de 12 pts.", false, ""},
    {&texto::Font::Animation, Valor::Numero, "", 0, "", 0, "Aplicó una animación al texto", false, ""},
};

// Whether `v` is the expected value: a font name exactly (letter case
// counts), a number as a number (a value that differs over the paragraph
// is never one of them).
bool Es(const Propiedad& p, const Variant& v, const char* nombre, double numero) {
    // The kind of value is asked before it is converted, so a value of the other kind is simply a
    // mismatch.
    if (p.tipo == Valor::Nombre) return v.EsTexto() && CStr(v) == nombre;
    return v.EsNumero() && CDbl(v) == numero;
}

}  // namespace

std::int16_t BuscaTexto(texto::Document& d, std::string_view sTxt, std::string& mensaje) {
    const std::string U = UCase(sTxt);
    // In UTF-32 each element is one code point, so lengths and hits count characters; in a byte
    // encoding an accented letter could take several bytes and shift the positions after it.
    const std::u32string buscado = AUtf32(U);
    const long largo = static_cast<long>(buscado.size());
    std::int16_t cuenta = 0;
    texto::Paragraphs parrafos = d.Paragraphs();
    for (long i = 1; i <= parrafos.Count(); ++i) {
        const texto::Range p = parrafos.Item(i).Range();
        const std::u32string textoParrafo = AUtf32(UCase(p.Text()));
        long pos = Posicion(textoParrafo, buscado, 1);
        while (pos > 0) {
            ++cuenta;
            // The 16th instance ends the search before its font is read, so the result is 16
            // whatever its format.
            if (cuenta > kInstanciasEsperadas) {
                mensaje = "Se encontraron más de 15 instancias del texto '" + U + "'.";
                return cuenta;
            }
            const texto::Range instancia = Instancia(d, p, pos, largo);
            instancia.Select();
            if (auto falla = FallaDeInstancia(instancia.Font(), U)) {
                // A mis-formatted instance is not one of those found.
                mensaje = *falla;
                // The count already includes this instance, hence the -1: a wrong font in the 7th
                // returns 6.
                return static_cast<std::int16_t>(cuenta - 1);
            }
            if (cuenta == kInstanciasEsperadas) {
                mensaje.clear();
                // This leaves only the inner loop. Later paragraphs are still searched, and one
                // more instance there raises the count to 16 and replaces the cleared message.
                break;
            }
            // Provisional: it stands if no further instance turns up and is cleared at the 15th.
            // The second search below resumes one character beyond the instance's end: after a hit
            // at 5 with 8 characters, it starts at 14.
            mensaje = kNoCambioTodas;
            // Only the paragraph of the 11th instance is searched again.
            pos = cuenta == 11 ? Posicion(textoParrafo, buscado, pos + largo + 1) : 0;
        }
    }
    // Without a hit the loop never touches mensaje, so it is set here; otherwise the caller's
    // earlier text would remain.
    if (cuenta == 0) mensaje = kNoCambioTodas;
    return cuenta;
}

std::int16_t BuscaTextoFormato(texto::Document& d, std::string_view sTxt, bool negrita, bool cursiva,
                               long subrayado) {
    const std::string U = UCase(sTxt);
    const std::u32string buscado = AUtf32(U);
    std::int16_t cuenta = 0;
    texto::Paragraphs parrafos = d.Paragraphs();
    for (long i = 1; i <= parrafos.Count(); ++i) {
        const texto::Range p = parrafos.Item(i).Range();
        const long pos = Posicion(AUtf32(UCase(p.Text())), buscado, 1);
        if (pos == 0) continue;
        texto::Selection s(d);
        const long inicio = p.Start() + pos - 1;
        // The selection starts out empty at the instance, so that extending it by one word shows
        // which unit begins there.
        s.SetRange(inicio, inicio);
        s.MoveRight(texto::wdWord, 1, texto::wdExtend);
        // The whole unit must equal the text: anything more in it, such as the rest of a longer
        // word or a blank taken along, makes the paragraph be skipped without ending the count.
        if (UCase(s.Text()) != U) continue;
        const texto::Font f = s.Font();
        // Each flag must be exactly -1 or 0, so a mixed value matches neither and ends the count
        // too.
        if (CDbl(f.Italic()) != (cursiva ? kVerdadero : kFalso) || CDbl(f.Bold()) != (negrita ? kVerdadero : kFalso) ||
            CDbl(f.Underline()) != static_cast<double>(subrayado))
            return cuenta;  // the instance with another format is not counted
        ++cuenta;
    }
    return cuenta;
}

bool DeVerdadNoHizoNada(texto::Document& d) {
    // A document whose revisions cannot be read gives the same false as one with none.
    return Comprueba([&] { return d.RevisionsCount() > 0; });
}

bool CuentaParrafo(texto::Document& d, std::string& mensaje) {
    mensaje.clear();
    return Comprueba([&] {
        // The constant ends in the paragraph mark, as a paragraph's own text does, so a paragraph
        // with anything added before or after the words does not count.
        const std::string buscado = UCase(kParrafoEvaluado);
        long cuenta = 0;
        texto::Paragraphs parrafos = d.Paragraphs();
        for (long i = 1; i <= parrafos.Count(); ++i)
            if (UCase(parrafos.Item(i).Range().Text()) == buscado) ++cuenta;
        // Two is the only count that passes: 0 has its own diagnosis, while 1 or 3 is reported
        // with its number.
        if (cuenta == 2) return true;
        mensaje = cuenta == 0 ? std::string("El párrafo a evaluar fue eliminado o modificado")
                              : "Se encontro " + std::to_string(cuenta) + " veces el párrafo a evaluar";
        return false;
    });
}

bool ParrafoConFormatoOriginal(texto::Document& d, long n) {
    return Comprueba([&] {
        // Paragraph numbers start at 1, as in the loops above. One Font object serves the whole
        // table, each row calling its getter on it.
        const texto::Font f = d.Paragraphs().Item(n).Range().Font();
        for (const Propiedad& p : kPropiedades)
            if (!Es(p, (f.*p.lee)(), p.nombreOriginal, p.original)) return false;
        return true;
    });
}

bool RevisaFormatoParrafo(texto::Document& d, long n, std::string& mensaje) {
    mensaje.clear();
    return Comprueba([&] {
        const texto::Font f = d.Paragraphs().Item(n).Range().Font();
        for (const Propiedad& p : kPropiedades) {
            // Read once, so the test and the diagnosis use the same value: a paragraph still in
            // the heading's format fails at the first row and yields "La fuente es Arial".
            const Variant v = (f.*p.lee)();
            if (Es(p, v, p.nombrePredeterminado, p.predeterminado)) continue;
            mensaje = p.texto;
            if (p.conValor) mensaje.append(CStr(v)).append(p.despues);
            return false;
        }
        return true;
    });
}

}  // namespace tervoxa::textocal
