// The application, its presentations and the active window's state.
#include <algorithm>

#include "office/slides/aplicacion.hpp"
#include "office/slides/en_blanco.hpp"
#include "office/slides/falla.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::diapo {

using xml::HijoL;

namespace {

// <p:viewPr> of the view properties part, if the file has one.
pugi::xml_node PropiedadesDeVista(Presentation& p) {
    auto parte = p.Relacionada(p.PartePrincipal(), "viewProps");
    return parte ? p.RaizDe(*parte) : pugi::xml_node{};
}

}  // namespace

// ---------------------------------------------------------------- selection

void Slide::Select() {
    // Select on a slide replaces the whole selection. The shape ids are dropped even when the same
    // slide is selected again.
    auto& s = p_->SeleccionDeVentana();
    s.diapositiva = parte_;
    s.formas.clear();
}

void Shape::Select() {
    auto& s = p_->SeleccionDeVentana();
    // Shape ids are kept for one slide at a time, so picking a shape elsewhere starts a new list.
    // On the same slide the shape joins those already selected, and its id is stored once however
    // often it is selected.
    if (s.diapositiva != *parte_) s.formas.clear();
    s.diapositiva = *parte_;
    if (std::find(s.formas.begin(), s.formas.end(), Id()) == s.formas.end()) s.formas.push_back(Id());
}

long Presentation::DisplayComments() {
    // The file's attribute wins over the value in memory, which answers only when the attribute is
    // missing. XML booleans may be written as numbers or words, so both "0" and "false" count as
    // off and other text reads as on.
    if (auto a = PropiedadesDeVista(*this).attribute("showComments")) {
        std::string_view v = a.as_string();
        return v == "0" || v == "false" ? msoFalse : msoTrue;
    }
    return ComentariosVisibles;
}

void Presentation::DisplayComments(long v) {
    // Any value other than msoFalse is stored as msoTrue. The attribute is updated only where the
    // file has it and is not added; otherwise the value in memory is what the getter returns.
    ComentariosVisibles = v != msoFalse ? msoTrue : msoFalse;
    if (auto a = PropiedadesDeVista(*this).attribute("showComments")) a.set_value(v != msoFalse ? "1" : "0");
}

Slide SlideRange::Primera() const {
    if (partes_.empty()) Falla(errp::NoEncontrado, "SlideRange: no hay diapositivas seleccionadas.");
    return Slide(*p_, partes_.front());
}

diapo::Shapes SlideRange::Shapes() const { return Primera().Shapes(); }
diapo::SlideShowTransition SlideRange::SlideShowTransition() const { return Primera().SlideShowTransition(); }

diapo::SlideRange Selection::SlideRange() const {
    auto& s = p_->SeleccionDeVentana();
    auto partes = p_->PartesDeDiapositivas();
    // A selection of a slide that is gone, or none: the first slide, as the
    // window shows it.
    if (std::find(partes.begin(), partes.end(), s.diapositiva) != partes.end()) return diapo::SlideRange(*p_, {s.diapositiva});
    // With no slides the range is empty and Count gives 0. The failure comes later, from Primera,
    // when Shapes or SlideShowTransition is asked for.
    if (partes.empty()) return diapo::SlideRange(*p_, {});
    return diapo::SlideRange(*p_, {partes.front()});
}

std::vector<Shape> Selection::ShapeRange() const {
    std::vector<Shape> r;
    auto& s = p_->SeleccionDeVentana();
    auto partes = p_->PartesDeDiapositivas();
    // Unlike SlideRange, this does not fall back to the first slide: the stored ids belong to the
    // selected slide and could match unrelated shapes on another.
    if (std::find(partes.begin(), partes.end(), s.diapositiva) == partes.end()) return r;
    auto formas = Slide(*p_, s.diapositiva).Shapes();
    // The selected shapes still there, in drawing order.
    for (long i = 1; i <= formas.Count(); ++i)
        if (auto f = formas.Item(i); std::find(s.formas.begin(), s.formas.end(), f.Id()) != s.formas.end()) r.push_back(f);
    return r;
}

// ---------------------------------------------------------------- window

void DocumentWindow::ViewType(long vista) {
    switch (vista) {
        case ppViewSlideMaster:
        case ppViewNotesPage:
        case ppViewOutline:
        case ppViewSlideSorter:
        case ppViewNormal:
        case ppViewThumbnails:
            vista_ = vista;
            // Changing the view takes the focus back from the pane, so ActivePane answers with the
            // new view. A view that is refused leaves both fields as they were.
            panel_ = 0;
            return;
        default:
            Falla(err::LlamadaNoValida, "ViewType: la vista " + std::to_string(vista) + " no existe.");
    }
}

diapo::Selection DocumentWindow::Selection() const { return diapo::Selection(a_->ActivePresentation()); }

// ---------------------------------------------------------------- presentations

long Presentations::Count() const { return static_cast<long>(a_->Abiertas().size()); }

Presentation& Presentations::Item(long indice) const {
    // Indexes start at 1. Count drops closed presentations first, so the numbers refer to those
    // still open.
    if (indice < 1 || indice > Count())
        Falla(errp::NoEncontrado, "Presentations.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(Count()) + ".");
    return *a_->Abiertas()[indice - 1];
}

Presentation& Presentations::Item(std::string_view nombre) const {
    // The name must match exactly; when two open presentations share it, the one opened first is
    // returned.
    for (auto& p : a_->Abiertas())
        if (p->Name() == nombre) return *p;
    Falla(errp::NoEncontrado, "Presentations.Item: no hay una presentación abierta llamada '" + std::string(nombre) + "'.");
}

Presentation& Presentations::Open(const std::filesystem::path& ruta) {
    a_->abiertas_.push_back(std::make_unique<Presentation>(ruta));
    // activa_ is a plain pointer to an object the vector owns. When the vector grows it moves the
    // unique_ptrs and not the presentations, so the pointer and the references handed out stay
    // valid.
    a_->activa_ = a_->abiertas_.back().get();
    return *a_->activa_;
}

Presentation& Presentations::Add() {
    // The counter rises before it is used, so the first name is "Presentación1.pptx". It never
    // goes back when a presentation is closed.
    return Add("Presentación" + std::to_string(++a_->nuevas_) + ".pptx", PresentacionEnBlanco());
}

Presentation& Presentations::Add(std::filesystem::path ruta, std::string_view bytes) {
    a_->abiertas_.push_back(std::make_unique<Presentation>(std::move(ruta), bytes));
    a_->activa_ = a_->abiertas_.back().get();
    return *a_->activa_;
}

// ---------------------------------------------------------------- application

// A presentation closed through the model is no longer open.
const std::vector<std::unique_ptr<Presentation>>& Application::Abiertas() {
    // The active pointer is cleared before its presentation is destroyed, so it never dangles.
    // References to a closed presentation end here, at the next call that asks for the open ones.
    std::erase_if(abiertas_, [&](auto& p) {
        if (!p->Cerrada()) return false;
        if (p.get() == activa_) activa_ = nullptr;
        return true;
    });
    return abiertas_;
}

Presentation& Application::ActivePresentation() {
    Abiertas();
    // When the active presentation is gone, the one opened last among those left becomes active.
    // Only the addresses are compared, so activa_ is not dereferenced before it is known to be
    // open.
    if (std::none_of(abiertas_.begin(), abiertas_.end(), [&](auto& p) { return p.get() == activa_; }))
        activa_ = abiertas_.empty() ? nullptr : abiertas_.back().get();
    if (!activa_) Falla(errp::AccionNoAdmitida, "ActivePresentation: no hay ninguna presentación abierta.");
    return *activa_;
}

DocumentWindow& Application::ActiveWindow() {
    // Called for its check: with no presentation open, asking for the window fails in the same way
    // as asking for the active presentation.
    ActivePresentation();
    return ventana_;
}

void Application::Quit() {
    abiertas_.clear();
    activa_ = nullptr;
}

}  // namespace tervoxa::diapo
