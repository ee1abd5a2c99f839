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
    pugi::xml_node seccion;  // the <w:sectPr> of its properties: the section it ends; null for none
};

// A field as it lies in the story: its begin mark (19), separator (20,
// -1 when it has none) and end mark (21); `codigo` is its code text.
struct CampoDeHistoria {
    long inicio = 0;
    long separador = -1;
    long fin = 0;  // past the end mark
    std::string codigo;
    pugi::xml_node nodo;     // <w:fldSimple>, <w:hyperlink>, or the run of the begin mark
    pugi::xml_node nodoFin;  // the run of the end mark of a complex field
    bool sinFin = false;     // a complex field whose end mark never came: it ends at its paragraph
};

// Where an element that marks or wraps text (a bookmark's or comment's
// start and end, a custom XML element) lies: the position it stands at,
// and for a wrapping element, the position past its content.
struct MarcaDeHistoria {
    pugi::xml_node nodo;
    long inicio = 0;
    long fin = 0;
};

// A drawing's element in the story (<w:drawing>, <w:pict> or <w:object>,
// wherever it lies: hidden text, alternate content and elements the text
// passes over included; text boxes' content and deleted text excluded), and
// the index of the story paragraph that holds it (-1 for none).
struct DibujoDeHistoria {
    pugi::xml_node nodo;
    long parrafo = -1;
};

// A stretch of the story that comes from one node: from `inicio` up to the
// next stretch's start (or the story's end).
struct TramoDeOrigen {
    long inicio = 0;
    pugi::xml_node nodo;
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
    // The index in Parrafos() of paragraph `p`; -1 for one the story does not hold.
    long IndiceDe(pugi::xml_node p) const;
    // The index in Parrafos() of the first paragraph the story read in table
    // `tbl`: -1 when it read none there, -2 when it did not read the table.
    long PrimerParrafoDe(pugi::xml_node tbl) const;
    // Fields in the order their begin marks come (outer before inner).
    const std::vector<CampoDeHistoria>& Campos() const { return campos_; }
    // Bookmark and comment-range starts and ends, custom XML elements, and
    // comment references, in document order.
    const std::vector<MarcaDeHistoria>& Marcas() const { return marcas_; }
    // The run (or paragraph, for its mark; row, for the row's end) that
    // position `pos` comes from.
    pugi::xml_node NodoEn(long pos) const;
    // The stretches of one origin each, in order (consecutive positions
    // from the same node form one stretch).
    const std::vector<TramoDeOrigen>& Origenes() const { return origen_; }
    // Its drawings' elements in document order, found by the same walk.
    const std::vector<DibujoDeHistoria>& Dibujos() const { return dibujos_; }
    // The positions of its note marks (every character 2), in order.
    const std::vector<long>& MarcasDeNota() const { return marcasDeNota_; }

private:
    void Bloques(pugi::xml_node n);
    void Tabla(pugi::xml_node tbl);
    void Parrafo(pugi::xml_node p, bool finDeCelda);
    void EnLinea(pugi::xml_node n, pugi::xml_node p);
    void Run(pugi::xml_node r, pugi::xml_node p);
    void CampoEnElemento(pugi::xml_node e, pugi::xml_node p, const std::string& codigo);
    void Origen(pugi::xml_node origen);  // the characters put next come from `origen`
    void Poner(char32_t c, pugi::xml_node origen);
    void Poner(std::string_view utf8, pugi::xml_node origen);
    bool Oculto(pugi::xml_node r, pugi::xml_node p);
    bool OcultoSegun(pugi::xml_node rPr, pugi::xml_node p);
    pugi::xml_node Contenido(pugi::xml_node sdt);
    void Fuera(pugi::xml_node c, std::string_view l);
    void RecorrerDibujos(pugi::xml_node n, int nivel);
    void AgregarDibujo(pugi::xml_node c);
    int NivelDe(pugi::xml_node n) const;

    const Resolucion* resolucion_ = nullptr;
    bool mostrarTodo_ = false;
    std::function<std::string(std::string_view)> direccion_;
    std::u32string texto_;
    std::vector<TramoDeOrigen> origen_;
    std::vector<ParrafoDeHistoria> parrafos_;
    std::vector<CampoDeHistoria> campos_;
    std::vector<std::size_t> abiertos_;  // complex fields not yet ended, as indices in campos_
    std::vector<MarcaDeHistoria> marcas_;
    bool Marca(pugi::xml_node n, std::string_view l);
    pugi::xml_node contenedor_;
    pugi::xml_node tablaActual_;  // the table whose cells are being read (or that holds the story), null for none
    std::vector<DibujoDeHistoria> dibujos_;
    std::vector<long> marcasDeNota_;
    // Paragraphs' elements with their indices, sorted by element: built on the first IndiceDe.
    mutable std::vector<std::pair<const void*, std::size_t>> indice_;
    // Each table read, with the index of its first paragraph (-1 none); sorted by element on the first look-up.
    mutable std::vector<std::pair<const void*, long>> tablas_;
    mutable bool tablasOrdenadas_ = false;
    long parrafoActual_ = -1;  // index of the paragraph being read, -1 outside one
    // Whether the paragraph's styles hide its runs, asked once per paragraph (-1 not yet).
    pugi::xml_node parrafoOculto_;
    int ocultoPorEstilo_ = -1;
    // Nesting followed so far; deeper content (only a hostile file has it) is left out.
    int profundidad_ = 0;
    static constexpr int kProfundidadMaxima = 64;
    void FinDeParrafo(long fin);
    void CerrarCampos();
};

}  // namespace tervoxa::texto
