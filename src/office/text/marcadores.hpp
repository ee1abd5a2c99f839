#pragma once
// Bookmarks of the main story, by name and in name order. Names beginning
// "_" (the editor's own: headings, hidden form-field marks) are hidden:
// left out of Count and of walks by position, yet found by name.
#include <string>
#include <string_view>
#include <vector>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

class Bookmark {
public:
    Bookmark(Document& doc, std::string nombre, long inicio, long fin)
        : doc_(&doc), nombre_(std::move(nombre)), inicio_(inicio), fin_(fin) {}
    std::string Name() const { return nombre_; }
    long Start() const { return inicio_; }
    long End() const { return fin_; }
    texto::Range Range() const { return texto::Range(*doc_, inicio_, fin_); }

private:
    Document* doc_;
    std::string nombre_;
    long inicio_;
    long fin_;
};

class Bookmarks {
public:
    explicit Bookmarks(Document& doc);
    long Count() const;
    Bookmark Item(long indice) const;             // visible ones, by name
    Bookmark Item(std::string_view nombre) const;  // any, without regard to case; 5941 when missing
    Bookmark Item(const char* nombre) const { return Item(std::string_view(nombre)); }
    template <class T>
    Bookmark operator()(T&& k) const { return Item(std::forward<T>(k)); }
    bool Exists(std::string_view nombre) const;

private:
    std::vector<Bookmark> todos_;    // by name
    std::vector<Bookmark> visibles_;
};

}  // namespace tervoxa::texto
