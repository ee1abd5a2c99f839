#pragma once
// What textalen's host does to an item's scenario before the candidate works
// (and to the pristine copy graders open): one entry per item, in id order.
// An item without an entry is left as its scenario was built.
#include <cstdint>
#include <span>

#include "core/contexto.hpp"
#include "engine/motor.hpp"
#include "office/text/modelo.hpp"
#include "text/calificador.hpp"

namespace tervoxa::motor::word {

class HostWord;

// What a preparation works on: the host with the item's scenario open and
// active in its model, the context, the exercise window (none in some runs),
// the graders' tables it leaves its snapshots in, and whether this is the
// graders' pristine copy rather than the candidate's scenario.
struct Preparando {
    HostWord& host;
    texto::Application& app;
    Contexto& ctx;
    MotorReactivos* motor = nullptr;
    textocal::TablasForma& tablas;
    bool original = false;
};

struct PreparacionItem {
    std::int16_t id;
    void (*prepara)(const Preparando& p);
    // Runs for the graders' pristine copy too (what changes the document
    // itself); false: only for the candidate's scenario (files, folders,
    // options, the task text).
    bool enOriginal = false;
    // Runs once the editor holds the scenario, on the model's copy of what
    // it holds (a snapshot of what the untouched document reads at
    // "Evaluar"), instead of right after the scenario is opened.
    bool enElEditor = false;
};

// The table, ids strictly ascending.
std::span<const PreparacionItem> Preparaciones();
// The entry of item `id`; null when the item has no preparation.
const PreparacionItem* PreparacionDe(std::int16_t id);
// Runs item `id`'s preparation, if it has one (and it runs for `p.original`
// and not once the editor holds the scenario).
void Prepara(std::int16_t id, const Preparando& p);
// Runs item `id`'s preparation if it is one that runs once the editor holds
// the scenario; true when it ran.
bool PreparaEnElEditor(std::int16_t id, const Preparando& p);

// Folders and files the preparations use, under the program folder.
inline constexpr std::string_view kCarpetaRespaldos = "\\Personales\\Mis Documentos\\RESPALDOS";

}  // namespace tervoxa::motor::word
