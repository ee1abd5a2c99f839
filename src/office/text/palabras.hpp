#pragma once
// How a story's characters fall into words, as the word processor counts
// and moves by them: a word takes the blanks that follow it; each mark of
// punctuation is a unit of its own (with the blanks after it), and so are
// a paragraph mark, the end of a cell (13 + 7 together), a tab, a break and
// a field's marks. Blanks that begin a paragraph are a unit of their own.
#include <string_view>
#include <utility>
#include <vector>

namespace tervoxa::texto {

// The units of `texto` as [start, end) pairs, in order, covering it whole.
std::vector<std::pair<long, long>> DividirEnPalabras(std::u32string_view texto);

}  // namespace tervoxa::texto
