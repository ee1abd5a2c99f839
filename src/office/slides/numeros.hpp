#pragma once
// The presentation program's numbers for what the files write as names:
// slide layouts, shape kinds, preset shapes, placeholder kinds, numbered
// bullets, slide sizes, text anchors and orientations, alignments, dashes
// and theme colours. Each table goes both ways where the model writes the
// value back.
#include <optional>
#include <string>
#include <string_view>

namespace tervoxa::diapo {

// Shape.Type.
inline constexpr long msoAutoShape = 1, msoChart = 3, msoFreeform = 5, msoGroup = 6, msoEmbeddedOLEObject = 7,
                      msoLine = 9, msoLinkedOLEObject = 10, msoPicture = 13, msoPlaceholder = 14, msoTextBox = 17,
                      msoTable = 19, msoInkComment = 23, msoSmartArt = 24;
// AutoShapeType of what has no preset: free geometry, and groups and SmartArt.
inline constexpr long msoShapeNotPrimitive = 138, msoShapeMixed = -2;
// Tri-state values.
inline constexpr long msoTrue = -1, msoFalse = 0, msoTriStateMixed = -2;
// Fill.Type.
inline constexpr long msoFillSolid = 1, msoFillPatterned = 2, msoFillGradient = 3, msoFillTextured = 4,
                      msoFillBackground = 5, msoFillPicture = 6;
// ParagraphFormat.Bullet.Type.
inline constexpr long ppBulletNone = 0, ppBulletUnnumbered = 1, ppBulletNumbered = 2, ppBulletPicture = 3,
                      ppBulletMixed = -2;
// PageSetup.SlideSize and SlideOrientation.
inline constexpr long ppSlideSizeOnScreen = 1, ppSlideSizeCustom = 7, ppSlideSizeOnScreen16x9 = 15,
                      ppSlideSizeOnScreen16x10 = 16;
inline constexpr long msoOrientationHorizontal = 1, msoOrientationVertical = 2;
// Placeholder kinds used by the model itself.
inline constexpr long ppPlaceholderTitle = 1, ppPlaceholderBody = 2, ppPlaceholderCenterTitle = 3,
                      ppPlaceholderObject = 7, ppPlaceholderFooter = 15;
// Slide layouts used by the model itself.
inline constexpr long ppLayoutTitle = 1, ppLayoutTitleOnly = 11, ppLayoutBlank = 12, ppLayoutObject = 16,
                      ppLayoutTwoObjects = 29, ppLayoutCustom = 32;

// Slide layout: <p:sldLayout type="..."> ("obj" is 16; no type is "cust", 32).
long NumeroDeDiseno(std::string_view tipo);
std::optional<std::string_view> TipoDeDiseno(long numero);

// AutoShapeType of a preset geometry ("rect" is 1); msoShapeNotPrimitive for
// a preset the program has no number for.
long NumeroDeAutoforma(std::string_view prst);
std::optional<std::string_view> PresetDeAutoforma(long numero);
// The Spanish name the program gives a new shape of that type ("Rectángulo").
std::string NombreDeAutoforma(long numero);

// PlaceholderFormat.Type of <p:ph type="..."> (no type is "obj");
// `vertical` for orient="vert".
long NumeroDeMarcador(std::string_view tipo, bool vertical);
std::optional<std::string_view> TipoDeMarcador(long numero);

// ParagraphFormat.Bullet.Style of <a:buAutoNum type="...">; -1 unknown.
long NumeroDeEstiloDeVineta(std::string_view tipo);
std::optional<std::string_view> TipoDeEstiloDeVineta(long numero);

// PageSetup.SlideSize of <p:sldSz type="...">, and the program's preset
// sizes in EMU (width × height as the landscape preset has them).
long NumeroDeTamano(std::string_view tipo);
std::optional<std::string_view> TipoDeTamano(long numero);
struct TamanoDePagina {
    long numero;
    long long ancho, alto;
};
// The preset of exactly that size in either orientation, else custom (7).
long TamanoPorMedidas(long long ancho, long long alto);
std::optional<TamanoDePagina> MedidasDeTamano(long numero);

// TextFrame.VerticalAnchor of <a:bodyPr anchor> (absent "t": 1).
long NumeroDeAnclaje(std::string_view anchor);
std::string_view AnclajeDeNumero(long numero);
// TextFrame.Orientation of <a:bodyPr vert> (absent "horz": 1).
long NumeroDeOrientacion(std::string_view vert);
std::string_view OrientacionDeNumero(long numero);
// ParagraphFormat.Alignment and TextEffect.Alignment of <a:pPr algn>
// (absent "l": 1).
long NumeroDeAlineacion(std::string_view algn);
std::string_view AlineacionDeNumero(long numero);
// Line.DashStyle of <a:prstDash val> (absent "solid": 1).
long NumeroDeGuion(std::string_view prst);
// ObjectThemeColor of a scheme colour name ("accent3" is 7, "tx1" 13); 0 for
// what is not a theme colour.
long NumeroDeColorDeTema(std::string_view nombre);
std::optional<std::string_view> ColorDeTemaDeNumero(long numero);

}  // namespace tervoxa::diapo
