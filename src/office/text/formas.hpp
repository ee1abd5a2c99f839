#pragma once
// Drawings of the main story: floating shapes (Shapes) and the ones that
// stand in the text as a character (InlineShapes), in DrawingML
// (<w:drawing> with <wp:anchor> or <wp:inline>) or in the legacy VML
// (<w:pict>, <w:object>; absolutely positioned ones float). An
// alternate-content block counts once, by its first choice. Pictures,
// autoshapes, text boxes with their stories, WordArt, groups, charts,
// SmartArt with the shapes of its drawing part, and embedded objects.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"
#include "office/text/relleno.hpp"
#include "runtime/variant.hpp"

namespace tervoxa::texto {

// Shape.Type (MsoShapeType).
inline constexpr long msoShapeTypeMixed = -2, msoAutoShape = 1, msoChart = 3, msoFreeform = 5, msoGroup = 6,
                      msoEmbeddedOLEObject = 7, msoLinkedOLEObject = 10, msoPicture = 13, msoTextEffect = 15,
                      msoTextBox = 17, msoCanvas = 20, msoSmartArt = 24;
// InlineShape.Type (WdInlineShapeType).
inline constexpr long wdInlineShapeEmbeddedOLEObject = 1, wdInlineShapeLinkedOLEObject = 2, wdInlineShapePicture = 3,
                      wdInlineShapeLinkedPicture = 4, wdInlineShapeChart = 12, wdInlineShapeLockedCanvas = 14,
                      wdInlineShapeSmartArt = 15;
// Left and Top as alignment codes (WdShapePosition).
inline constexpr long wdShapeTop = -999999, wdShapeLeft = -999998, wdShapeBottom = -999997, wdShapeRight = -999996,
                      wdShapeCenter = -999995, wdShapeInside = -999994, wdShapeOutside = -999993;
// RelativeHorizontalPosition / RelativeVerticalPosition.
inline constexpr long wdRelativeHorizontalPositionMargin = 0, wdRelativeHorizontalPositionPage = 1,
                      wdRelativeHorizontalPositionColumn = 2, wdRelativeHorizontalPositionCharacter = 3,
                      wdRelativeHorizontalPositionLeftMarginArea = 4, wdRelativeHorizontalPositionRightMarginArea = 5,
                      wdRelativeHorizontalPositionInnerMarginArea = 6, wdRelativeHorizontalPositionOuterMarginArea = 7;
inline constexpr long wdRelativeVerticalPositionMargin = 0, wdRelativeVerticalPositionPage = 1,
                      wdRelativeVerticalPositionParagraph = 2, wdRelativeVerticalPositionLine = 3,
                      wdRelativeVerticalPositionTopMarginArea = 4, wdRelativeVerticalPositionBottomMarginArea = 5,
                      wdRelativeVerticalPositionInnerMarginArea = 6, wdRelativeVerticalPositionOuterMarginArea = 7;
// Shadow.Type (MsoShadowType): no outer shadow, or shapes that differ, read mixed.
inline constexpr long msoShadowMixed = -2;

// Where a drawing lies: its element (<wp:anchor>, <wp:inline>, a VML
// shape, a shape of a group or of a SmartArt drawing), the part whose
// relationships it uses, and its place in the main story.
struct Dibujo {
    pugi::xml_node nodo;
    std::string parte;
    long posicion = 0;
    bool enLinea = false;
    bool vml = false;
    pugi::xml_node ole;  // <o:OLEObject> of an embedded object
};

struct LineFormat {
    long Visible = 0;
    ColorFormat ForeColor;
    double Weight = 0;
};

struct ShadowFormat {
    long Visible = 0;
    long Type = msoShadowMixed;
};

struct PictureFormat {
    double Brightness = 0.5;  // 0 .. 1, 0.5 neutral
    double Contrast = 0.5;
};

struct TextEffectFormat {
    long PresetShape = -2;  // MsoPresetTextEffectShape
    std::string Text;
};

// The data sheet of an embedded chart: the cells of the workbook stream
// its object keeps, Cells(1, 1) being the sheet's top-left corner.
class DataSheet {
public:
    explicit DataSheet(std::map<std::pair<long, long>, Variant> celdas) : celdas_(std::move(celdas)) {}
    Variant Cells(long fila, long columna) const;  // Empty for a cell without value

private:
    std::map<std::pair<long, long>, Variant> celdas_;
};

// An embedded object (<o:OLEObject>) of the shape `forma`; `parte` is the
// part whose relationships name its data and its picture.
class OLEFormat {
public:
    OLEFormat(Document& doc, pugi::xml_node ole, pugi::xml_node forma, std::string parte)
        : doc_(&doc), ole_(ole), forma_(forma), parte_(std::move(parte)) {}
    std::string ProgId() const;
    std::string ClassType() const { return ProgId(); }
    bool DisplayAsIcon() const;
    // The caption under the icon: the label a packaged file keeps, else
    // the text drawn in the object's picture (incrustados.cpp).
    std::string IconLabel() const;
    // The data sheet of an embedded chart (incrustados.cpp); a broken
    // object gives a run-time error 1004.
    texto::DataSheet DataSheet() const;
    pugi::xml_node Xml() const { return ole_; }

private:
    std::string Datos() const;   // the embedded object's bytes
    std::string Imagen() const;  // the bytes of its picture, "" without one
    Document* doc_;
    pugi::xml_node ole_;
    pugi::xml_node forma_;
    std::string parte_;
};

class Shape;

class GroupShapes {
public:
    // Out of line: Shape is complete only further down.
    explicit GroupShapes(std::vector<Shape> formas);
    long Count() const;
    const Shape& Item(long indice) const;  // 1-based; 5941 outside
    const Shape& operator()(long indice) const { return Item(indice); }

private:
    std::vector<Shape> formas_;
};

// The text of a shape: its story (a text box), or the DrawingML text body
// of a shape inside a SmartArt drawing or a group.
class TextFrame {
public:
    TextFrame(Document& doc, pugi::xml_node historia, pugi::xml_node cuerpo, std::string parte)
        : doc_(&doc), historia_(historia), cuerpo_(cuerpo), parte_(std::move(parte)) {}
    bool HasText() const;
    texto::Range ContainingRange() const;  // 91 when the shape has no story
    std::string TextRange() const;         // the text, paragraphs parted by 13

private:
    Document* doc_;
    pugi::xml_node historia_;  // <w:txbxContent>
    pugi::xml_node cuerpo_;    // <wps:txbx>-less text: <a:txBody>, <dsp:txBody>
    std::string parte_;
};

class Shape {
public:
    Shape(Document& doc, Dibujo d) : doc_(&doc), d_(std::move(d)) {}
    std::string Name() const;
    std::string AlternativeText() const;
    long Type() const;  // MsoShapeType, or WdInlineShapeType for an inline shape
    long AutoShapeType() const;
    double Left() const;  // points, or an alignment code
    double Top() const;
    double Width() const;  // a drawing without extent: run-time error 1004
    double Height() const;
    long RelativeHorizontalPosition() const;
    long RelativeVerticalPosition() const;
    FillFormat Fill() const;
    LineFormat Line() const;
    ShadowFormat Shadow() const;
    texto::PictureFormat PictureFormat() const;
    TextEffectFormat TextEffect() const;
    texto::TextFrame TextFrame() const;
    texto::TextFrame TextFrame2() const { return TextFrame(); }
    GroupShapes GroupItems() const;  // 13 for a drawing that is no group
    texto::OLEFormat OLEFormat() const;  // 5 for a drawing that is no embedded object
    bool HasChart() const;
    texto::Range Range() const;   // an inline shape's character; a floating shape's anchor point
    texto::Range Anchor() const { return Range(); }
    void Select() const;  // the selection takes the shape (Selection.ShapeRange)
    const Dibujo& Datos() const { return d_; }

private:
    pugi::xml_node Grafico() const;  // <a:graphicData>
    std::string Uri() const;
    pugi::xml_node Forma() const;     // the shape element inside the frame (wps:wsp, pic:pic ...)
    pugi::xml_node SpPr() const;
    double Tamano(bool ancho) const;
    Document* doc_;
    Dibujo d_;
};

class Shapes {
public:
    Shapes(Document& doc, std::vector<Dibujo> dibujos) : doc_(&doc), dibujos_(std::move(dibujos)) {}
    long Count() const { return static_cast<long>(dibujos_.size()); }
    Shape Item(long indice) const;  // 1-based; 5941 outside
    Shape Item(std::string_view nombre) const;  // by name; 5941 when missing
    Shape Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    Shape operator()(T&& k) const { return Item(std::forward<T>(k)); }

private:
    Document* doc_;
    std::vector<Dibujo> dibujos_;
};
using InlineShapes = Shapes;
using InlineShape = Shape;

// The shapes the selection took by Shape::Select; none once it moved.
class ShapeRange {
public:
    ShapeRange(Document& doc, std::vector<Dibujo> dibujos) : doc_(&doc), dibujos_(std::move(dibujos)) {}
    long Count() const { return static_cast<long>(dibujos_.size()); }
    Shape Item(long indice) const;
    // What the shapes share; a range without shapes fails with 91.
    double Left() const;
    double Top() const;
    long RelativeHorizontalPosition() const;
    long RelativeVerticalPosition() const;
    ShadowFormat Shadow() const;

private:
    Document* doc_;
    std::vector<Dibujo> dibujos_;
};

// The drawings of the main story, floating or inline, in document order.
std::vector<Dibujo> DibujosDe(Document& doc, bool enLinea);
struct DibujosDelDocumento {
    std::vector<Dibujo> flotantes, enLinea;
};

}  // namespace tervoxa::texto
