#pragma once
// A layout for tests of items that read lines: every paragraph of the main
// story is one line, all on page 1. Install it as the application's layout
// factory before grading:
//
//   b.App().FabricaDeMaqueta = maqueta_de_parrafos::Fabrica();
#include <functional>
#include <memory>

#include "office/text/modelo.hpp"

namespace maqueta_de_parrafos {

class UnaLineaPorParrafo : public tervoxa::texto::MaquetaDeLineas {
public:
    explicit UnaLineaPorParrafo(tervoxa::texto::Document& d) : doc_(&d) {}

protected:
    tervoxa::texto::Disposicion Mide() override {
        tervoxa::texto::Disposicion d{1, {}};
        const tervoxa::texto::Paragraphs parrafos = doc_->Paragraphs();
        for (long i = 1; i <= parrafos.Count(); ++i) {
            const tervoxa::texto::Range r = parrafos.Item(i).Range();
            d.lineas.push_back({r.Start(), r.End(), 1});
        }
        return d;
    }

private:
    tervoxa::texto::Document* doc_;
};

inline std::function<std::shared_ptr<tervoxa::texto::Maqueta>(tervoxa::texto::Document&)> Fabrica() {
    return [](tervoxa::texto::Document& d) { return std::make_shared<UnaLineaPorParrafo>(d); };
}

}  // namespace maqueta_de_parrafos
