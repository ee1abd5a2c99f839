/*
 * Steps through the joined rows of Res and Preg one at a time, over a result set that stays open
 * in rs_ between clicks. Loading and refreshing go through TraeDatos, which counts the rows,
 * replaces rs_ and calls RellenaDatos. The movement buttons run no query: they move the cursor of
 * rs_ and let RellenaDatos copy the current row into the labels. rs_ is null until a count above
 * zero has been followed by a successful open, so code that uses it tests it first.
 */
#include "candidate/revision.hpp"

#include "core/sistema.hpp"
#include "runtime/conversion.hpp"

namespace tervoxa::candidato {

namespace {

constexpr std::string_view kObjeto = "FrmRevisión";

db::Connection& Conexion(Contexto& ctx) {
    if (!ctx.gcnBaseDatos)
        throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
    return *ctx.gcnBaseDatos;
}

// A value as text; Null and Empty add nothing.
std::string Texto(const Variant& v) { return v.EsNulo() || v.EsVacio() ? std::string() : CStr(v); }

}  // namespace

FrmRevision::FrmRevision(Contexto& ctx)
    : VentanaCandidato(ctx, Diseno{std::string(kObjeto), forms::ColorCian, 385, 250, false, false,
                                   Imagen("revision_fondo"), {}}) {
    Caption = "Revisión";
    // TraeDatos and RellenaDatos find these labels by name through Ctl and rewrite prefix plus
    // value, so a renamed label must change there too.
    AgregaEtiqueta(*this, "LblTotal", 32, 24, 289, 17, std::string(kPrefijoTotal), 9.75).FontBold = true;
    AgregaEtiqueta(*this, "LblNo", 32, 45, 281, 17, std::string(kPrefijoNo), 9.75);
    AgregaEtiqueta(*this, "LblSta", 32, 66, 329, 17, std::string(kPrefijoEstatus), 9.75);
    AgregaEtiqueta(*this, "LblRes", 32, 87, 321, 98, std::string(kPrefijoResultado), 9.75).WordWrap = true;
    AgregaBoton(*this, "CmdRef", 128, 200, 32, 32, "revision_actualizar", "Actualizar");
    AgregaBoton(*this, "CmdBottom", 176, 200, 32, 32, "revision_primero", "Primero");
    AgregaBoton(*this, "CmdBack", 224, 200, 32, 32, "revision_atras", "Atrás...");
    AgregaBoton(*this, "CmdNext", 272, 200, 32, 32, "revision_adelante", "Adelante...");
    AgregaBoton(*this, "CmdTop", 320, 200, 32, 32, "revision_ultimo", "Último");
    AgregaBoton(*this, "CmdCancelar", 328, 24, 30, 30, "revision_cerrar", "Cerrar");
    OnClick("CmdRef", [this] { CmdRef_Click(); });
    OnClick("CmdBottom", [this] { CmdBottom_Click(); });
    OnClick("CmdBack", [this] { CmdBack_Click(); });
    OnClick("CmdNext", [this] { CmdNext_Click(); });
    OnClick("CmdTop", [this] { CmdTop_Click(); });
    OnClick("CmdCancelar", [this] { CmdCancelar_Click(); });
}

FrmRevision::~FrmRevision() = default;

void FrmRevision::Form_Load() {
    Rutina("Form_Load", [&] {
        TraeDatos();
        FijaArriba(IzquierdaEnColumna(App().Pantalla().ancho, Width), 15);
    });
}

void FrmRevision::TraeDatos() {
    Rutina("TraeDatos", [&] {
        db::Connection& cn = Conexion(ctx_);
        std::int16_t n = 0;
        {
            db::Recordset cuenta;
            cuenta.Open("SELECT count(*) as Total From Res;", cn, db::adOpenDynamic, db::adLockOptimistic);
            n = CInt(cuenta.Fields("Total").Value());
            if (cuenta.State() == db::adStateOpen) cuenta.Close();
        }
        Ctl("LblTotal").Caption = std::string(kPrefijoTotal) + std::to_string(n);
        // With a count of zero no set is opened; on a first load rs_ then stays null and the
        // labels keep their bare prefixes.
        if (n > 0) {
            auto rs = std::make_unique<db::Recordset>();
            rs->Open("SELECT Preg.No, Res.Resultado, Res.Status FROM Preg INNER JOIN Res ON Preg.Id = Res.IdPregunta "
                     "ORDER BY Preg.No;",
                     cn, db::adOpenDynamic, db::adLockOptimistic);
            // Handed over only after Open succeeded: a failed query leaves the previous rows in
            // use.
            rs_ = std::move(rs);
            RellenaDatos();
        }
    }, false);
}

void FrmRevision::RellenaDatos() {
    Rutina("RellenaDatos", [&] {
        if (!rs_) throw ErrorDeEjecucion(err::ObjetoNoEstablecido, "Variable de objeto o bloque With no establecido");
        // All three fields are read before a label changes, so a failed read leaves the labels
        // together on the last row shown.
        const std::string no = Texto(rs_->Fields("No").Value());
        const std::string res = Texto(rs_->Fields("Resultado").Value());
        const std::string sta = Texto(rs_->Fields("Status").Value());
        Ctl("LblNo").Caption = std::string(kPrefijoNo) + no;
        Ctl("LblRes").Caption = std::string(kPrefijoResultado) + res;
        Ctl("LblSta").Caption = std::string(kPrefijoEstatus) + sta;
    }, false);
}

void FrmRevision::CmdRef_Click() {
    try {
        TraeDatos();
    } catch (const std::exception&) {
    }
}

void FrmRevision::CmdBottom_Click() {
    try {
        // A failed move is passed over and the row is shown anyway; with rs_ null it is
        // RellenaDatos that raises the failure.
        if (rs_) rs_->MoveFirst();
    } catch (const std::exception&) {
    }
    RellenaDatos();
}

void FrmRevision::CmdBack_Click() {
    if (!rs_) return;
    // From the first row this still moves, on to Bof, where there is no current row: RellenaDatos
    // then fails and the labels stay. A further click does not move.
    if (!rs_->Bof()) rs_->MovePrevious();
    RellenaDatos();
}

void FrmRevision::CmdNext_Click() {
    if (!rs_) return;
    if (!rs_->Eof()) rs_->MoveNext();
    RellenaDatos();
}

void FrmRevision::CmdTop_Click() {
    try {
        if (rs_) rs_->MoveLast();
    } catch (const std::exception&) {
    }
    RellenaDatos();
}

void FrmRevision::CmdCancelar_Click() {
    // vbFormCode is the unload reason for which RegistraSalida leaves the question bank open.
    Rutina("CmdCancelar_Click", [&] { App().Unload(*this, forms::vbFormCode); }, false);
}

void MuestraRevision(Contexto& ctx) { ctx.forms.Get<FrmRevision>(kFrmRevision, ctx).Show(); }

}  // namespace tervoxa::candidato
