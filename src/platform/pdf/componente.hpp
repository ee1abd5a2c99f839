#pragma once
// Installing and creating the PDF writer as a registered component.
//
// The component's file (what the programs carry as resource CUSTOM 107 and
// write into the system folder) is a small text descriptor:
//
//   [TervoxaComponente]
//   Clase=cPDF
//   ProgID=oPDF.cPDF
//   CLSID={xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}
//   Version=1.0.0
//   Descripcion=...            (optional)
//
// Registering it (RegistraComponente, the `tervoxa-regsvr` command) records
// under HKEY_CLASSES_ROOT:
//   <ProgID>                          (default) = Descripcion
//   <ProgID>\CLSID                    (default) = CLSID
//   CLSID\<CLSID>                     (default) = Descripcion
//   CLSID\<CLSID>\ProgID              (default) = ProgID
//   CLSID\<CLSID>\InprocServer32      (default) = absolute path of the file
//                                     ThreadingModel = "Apartment"
// and CreaObjeto follows the same keys back: ProgID -> CLSID -> file.
#include "platform/pdf/pdf.hpp"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa::pdf {

inline constexpr const char* kProgIdPdf = "oPDF.cPDF";

// The keys of HKEY_CLASSES_ROOT that registration writes and creation reads.
// Keys are paths below the root with backslashes ("CLSID\\{...}\\InprocServer32");
// an empty value name is the key's default value. The program binds this to
// its registry store.
class RegistroClases {
public:
    virtual ~RegistroClases() = default;
    // The text value `nombre` of `clave`; nothing when the key or value is absent.
    virtual std::optional<std::string> Lee(std::string_view clave, std::string_view nombre) = 0;
    // Creates the key (and its parents) when missing and sets the text value.
    virtual void Escribe(std::string_view clave, std::string_view nombre, std::string_view valor) = 0;
};

// A class registry held in memory (keys and names compared without regard to
// case), for tests and for programs that run without a registry store.
class RegistroClasesEnMemoria : public RegistroClases {
public:
    std::optional<std::string> Lee(std::string_view clave, std::string_view nombre) override;
    void Escribe(std::string_view clave, std::string_view nombre, std::string_view valor) override;

private:
    std::map<std::pair<std::string, std::string>, std::string> valores_;
};

struct DescriptorComponente {
    std::string Clase;
    std::string ProgID;
    std::string CLSID;
    std::string Version;
    std::string Descripcion;
};

// Reads the descriptor in `ruta`; nothing when the file is missing, too large
// or not a valid descriptor of a class this program knows.
std::optional<DescriptorComponente> LeeDescriptor(const std::filesystem::path& ruta);

// Records the component of file `ruta` in the class registry. Throws
// ErrorDeEjecucion 53 when the file is missing and 5 when it is not a valid
// descriptor; nothing is written then.
DescriptorComponente RegistraComponente(const std::filesystem::path& ruta, RegistroClases& registro);

// Creates the object registered under `progId`: error 429 ("El componente
// ActiveX no puede crear el objeto.") when the ProgID or its CLSID is not
// registered, the registered file is missing or is not a valid descriptor of
// this ProgID and CLSID. The new writer shows its files with `abridor`.
std::unique_ptr<cPDF> CreaObjeto(std::string_view progId, RegistroClases& registro,
                                 AbridorDeArchivos abridor = AbridorDelEscritorio());

// The `tervoxa-regsvr` command: `tervoxa-regsvr [/s] <file> [/s]`. Registers
// the component file, says so on `salida` unless /s (silent) is given, and
// returns the exit status: 0 done, 1 bad usage, 3 the file is missing or not a
// component, 5 the registry could not be written.
int EjecutaRegsvr(const std::vector<std::string>& argumentos, RegistroClases& registro, std::ostream& salida);

}  // namespace tervoxa::pdf
