#pragma once
// Shapes of a sheet's drawing: autoshapes, text boxes, pictures,
// connectors, groups and the frames that hold charts; and the ovals drawn
// around invalid data, which are kept in memory only. Positions come from
// the anchors and the sheet's row heights and column widths, sizes from the
// shapes' own transforms where they have one.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace tervoxa::hoja {

class Chart;
class Worksheet;

// Shapes (MsoShapeType, MsoAutoShapeType, MsoBevelType).
inline constexpr long msoAutoShape = 1, msoChart = 3, msoFreeform = 5, msoGroup = 6, msoPicture = 13,
                      msoTextBox = 17;
inline constexpr long msoShapeMixed = -2, msoShapeRectangle = 1, msoShapeOval = 9;
inline constexpr long msoConnectorStraight = 1, msoConnectorElbow = 2, msoConnectorCurve = 3;
inline constexpr long msoBevelNone = 1, msoBevelRelaxedInset = 2, msoBevelCircle = 3, msoBevelSlope = 4,
                      msoBevelCross = 5, msoBevelAngle = 6, msoBevelSoftRound = 7, msoBevelConvex = 8,
                      msoBevelCoolSlant = 9, msoBevelDivot = 10, msoBevelRiblet = 11, msoBevelHardEdge = 12,
                      msoBevelArtDeco = 13;

// Errors of the drawing layer the application reports with COM codes: a
// member that does not apply to the shape, a shape index or name that is
// not in the collection.
inline constexpr long kErrorValorFueraDeRango = -2147024809;  // 0x80070057

class Shapes;
class GroupShapes;
class Hyperlink;  // hipervinculos.hpp

class LineFormat {
public:
    LineFormat(Worksheet& hoja, pugi::xml_node forma) : hoja_(&hoja), nodo_(forma) {}
    double Weight() const;  // points
    void Weight(double puntos);
    bool Visible() const;
private:
    Worksheet* hoja_;
    pugi::xml_node nodo_;
};

class ThreeDFormat {
public:
    explicit ThreeDFormat(pugi::xml_node forma) : nodo_(forma) {}
    long BevelTopType() const;     // msoBevelNone when there is no bevel
    long BevelBottomType() const;
    void BevelTopType(long v);
    void BevelBottomType(long v);
private:
    pugi::xml_node nodo_;
};

class ConnectorFormat;

class TextRange2 {
public:
    explicit TextRange2(std::string t) : texto_(std::move(t)) {}
    const std::string& Text() const { return texto_; }
private:
    std::string texto_;
};

class Shape {
public:
    // `nodo` is the shape element (xdr:sp, xdr:pic, xdr:cxnSp, xdr:grpSp,
    // xdr:graphicFrame); `parte` the drawing part, empty for shapes kept in
    // memory only (the circles around invalid data).
    Shape(Worksheet& hoja, pugi::xml_node nodo, std::string parte) : hoja_(&hoja), nodo_(nodo), parte_(std::move(parte)) {}
    hoja::Worksheet& Parent() const { return *hoja_; }
    pugi::xml_node Xml() const { return nodo_; }
    const std::string& ParteDibujo() const { return parte_; }
    std::string Name() const;
    void Name(std::string_view v);
    long Id() const;
    long Type() const;
    long AutoShapeType() const;
    bool Connector() const;
    double Top() const;
    double Left() const;
    double Width() const;
    double Height() const;
    void Top(double v);
    void Left(double v);
    void Width(double v);
    void Height(double v);
    LineFormat Line() const { return LineFormat(*hoja_, nodo_); }
    ThreeDFormat ThreeD() const { return ThreeDFormat(nodo_); }
    hoja::ConnectorFormat ConnectorFormat() const;  // kErrorValorFueraDeRango for a shape that is no connector
    std::string Texto() const;                      // paragraphs joined by "\r"
    void Texto(std::string_view v);
    TextRange2 TextFrame2() const { return TextRange2(Texto()); }
    hoja::Hyperlink Hyperlink() const;  // 1004 when the shape has none
    bool TieneHipervinculo() const;
    hoja::GroupShapes GroupItems() const;  // 1004 for a shape that is no group
    bool HasChart() const;
    hoja::Chart Chart() const;  // 1004 when the shape holds no chart
    void Select() const;
    void Delete();
    bool EnMemoria() const { return parte_.empty(); }
private:
    Worksheet* hoja_;
    pugi::xml_node nodo_;
    std::string parte_;
};

class ConnectorFormat {
public:
    explicit ConnectorFormat(const Shape& s) : forma_(s) {}
    bool BeginConnected() const;
    bool EndConnected() const;
    Shape BeginConnectedShape() const;  // 1004 when not connected
    Shape EndConnectedShape() const;
    long BeginConnectionSite() const;
    long EndConnectionSite() const;
    void BeginConnect(const Shape& s, long sitio = 1);
    void EndConnect(const Shape& s, long sitio = 1);
private:
    Shape forma_;
};

class GroupShapes {
public:
    explicit GroupShapes(const Shape& grupo) : grupo_(grupo) {}
    long Count() const;
    Shape Item(long i) const;
    Shape Item(std::string_view nombre) const;
private:
    std::vector<pugi::xml_node> Hijos() const;
    Shape grupo_;
};

class Shapes {
public:
    explicit Shapes(Worksheet& hoja) : hoja_(&hoja) {}
    // Top-level shapes in drawing order, then the circles kept in memory.
    long Count() const;
    Shape Item(long indice) const;            // kErrorValorFueraDeRango outside
    Shape Item(std::string_view nombre) const;  // without regard to case; kErrorValorFueraDeRango when missing
    Shape Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    Shape operator()(T&& k) const { return Item(std::forward<T>(k)); }
    Shape AddShape(long tipo, double left, double top, double width, double height);
    Shape AddTextbox(double left, double top, double width, double height);
    Shape AddConnector(long tipo, double x1, double y1, double x2, double y2);
    // A picture from an image file (PNG, JPEG, GIF); width/height -1 keep the image's size.
    Shape AddPicture(const std::filesystem::path& archivo, double left, double top, double width = -1,
                     double height = -1);
    // The same from the image's bytes (builders that carry their pictures).
    Shape AgregaImagen(std::string bytes, double left, double top, double width = -1, double height = -1);
    Shape Group(const std::vector<std::string>& nombres);  // a group of the named shapes
    std::vector<Shape> Todas() const;  // every shape, groups' members included
private:
    Worksheet* hoja_;
};

}  // namespace tervoxa::hoja
