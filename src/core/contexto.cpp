/*
 * Supplies the fixed constants of the three programs and creates two platform services on demand.
 * Each host function returns a fresh value that the Contexto constructor moves into its own
 * fields; the scenario rule inside it tells how an item's number, selector or name becomes a
 * resource id. The two accessors fill an empty shared pointer at the first call and reuse whatever
 * it holds afterwards.
 */
#include "core/contexto.hpp"

#include "platform/processes/procesos.hpp"
#include "platform/registry/registry.hpp"

namespace tervoxa {

// With desdeRecurso 0 the selector is never consulted: item 25 uses scenario 1000 + 25 = 1025.
Host HostHojalen() {
    return {.csNombreAplicacion = "Excel",
            .csCodigoPrograma = "002",
            .sEjecutable = "hojalen",
            .sMateria = "Hoja de cálculo",
            .csBanco = "MSODBExcel",
            .escenarios = {.base = 1000, .desdeRecurso = 0, .baseRecurso = 0, .porArchivo = {}}};
}

// Items 100 and above share seven scenario documents, chosen by the item's
// selector.
Host HostTextalen() {
    // Item 42 uses 1000 + 42 = 1042, but item 100 with selector 3 uses 1100 + 3 = 1103.
    return {.csNombreAplicacion = "Word",
            .csCodigoPrograma = "001",
            .sEjecutable = "textalen",
            .sMateria = "Procesador de textos",
            .csBanco = "MSODBWord",
            .escenarios = {.base = 1000, .desdeRecurso = 100, .baseRecurso = 1100, .porArchivo = {}}};
}

// Each item names one of a few shared scenario documents.
Host HostDiapolen() {
    // A filled porArchivo overrides the numeric rule, so the zeros play no part. Names must match
    // exactly, accents and case included.
    return {.csNombreAplicacion = "PowerPoint",
            .csCodigoPrograma = "003",
            .sEjecutable = "diapolen",
            .sMateria = "Presentaciones",
            .csBanco = "MSODBPowerPoint",
            .escenarios = {.base = 0,
                           .desdeRecurso = 0,
                           .baseRecurso = 0,
                           .porArchivo = {{"Análisis", 1001},
                                          {"Cronograma", 1002},
                                          {"MKT", 1003},
                                          {"Oficentro", 1004},
                                          {"PC Office", 1005},
                                          {"Sismos", 1006},
                                          {"Vacia", 1007},
                                          {"Estructura KVB", 1008}}}};
}

// config.dirRegistro is read only when the store is created; changing it later does not move a
// registry already in use.
registro::Registro& Contexto::Reg() {
    if (!registro) registro = std::make_shared<registro::Registro>(config.dirRegistro);
    return *registro;
}

procesos::TablaProcesos& Contexto::Procesos() {
    if (!procesos) procesos = std::make_shared<procesos::ProcesosLinux>();
    return *procesos;
}

}  // namespace tervoxa
