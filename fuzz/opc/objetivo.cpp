#include "objetivo.hpp"

#include <cstdlib>
#include <string_view>

#include "office/opc/paquete.hpp"
#include "office/sheet/lectura.hpp"
#include "office/sheet/modelo.hpp"
#include "runtime/error.hpp"

namespace tervoxa::fuzz {

namespace {
// The bytes as a worksheet's text: the direct cell reader may take only what
// the document parser takes (a text it took that the parser refuses would
// open a damaged sheet and fail later, in the middle of some operation).
void ProbarLectorDeHoja(std::string_view texto) {
    if (!hoja::CeldasLeidas::Leer(texto)) return;
    pugi::xml_document doc;
    try {
        opc::ParsearXmlSeguro(doc, texto, "hoja");
    } catch (const ErrorDeEjecucion&) {
        std::abort();
    }
    if (std::string_view(doc.document_element().name()) != "worksheet" || !doc.document_element().child("sheetData")) {
        std::abort();
    }
}
}  // namespace

int ProbarPaqueteYLibro(const std::uint8_t* datos, std::size_t tam) {
    std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    ProbarLectorDeHoja(bytes);
    opc::Limites limites;
    limites.maxBytesPorParte = 8u << 20;
    limites.maxBytesTotales = 32u << 20;
    try {
        auto p = opc::Paquete::DesdeMemoria(bytes, limites);
        for (auto& n : p.Partes()) {
            (void)p.TipoDeContenido(n);
            for (auto& r : p.Relaciones(n)) {
                try {
                    (void)p.ParteDestino(n, r);
                } catch (const ErrorDeEjecucion&) {
                }
            }
        }
    } catch (const ErrorDeEjecucion&) {
    }
    try {
        hoja::Application app;
        auto& libro = app.Workbooks().Open("/tmp/fuzz.xlsx", bytes);
        for (long i = 1; i <= libro.Sheets().Count(); ++i) {
            auto& h = libro.Sheets().Item(i);
            if (h.EsHojaDeGrafico()) continue;
            // A corner first, as a grader reads it (straight from the sheet's
            // text), then the whole used range from the document.
            for (long f = 1; f <= 20; ++f) {
                for (long c = 1; c <= 8; ++c) {
                    try {
                        (void)h.Cells(f, c).Value();
                        (void)h.Cells(f, c).Formula();
                    } catch (const ErrorDeEjecucion&) {
                    }
                }
            }
            auto usado = h.UsedRange().Area();
            long celdas = 0;
            for (long f = usado.fila1; f <= usado.fila2 && celdas < 2000; ++f) {
                for (long c = usado.col1; c <= usado.col2 && celdas < 2000; ++c, ++celdas) {
                    auto r = h.Cells(f, c);
                    try {
                        (void)r.Value();
                        (void)r.Formula();
                        (void)r.NumberFormat();
                        (void)r.Font().Color();
                        (void)r.Interior().ColorIndex();
                    } catch (const ErrorDeEjecucion&) {
                    }
                }
            }
            (void)h.Tab().ColorIndex();
        }
        (void)libro.Names().Count();
    } catch (const ErrorDeEjecucion&) {
    }
    return 0;
}

}  // namespace tervoxa::fuzz

#ifdef TERVOXA_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tam) {
    return tervoxa::fuzz::ProbarPaqueteYLibro(datos, tam);
}
#endif
