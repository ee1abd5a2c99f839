#include "core/inicio.hpp"

#include "core/bitacora.hpp"

namespace tervoxa {

FrmInicio::FrmInicio(Contexto& ctx) : ctx_(ctx) {
    using namespace forms;
    Caption = std::string(kTituloProducto);
    Width = 600;
    Height = 340;
    BackColor = RGB(31, 78, 121);
    TopMost = false;

    auto& producto = AddControl(Etiqueta("LblProducto", 0, 90, 600, 60, std::string(kTituloProducto)));
    producto.FontSize = 30;
    producto.FontBold = true;
    producto.Alignment = Alineacion::Centro;
    producto.ForeColor = ColorBlanco;

    auto& materia = AddControl(Etiqueta("LblApl", 0, 170, 600, 40));
    materia.FontSize = 16;
    materia.Alignment = Alineacion::Centro;
    materia.ForeColor = ColorBlanco;

    auto& cerrar = AddControl(Boton("CmdCancelar", 500, 290, 80, 30, "Cerrar"));
    cerrar.ToolTipText = "Cerrar";
    OnClick("CmdCancelar", [this] { App().Unload(*this, vbFormControlMenu); });
}

void FrmInicio::Form_Load() {
    ctx_.gsProcedimiento = "Form_Load";
    Protege(ctx_, "FrmInicio", true, [&] {
        Ctl("LblApl").Caption = ctx_.sMateria;
        const forms::Tamano p = App().Pantalla();
        if (p.ancho > 0 && p.alto > 0) Move((p.ancho - Width) / 2, (p.alto - Height) / 2);
    });
}

void FrmInicio::Form_QueryUnload(int&, int reason) {
    RegistraSalida(ctx_, "frmInicio", static_cast<std::int16_t>(reason));
}

FrmInicio& IniciaPrograma(Contexto& ctx) {
    auto& f = ctx.forms.Get<FrmInicio>("frmInicio", ctx);
    f.Show();
    return f;
}

}  // namespace tervoxa
