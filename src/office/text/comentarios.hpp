#pragma once
// Comments in document order (the order of their marks in the main story),
// with their text, the text they comment on, author and initials; and the
// count of tracked changes.
#include <string>
#include <vector>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

class Comment {
public:
    Comment(Document& doc, pugi::xml_node comentario, long inicio, long fin)
        : doc_(&doc), comentario_(comentario), inicio_(inicio), fin_(fin) {}
    // The comment's own text, its last paragraph mark left out.
    std::string Text() const;
    // The text it comments on.
    texto::Range Scope() const { return texto::Range(*doc_, inicio_, fin_); }
    std::string Author() const;
    std::string Initial() const;

private:
    Document* doc_;
    pugi::xml_node comentario_;
    long inicio_, fin_;
};

class Comments {
public:
    explicit Comments(Document& doc);
    // Those of the main story whose scope meets the range (a comment on no
    // text: whose place lies in it), in document order.
    explicit Comments(const Range& r);
    long Count() const { return static_cast<long>(comentarios_.size()); }
    Comment Item(long indice) const;
    Comment operator()(long indice) const { return Item(indice); }

private:
    std::vector<Comment> comentarios_;
};

// Insertions, deletions, moves and property changes of the main story.
long ContarRevisiones(pugi::xml_node cuerpo);

// A custom XML element of the main story.
class XMLNode {
public:
    XMLNode(Document& doc, pugi::xml_node nodo, long inicio, long fin) : doc_(&doc), nodo_(nodo), inicio_(inicio), fin_(fin) {}
    std::string BaseName() const;
    std::string Text() const { return texto::Range(*doc_, inicio_, fin_).Text(); }

private:
    Document* doc_;
    pugi::xml_node nodo_;
    long inicio_, fin_;
};

class XMLNodes {
public:
    explicit XMLNodes(Document& doc);
    long Count() const { return static_cast<long>(nodos_.size()); }
    XMLNode Item(long indice) const;
    XMLNode operator()(long indice) const { return Item(indice); }

private:
    std::vector<XMLNode> nodos_;
};

}  // namespace tervoxa::texto
