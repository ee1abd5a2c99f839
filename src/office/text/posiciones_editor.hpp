#pragma once
// Where the editor's paragraphs and characters fall in the model's story.
//
// The editor numbers its own paragraphs (table cells walked row by row, as
// the story does) and counts characters as its text reads: field codes and
// the story's marks (fields 19/20/21, notes 2, comments 5, objects 1, breaks
// 12/14) are not there, a note may read as its number, a field as its current
// result, and a line break reads "\n". An empty paragraph that only carries a
// section's properties ends its section in the story, but when the editor
// reads a file it drops it, or keeps it as an empty paragraph at the start of
// the next section: either way it belongs to the end of the paragraph before
// it. Everything else must pair up by text; a document that does not is
// refused (err::MaquetaNoDisponible), never guessed at.
#include <optional>
#include <string>
#include <vector>

#include "office/text/historia.hpp"
#include "office/text/maqueta.hpp"

namespace tervoxa::texto {

// One of the editor's paragraphs: its text and its lines, each as the count
// of characters of the paragraph before the line, and the line's page.
struct ParrafoDelEditor {
    std::u32string texto;
    struct Linea {
        long desde = 0;
        long pagina = 1;
    };
    std::vector<Linea> lineas;
};

// The editor's lines as lines of the story: contiguous, the first at 0, the
// last ending at the story's end.
std::vector<LineaDeMaqueta> LineasEnLaHistoria(const Historia& historia, const std::vector<ParrafoDelEditor>& editor);

// The story's position of the place `antes` characters into the editor's
// paragraph `parrafo` (from 0) of the texts `editor`; none when that
// paragraph has no place in the story (one the view hides).
std::optional<long> PosicionEnLaHistoria(const Historia& historia, const std::vector<std::u32string>& editor,
                                         std::size_t parrafo, long antes);

}  // namespace tervoxa::texto
