#pragma once
// Styles as the object model shows them: by position and by name, built-in
// styles under the Spanish names the interface gives them whatever the file
// calls them ("heading 1", "Heading 1" → "Título 1"), and the description
// the word processor composes from a style's definition.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/text/formato.hpp"

namespace tervoxa::texto {

// Style.Type (WdStyleType).
inline constexpr long wdStyleTypeParagraph = 1, wdStyleTypeCharacter = 2, wdStyleTypeTable = 3, wdStyleTypeList = 4;

// The name a style shows: the Spanish name of a built-in style, else the
// file's own.
std::string NombreLocal(std::string_view nombreEnArchivo);

class Style {
public:
    Style(Document& doc, pugi::xml_node estilo) : doc_(&doc), estilo_(estilo) {}
    std::string NameLocal() const;
    long Type() const;
    std::string BaseStyle() const;           // "" when it has none
    std::string NextParagraphStyle() const;  // itself when it names none
    bool AutomaticallyUpdate() const;
    bool NoSpaceBetweenParagraphsOfSameStyle() const;
    bool QuickStyle() const;
    bool Linked() const;
    texto::Font Font() const;
    texto::ParagraphFormat ParagraphFormat() const;
    std::string Description() const;
    void Delete();
    pugi::xml_node Xml() const { return estilo_; }

private:
    Document* doc_;
    pugi::xml_node estilo_;
};

class Styles {
public:
    explicit Styles(Document& doc) : doc_(&doc) {}
    long Count() const;
    Style Item(long indice) const;            // 1-based, in file order
    Style Item(std::string_view nombre) const;  // without regard to case; 5941 when missing
    Style Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    Style operator()(T&& k) const { return Item(std::forward<T>(k)); }

private:
    Document* doc_;
};

}  // namespace tervoxa::texto
