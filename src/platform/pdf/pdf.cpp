/*
 * Draws text boxes and pictures on A4 pages through libharu and replaces the target file with the
 * finished PDF. PDFCreate must come first, and NewPage before anything is drawn or the page width
 * is asked. Fonts and pictures belong to the open document and are found again by upper-cased
 * name, so a new document needs them registered anew. A failure inside libharu is noted by a
 * callback in Documento and becomes an exception at the next Comprueba. PDFClose builds the bytes
 * in memory before touching the disk, while Show works from the stored path alone.
 */
#include "platform/pdf/pdf.hpp"

#include "platform/files/files.hpp"
#include "runtime/ansi.hpp"
#include "runtime/error.hpp"

#include <hpdf.h>
#include <png.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace tervoxa::pdf {
namespace {

constexpr const char* kOrigen = "oPDF.cPDF";
// A4 is 210 x 297 mm, or 595.28 x 841.89 points; these are the whole-point values.
constexpr double kAnchoA4 = 595;
constexpr double kAltoA4 = 842;

// Indexed by the BaseFont number, so the order must match the constants Courier (0) to
// ZapfDingbats (13) in the header.
constexpr const char* kFuentesBase[] = {
    "Courier",          "Helvetica",           "Times-Roman",      "Courier-Bold",
    "Helvetica-Bold",   "Times-Bold",          "Courier-Oblique",  "Helvetica-Oblique",
    "Times-Italic",     "Courier-BoldOblique", "Helvetica-BoldOblique", "Times-BoldItalic",
    "Symbol",           "ZapfDingbats",
};

// Indexed by the Encoding number, in the order of the header's constants.
constexpr const char* kCodificaciones[] = {"StandardEncoding", "MacRomanEncoding", "WinAnsiEncoding"};

// Does not return, so callers use it as a guard: the code after the test may rely on the condition
// it checked.
[[noreturn]] void LlamadaNoValida(const std::string& detalle) {
    throw ErrorDeEjecucion(err::LlamadaNoValida,
                           "Llamada a procedimiento o argumento no válido: " + detalle, kOrigen);
}

std::string Mayusculas(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: toupper is undefined for a negative char, which a UTF-8
    // byte above 127 can be.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Channels as fractions from 0 to 1, the form libharu's colour calls take.
struct Rgb {
    float r, g, b;
};

// A Windows colour value keeps red in the low byte, then green, then blue.
Rgb ColorDeWindows(long valor) {
    // A value with bits above the third byte is refused, not masked.
    if (valor < 0 || valor > 0xFFFFFF) LlamadaNoValida("color " + std::to_string(valor));
    auto canal = [&](int desplazamiento) {
        return static_cast<float>((valor >> desplazamiento) & 0xFF) / 255.0f;
    };
    // For example 0x0080FF gives red 255/255 = 1, green 128/255 = 0.502 and blue 0.
    return {canal(0), canal(8), canal(16)};
}

// libharu hands a PNG to libpng with an error callback that returns, which
// libpng answers by aborting the process; so a PNG is decoded once here first
// (the simplified API reports failure by its result) and only a sound one
// goes on to libharu.
bool PngLegible(std::span<const unsigned char> datos) {
    // Bounds the decoded pixels, not the file: a small PNG can declare huge dimensions. At four
    // bytes a pixel, 8192 x 8192 is exactly the limit and still passes.
    constexpr std::size_t kMaximo = 256u * 1024 * 1024;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, datos.data(), datos.size())) return false;
    img.format = PNG_FORMAT_RGBA;
    const std::size_t tam = PNG_IMAGE_SIZE(img);
    // The zero tests come first because the next one divides by the height. Dividing the size back
    // to the width exposes a product that wrapped: 65536 x 16384 pixels need 2^32 bytes, which in
    // 32 bits becomes 0 and gives width 0 instead of 65536.
    if (img.width == 0 || img.height == 0 || tam / img.height / 4 != img.width || tam > kMaximo) {
        png_image_free(&img);
        return false;
    }
    std::vector<png_byte> pixeles(tam);
    // No background is needed because RGBA keeps the alpha channel; a row stride of 0 means
    // tightly packed rows, which matches the size computed above. The pixels are thrown away, as
    // only the result counts.
    const bool ok = png_image_finish_read(&img, nullptr, pixeles.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

}  // namespace

long EnteroDeParametro(double valor) {
    // nearbyint follows the current rounding mode; the default one rounds a
    // half to the even neighbour.
    const double r = std::nearbyint(valor);
    // Checked before the cast, since converting an out-of-range double to an integer is undefined.
    // The test sees the rounded value: 2147483647.4 passes as 2147483647, while 2147483647.5
    // rounds to 2147483648 and overflows. NaN would slip through both comparisons, hence isfinite.
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        r > static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        throw ErrorDeEjecucion(err::Desbordamiento, "Desbordamiento", kOrigen);
    return static_cast<long>(r);
}

// One open document. libharu reports its failures through a callback; the
// callback only notes them (no exception may cross the C library) and every
// call is checked right after it returns.
struct cPDF::Documento {
    HPDF_Doc doc = nullptr;
    // The first failure since the last check; HPDF_OK means there is none.
    HPDF_STATUS error = HPDF_OK;
    HPDF_STATUS detalle = 0;
    // The page being drawn on, owned by doc; null until NewPage succeeds.
    HPDF_Page pagina = nullptr;
    long paginas = 0;
    // The handles in both maps belong to doc and die with it, so they must not outlive this
    // object.
    std::map<std::string, HPDF_Font> fuentes;     // by upper-cased name
    std::map<std::string, HPDF_Image> imagenes;   // by upper-cased name
    // The flags set so far. HPDF_SetCompressionMode replaces the whole mode, so a new flag has to
    // be added to these.
    HPDF_UINT compresion = HPDF_COMP_NONE;

    static void HPDF_STDCALL AlFallar(HPDF_STATUS error_no, HPDF_STATUS detail_no, void* datos) {
        auto* d = static_cast<Documento*>(datos);
        // Later failures may only follow from the first one, so the first is kept until Comprueba
        // clears it.
        if (d->error == HPDF_OK) {
            d->error = error_no;
            d->detalle = detail_no;
        }
    }

    Documento() {
        // libharu keeps this pointer for the callback, so the object must stay at its address;
        // that is why copying is deleted and the document lives behind a unique_ptr.
        doc = HPDF_New(&Documento::AlFallar, this);
        if (!doc) throw ErrorDeEjecucion(7, "Memoria insuficiente", kOrigen);
    }
    ~Documento() { HPDF_Free(doc); }
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;

    // Throws when libharu reported a failure since the last check.
    void Comprueba(const char* operacion, long numero = err::LlamadaNoValida) {
        if (error == HPDF_OK) return;
        // The longest text, with eight hex digits and ten decimal ones, takes 32 characters and
        // the terminator.
        char texto[64];
        std::snprintf(texto, sizeof texto, " (libharu 0x%04X/%u)", static_cast<unsigned>(error),
                      static_cast<unsigned>(detalle));
        // Both our note and libharu's own error state are cleared before throwing. Otherwise the
        // stale error would make later operations on the same document fail too.
        error = HPDF_OK;
        detalle = 0;
        HPDF_ResetError(doc);
        throw ErrorDeEjecucion(numero, std::string("No se pudo completar ") + operacion + texto, kOrigen);
    }

    HPDF_Page Pagina(const char* operacion) const {
        // A new document has no page, so drawing right after PDFCreate ends here.
        if (!pagina) LlamadaNoValida(std::string(operacion) + " sin página (falta NewPage)");
        return pagina;
    }
};

// Fonts() works through a reference to this very object, so a copied cPDF would register fonts in
// the original; the header deletes copying.
cPDF::cPDF(AbridorDeArchivos abridor) : abridor_(std::move(abridor)), fuentes_(*this) {}

// Defined here because unique_ptr needs the complete Documento to destroy it, and the header only
// declares that type.
cPDF::~cPDF() = default;

// Const, yet returns a modifiable document: constness does not reach through the unique_ptr. This
// lets PageWidth and PageCount share the check.
cPDF::Documento& cPDF::Doc(const char* operacion) const {
    if (!doc_) LlamadaNoValida(std::string(operacion) + " sin documento abierto (falta PDFCreate)");
    return *doc_;
}

bool cPDF::PDFCreate(const std::string& cFileName) {
    if (cFileName.empty()) LlamadaNoValida("PDFCreate sin nombre de archivo");
    // The old document goes first, together with its fonts, pictures and pages. If the new one
    // then fails, none is open and archivo_ keeps the earlier name.
    doc_.reset();
    auto nuevo = std::make_unique<Documento>();
    HPDF_SetCompressionMode(nuevo->doc, HPDF_COMP_NONE);
    nuevo->Comprueba("PDFCreate");
    // Installed only once libharu has accepted the setup, so doc_ never holds a half-prepared
    // document.
    doc_ = std::move(nuevo);
    archivo_ = cFileName;
    return true;
}

void cPDF::Fuentes::Add(std::string_view Name, int BaseFont, int Encoding) {
    auto& d = pdf_.Doc("Fonts.Add");
    if (Name.empty()) LlamadaNoValida("Fonts.Add sin nombre");
    // The number indexes the table below, so it must be checked first; the same holds for
    // Encoding.
    if (BaseFont < 0 || BaseFont >= static_cast<int>(std::size(kFuentesBase)))
        LlamadaNoValida("BaseFont " + std::to_string(BaseFont));
    if (Encoding < 0 || Encoding >= static_cast<int>(std::size(kCodificaciones)))
        LlamadaNoValida("Encoding " + std::to_string(Encoding));
    // Symbol and ZapfDingbats carry their own built-in encoding.
    const bool simbolos = BaseFont == Symbol || BaseFont == ZapfDingbats;
    HPDF_Font f = HPDF_GetFont(d.doc, kFuentesBase[BaseFont], simbolos ? nullptr : kCodificaciones[Encoding]);
    d.Comprueba("Fonts.Add");
    if (!f) LlamadaNoValida("Fonts.Add");
    // Replacing a name affects later text boxes only; text already placed keeps the font it was
    // drawn with.
    d.fuentes[Mayusculas(Name)] = f;
}

void cPDF::LoadImage(std::span<const unsigned char> Image, std::string_view Name, bool GrayScale,
                     bool Zipped) {
    auto& d = Doc("LoadImage");
    if (Name.empty()) LlamadaNoValida("LoadImage sin nombre");
    if (GrayScale) LlamadaNoValida("LoadImage con GrayScale");
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The type is told from the leading bytes alone: the eight-byte PNG signature, or FF D8 FF for
    // JPEG. The size tests come first so that short or empty data is not read past its end.
    const bool png = Image.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), Image.begin());
    const bool jpeg = Image.size() >= 3 && Image[0] == 0xFF && Image[1] == 0xD8 && Image[2] == 0xFF;
    // The cheap tests run before the full decode, and the size must fit HPDF_UINT because it is
    // narrowed to that type below.
    if ((!png && !jpeg) || Image.size() > std::numeric_limits<HPDF_UINT>::max() || (png && !PngLegible(Image)))
        throw ErrorDeEjecucion(ImagenNoValida, "La imagen no es válida", kOrigen);

    // Compression is a setting of the document, not of one picture, so it has to be on before the
    // picture is loaded. Nothing here turns it off again, so pictures loaded later are compressed
    // as well, even with Zipped false.
    if (Zipped && !(d.compresion & HPDF_COMP_IMAGE)) {
        d.compresion |= HPDF_COMP_IMAGE;
        HPDF_SetCompressionMode(d.doc, d.compresion);
        d.Comprueba("LoadImage");
    }
    const auto tam = static_cast<HPDF_UINT>(Image.size());
    HPDF_Image img = png ? HPDF_LoadPngImageFromMem(d.doc, Image.data(), tam)
                         : HPDF_LoadJpegImageFromMem(d.doc, Image.data(), tam);
    // Handled here and not by Comprueba, so that a picture libharu rejects gives the same error
    // 481 as one with a wrong signature. The error state is cleared for the same reason as there.
    if (d.error != HPDF_OK || !img) {
        d.error = HPDF_OK;
        HPDF_ResetError(d.doc);
        throw ErrorDeEjecucion(ImagenNoValida, "La imagen no es válida", kOrigen);
    }
    d.imagenes[Mayusculas(Name)] = img;
}

void cPDF::NewPage(int nSize) {
    auto& d = Doc("NewPage");
    if (nSize != A4_Vertical) LlamadaNoValida("tamaño de página " + std::to_string(nSize));
    HPDF_Page p = HPDF_AddPage(d.doc);
    d.Comprueba("NewPage");
    HPDF_Page_SetWidth(p, static_cast<HPDF_REAL>(kAnchoA4));
    HPDF_Page_SetHeight(p, static_cast<HPDF_REAL>(kAltoA4));
    d.Comprueba("NewPage");
    // Becomes current only after its size is accepted; on a failure drawing continues on the
    // previous page and the count stays.
    d.pagina = p;
    ++d.paginas;
}

double cPDF::PageWidth() const {
    auto& d = Doc("PageWidth");
    return HPDF_Page_GetWidth(d.Pagina("PageWidth"));
}

void cPDF::WImage(double Top, double Left, double Height, double Width, std::string_view ImageName,
                  double Rotation) {
    auto& d = Doc("WImage");
    HPDF_Page p = d.Pagina("WImage");
    const long top = EnteroDeParametro(Top), left = EnteroDeParametro(Left);
    const long alto = EnteroDeParametro(Height), ancho = EnteroDeParametro(Width);
    // Rounded before the test, so 0.4 counts as 0 and is accepted, while 1 is refused.
    if (EnteroDeParametro(Rotation) != 0) LlamadaNoValida("WImage con Rotation");
    auto it = d.imagenes.find(Mayusculas(ImageName));
    if (it == d.imagenes.end()) LlamadaNoValida("WImage: imagen no cargada '" + std::string(ImageName) + "'");
    // libharu places a picture by its lower-left corner, with y growing upward. On an 842-point
    // page, Top 100 and Height 50 put the lower edge at y = 742 and the upper one at 792.
    const HPDF_REAL alturaPagina = HPDF_Page_GetHeight(p);
    // The lower edge lies Top below the top of the page.
    HPDF_Page_DrawImage(p, it->second, static_cast<HPDF_REAL>(left),
                        alturaPagina - static_cast<HPDF_REAL>(top), static_cast<HPDF_REAL>(ancho),
                        static_cast<HPDF_REAL>(alto));
    d.Comprueba("WImage");
}

void cPDF::WTextBox(const CajaDeTexto& c) {
    auto& d = Doc("WTextBox");
    HPDF_Page p = d.Pagina("WTextBox");
    const double top = EnteroDeParametro(c.Top), left = EnteroDeParametro(c.Left);
    const double alto = EnteroDeParametro(c.Height), ancho = EnteroDeParametro(c.Width);
    const double margen = EnteroDeParametro(c.TextMargin);
    auto it = d.fuentes.find(Mayusculas(c.FontName));
    if (it == d.fuentes.end()) LlamadaNoValida("WTextBox: fuente no registrada '" + c.FontName + "'");
    if (c.FontSize <= 0) LlamadaNoValida("FontSize " + std::to_string(c.FontSize));
    // An unknown alignment is refused here because the position code below would otherwise treat
    // it as left or top.
    if (c.hAlign != hLeft && c.hAlign != hRight && c.hAlign != hCenter)
        LlamadaNoValida("hAlign " + std::to_string(c.hAlign));
    if (c.vAlign != vTop && c.vAlign != vBottom && c.vAlign != vMiddle)
        LlamadaNoValida("vAlign " + std::to_string(c.vAlign));
    if (c.Border < 0) LlamadaNoValida("Border " + std::to_string(c.Border));
    // A filled box would need a fill colour, which the operation does not take.
    if (c.FillBox) LlamadaNoValida("WTextBox con FillBox");
    const Rgb texto = ColorDeWindows(c.TextColor);
    // Converted even when Border is 0, so an invalid BorderColor is an error without a frame too.
    const Rgb borde = ColorDeWindows(c.BorderColor);

    // The component measures from the top of the page; PDF from the bottom.
    const double alturaPagina = HPDF_Page_GetHeight(p);
    // With a page height of 842, Top 100 and Height 20 give an upper edge of 742 and a lower edge
    // of 722.
    const double arriba = alturaPagina - top;
    const double abajo = arriba - alto;

    // The frame is stroked before the text object opens, since PDF allows no path drawing inside
    // one. The line is centred on the box's edge, so half its width falls outside.
    if (c.Border > 0) {
        HPDF_Page_SetLineWidth(p, static_cast<HPDF_REAL>(c.Border));
        HPDF_Page_SetRGBStroke(p, borde.r, borde.g, borde.b);
        HPDF_Page_Rectangle(p, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(abajo),
                            static_cast<HPDF_REAL>(ancho), static_cast<HPDF_REAL>(alto));
        HPDF_Page_Stroke(p);
        d.Comprueba("WTextBox");
    }

    // The text stops at the first NUL: that is where the PDF string ends.
    std::string ansi = AAnsi(c.Text);
    ansi.resize(std::strlen(ansi.c_str()));
    // An empty text still leaves the frame drawn above.
    if (ansi.empty()) return;

    HPDF_Font fuente = it->second;
    const double tam = c.FontSize;
    // Must precede the measuring, because HPDF_Page_TextWidth uses the page's current font and
    // size.
    HPDF_Page_SetFontAndSize(p, fuente, static_cast<HPDF_REAL>(tam));
    d.Comprueba("WTextBox");
    const double anchoTexto = HPDF_Page_TextWidth(p, ansi.c_str());
    d.Comprueba("WTextBox");
    // Font metrics are in thousandths of the font size: an ascent of 718 at size 10 is 7.18
    // points, and a descent of -207 is -2.07.
    const double ascenso = HPDF_Font_GetAscent(fuente) * tam / 1000.0;
    const double descenso = HPDF_Font_GetDescent(fuente) * tam / 1000.0;  // below the baseline: negative

    // With left 50, width 200, margin 5 and a text 80 wide, x is 55 for left, 50 + 200 - 5 - 80 =
    // 165 for right and 50 + 120 / 2 = 110 for centre. Centring ignores the margin, and a text
    // wider than the box then starts left of it.
    double x = left + margen;
    if (c.hAlign == hRight) x = left + ancho - margen - anchoTexto;
    else if (c.hAlign == hCenter) x = left + (ancho - anchoTexto) / 2.0;

    // The text is placed by its baseline. With edges 742 and 722, margin 2 and the metrics 7.18
    // and -2.07, top gives 742 - 2 - 7.18 = 732.82 and bottom 722 + 2 + 2.07 = 726.07. Middle
    // gives 732 - 2.555 = 729.445, which sets the midpoint between ascent and descent on the box's
    // centre.
    double base = arriba - margen - ascenso;
    if (c.vAlign == vBottom) base = abajo + margen - descenso;
    else if (c.vAlign == vMiddle) base = (arriba + abajo) / 2.0 - (ascenso + descenso) / 2.0;

    HPDF_Page_SetRGBFill(p, texto.r, texto.g, texto.b);
    HPDF_Page_BeginText(p);
    HPDF_Page_TextOut(p, static_cast<HPDF_REAL>(x), static_cast<HPDF_REAL>(base), ansi.c_str());
    HPDF_Page_EndText(p);
    d.Comprueba("WTextBox");
}

long cPDF::PageCount() const {
    return Doc("PageCount").paginas;
}

void cPDF::PDFClose() {
    auto& d = Doc("PDFClose");
    // Made in memory, then written as a private file of the user's.
    HPDF_SaveToStream(d.doc);
    d.Comprueba("PDFClose", ErrorDeAccesoAArchivo);
    // Nothing has reached the disk yet, so a failure up to the replacement below leaves an
    // existing file as it was.
    std::vector<unsigned char> bytes(HPDF_GetStreamSize(d.doc));
    // Goes in as the room in the buffer and comes back as the number of bytes read, to which the
    // buffer is then trimmed.
    auto leidos = static_cast<HPDF_UINT32>(bytes.size());
    // Rewinds the stream, so that reading starts at the first byte.
    HPDF_ResetStream(d.doc);
    if (!bytes.empty()) HPDF_ReadFromStream(d.doc, bytes.data(), &leidos);
    d.Comprueba("PDFClose", ErrorDeAccesoAArchivo);
    bytes.resize(leidos);
    try {
        archivos::ReemplazaArchivoLocal(archivo_, bytes);
    } catch (const ErrorDeEjecucion& e) {
        // A full disk keeps its own number; any other failure is the file's.
        if (e.Numero() == err::DiscoLleno) throw;
        throw ErrorDeEjecucion(ErrorDeAccesoAArchivo, e.Descripcion(), kOrigen);
    }
}

void cPDF::Show() {
    // Tests the path, not the open document: PDFCreate alone sets it, but the file appears only
    // with PDFClose.
    if (archivo_.empty()) LlamadaNoValida("Show sin documento (falta PDFCreate)");
    std::error_code ec;
    // The error_code form does not throw, so a path that cannot be examined also ends as file not
    // found.
    if (!std::filesystem::is_regular_file(archivo_, ec))
        throw ErrorDeEjecucion(err::ArchivoNoEncontrado, "No se encontró el archivo: " + archivo_, kOrigen);
    if (!abridor_) LlamadaNoValida("Show sin visor");
    abridor_(archivo_);
}

}  // namespace tervoxa::pdf
