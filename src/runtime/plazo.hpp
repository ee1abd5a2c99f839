#pragma once
// A cooperative time limit for work on outside input that may take long
// (grading a document): the work calls `RevisaPlazo()` now and then, and
// past the limit of the innermost `Plazo` alive on the thread it throws
// `PlazoAgotado`. Without a `Plazo` nothing is ever thrown.
#include <chrono>

namespace tervoxa {

// Thrown past the limit. On purpose neither an ErrorDeEjecucion nor a
// std::exception: a step's own failure handler must not take it for the
// document's doing; whoever set the limit catches it.
struct PlazoAgotado {};

class Plazo {
public:
    explicit Plazo(std::chrono::steady_clock::duration limite);
    ~Plazo();
    Plazo(const Plazo&) = delete;
    Plazo& operator=(const Plazo&) = delete;

private:
    std::chrono::steady_clock::time_point anterior_;
};

// Throws PlazoAgotado when the thread's limit has passed.
void RevisaPlazo();

}  // namespace tervoxa
