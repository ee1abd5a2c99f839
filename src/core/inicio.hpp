#pragma once
// The start window and the program's first step. For now a plain window
// with the product name and the program's subject; closing it ends the
// program through RegistraSalida.
#include "core/contexto.hpp"
#include "platform/forms/forms.hpp"

namespace tervoxa {

class FrmInicio : public forms::Form {
public:
    explicit FrmInicio(Contexto& ctx);

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int reason) override;

private:
    Contexto& ctx_;
};

// Loads and shows the start window "frmInicio" of the program in ctx.
FrmInicio& IniciaPrograma(Contexto& ctx);

}  // namespace tervoxa
