#pragma once
// What the text interop tests share: a document LibreOffice opened and
// saved again as .docx, headless, with a profile of its own, and a suite
// over one such document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "office/text/modelo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace tervoxa::prueba {

// The document at `origen` as LibreOffice saves it again, written in
// `carpeta`/salida (the profile goes in `carpeta`/perfil); nullopt when the
// conversion failed.
inline std::optional<std::filesystem::path> GuardadoPorLibreOffice(const soporte::CarpetaTemporal& carpeta,
                                                                  const std::filesystem::path& origen) {
    auto salida = carpeta.Ruta() / "salida";
    std::filesystem::create_directories(salida);
    // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
    std::string cmd = "timeout 180 soffice --headless --norestore -env:UserInstallation=file://";
    cmd.append((carpeta.Ruta() / "perfil").string())
        .append(" --convert-to 'docx:MS Word 2007 XML' --outdir ")
        .append(soporte::Comillas(salida.string()))
        .append(" ")
        .append(soporte::Comillas(origen.string()))
        .append(" >/dev/null 2>&1");
    if (std::system(cmd.c_str()) != 0) return std::nullopt;
    auto guardado = salida / origen.filename();
    if (!std::filesystem::exists(guardado)) return std::nullopt;
    return guardado;
}

// Has guarda_en_writer.py open `origen` in Writer, edit it as each output
// of `salidas` (its JSON object) says and save each in `carpeta`, with the
// profile `perfil`: the script's exit status (0 when every output was saved).
inline int EditadoEnWriter(const std::filesystem::path& origen, const std::filesystem::path& carpeta,
                           const std::filesystem::path& perfil, const std::string& salidas) {
    // Built by appending (chains of + on temporaries upset GCC's bounds warnings).
    std::string cmd = "timeout 180 /usr/bin/python3 ";
    std::string script = TERVOXA_SOURCE_DIR;
    script.append("/tests/office/text/guarda_en_writer.py");
    cmd.append(soporte::Comillas(script));
    for (const auto& a : {origen.string(), carpeta.string(), perfil.string(), salidas}) {
        cmd.append(" ").append(soporte::Comillas(a));
    }
    cmd.append(" >/dev/null 2>&1");
    return std::system(cmd.c_str());
}

// A suite over one document that LibreOffice opened and saved again, read
// once for the suite: `Fuente::Bytes()` gives the original and
// `Fuente::kCarpeta` names the scratch folder. Each case opens the saved
// file as `doc_`; without soffice every case is skipped.
//   struct Original { static constexpr const char* kCarpeta = "..."; static std::string Bytes(); };
//   using MiSuite = prueba::DocumentoReguardado<Original>;
template <class Fuente>
class DocumentoReguardado : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice(false)) return;
        carpeta_.emplace(Fuente::kCarpeta);
        auto origen = carpeta_->Escribe("original.docx", Fuente::Bytes());
        guardado_ = GuardadoPorLibreOffice(*carpeta_, origen).value_or("");
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    void SetUp() override {
        if (!soporte::HaySoffice(false)) GTEST_SKIP() << "soffice no está instalado";
        ASSERT_TRUE(std::filesystem::exists(guardado_)) << "LibreOffice no guardó el documento";
        doc_ = &app_.Documents().Open(guardado_);
    }
    texto::Application app_;
    texto::Document* doc_ = nullptr;
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::filesystem::path guardado_;
};

}  // namespace tervoxa::prueba
