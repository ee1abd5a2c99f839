#pragma once
// Comments (notes) on cells: their text, author and visibility, kept in the
// sheet's comments part and its VML drawing.
#include <string>
#include <string_view>

namespace tervoxa::hoja {

class Range;
class Worksheet;

class Comment {
public:
    Comment(Worksheet& hoja, long fila, long columna) : hoja_(&hoja), fila_(fila), col_(columna) {}
    std::string Text() const;
    void Text(std::string_view v);
    std::string Author() const;
    bool Visible() const;
    void Visible(bool v);
    void Delete();
    hoja::Range Parent() const;
private:
    Worksheet* hoja_;
    long fila_, col_;
};

class Comments {
public:
    explicit Comments(Worksheet& hoja) : hoja_(&hoja) {}
    long Count() const;
    Comment Item(long indice) const;  // in the file's order; 9 outside
    Comment operator()(long i) const { return Item(i); }
private:
    Worksheet* hoja_;
};

}  // namespace tervoxa::hoja
