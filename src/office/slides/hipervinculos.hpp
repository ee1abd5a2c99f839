#pragma once
// Hyperlinks and action settings: a character range's links on its runs'
// properties, a shape's on its non-visual properties.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

// ActionSettings(index) and ActionSetting.Action.
inline constexpr long ppMouseClick = 1, ppMouseOver = 2;
inline constexpr long ppActionNone = 0, ppActionNextSlide = 1, ppActionPreviousSlide = 2, ppActionFirstSlide = 3,
                      ppActionLastSlide = 4, ppActionLastSlideViewed = 5, ppActionEndShow = 6, ppActionHyperlink = 7,
                      ppActionRunMacro = 8, ppActionRunProgram = 9, ppActionNamedSlideShow = 10, ppActionOLEVerb = 11,
                      ppActionPlay = 12;

class Hyperlink;

class ActionSetting {
public:
    // `duenos` answers the elements that hold the link (the runs' <a:rPr>,
    // a shape's <p:cNvPr>), made writable when asked to.
    using Duenos = std::function<std::vector<pugi::xml_node>(bool escribir)>;
    ActionSetting(Presentation& p, std::string parte, Duenos duenos, const char* elemento,
                  const std::vector<std::string_view>& orden)
        : p_(&p), parte_(std::move(parte)), duenos_(std::move(duenos)), elemento_(elemento), orden_(&orden) {}
    long Action() const;
    // The link of an action (first slide, next slide ...); ppActionNone
    // removes it. A hyperlink is set through Hyperlink().Address.
    void Action(long accion);
    diapo::Hyperlink Hyperlink() const;

    // --- for Hyperlink ---
    Presentation& Parent() const { return *p_; }
    const std::string& Parte() const { return parte_; }
    pugi::xml_node Enlace() const;                 // the first holder's link element, if any
    std::vector<pugi::xml_node> EnlacesCreados();  // every holder's, created

private:
    Presentation* p_;
    std::string parte_;
    Duenos duenos_;
    const char* elemento_;
    const std::vector<std::string_view>* orden_;
};

class Hyperlink {
public:
    explicit Hyperlink(ActionSetting a) : a_(std::move(a)) {}
    // The external target before any "#".
    std::string Address() const;
    void Address(std::string_view direccion);
    // After the "#" of an external target; for a jump to a slide of the
    // presentation "id,index,title" as the program gives it.
    std::string SubAddress() const;
    std::string ScreenTip() const;
    void ScreenTip(std::string_view texto);

private:
    ActionSetting a_;
};

}  // namespace tervoxa::diapo
