#pragma once
// What hojalen's host does to an item's scenario before the candidate works
// (and to the pristine copy graders open): one entry per item, in id order.
// An item without an entry is left as its scenario was built.
#include <cstdint>
#include <span>

#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "office/sheet/modelo.hpp"

namespace tervoxa::motor::excel {

// What a preparation works on: the model with the item's scenario open and
// active, the context, the exercise window (none in some runs), and whether
// this is the graders' pristine copy rather than the candidate's scenario.
struct Preparando {
    hoja::Application& app;
    Contexto& ctx;
    MotorReactivos* motor = nullptr;
    bool original = false;
};

struct PreparacionItem {
    std::int16_t id;
    void (*prepara)(const Preparando& p);
    // After its preparation the scenario is saved as OOXML ("TERVOXA.XLSX")
    // and reopened; false: it stays in the file it was written to.
    bool convierte = true;
};

// The table, ids strictly ascending.
std::span<const PreparacionItem> Preparaciones();
// The entry of item `id`; null when the item has no preparation.
const PreparacionItem* PreparacionDe(std::int16_t id);
// Runs item `id`'s preparation, if it has one.
void Prepara(std::int16_t id, const Preparando& p);
// Item `id`'s prepared scenario is converted to OOXML (the table's
// `convierte`; true for an item without an entry).
bool ConvierteEscenario(std::int16_t id);

}  // namespace tervoxa::motor::excel
