#pragma once
// The application and its windows: the state no file holds (open
// presentations, the active one, the view, the selection, the display of
// comments), kept in memory and filled by the host from the editor session.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

// ViewType of a window and of its panes.
inline constexpr long ppViewSlideMaster = 2, ppViewNotesPage = 3, ppViewOutline = 6, ppViewSlideSorter = 7,
                      ppViewNormal = 9, ppViewThumbnails = 11;
// Application.WindowState.
inline constexpr long ppWindowNormal = 1, ppWindowMinimized = 2, ppWindowMaximized = 3;

class Application;

// The slides of a selection (the selected slide after Slides(k).Select).
class SlideRange {
public:
    SlideRange(Presentation& p, std::vector<std::string> partes) : p_(&p), partes_(std::move(partes)) {}
    long Count() const { return static_cast<long>(partes_.size()); }
    // Of the range's first slide.
    diapo::Shapes Shapes() const;
    diapo::SlideShowTransition SlideShowTransition() const;

private:
    Slide Primera() const;
    Presentation* p_;
    std::vector<std::string> partes_;
};

class Selection {
public:
    explicit Selection(Presentation& p) : p_(&p) {}
    diapo::SlideRange SlideRange() const;
    // The selected shapes (after Shape::Select).
    std::vector<Shape> ShapeRange() const;

private:
    Presentation* p_;
};

class Pane {
public:
    explicit Pane(long vista) : vista_(vista) {}
    long ViewType() const { return vista_; }

private:
    long vista_;
};

class DocumentWindow {
public:
    explicit DocumentWindow(Application& a) : a_(&a) {}
    long ViewType() const { return vista_; }
    void ViewType(long vista);
    // The pane with the focus: the window's view, or the thumbnails pane
    // when the host says the focus is there.
    Pane ActivePane() const { return Pane(panel_ ? panel_ : vista_); }
    void PanelActivo(long vista) { panel_ = vista; }  // 0: the window's view
    diapo::Selection Selection() const;

private:
    Application* a_;
    long vista_ = ppViewNormal;
    long panel_ = 0;
};

class Presentations {
public:
    explicit Presentations(Application& a) : a_(&a) {}
    long Count() const;
    Presentation& Item(long indice) const;
    Presentation& Item(std::string_view nombre) const;
    Presentation& operator()(long indice) const { return Item(indice); }
    Presentation& Open(const std::filesystem::path& ruta);
    Presentation& Open2007(const std::filesystem::path& ruta) { return Open(ruta); }
    // A new presentation of the program's own (en_blanco.hpp), named
    // "Presentación<n>" as the host names its new ones.
    Presentation& Add();
    // A presentation the host made (a new one from the editor, or bytes that stand for it).
    Presentation& Add(std::filesystem::path ruta, std::string_view bytes);

private:
    Application* a_;
};

class Application {
public:
    Application() : ventana_(*this) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    diapo::Presentations Presentations() { return diapo::Presentations(*this); }
    // 445 when no presentation is open.
    Presentation& ActivePresentation();
    bool HayPresentacionActiva() const { return activa_ != nullptr; }
    DocumentWindow& ActiveWindow();
    void Activate() {}
    // Closes every presentation without saving.
    void Quit();

    bool Visible = false;
    long WindowState = ppWindowNormal;

private:
    friend class diapo::Presentations;
    const std::vector<std::unique_ptr<Presentation>>& Abiertas();
    std::vector<std::unique_ptr<Presentation>> abiertas_;  // in opening order
    Presentation* activa_ = nullptr;
    long nuevas_ = 0;  // new presentations made, for their names
    DocumentWindow ventana_;
};

}  // namespace tervoxa::diapo
