#pragma once
// The per-item preparation of a presentation scenario, after it is opened
// and before the candidate sees it: one row of a table per item (or items)
// that needs one; the other items are opened as they are.
#include <cstdint>

#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "engine/powerpoint/powerpoint.hpp"

namespace tervoxa::motor::powerpoint {

struct Preparando {
    AplicacionDiapositivas& app;
    Contexto& ctx;
    MotorReactivos* motor;  // null without the exercise window (grade-item, tests)
    ValoresForma& forma;
};

struct Preparacion {
    std::int16_t desde;
    std::int16_t hasta;
    void (*prepara)(Preparando&);
};

// The preparation of item `id` on the active presentation; nothing for an
// item without one. Failures propagate (the caller's handler shows them),
// except where an item skips them by itself.
void Prepara(std::int16_t id, Preparando p);

// The task text of the item on screen with `buscado` replaced by `nuevo`
// (nothing without the window).
void CorrigeTarea(Preparando& p, std::string_view buscado, std::string_view nuevo);

}  // namespace tervoxa::motor::powerpoint
