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

// An entry of the presentation's comment authors: its id ties its
// comments to it, and lastIdx is the last index its comments were given
// (indexes are never given twice, a deleted comment's included).
class CommentAuthor {
public:
    CommentAuthor(Presentation& p, pugi::xml_node autor) : p_(&p), autor_(autor) {}
    std::string Name() const { return autor_.attribute("name").as_string(); }
    std::string Initials() const { return autor_.attribute("initials").as_string(); }
    long long Id() const { return autor_.attribute("id").as_llong(); }
    long long UltimoIndice() const { return autor_.attribute("lastIdx").as_llong(); }
    // The index of a new comment of this author: past lastIdx and past
    // every index its comments carry; lastIdx follows it.
    long long NuevoIndice();

private:
    Presentation* p_;
    pugi::xml_node autor_;
};

class CommentAuthors {
public:
    explicit CommentAuthors(Presentation& p) : p_(&p) {}
    long Count() const;
    CommentAuthor Item(long indice) const;
    CommentAuthor operator()(long indice) const { return Item(indice); }
    // The author of that name and initials, added (with the next free id)
    // when the presentation has none; the authors part is made when missing.
    CommentAuthor Add(std::string_view nombre, std::string_view iniciales);

private:
    Presentation* p_;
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
    // Finds the list and counts its comments again once the presentation's
    // Version has moved (a loop asks for Count at every turn).
    void AlDia() const;
    Presentation* p_;
    std::string diapositiva_;
    mutable pugi::xml_node lista_;
    mutable long cuenta_ = 0;
    mutable unsigned long long version_ = 0;
};

}  // namespace tervoxa::diapo
