#pragma once
// The comments of a slide (the slide's comments part) and their authors
// (the presentation's comment authors part).
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

class Comment {
public:
    Comment(Presentation& p, pugi::xml_node cm) : p_(&p), cm_(cm) {}
    std::string Text() const;
    std::string Author() const;
    std::string AuthorInitials() const;
    // The date as a serial date; none when the file's date is no valid date.
    std::optional<double> DateTime() const;
    // <p:pos> counts eighths of a point.
    double Left() const;
    double Top() const;
    void Delete();

private:
    pugi::xml_node Autor() const;
    Presentation* p_;
    pugi::xml_node cm_;
};

class Comments {
public:
    Comments(Presentation& p, std::string diapositiva) : p_(&p), diapositiva_(std::move(diapositiva)) {}
    long Count() const;
    Comment Item(long indice) const;
    Comment operator()(long indice) const { return Item(indice); }
    // A comment at (izquierda, arriba) in points, dated now, by that author
    // (added to the authors when new).
    Comment Add(double izquierda, double arriba, std::string_view autor, std::string_view iniciales,
                std::string_view texto);

private:
    // The comments part's <p:cmLst>, null when the slide has none.
    pugi::xml_node Lista() const;
    Presentation* p_;
    std::string diapositiva_;
};

}  // namespace tervoxa::diapo
