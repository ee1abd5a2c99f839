#pragma once
// Headers and footers of the slide master, of a slide and of the notes and
// handout masters, read from the placeholders that show them (a slide
// shows its number, footer or date by carrying that placeholder) and from
// the masters' <p:hf>.
#include <optional>
#include <string>
#include <string_view>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

class HeaderFooter {
public:
    // `parte` is a slide, slide master, notes or handout master part, or ""
    // for a notes or handout master the presentation lacks (it reads as the
    // program's default one: its placeholders shown and empty). `tipo` is
    // the placeholder kind: "ftr", "dt", "sldNum" or "hdr".
    HeaderFooter(Presentation& p, std::string parte, std::string tipo)
        : p_(&p), parte_(std::move(parte)), tipo_(std::move(tipo)) {}
    long Visible() const;
    // On the slide master, as "apply to all": the placeholder on every slide
    // that shows it (not the title slides when they do not show them) and
    // the master's <p:hf>; on a slide, the slide's placeholder.
    void Visible(long v);
    // The placeholder's text, fields by the text they show.
    std::string Text() const;
    void Text(std::string_view texto);

private:
    Presentation* p_;
    std::string parte_;
    std::string tipo_;
};

class HeadersFooters {
public:
    HeadersFooters(Presentation& p, std::string parte) : p_(&p), parte_(std::move(parte)) {}
    HeaderFooter Footer() const { return {*p_, parte_, "ftr"}; }
    HeaderFooter DateAndTime() const { return {*p_, parte_, "dt"}; }
    HeaderFooter SlideNumber() const { return {*p_, parte_, "sldNum"}; }
    HeaderFooter Header() const { return {*p_, parte_, "hdr"}; }
    // Whether the title slides show what the others show: 0 when slide
    // numbers are shown and no title slide carries one. A title slide is
    // one on a title layout, else (no slide is) the first slide.
    long DisplayOnTitleSlide() const;
    void DisplayOnTitleSlide(long v);

private:
    Presentation* p_;
    std::string parte_;
};

// The notes master and the handout master.
class OtherMaster {
public:
    OtherMaster(Presentation& p, std::optional<std::string> parte) : p_(&p), parte_(std::move(parte)) {}
    bool Existe() const { return parte_.has_value(); }
    diapo::HeadersFooters HeadersFooters() const { return {*p_, parte_.value_or("")}; }

private:
    Presentation* p_;
    std::optional<std::string> parte_;
};

}  // namespace tervoxa::diapo
