#pragma once
// The review window FrmRevision of a training test: how many result rows
// exist, and one row at a time (item number, status, diagnosis), with
// buttons to refresh and to go to the first, previous, next and last row.
// It reads Res and Preg of the question bank and changes nothing.
#include <memory>
#include <string_view>

#include "candidate/marco.hpp"
#include "platform/db/db.hpp"

namespace tervoxa::candidato {

inline constexpr std::string_view kFrmRevision = "FrmRevision";

inline constexpr std::string_view kPrefijoTotal = "Total de Preguntas Resueltas: ";
inline constexpr std::string_view kPrefijoNo = "Pregunta No: ";
inline constexpr std::string_view kPrefijoResultado = "Resultado: ";
inline constexpr std::string_view kPrefijoEstatus = "Estatus: ";

class FrmRevision : public VentanaCandidato {
public:
    explicit FrmRevision(Contexto& ctx);
    ~FrmRevision() override;

    void Form_Load() override;
    void CmdRef_Click();
    void CmdBottom_Click();
    void CmdBack_Click();
    void CmdNext_Click();
    void CmdTop_Click();
    void CmdCancelar_Click();

private:
    // Counts the rows, fills LblTotal and, when there are rows, opens the
    // result set anew and shows its first row.
    void TraeDatos();
    // Shows the current row; without one the failure is logged (no box).
    void RellenaDatos();

    std::unique_ptr<db::Recordset> rs_;
};

// Shows the review window (loads it when it is not; an open one only comes
// forward, without reloading).
void MuestraRevision(Contexto& ctx);

}  // namespace tervoxa::candidato
