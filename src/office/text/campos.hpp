#pragma once
// Fields of the main story (simple, complex, and hyperlinks, which the
// word processor keeps as HYPERLINK fields), the form fields among them,
// and the hyperlinks with their address, sub-address and screen tip.
#include <string>
#include <string_view>
#include <vector>

#include "office/text/modelo.hpp"

namespace tervoxa::texto {

// Field.Type (WdFieldType), the kinds the documents hold.
inline constexpr long wdFieldEmpty = -1, wdFieldRef = 3, wdFieldSequence = 12, wdFieldTOC = 13, wdFieldTitle = 15,
                      wdFieldAuthor = 17, wdFieldCreateDate = 21, wdFieldSaveDate = 22, wdFieldPrintDate = 23,
                      wdFieldNumPages = 26, wdFieldFileName = 29, wdFieldDate = 31, wdFieldTime = 32, wdFieldPage = 33,
                      wdFieldFormula = 34, wdFieldMergeField = 59, wdFieldFormTextInput = 70,
                      wdFieldFormCheckBox = 71, wdFieldFormDropDown = 83, wdFieldHyperlink = 88,
                      wdFieldGreetingLine = 94;

// The type of a field code (" DATE \@ ..." → wdFieldDate, "=2+2" → wdFieldFormula).
long TipoDeCampo(std::string_view codigo);

class Field {
public:
    // Field `indice` of the main story, or of the story whose blocks
    // `historia` holds (a header or footer).
    Field(Document& doc, std::size_t indice, pugi::xml_node historia = {})
        : doc_(&doc), indice_(indice), historia_(historia) {}
    long Type() const;
    texto::Range Code() const;    // the code between the begin mark and the separator
    texto::Range Result() const;  // the cached result before the end mark
    texto::Range Range() const;   // the whole field, marks included
    const CampoDeHistoria& Datos() const;

private:
    Document* doc_;
    std::size_t indice_;  // in the story's fields
    pugi::xml_node historia_;
};

class Fields {
public:
    explicit Fields(const Range& r);  // the fields that begin inside the range, in its story
    // The same, and first the fields the range's start lies inside (in their
    // code or result), outer before inner: what a selection inside a field has.
    Fields(const Range& r, bool conLosQueLaContienen);
    long Count() const { return static_cast<long>(indices_.size()); }
    Field Item(long indice) const;
    Field operator()(long indice) const { return Item(indice); }

private:
    Document* doc_;
    std::vector<std::size_t> indices_;
    pugi::xml_node historia_;
};

class FormField {
public:
    explicit FormField(Field campo) : campo_(campo) {}
    long Type() const { return campo_.Type(); }  // 70 text, 71 check box, 83 drop-down
    std::string Name() const;                    // "" when the file gives none
    bool CheckBoxValue() const;

private:
    Field campo_;
};

class FormFields {
public:
    explicit FormFields(const Range& r);
    long Count() const { return static_cast<long>(campos_.size()); }
    FormField Item(long indice) const;
    FormField operator()(long indice) const { return Item(indice); }

private:
    std::vector<Field> campos_;
};

class Hyperlink {
public:
    explicit Hyperlink(Field campo) : campo_(campo) {}
    std::string Address() const;
    std::string SubAddress() const;
    std::string ScreenTip() const;
    std::string TextToDisplay() const;
    texto::Range Range() const { return campo_.Result(); }
    // Removes the link and keeps its text.
    void Delete();

private:
    Field campo_;
};

class Hyperlinks {
public:
    explicit Hyperlinks(const Range& r);
    long Count() const { return static_cast<long>(campos_.size()); }
    Hyperlink Item(long indice) const;
    Hyperlink Item(std::string_view direccion) const;  // by address; 5941 when none
    Hyperlink Item(const char* direccion) const { return Item(std::string_view(direccion)); }
    template <class T>
    Hyperlink operator()(T&& k) const { return Item(std::forward<T>(k)); }

private:
    std::vector<Field> campos_;
};

}  // namespace tervoxa::texto
