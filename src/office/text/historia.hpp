#pragma once
// A story (the main text, a header, a note, a comment ...) as the sequence
// of characters that positions count, built from the story's XML:
//   13 paragraph mark; 12 in place of the mark of a paragraph that carries
//   a section's properties; 13 + 7 at the end of a table cell and of a row;
//   9 tab; 11 line break; 12 page break; 14 column break; 19, 20 and 21
//   around a field's code and result (hyperlinks are fields too); 5 comment
//   mark; 2 note mark; 1 an inline picture or object.
// Hidden text belongs to the sequence only while the view shows all marks;
// deleted text of a tracked change never does.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/text/resolucion.hpp"

namespace tervoxa::texto {

struct ParrafoDeHistoria {
    long inicio = 0;  // first position
    long fin = 0;     // past its mark
    pugi::xml_node nodo;  // <w:p>
};

class Historia {
public:
    Historia() = default;
    // `contenedor` holds the story's blocks (<w:body>, <w:hdr>, <w:comment> ...);
    // `direccion` gives the address behind a hyperlink's relationship id.
    Historia(pugi::xml_node contenedor, const Resolucion& resolucion, bool mostrarTodo,
             std::function<std::string(std::string_view)> direccion = {});

    const std::u32string& Texto() const { return texto_; }
    long Largo() const { return static_cast<long>(texto_.size()); }
    const std::vector<ParrafoDeHistoria>& Parrafos() const { return parrafos_; }
    // The run (or paragraph, for its mark; row, for the row's end) that
    // position `pos` comes from.
    pugi::xml_node NodoEn(long pos) const;

private:
    void Bloques(pugi::xml_node n);
    void Tabla(pugi::xml_node tbl);
    void Parrafo(pugi::xml_node p, bool finDeCelda);
    void EnLinea(pugi::xml_node n, pugi::xml_node p);
    void Run(pugi::xml_node r, pugi::xml_node p);
    void Poner(char32_t c, pugi::xml_node origen);
    void Poner(std::string_view utf8, pugi::xml_node origen);
    bool Oculto(pugi::xml_node r, pugi::xml_node p) const;

    const Resolucion* resolucion_ = nullptr;
    bool mostrarTodo_ = false;
    std::function<std::string(std::string_view)> direccion_;
    std::u32string texto_;
    std::vector<pugi::xml_node> origen_;
    std::vector<ParrafoDeHistoria> parrafos_;
};

}  // namespace tervoxa::texto
