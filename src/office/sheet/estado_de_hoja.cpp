/*
 * Keeps one counter for the whole program, by which remembered drawings and notes are known to be
 * stale, and creates a sheet's in-memory extras on first use.
 */
#include "office/sheet/estado_de_hoja.hpp"

#include <atomic>

namespace tervoxa::hoja {

namespace {
// Starts at 1 because 0 marks a sheet never looked at.
std::atomic<std::uint64_t> generacionDeObjetos{1};
}  // namespace

std::uint64_t GeneracionDeObjetos() { return generacionDeObjetos.load(std::memory_order_relaxed); }
void TocarObjetos() { generacionDeObjetos.fetch_add(1, std::memory_order_relaxed); }
void MarcarObjetosCambiados(Workbook& libro) {
    TocarObjetos();
    libro.MarcarCambiado();
}

Worksheet::Extra& Worksheet::Extras() {
    if (!extra_) {
        extra_ = std::make_shared<Extra>();
        // The root element exists from the start, so circles have a parent to go under.
        extra_->circulos.append_child("circulos");
    }
    return *extra_;
}

}  // namespace tervoxa::hoja
