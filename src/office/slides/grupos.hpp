#pragma once
// What a shape holds of other shapes: the items of a group, the drawn
// shapes of a SmartArt graphic with its diagram kind, and the embedded or
// linked object of a graphic frame.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

// Diagram.Type.
inline constexpr long msoDiagramMixed = -2, msoDiagramOrgChart = 1, msoDiagramCycle = 2, msoDiagramRadial = 3,
                      msoDiagramPyramid = 4, msoDiagramVenn = 5, msoDiagramTarget = 6;

// The program's diagram number of a layout definition's identifier (its
// last segment: "orgChart1", "pyramid2" ...); mixed for other families.
long NumeroDeDiagrama(std::string_view identificador);

// The diagram part SmartArt frame `marco` of part `parte` names by
// `atributo` ("dm" data, "lo" layout, "qs" quick style, "cs" colours), and
// its drawing (the part its data names); none when missing.
std::optional<std::string> ParteDeDiagrama(Presentation& p, const std::string& parte, pugi::xml_node marco,
                                           std::string_view atributo);
std::optional<std::string> DibujoDeDiagrama(Presentation& p, const std::string& parte, pugi::xml_node marco);

class GroupShapes {
public:
    GroupShapes(Presentation& p, std::string parte, std::vector<pugi::xml_node> formas)
        : p_(&p), parte_(std::move(parte)), formas_(std::move(formas)) {}
    long Count() const { return static_cast<long>(formas_.size()); }
    Shape Item(long indice) const;
    Shape operator()(long indice) const { return Item(indice); }
    Shape Range(long indice) const { return Item(indice); }

private:
    Presentation* p_;
    std::string parte_;
    std::vector<pugi::xml_node> formas_;
};

class Diagram {
public:
    explicit Diagram(long tipo) : tipo_(tipo) {}
    long Type() const { return tipo_; }

private:
    long tipo_;
};

class OLEFormat {
public:
    explicit OLEFormat(pugi::xml_node ole) : ole_(ole) {}
    std::string ProgId() const { return ole_.attribute("progId").as_string(); }
    long ShowAsIcon() const;

private:
    pugi::xml_node ole_;
};

}  // namespace tervoxa::diapo
