#pragma once
// One program's run on the headless forms runtime, as the flow tests of every
// program set it up: a scratch folder holding the program folder and the
// registry, the runtime on virtual time, the context with the screen the
// start-up measures, and when asked a question bank built from the programs'
// schema, connected as the bank openers leave it.
//
//   soporte::ProgramaSinPantalla p({.host = HostTextalen(), .prefijo = "tervoxa-texto"});
//   p.CreaBanco("INSERT INTO TDF (Categoria, Apariciones) VALUES ('A', 1);");
//   p.h->Clic("FrmUsuario", "CmdIniciar");
//   EXPECT_EQ(p.Cuenta("SELECT count(*) FROM Res;"), 0);
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/contexto.hpp"
#include "platform/files/files.hpp"
#include "platform/forms/headless.hpp"
#include "support/archivos.hpp"
#include "support/banco.hpp"

namespace tervoxa::soporte {

// The Windows drive paths (C:\..., the system folders) mapped under `raiz`
// while the object lives; the mapping before is put back afterwards.
class UnidadesMapeadas {
public:
    explicit UnidadesMapeadas(const std::filesystem::path& raiz);
    ~UnidadesMapeadas();
    UnidadesMapeadas(const UnidadesMapeadas&) = delete;
    UnidadesMapeadas& operator=(const UnidadesMapeadas&) = delete;

private:
    archivos::Rutas anteriores_;
};

struct OpcionesPrograma {
    Host host = HostHojalen();
    // The scratch folder: <base or the system's temporary folder>/<prefijo>-XXXXXX.
    std::string prefijo = "tervoxa-programa";
    std::filesystem::path base;
    // The program folder inside it ("" the scratch folder itself); the
    // registry is always <scratch folder>/registro.
    std::string subcarpetaPrograma;
    // The Windows drive paths mapped under <scratch folder>/unidades for the
    // run (the mapping before is put back afterwards).
    bool unidades = false;
    // The headless backend's clock; its screen, which is also the one the
    // context holds (giAnchoPantalla, giAltoPantalla), with any backend.
    forms::FechaHora inicio{2013, 11, 6, 10, 15, 33, 0};
    forms::Tamano pantalla{1024, 768};
    // Another backend in place of the headless one (the Qt one).
    std::unique_ptr<forms::Backend> backend;
};

class ProgramaSinPantalla {
public:
    explicit ProgramaSinPantalla(OpcionesPrograma o = {});
    // The context goes before the runtime, then the mapping and the folder.
    ~ProgramaSinPantalla();
    ProgramaSinPantalla(const ProgramaSinPantalla&) = delete;
    ProgramaSinPantalla& operator=(const ProgramaSinPantalla&) = delete;

    // Starts the program afresh, for a test that runs several cases through
    // one fixture: the scratch folder emptied and a new headless runtime and
    // context, with the options given at construction (not with another
    // backend: throws std::logic_error).
    void Reinicia();

    // The bank built from the schema and then `filasSql` as
    // <program folder>/<nombre>, with no password, and the context connected
    // to it (gcnBaseDatos, gsRutaBaseDatos). Its path.
    std::filesystem::path CreaBanco(const std::string& filasSql, std::string_view nombre = "MSODBExcel.accdb");
    // The first field of the first row of a query on the context's bank.
    long Cuenta(const std::string& sql) const;

    // The candidate's documents folder as the start-up names it,
    // <program folder>\Personales\Mis Documentos (gsMisDocumentos), made on
    // disk; its local path.
    std::filesystem::path CreaMisDocumentos();

    // The program's event log as text, and its lines that are not empty.
    std::string Bitacora() const;
    std::vector<std::string> LineasDeBitacora() const;

    CarpetaTemporal carpeta;
    std::filesystem::path programa;  // the program folder (config.dirPrograma)
    forms::Headless* h = nullptr;    // the headless backend; null with another one
    std::unique_ptr<forms::Forms> formas;
    std::unique_ptr<Contexto> ctx;

private:
    void Arranca(std::unique_ptr<forms::Backend> backend);

    OpcionesPrograma opciones_;  // without the backend
    bool backendPropio_ = false;
    std::optional<UnidadesMapeadas> unidades_;
};

// Every visible control of the window lies inside it: one failure, naming
// the window and the control, for each that does not.
void CompruebaControlesDentro(const forms::Form& f);

}  // namespace tervoxa::soporte
