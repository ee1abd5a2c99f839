// Settings from the environment and their defaults.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/configuracion.hpp"
#include "platform/db/db.hpp"
#include "platform/processes/lanzar.hpp"
#include "support/archivos.hpp"

#include <sys/wait.h>

using namespace tervoxa;

namespace {

// Builds settings from an invented environment and checks defaults, overrides and odd values. Con
// wraps a map in the lookup function that DesdeEntorno takes, and returns nullopt for an absent
// name, which keeps "not set" apart from "set to nothing". The last test uses the real process
// environment instead and starts a shell to see what a child inherits.
Configuracion Con(std::map<std::string, std::string> entorno) {
    return Configuracion::DesdeEntorno([entorno](const char* n) -> std::optional<std::string> {
        auto it = entorno.find(n);
        if (it == entorno.end()) return std::nullopt;
        return it->second;
    });
}

TEST(Configuracion, DefaultsWhenNothingIsSet) {
    const Configuracion c = Con({{"HOME", "/home/ana"}});
    EXPECT_EQ(c.dirPrograma, CarpetaDelEjecutable());
    EXPECT_FALSE(c.dirPrograma.empty());
    EXPECT_EQ(c.dirRegistro, "/home/ana/.local/share/tervoxa-nalvora/registry");
    EXPECT_EQ(c.editor, "soffice");
    EXPECT_EQ(c.claveBaseDatos, db::kContrasenaPredeterminada);
    // The same order in which the bank openers try them.
    EXPECT_EQ(c.proveedores,
              (std::vector<std::string>{"Microsoft.ACE.OLEDB.12.0", "Microsoft.Jet.OLEDB.4.0", "Microsoft.Jet.OLEDB.3.51"}));
    EXPECT_FALSE(c.urlFecha.has_value());
    EXPECT_EQ(c.regional, "es-MX");
    EXPECT_EQ(c.desplazamientoRespaldo, kDesplazamientoRespaldoPredeterminado);
}

TEST(Configuracion, EnvironmentOverrides) {
    // The blanks and stray commas in the provider list must leave exactly one entry.
    const Configuracion c = Con({{"HOME", "/home/ana"},
                                 {"XDG_DATA_HOME", "/datos"},
                                 {"TERVOXA_DIR", "/opt/tervoxa"},
                                 {"TERVOXA_EDITOR", "/usr/bin/loffice"},
                                 {"TERVOXA_DB_PASSWORD", "s3creto"},
                                 {"TERVOXA_DB_PROVIDERS", " Microsoft.Jet.OLEDB.3.51 ,, "},
                                 {"TERVOXA_DATE_URL", "http://localhost:8080/fecha"},
                                 {"TERVOXA_LOCALE", "es-ES"},
                                 {"TERVOXA_BACKUP_OFFSET", "7"}});
    EXPECT_EQ(c.dirPrograma, "/opt/tervoxa");
    // XDG_DATA_HOME replaces only the part up to .local/share; the program's own subfolders stay.
    EXPECT_EQ(c.dirRegistro, "/datos/tervoxa-nalvora/registry");
    EXPECT_EQ(c.editor, "/usr/bin/loffice");
    EXPECT_EQ(c.claveBaseDatos, "s3creto");
    EXPECT_EQ(c.proveedores, std::vector<std::string>{"Microsoft.Jet.OLEDB.3.51"});
    // Provider names are compared without regard to case.
    EXPECT_TRUE(c.ProveedorDisponible("microsoft.jet.oledb.3.51"));
    EXPECT_FALSE(c.ProveedorDisponible("Microsoft.ACE.OLEDB.12.0"));
    EXPECT_EQ(c.urlFecha, "http://localhost:8080/fecha");
    EXPECT_EQ(c.regional, "es-ES");
    EXPECT_EQ(c.desplazamientoRespaldo, 7);
}

TEST(Configuracion, EdgeValues) {
    // No provider at all, an explicit empty key, a relative XDG folder (ignored),
    // an offset that is not a number (default kept).
    const Configuracion c = Con({{"HOME", "/h"},
                                 {"XDG_DATA_HOME", "relativo"},
                                 {"TERVOXA_DB_PROVIDERS", ""},
                                 {"TERVOXA_DB_PASSWORD", ""},
                                 {"TERVOXA_BACKUP_OFFSET", "7x"},
                                 {"TERVOXA_REGISTRY_DIR", "/reg"}});
    EXPECT_TRUE(c.proveedores.empty());
    EXPECT_EQ(c.claveBaseDatos, "");
    // TERVOXA_REGISTRY_DIR is taken as it stands, with no subfolder added. It also hides the XDG
    // value, so the relative folder needs a second set of settings below.
    EXPECT_EQ(c.dirRegistro, "/reg");
    EXPECT_EQ(c.desplazamientoRespaldo, kDesplazamientoRespaldoPredeterminado);
    EXPECT_EQ(Con({{"HOME", "/h"}, {"XDG_DATA_HOME", "relativo"}}).dirRegistro,
              "/h/.local/share/tervoxa-nalvora/registry");
}

}  // namespace

namespace tervoxa {
namespace {

// The password is read once and then leaves the process environment: the
// editor and every other program started from here go without it.
TEST(Configuracion, ThePasswordSettingIsNotInheritedByStartedPrograms) {
    ::setenv(kVariableClaveBaseDatos, "secreto-de-prueba", 1);
    // Reading the settings is what removes the variable, so this must come before the launch.
    const Configuracion c = Configuracion::DesdeEntorno();
    EXPECT_EQ(c.claveBaseDatos, "secreto-de-prueba");

    const soporte::CarpetaTemporal dir("tervoxa-entorno");
    procesos::OpcionesLanzamiento op;
    // Receives what the child writes to its error output, which is why the shell command sends env
    // there.
    op.registro = dir.Ruta() / "entorno.txt";
    const auto r = procesos::Lanza({"/bin/sh", "-c", "env >&2"}, op);
    ASSERT_EQ(r.estado, procesos::Lanzamiento::Estado::Iniciado);
    int estado = 0;
    // Waits for the shell to finish, so the file is complete before it is read.
    ASSERT_EQ(::waitpid(r.pid, &estado, 0), r.pid);
    const std::string entorno = soporte::Lee(op.registro);
    // Shows that the listing really was captured; on an empty file the two checks below would pass
    // for nothing.
    EXPECT_NE(entorno.find("PATH="), std::string::npos);
    EXPECT_EQ(entorno.find(kVariableClaveBaseDatos), std::string::npos);
    // Searches for the value too, in case it was passed on under another name.
    EXPECT_EQ(entorno.find("secreto-de-prueba"), std::string::npos);
}

}  // namespace
}  // namespace tervoxa
