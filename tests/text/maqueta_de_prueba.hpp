#pragma once
// A layout that answers pages and lines without an editor, for the graders'
// tests: every paragraph of the main story (as it stands at the question)
// breaks into lines of at most `ancho` characters, the last one past its
// mark, and the lines fill pages of `lineasPorPagina`.
//
//   b.Documento().PonMaqueta(std::make_shared<prueba_texto::MaquetaDePrueba>(b.Documento()));
#include <algorithm>
#include <functional>
#include <memory>

#include "office/text/modelo.hpp"
#include "text/prueba_texto.hpp"

namespace prueba_texto {

class MaquetaDePrueba : public tervoxa::texto::MaquetaDeLineas {
public:
    explicit MaquetaDePrueba(tervoxa::texto::Document& doc, long ancho = 80, long lineasPorPagina = 40)
        : doc_(&doc), ancho_(ancho), porPagina_(lineasPorPagina) {}

protected:
    tervoxa::texto::Disposicion Mide() override {
        tervoxa::texto::Disposicion d;
        for (const auto& p : doc_->Principal().Parrafos()) {
            for (long a = p.inicio; a < p.fin; a += ancho_) {
                const long pagina = static_cast<long>(d.lineas.size()) / porPagina_ + 1;
                d.lineas.push_back({a, std::min(a + ancho_, p.fin), pagina});
            }
        }
        d.paginas = d.lineas.empty() ? 1 : d.lineas.back().pagina;
        return d;
    }

private:
    tervoxa::texto::Document* doc_;
    long ancho_;
    long porPagina_;
};

// Gives the active document that layout before the candidate's work runs.
inline std::function<void(BancoTexto&)> ConMaquetaDePrueba(std::function<void(BancoTexto&)> trabajo = {}) {
    return [trabajo](BancoTexto& b) {
        b.Documento().PonMaqueta(std::make_shared<MaquetaDePrueba>(b.Documento()));
        if (trabajo) trabajo(b);
    };
}

}  // namespace prueba_texto
