#pragma once
// The presentation object model: Presentation, its slides, masters,
// layouts and designs, shapes with their geometry, text, fill and line, as
// light views over the package's XML. What the views do not understand
// stays in the DOM and is written back on Save. Members keep the
// automation names; lengths are points, collections 1-based, tri-states
// -1/0 (-2 when a range differs); failures are ErrorDeEjecucion
// (falla.hpp).
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <pugixml.hpp>

#include "office/opc/paquete.hpp"
#include "office/slides/numeros.hpp"

namespace tervoxa::diapo {

class Presentation;
class ColorFormat;
class Shape;
class Slide;
class SlideMaster;
class CustomLayout;
class TextRange;
class Font;
class ParagraphFormat;
class TextFrame;
class TextFrame2;
class TextEffectFormat;
class FillFormat;
class LineFormat;
struct CadenaDeTexto;
struct PiezasDeTexto;
struct FuenteResuelta;
class SlideShowTransition;
class AnimationSettings;
class Comments;
class CommentAuthors;
class ActionSetting;
class Table;
class GroupShapes;
class Diagram;
class OLEFormat;
class HeadersFooters;
class OtherMaster;
class SlideShowSettings;
struct NodoDeDiagrama;

// Save formats (PpSaveAsFileType) the model knows by number.
inline constexpr long ppSaveAsPresentation = 1, ppSaveAsTemplate = 5, ppSaveAsDefault = 11,
                      ppSaveAsOpenXMLPresentation = 24, ppSaveAsOpenXMLPresentationMacroEnabled = 25,
                      ppSaveAsOpenXMLTemplate = 26, ppSaveAsOpenXMLTemplateMacroEnabled = 27,
                      ppSaveAsOpenXMLShow = 28, ppSaveAsPDF = 32;

// Lengths: the program reports EMU / 12700 taken to the nearest 1/8 point,
// and a length set in points is written as points × 12700.
double PuntosDeEmu(long long emu);
long long EmuDePuntos(double puntos);

// ---------------------------------------------------------------- shapes
class PlaceholderFormat {
public:
    explicit PlaceholderFormat(long tipo) : tipo_(tipo) {}
    long Type() const { return tipo_; }

private:
    long tipo_;
};

class Shape {
public:
    Shape(Presentation& p, const std::string& parte, pugi::xml_node nodo);
    Presentation& Parent() const { return *p_; }
    const std::string& Parte() const { return *parte_; }
    pugi::xml_node Xml() const { return nodo_; }

    long Type() const;
    long AutoShapeType() const;
    std::string Name() const;
    void Name(std::string_view nombre);
    long Id() const;
    long HasTextFrame() const;
    bool EsMarcador() const;
    diapo::PlaceholderFormat PlaceholderFormat() const;
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    double Rotation() const;
    void Left(double v);
    void Top(double v);
    void Width(double v);
    void Height(double v);
    void Rotation(double grados);
    diapo::TextFrame TextFrame() const;
    diapo::TextFrame2 TextFrame2() const;
    TextEffectFormat TextEffect() const;
    // A SmartArt graphic's fill is that of its first node.
    FillFormat Fill() const;
    LineFormat Line() const;
    diapo::AnimationSettings AnimationSettings() const;
    long HasSmartArt() const;
    // The items of a group, or the drawn shapes of a SmartArt graphic in
    // their order (none when the diagram has no drawing).
    GroupShapes GroupItems() const;
    diapo::Diagram Diagram() const;
    diapo::OLEFormat OLEFormat() const;
    // Selects the shape (and its slide) in its presentation's window.
    void Select();
    long HasTable() const;
    diapo::Table Table() const;
    // 1 mouse click, 2 mouse over.
    ActionSetting ActionSettings(long indice) const;
    void Delete();

    // The shape and the placeholders it inherits from, nearest first: the
    // shape, its layout placeholder, its master placeholder.
    std::vector<pugi::xml_node> Cadena() const;

private:
    // The transform's value `eje` ("x", "y", "cx", "cy") through the chain.
    std::optional<long long> Medida(const char* elemento, const char* eje) const;
    void PonerMedida(const char* elemento, const char* eje, double puntos);
    // Reads the four values of Medida and the rotation in one walk, kept
    // while the presentation's Version stays (a caller asks for Left, Top,
    // Width and Height in a row).
    void LeerMedidas() const;

    Presentation* p_;
    const std::string* parte_;  // kept by the presentation (Nombre)
    pugi::xml_node nodo_;
    mutable long long medidas_[4] = {};  // off x, off y, ext cx, ext cy
    mutable long long rotacion_ = 0;
    mutable unsigned char hayMedida_ = 0;  // one bit for each of medidas_
    mutable unsigned long long versionDeMedidas_ = 0;
};

// ---------------------------------------------------------------- fill and line
class FillFormat {
public:
    explicit FillFormat(const Shape& s);
    long Type() const;
    long Visible() const;
    void Visible(long v);
    ColorFormat ForeColor() const;
    ColorFormat BackColor() const;  // a gradient's last stop
    void Solid();

private:
    std::shared_ptr<const Shape> forma_;
};

class LineFormat {
public:
    explicit LineFormat(const Shape& s);
    long Visible() const;
    void Visible(long v);
    double Weight() const;
    void Weight(double puntos);
    ColorFormat ForeColor() const;
    long DashStyle() const;
    long InsetPen() const;

private:
    std::shared_ptr<const Shape> forma_;
};

inline LineFormat Shape::Line() const { return LineFormat(*this); }

// ---------------------------------------------------------------- text
// Characters [inicio, inicio + largo) of a shape's text, counted in
// characters with 13 between paragraphs and 11 for a line break.
class TextRange {
public:
    TextRange(const Shape& forma, long inicio, long largo);
    const Shape& Forma() const { return forma_; }
    long Start() const { return inicio_ + 1; }
    long Length() const { return largo_; }
    std::string Text() const;
    // Replaces the text, keeping the format of the range's first run; a
    // 13 starts a new paragraph like the one it is in, an 11 a line break.
    void Text(std::string_view texto);
    std::string TrimText() const;
    TextRange Paragraphs(long inicio = -1, long cuantos = 1) const;
    long ParagraphsCount() const;
    TextRange Characters(long inicio, long largo = 1) const;
    TextRange Runs(long indice) const;
    long RunsCount() const;
    // A line is a paragraph, or the part of one between line breaks.
    TextRange Lines(long inicio, long cuantos = 1) const;
    long LinesCount() const;
    long IndentLevel() const;  // level + 1 of the first paragraph
    void IndentLevel(long nivel);
    diapo::Font Font() const;
    diapo::ParagraphFormat ParagraphFormat() const;
    // 1 mouse click, 2 mouse over: the links of the range's runs.
    ActionSetting ActionSettings(long indice) const;

    // The runs and paragraphs the range meets (for the format views).
    std::vector<pugi::xml_node> Tramos() const;
    std::vector<pugi::xml_node> Parrafos() const;
    // Splits runs so that the range starts and ends at run boundaries.
    void PartirEnBordes() const;
    // The shape's text in pieces and its inheritance chain as the
    // presentation remembers them, kept by the range (and by the ranges
    // and fonts made from it) while the presentation's Version stays.
    const PiezasDeTexto& Piezas() const;
    const CadenaDeTexto& Cadena() const;

private:
    friend class TextFrame;
    // Part of `de`, keeping what it resolved.
    TextRange(const TextRange& de, long inicio, long largo);
    void AlDia() const;

    Shape forma_;
    long inicio_;
    long largo_;
    // Owned by the presentation's memo, which keeps them until the change
    // that moves its Version.
    mutable const PiezasDeTexto* piezas_ = nullptr;
    mutable const CadenaDeTexto* cadena_ = nullptr;
    mutable long cuantosTramos_ = -1;  // RunsCount, asked for at every turn of a loop over the runs
    mutable unsigned long long version_ = 0;
};

// ---------------------------------------------------------------- colours
// A colour as a view shows it: the value resolved through the theme, and
// where to write a new one. `destino` answers (creating them) the elements
// that hold the colour choice (an <a:solidFill> per run, a gradient stop).
class ColorFormat {
public:
    ColorFormat(long rgb, long temaNumero, std::function<std::vector<pugi::xml_node>()> destino)
        : rgb_(rgb), tema_(temaNumero), destino_(std::move(destino)) {}
    // The colour of a range's runs, written into their run properties.
    ColorFormat(long rgb, long temaNumero, const TextRange& tramos) : rgb_(rgb), tema_(temaNumero), tramos_(tramos) {}
    long RGB() const { return rgb_; }
    long ObjectThemeColor() const { return tema_; }  // 0 for a colour given as RGB
    void RGB(long color);
    void ObjectThemeColor(long numero);

private:
    std::vector<pugi::xml_node> Destino() const;

    long rgb_;
    long tema_;
    std::function<std::vector<pugi::xml_node>()> destino_;
    std::optional<TextRange> tramos_;  // instead of `destino_`
};

// A run a font reads: its properties and its paragraph's level.
struct TramoDeTexto {
    pugi::xml_node rPr;
    int nivel = 0;
};

class Font {
public:
    explicit Font(const TextRange& r);
    std::string Name() const;
    void Name(std::string_view nombre);
    double Size() const;
    void Size(double puntos);
    long Bold() const;
    void Bold(long v);
    long Italic() const;
    void Italic(long v);
    long Underline() const;
    void Underline(long v);
    long Shadow() const;
    long Emboss() const { return msoFalse; }  // DrawingML has no relief
    double BaselineOffset() const;            // -1 .. 1
    ColorFormat Color() const;

private:
    // The chain and the runs, resolved while the presentation's Version stays.
    FuenteResuelta Resuelta() const;
    TextRange rango_;
    // The runs: one kept in place (most ranges a font is asked for hold
    // one), several in `varios_`.
    mutable TramoDeTexto uno_;
    mutable std::vector<TramoDeTexto> varios_;
    mutable unsigned long long version_ = 0;
};

class BulletFormat {
public:
    explicit BulletFormat(const TextRange& r);
    long Type() const;
    void Type(long tipo);
    long Visible() const;
    void Visible(long v);
    long Style() const;  // the numbered style; -2 when it differs
    void Style(long estilo);
    long Character() const;
    void Character(long codigo);
    std::string FontName() const;  // Bullet.Font.Name
    void FontName(std::string_view nombre);

private:
    TextRange rango_;
};

class ParagraphFormat {
public:
    explicit ParagraphFormat(const TextRange& r);
    long Alignment() const;
    void Alignment(long a);
    BulletFormat Bullet() const;

private:
    TextRange rango_;
};

inline diapo::Font TextRange::Font() const { return diapo::Font(*this); }
inline diapo::ParagraphFormat TextRange::ParagraphFormat() const { return diapo::ParagraphFormat(*this); }

class TextFrame {
public:
    explicit TextFrame(const Shape& s);
    long HasText() const;
    diapo::TextRange TextRange() const;
    long VerticalAnchor() const;
    void VerticalAnchor(long a);
    long Orientation() const;
    void Orientation(long o);
    double MarginLeft() const;
    double MarginRight() const;
    double MarginTop() const;
    double MarginBottom() const;
    long WordWrap() const;
    long AutoSize() const;

private:
    Shape forma_;
};

class TextColumn2 {
public:
    explicit TextColumn2(const Shape& s);
    long Number() const;
    void Number(long n);
    double Spacing() const;
    void Spacing(double puntos);

private:
    Shape forma_;
};

class TextFrame2 {
public:
    explicit TextFrame2(const Shape& s);
    TextColumn2 Column() const { return TextColumn2(forma_); }

private:
    Shape forma_;
};

class TextEffectFormat {
public:
    explicit TextEffectFormat(const Shape& s);
    long NormalizedHeight() const;
    long Alignment() const;
    std::string FontName() const;
    double FontSize() const;
    long FontBold() const;
    long FontItalic() const;
    std::string Text() const;

private:
    Shape forma_;
};

// The shapes of a slide, layout or master, in drawing order.
class Shapes {
public:
    Shapes(Presentation& p, std::string parte) : p_(&p), parte_(std::move(parte)) {}
    long Count() const;
    Shape Item(long indice) const;
    Shape Item(std::string_view nombre) const;
    Shape operator()(long indice) const { return Item(indice); }
    Shape operator()(std::string_view nombre) const { return Item(nombre); }
    long PlaceholdersCount() const;
    Shape Placeholders(long indice) const;
    Shape AddShape(long tipo, double izquierda, double arriba, double ancho, double alto);
    Shape AddTextbox(long orientacion, double izquierda, double arriba, double ancho, double alto);
    // A placeholder of that kind copied from the master (a layout's shapes only).
    Shape AddPlaceholder(long tipo);
    // A SmartArt graphic of layout `disposicion` ("orgChart1", "pyramid1" ...)
    // with `nodos`, last in the tree (diagramas.hpp).
    Shape AddSmartArt(std::string_view disposicion, double izquierda, double arriba, double ancho, double alto,
                      const std::vector<NodoDeDiagrama>& nodos);

private:
    pugi::xml_node Arbol() const;
    // Kept by the presentation until the next change (Presentation::Recordado).
    const std::vector<pugi::xml_node>& Todas() const;
    long NuevoId() const;

    Presentation* p_;
    std::string parte_;
};

// ---------------------------------------------------------------- layouts, masters, designs
class CustomLayout {
public:
    CustomLayout(Presentation& p, std::string parte) : p_(&p), parte_(std::move(parte)) {}
    const std::string& Parte() const { return parte_; }
    std::string Name() const;
    long Tipo() const;  // the program's layout number of its type
    diapo::Shapes Shapes() const { return diapo::Shapes(*p_, parte_); }
    SlideMaster Master() const;
    // Refuses a layout that a slide still uses.
    void Delete();

private:
    Presentation* p_;
    std::string parte_;
};

class CustomLayouts {
public:
    CustomLayouts(Presentation& p, std::string master) : p_(&p), master_(std::move(master)) {}
    long Count() const;
    CustomLayout Item(long indice) const;
    CustomLayout operator()(long indice) const { return Item(indice); }

private:
    Presentation* p_;
    std::string master_;
};

class Design;

class SlideMaster {
public:
    SlideMaster(Presentation& p, std::string parte) : p_(&p), parte_(std::move(parte)) {}
    const std::string& Parte() const { return parte_; }
    std::string Name() const;
    diapo::CustomLayouts CustomLayouts() const { return diapo::CustomLayouts(*p_, parte_); }
    diapo::Shapes Shapes() const { return diapo::Shapes(*p_, parte_); }
    diapo::Design Design() const;
    diapo::HeadersFooters HeadersFooters() const;
    // The first of its layouts of the program's layout number, if any.
    std::optional<CustomLayout> DisenoDeTipo(long numero) const;
    // The theme part, when the master has one.
    std::optional<std::string> Tema() const;

private:
    Presentation* p_;
    std::string parte_;
};

class Design {
public:
    Design(Presentation& p, std::string master) : p_(&p), master_(std::move(master)) {}
    // The name of the master's theme.
    std::string Name() const;
    void Name(std::string_view nombre);
    diapo::SlideMaster SlideMaster() const { return diapo::SlideMaster(*p_, master_); }
    // Removes the master, its layouts and its theme; its slides move to the
    // matching layouts of the first master left.
    void Delete();
    bool operator==(const Design& o) const { return master_ == o.master_; }

private:
    Presentation* p_;
    std::string master_;
};

class Designs {
public:
    explicit Designs(Presentation& p) : p_(&p) {}
    long Count() const;
    diapo::Design Item(long indice) const;
    diapo::Design operator()(long indice) const { return Item(indice); }

private:
    Presentation* p_;
};

// ---------------------------------------------------------------- slides
class Slide {
public:
    Slide(Presentation& p, std::string parte) : p_(&p), parte_(std::move(parte)) {}
    const std::string& Parte() const { return parte_; }
    long SlideID() const;
    long SlideIndex() const;
    long Layout() const;
    // Moves the slide to its master's first layout of that number.
    void Layout(long numero);
    diapo::CustomLayout CustomLayout() const;
    void CustomLayout(const diapo::CustomLayout& d);
    diapo::Design Design() const;
    // Moves the slide onto another design: the layout of the same type in
    // that design's master, else its first layout.
    void Design(const diapo::Design& d);
    SlideMaster Master() const;
    diapo::Shapes Shapes() const { return diapo::Shapes(*p_, parte_); }
    diapo::SlideShowTransition SlideShowTransition() const;
    diapo::Comments Comments() const;
    diapo::HeadersFooters HeadersFooters() const;
    // Selects the slide in its presentation's window.
    void Select();
    void Delete();
    void MoveTo(long indice);
    // The layout part, when the slide has one.
    std::optional<std::string> ParteDeDiseno() const;

private:
    Presentation* p_;
    std::string parte_;
};

class Slides {
public:
    explicit Slides(Presentation& p) : p_(&p) {}
    long Count() const;
    Slide Item(long indice) const;
    Slide operator()(long indice) const { return Item(indice); }
    // A new slide at `indice` on the first layout of that number of the
    // first master that has one.
    Slide Add(long indice, long diseno);
    Slide AddSlide(long indice, const CustomLayout& d);
    std::vector<Slide> Range() const;

private:
    Presentation* p_;
};

class PageSetup {
public:
    explicit PageSetup(Presentation& p) : p_(&p) {}
    long SlideSize() const;
    void SlideSize(long tamano);
    long SlideOrientation() const;
    void SlideOrientation(long o);
    double SlideWidth() const;
    double SlideHeight() const;
    void SlideWidth(double puntos);
    void SlideHeight(double puntos);

private:
    Presentation* p_;
};

// ---------------------------------------------------------------- Presentation
class Presentation {
public:
    // A presentation read from the file at `ruta`, or from bytes that stand for it.
    explicit Presentation(std::filesystem::path ruta);
    Presentation(std::filesystem::path ruta, std::string_view bytes);
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;
    ~Presentation();

    std::string Name() const { return nombre_; }
    std::string Path() const;
    std::string FullName() const;
    diapo::Slides Slides() { return diapo::Slides(*this); }
    diapo::SlideMaster SlideMaster();
    diapo::Designs Designs() { return diapo::Designs(*this); }
    diapo::PageSetup PageSetup() { return diapo::PageSetup(*this); }
    OtherMaster NotesMaster();
    OtherMaster HandoutMaster();
    diapo::SlideShowSettings SlideShowSettings();
    diapo::CommentAuthors CommentAuthors();
    // showComments of the view properties when the file has them, else
    // the window's state (ComentariosVisibles, set by the host).
    long DisplayComments();
    void DisplayComments(long v);
    long ComentariosVisibles = -1;
    // The window's selection, state no file holds: the selected slide part
    // and the ids of the selected shapes.
    struct Seleccion {
        std::string diapositiva;
        std::vector<long> formas;
    };
    Seleccion& SeleccionDeVentana() { return seleccion_; }
    // A .pptx has no title master: the first master's title layout stands for it.
    bool HasTitleMaster();
    CustomLayout TitleMaster();
    std::string TemplateName();
    void Save();
    // An OOXML presentation, or a template for format 26 (by the name's
    // extension without a format); other formats are the editor's: 445.
    void SaveAs(const std::filesystem::path& ruta, std::optional<long> formato = std::nullopt);
    void Convert2(const std::filesystem::path& ruta);
    void Close();
    bool Cerrada() const { return !paquete_; }

    // --- for the views ---
    opc::Paquete& Paquete();
    const std::string& PartePrincipal() const { return principal_; }
    pugi::xml_node Raiz();  // <p:presentation>
    // The root element of a part, remembered (like the relationships
    // below) until the next change of the package's structure.
    pugi::xml_node RaizDe(const std::string& parte);
    // The first part related to `origen` by a relationship named `nombre`.
    std::optional<std::string> Relacionada(const std::string& origen, std::string_view nombre);
    void Cambio() {
        cache_.clear();
        raices_.clear();
        ultimaRaiz_ = {};
        CambioDeTexto();
    }
    // What the views resolved for a node (`clase` 0: a shape's text in
    // pieces, 1: its inheritance chain, 2: a tree's shapes, 3: the placeholders a
    // shape inherits from, 4: what a part's shapes share, 5: a slide's
    // animation effects), kept until the next change made
    // through the model (a view that writes text calls CambioDeTexto; one
    // that changes the structure, Cambio). After changing the XML directly,
    // call Cambio.
    std::shared_ptr<const void>& Recordado(const void* nodo, int clase) {
        // Views ask for one node many times in a row (the runs of a shape,
        // the shapes of a slide): the last node of each class answers
        // without the table.
        if (clase < 0 || clase >= static_cast<int>(ultimos_.size())) return recordados_[{nodo, clase}];
        auto& u = ultimos_[static_cast<std::size_t>(clase)];
        if (u.valor && u.nodo == nodo) return *u.valor;
        auto& v = recordados_[{nodo, clase}];  // the table's elements keep their place when it grows
        u = {nodo, &v};
        return v;
    }
    void CambioDeTexto() {
        recordados_.clear();
        ultimos_.fill({});
        ++version_;
    }
    // Moves on with every change made through the model (Cambio,
    // CambioDeTexto): a view keeps what it resolved while this stays.
    unsigned long long Version() const { return version_; }
    // One lasting copy of a part's name, for views that are copied often.
    const std::string& Nombre(const std::string& parte) { return *nombres_.insert(parte).first; }
    std::vector<std::string> PartesDeDiapositivas();
    std::vector<std::string> PartesDePatrones();
    std::vector<std::string> DisenosDe(const std::string& master);
    // Removes a part with its relationships.
    void QuitarParte(const std::string& parte);

private:
    void Cargar(std::string_view bytes);
    std::vector<std::string> PartesDeLista(const std::string& origen, const char* lista);

    std::unique_ptr<opc::Paquete> paquete_;
    std::filesystem::path ruta_;
    std::string nombre_;
    std::string principal_;
    // By part name: hashed, as names share long prefixes ("/ppt/slides/slide").
    std::unordered_map<std::string, std::optional<std::string>> cache_;
    std::unordered_map<std::string, pugi::xml_node> raices_;
    // The part asked for last, as the views ask for one part many times in a row.
    std::pair<std::string, pugi::xml_node> ultimaRaiz_;
    struct HashDeRecordado {
        std::size_t operator()(const std::pair<const void*, int>& k) const noexcept {
            return std::hash<const void*>()(k.first) * 8 + static_cast<std::size_t>(k.second);
        }
    };
    std::unordered_map<std::pair<const void*, int>, std::shared_ptr<const void>, HashDeRecordado> recordados_;
    struct Ultimo {
        const void* nodo = nullptr;
        std::shared_ptr<const void>* valor = nullptr;
    };
    std::array<Ultimo, 8> ultimos_{};
    std::unordered_set<std::string> nombres_;  // elements keep their place when it grows
    Seleccion seleccion_;
    unsigned long long version_ = 1;  // a view's 0 is "not resolved"
};

}  // namespace tervoxa::diapo

// The members of the slides and shapes kept in files of their own.
#include "office/slides/aplicacion.hpp"
#include "office/slides/comentarios.hpp"
#include "office/slides/efectos.hpp"
#include "office/slides/encabezados.hpp"
#include "office/slides/grupos.hpp"
#include "office/slides/hipervinculos.hpp"
#include "office/slides/presentaciones.hpp"
#include "office/slides/tablas.hpp"
