#include "core/contexto.hpp"

#include "platform/processes/procesos.hpp"
#include "platform/registry/registry.hpp"

namespace tervoxa {

Host HostHojalen() { return {"Excel", "002", "hojalen", "Hoja de cálculo"}; }
Host HostTextalen() { return {"Word", "001", "textalen", "Procesador de textos"}; }
Host HostDiapolen() { return {"PowerPoint", "003", "diapolen", "Presentaciones"}; }

registro::Registro& Contexto::Reg() {
    if (!registro) registro = std::make_shared<registro::Registro>(config.dirRegistro);
    return *registro;
}

procesos::TablaProcesos& Contexto::Procesos() {
    if (!procesos) procesos = std::make_shared<procesos::ProcesosLinux>();
    return *procesos;
}

}  // namespace tervoxa
