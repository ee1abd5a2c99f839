/*
 * Keeps one deadline per thread; a nested limit can bring it forward but not extend it, and each
 * destructor restores the previous one, so limits must end in reverse order of creation.
 */
#include "runtime/plazo.hpp"

namespace tervoxa {

namespace {
thread_local std::chrono::steady_clock::time_point tLimite = std::chrono::steady_clock::time_point::max();
}

Plazo::Plazo(std::chrono::steady_clock::duration limite) : anterior_(tLimite) {
    auto ahora = std::chrono::steady_clock::now();
    // Comparing against the time left avoids overflowing ahora + limite when limite is huge.
    auto nuevo = limite >= tLimite - ahora ? tLimite : ahora + limite;
    tLimite = nuevo;
}

Plazo::~Plazo() { tLimite = anterior_; }

void RevisaPlazo() {
    if (tLimite != std::chrono::steady_clock::time_point::max() && std::chrono::steady_clock::now() > tLimite)
        throw PlazoAgotado{};
}

}  // namespace tervoxa
