#pragma once
// The PDF writer component (ProgID "oPDF.cPDF"): a document written page by
// page with boxes of text and pictures, then saved to one file and opened in
// the desktop's viewer. Built on libharu.
//
// Coordinates are the component's own: points, measured from the top-left
// corner of the page, y growing downward. A text box covers Top .. Top+Height;
// a picture's LOWER edge lies Top below the top of the page.
//
// Texts arrive as UTF-8 and are written in Windows-1252 with the base-14 fonts
// in WinAnsiEncoding; a character the code page lacks prints as '?'.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tervoxa::pdf {

// Page sizes (NewPage).
inline constexpr int A4_Vertical = 0;

// Base fonts (Fonts.Add), the fourteen standard fonts by number.
inline constexpr int Courier = 0;
inline constexpr int Helvetica = 1;
inline constexpr int Times_Roman = 2;
inline constexpr int Courier_Bold = 3;
inline constexpr int Helvetica_Bold = 4;
inline constexpr int Times_Bold = 5;
inline constexpr int Courier_Oblique = 6;
inline constexpr int Helvetica_Oblique = 7;
inline constexpr int Times_Italic = 8;
inline constexpr int Courier_BoldOblique = 9;
inline constexpr int Helvetica_BoldOblique = 10;
inline constexpr int Times_BoldItalic = 11;
inline constexpr int Symbol = 12;
inline constexpr int ZapfDingbats = 13;

// Encodings (Fonts.Add).
inline constexpr int StandardEncoding = 0;
inline constexpr int MacRomanEncoding = 1;
inline constexpr int WinAnsiEncoding = 2;

// Alignments in a text box.
inline constexpr int hLeft = 0;
inline constexpr int hRight = 1;
inline constexpr int hCenter = 2;
inline constexpr int vTop = 0;
inline constexpr int vBottom = 1;
inline constexpr int vMiddle = 2;

// Error numbers the component raises besides those of runtime/error.hpp.
inline constexpr long ErrorDeAccesoAArchivo = 75;  // the file could not be written
inline constexpr long ImagenNoValida = 481;        // picture data neither PNG nor JPEG

// A whole-number parameter taken from a floating-point value: the nearest
// whole number, a half going to the even neighbour (98.5 -> 98, 169.5 -> 170).
// Not a number, or beyond the 32-bit range, is overflow (error 6).
long EnteroDeParametro(double valor);

// Asks the desktop to open a file in its viewer. It returns once the request
// is made (it does not wait for the viewer) and throws ErrorDeEjecucion when
// the request cannot be made.
using AbridorDeArchivos = std::function<void(const std::string& ruta)>;

// The default opener: runs `<programa> <file>` (no shell; xdg-open unless
// told otherwise) in a process of its own that nobody waits for. Error 53
// when the program cannot be started.
AbridorDeArchivos AbridorDelEscritorio(std::string programa = "xdg-open");

// The parameters of WTextBox. Top, Left, Height, Width and TextMargin are
// whole-number parameters (EnteroDeParametro). TextColor and BorderColor are
// Windows colour values: red + 256 * green + 65536 * blue. Border is the
// width of the frame drawn in BorderColor; 0 draws none.
struct CajaDeTexto {
    double Top = 0;
    double Left = 0;
    double Height = 0;
    double Width = 0;
    std::string Text;
    std::string FontName;
    int FontSize = 10;
    int hAlign = hLeft;
    int vAlign = vTop;
    long TextColor = 0;
    int Border = 0;
    long BorderColor = 0;
    bool FillBox = false;
    double TextMargin = 0;
};

class cPDF {
public:
    explicit cPDF(AbridorDeArchivos abridor = AbridorDelEscritorio());
    ~cPDF();
    cPDF(const cPDF&) = delete;
    cPDF& operator=(const cPDF&) = delete;

    // Begins a new document to be written to cFileName by PDFClose. Nothing
    // is written before that: a document released unclosed leaves no file.
    // Whatever document was open is dropped.
    bool PDFCreate(const std::string& cFileName);

    // The fonts of the current document, by the names the text boxes use.
    class Fuentes {
    public:
        // Registers Name (compared without regard to case) as BaseFont in
        // Encoding; a name registered again is replaced.
        void Add(std::string_view Name, int BaseFont, int Encoding);

    private:
        friend class cPDF;
        explicit Fuentes(cPDF& pdf) : pdf_(pdf) {}
        cPDF& pdf_;
    };
    Fuentes& Fonts() { return fuentes_; }

    // Holds a picture (the bytes of a PNG or JPEG file) under Name for WImage.
    // Zipped compresses the picture's data in the file. Grey-scale conversion
    // is not offered: GrayScale true is an invalid call (5).
    void LoadImage(std::span<const unsigned char> Image, std::string_view Name,
                   bool GrayScale = false, bool Zipped = false);

    // Begins a new page, which becomes the current one (A4_Vertical: 595 x 842).
    void NewPage(int nSize = A4_Vertical);

    // Width of the current page in points.
    double PageWidth() const;

    // Draws the picture loaded as ImageName, Width x Height points, its left
    // edge at Left and its LOWER edge Top below the top of the page. Only
    // Rotation 0 is offered.
    void WImage(double Top, double Left, double Height, double Width,
                std::string_view ImageName, double Rotation = 0);

    // Writes Text on one line inside the box, aligned as asked, with the
    // TextMargin kept from the box's edges. The text is not clipped to the box.
    void WTextBox(const CajaDeTexto& caja);

    // Pages begun so far in the current document.
    long PageCount() const;

    // Finishes the document and writes its file; error 75 when it cannot be
    // written. The document stays in hand: closing again writes it again.
    void PDFClose();

    // Opens the finished file in the desktop's viewer without waiting for it;
    // error 53 when the file is not there.
    void Show();

private:
    struct Documento;
    Documento& Doc(const char* operacion) const;

    AbridorDeArchivos abridor_;
    Fuentes fuentes_;
    std::unique_ptr<Documento> doc_;
    std::string archivo_;
};

}  // namespace tervoxa::pdf
