#pragma once
// Slide show settings of a presentation: its custom shows.
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

class NamedSlideShow {
public:
    NamedSlideShow(Presentation& p, pugi::xml_node show) : p_(&p), show_(show) {}
    std::string Name() const { return show_.attribute("name").as_string(); }
    long Count() const { return static_cast<long>(SlideIDs().size()); }
    // The ids of its slides in its order (a slide may repeat), found through
    // the show's slide relationships; index 0 is the first.
    std::vector<long> SlideIDs() const;
    void Delete();

private:
    Presentation* p_;
    pugi::xml_node show_;
};

class NamedSlideShows {
public:
    explicit NamedSlideShows(Presentation& p) : p_(&p) {}
    long Count() const;
    NamedSlideShow Item(long indice) const;
    NamedSlideShow Item(std::string_view nombre) const;
    NamedSlideShow operator()(long indice) const { return Item(indice); }
    NamedSlideShow operator()(std::string_view nombre) const { return Item(nombre); }
    // A show of the slides of those ids, in that order.
    NamedSlideShow Add(std::string_view nombre, const std::vector<long>& ids);

private:
    std::vector<pugi::xml_node> Todos() const;
    Presentation* p_;
};

class SlideShowSettings {
public:
    explicit SlideShowSettings(Presentation& p) : p_(&p) {}
    diapo::NamedSlideShows NamedSlideShows() const { return diapo::NamedSlideShows(*p_); }

private:
    Presentation* p_;
};

}  // namespace tervoxa::diapo
