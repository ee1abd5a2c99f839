#pragma once
// The page colour of a document (Background), read from <w:background>,
// with its theme colour as relleno.hpp reports colours.
#include <string_view>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"
#include "office/text/relleno.hpp"

namespace tervoxa::texto {

class Background {
public:
    explicit Background(Document& doc) : doc_(&doc) {}
    // Visible when the document has a page colour; ForeColor is that colour.
    FillFormat Fill() const;

private:
    Document* doc_;
};

}  // namespace tervoxa::texto
