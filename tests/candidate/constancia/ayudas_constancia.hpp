#pragma once
// The certificate tests' world: a program folder, a drive root for the
// Windows paths, a question bank with the run's result rows, a context on the
// headless forms backend, and a class registry that registration fills.
#include "candidate/constancia/constancia.hpp"
#include "core/contexto.hpp"
#include "platform/db/db.hpp"
#include "platform/forms/headless.hpp"
#include "platform/pdf/ayudas.hpp"
#include "platform/pdf/componente.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tervoxa::constancia::prueba {

namespace fs = std::filesystem;

inline constexpr const char* kVoucher = "6112-0131-0153-3012";
inline constexpr const char* kNombre = "María Fernanda Núñez López";

class MundoConstancia {
public:
    // `nombre` names the scratch folder; `backend` replaces the headless one.
    explicit MundoConstancia(const std::string& nombre, std::unique_ptr<forms::Headless> backend = {});
    ~MundoConstancia();

    // Adds `correctos` rows with Status "Correcto" and `incorrectos` with
    // "Incorrecto" to Res for (categoria, sub), under the run `voucher`.
    void AgregaRes(const std::string& categoria, const std::string& sub, int correctos, int incorrectos,
                   const std::string& voucher = kVoucher);
    // Replaces the view Cat by a table of that name with the given columns
    // after IdExamen, categoria, SubCategoria (e.g. "Correcto INTEGER").
    void CatComoTabla(const std::string& columnasDeConteo);
    void Ejecuta(const std::string& sql, std::initializer_list<Variant> parametros = {});

    // The click with the test's services.
    std::optional<fs::path> Clic(std::int16_t iTotalRes, std::int16_t puntaje);

    fs::path Constancias() const { return carpeta / "programa" / "Constancias"; }
    fs::path DllDelSistema() const;  // where the component's file is written
    std::vector<fs::path> ArchivosEnConstancias() const;

    fs::path carpeta;
    forms::Headless* headless = nullptr;
    std::unique_ptr<forms::Forms> formas;
    std::unique_ptr<Contexto> ctx;
    pdf::RegistroClasesEnMemoria clases;
    Servicios servicios;
    std::vector<fs::path> registrados;  // files handed to registration
    std::vector<std::string> abiertos;  // files Show asked the viewer to open
    bool registroFunciona = true;       // the registration records the class
    std::string version;                // DatosResultados::version
};

// The words of a page from `pdftotext -bbox`, with helpers.
using pdf::prueba::Pagina;
using pdf::prueba::Palabra;
// Every word of the page with this text.
std::vector<Palabra> Todas(const Pagina& p, const std::string& texto);
// The page's words joined with blanks, top to bottom, left to right.
std::string TextoDePagina(const Pagina& p);
// Words whose top lies within [top - 8, top + 10] (one table row or header line).
std::vector<Palabra> EnFila(const Pagina& p, double top);
std::string TextoDeFila(const Pagina& p, double top);

}  // namespace tervoxa::constancia::prueba
