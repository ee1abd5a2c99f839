#pragma once
// A document written here, opened and saved again as .docx by LibreOffice
// (headless, with a profile of its own inside `carpeta`), for the tests
// that read what LibreOffice writes.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <optional>

#include "office/text/modelo.hpp"
#include "support/archivos.hpp"
#include "support/sistema.hpp"

namespace tervoxa::prueba {

// The path of the file LibreOffice saved; empty when it saved none.
inline std::filesystem::path GuardarConLibreOffice(const soporte::CarpetaTemporal& carpeta, std::string_view nombre,
                                                   std::string_view bytes) {
    auto origen = carpeta.Escribe(std::string(nombre), bytes);
    auto salida = carpeta.Ruta() / "salida";
    std::filesystem::create_directories(salida);
    std::string cmd = "timeout 180 soffice --headless --norestore -env:UserInstallation=file://" +
                      (carpeta.Ruta() / "perfil").string() + " --convert-to 'docx:MS Word 2007 XML' --outdir '" +
                      salida.string() + "' '" + origen.string() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return {};
    auto guardado = salida / std::filesystem::path(nombre).replace_extension(".docx");
    return std::filesystem::exists(guardado) ? guardado : std::filesystem::path();
}

// A suite over one document LibreOffice saved once for all its tests:
// `Prueba` gives the document (static std::string Original()) and a name
// for its folder (static constexpr const char* kNombre). Each test finds it
// open in doc_; without soffice the tests are skipped.
template <class Prueba>
class GuardadoPorLibreOffice : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!soporte::HaySoffice(false)) return;
        carpeta_.emplace(Prueba::kNombre);
        guardado_ = GuardarConLibreOffice(*carpeta_, std::string(Prueba::kNombre) + ".docx", Prueba::Original());
    }
    static void TearDownTestSuite() { carpeta_.reset(); }
    void SetUp() override {
        if (!soporte::HaySoffice(false)) GTEST_SKIP() << "soffice no está instalado";
        ASSERT_FALSE(guardado_.empty()) << "LibreOffice no guardó el documento";
        doc_ = &app_.Documents().Open(guardado_);
    }
    texto::Application app_;
    texto::Document* doc_ = nullptr;
    static inline std::optional<soporte::CarpetaTemporal> carpeta_;
    static inline std::filesystem::path guardado_;
};

}  // namespace tervoxa::prueba
