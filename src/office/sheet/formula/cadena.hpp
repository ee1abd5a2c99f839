#pragma once
// Formula cells computed one inside the other (a formula reads a cell whose
// formula reads another ...) on a bounded stack. A chain a candidate fills
// down in a second may be a hundred thousand cells long: computed by plain
// recursion it would overflow the stack.
//
//   Valor(celda):
//       memo, circle checks ...
//       if (!cadena.Resolviendo()) return cadena.Resuelve(celda, Valor);
//       auto nivel = cadena.Entra();   // may put the cell off
//       ... compute, reading other cells through Valor ...
//
// A cell met deeper than kMaxAnidadas is put off: the computation unwinds to
// the outermost call (the cells left half-done must forget their state as
// the exception passes), which computes that cell first and then tries again
// the one that needed it, so a chain of any length costs a bounded stack and
// about twice the work.
#include <algorithm>
#include <vector>

namespace tervoxa::formula {

template <class Celda>  // copyable, with ==
class Cadena {
public:
    // How deep cells may nest their computation on the call stack.
    static constexpr int kMaxAnidadas = 200;

    // Inside Resuelve: a cell's computation must call Entra, not Resuelve.
    bool Resolviendo() const { return resolviendo_; }

    // The outermost computation of `celda` by `calcula(celda)`, with the
    // cells put off on the way computed first, the deepest first.
    template <class F>
    auto Resuelve(const Celda& celda, F&& calcula) -> decltype(calcula(celda)) {
        struct Fin {
            Cadena& c;
            ~Fin() {
                c.resolviendo_ = false;
                c.pendientes_.clear();
            }
        } fin{*this};
        resolviendo_ = true;
        std::vector<Celda> tareas{celda};
        for (;;) {
            try {
                auto v = calcula(tareas.back());
                tareas.pop_back();
                if (tareas.empty()) return v;
                pendientes_.pop_back();
            } catch (const Aplazada& a) {
                pendientes_.push_back(tareas.back());
                tareas.push_back(a.celda);
            }
        }
    }

    // A cell put off and waiting for the one being computed: meeting it
    // again is a circular reference.
    bool Pendiente(const Celda& c) const {
        return std::find(pendientes_.begin(), pendientes_.end(), c) != pendientes_.end();
    }

    // One level deeper for the computation of `c`, while the returned guard
    // lives; too deep, `c` is put off (an exception unwinds to Resuelve).
    class Nivel {
    public:
        explicit Nivel(int& n) : n_(n) { ++n_; }
        ~Nivel() { --n_; }
        Nivel(const Nivel&) = delete;
        Nivel& operator=(const Nivel&) = delete;

    private:
        int& n_;
    };
    [[nodiscard]] Nivel Entra(const Celda& c) {
        if (nivel_ >= kMaxAnidadas) throw Aplazada{c};
        return Nivel(nivel_);
    }

private:
    struct Aplazada {
        Celda celda;
    };
    bool resolviendo_ = false;
    int nivel_ = 0;
    std::vector<Celda> pendientes_;  // outermost first
};

}  // namespace tervoxa::formula
