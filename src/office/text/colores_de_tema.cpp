/*
 * Turns colour names, for theme and system colours, into the signed 32-bit codes that stand for a
 * reference to them. Both functions assemble the bits unsigned and then narrow them to 32 bits, so
 * the result is the same negative number whatever the width of long. A name that is not recognised
 * gives nullopt instead of a code.
 */
#include "office/text/colores_de_tema.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "office/text/relleno.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

namespace {
// A tint or shade byte as the files write it ("BF", "bf"); 0xFF, none,
// for what is absent or not a byte.
std::uint32_t Byte(std::string_view v) {
    if (v.empty() || v.size() > 2) return 0xFF;
    const std::string s(v);
    char* fin = nullptr;
    const long b = std::strtol(s.c_str(), &fin, 16);
    // Any character left unread turns the result into 0xFF: "BF" gives 191, but "BG" gives 255.
    return *fin == '\0' ? static_cast<std::uint32_t>(b) : 0xFF;
}
}  // namespace

std::optional<long> CodigoDeColorDeTema(std::string_view tema, std::string_view tinte, std::string_view sombra) {
    const long indice = IndiceDeColorDeTema(tema);
    if (indice == wdNotThemeColor) return std::nullopt;
    const std::uint32_t codigo = ((0xD0u + static_cast<std::uint32_t>(indice)) << 24) | (Byte(sombra) << 8) | Byte(tinte);
    // Going through int32_t brings in the sign: &HD500BFFF becomes -721371137, where a 64-bit long
    // would otherwise hold 3573596159.
    return static_cast<long>(static_cast<std::int32_t>(codigo));
}

std::optional<long> CodigoDeColorDeSistema(std::string_view nombre) {
    // The system's indices; the drawing markup's names first, then the
    // other names of a legacy drawing.
    static const std::pair<std::string_view, long> kIndices[] = {
        {"scrollBar", 0},          {"background", 1},        {"activeCaption", 2},
        {"inactiveCaption", 3},    {"menu", 4},              {"window", 5},
        {"windowFrame", 6},        {"menuText", 7},          {"windowText", 8},
        {"captionText", 9},        {"activeBorder", 10},     {"inactiveBorder", 11},
        {"appWorkspace", 12},      {"highlight", 13},        {"highlightText", 14},
        {"btnFace", 15},           {"btnShadow", 16},        {"grayText", 17},
        {"btnText", 18},           {"inactiveCaptionText", 19}, {"btnHighlight", 20},
        {"3dDkShadow", 21},        {"3dLight", 22},          {"infoText", 23},
        {"infoBk", 24},            {"hotLight", 26},         {"gradientActiveCaption", 27},
        {"gradientInactiveCaption", 28}, {"menuHighlight", 29}, {"menuBar", 30},
        {"buttonFace", 15},        {"threeDFace", 15},       {"buttonShadow", 16},
        {"threeDShadow", 16},      {"buttonText", 18},       {"buttonHighlight", 20},
        {"threeDHighlight", 20},   {"threeDDarkShadow", 21}, {"threeDLightShadow", 22},
        {"infoBackground", 24},
    };
    for (const auto& [n, i] : kIndices) {
        // Names are compared without regard to case, and several may share an index, as "btnFace"
        // and "buttonFace" do with 15. For "window" the result is 0x80000005, which is
        // -2147483643.
        if (StrComp(n, nombre, Comparacion::Texto) == 0)
            return static_cast<long>(static_cast<std::int32_t>(0x80000000u | static_cast<std::uint32_t>(i)));
    }
    return std::nullopt;
}

}  // namespace tervoxa::texto
