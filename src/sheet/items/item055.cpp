// Item 55: a straight arrow connector of 3 points drawn from the decision
// "Le gusta el diseño al cliente?" to the connector "El diseño es aprobado"
// of the flowchart on the active sheet (17 shapes; the new one is the 18th).
#include "office/sheet/formas.hpp"
#include "runtime/conversion.hpp"
#include "sheet/calificador.hpp"
#include "sheet/items/comparaciones.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr long kFormasDelEscenario = 17;

bool Contiene(const std::string& s, std::string_view parte) { return s.find(parte) != std::string::npos; }
}  // namespace

void Reactivo055(Corrida& c) {
    hoja::Shapes formas = c.ActiveSheet().Shapes();
    const long n = formas.Count();
    c.puntaje = 0;
    if (n == 0) {
        c.sMensajes[1] =
            "Se eliminarón todos los objetos de la hoja de cálculo, por lo tanto este ejercicio no se evalúa.";
        return;
    }
    if (n < kFormasDelEscenario) {
        c.sMensajes[1] =
            "Se eliminarón algunos objetos de la hoja de cálculo, por lo tanto este ejercicio no se evalúa.";
        return;
    }
    if (n == kFormasDelEscenario) {
        c.sMensajes[1] = kNoResuelto;
        return;
    }
    if (n > kFormasDelEscenario + 1) {
        c.sMensajes[1] =
            "Existen más objetos de los esperados en la hoja de cálculo, por lo tanto este ejercicio no se evalúa.";
        return;
    }

    // The new shape: a failing read tells a shape that is no connector.
    c.IgnoraFallas(true);
    hoja::Shape s = formas.Item(18);
    bool conectado = false;
    const bool leido = c.Paso([&] {
        conectado = s.ConnectorFormat().BeginConnected() && s.ConnectorFormat().EndConnected();
    });
    if (!leido || !conectado) {
        c.sMensajes[1] = !leido ? "La figura que agregó no corresponde a un conector."
                                : "El conector que agregó no tiene ninguna conexión con los objetos especificados.";
        return;
    }

    // In this mode a test whose read fails counts as held, and a sentence
    // whose read fails is left out.
    auto prueba = [&c](auto&& condicion) {
        bool r = true;
        if (!c.Paso([&] { r = condicion(); })) r = true;
        return r;
    };
    auto agrega = [&c](auto&& frase) { c.Paso([&] { c.sMensajes[1] += frase(); }); };
    auto inicio = [&] { return UCase(s.ConnectorFormat().BeginConnectedShape().Name()); };
    auto fin = [&] { return UCase(s.ConnectorFormat().EndConnectedShape().Name()); };

    if (prueba([&] {
            const std::string nombre = UCase(s.Name());
            return (Contiene(nombre, "STRAIGHT ARROW CONNECTOR") || Contiene(nombre, "CONECTOR RECTO DE FLECHA")) &&
                   MismoAncho(s.Line().Weight(), 3) && inicio() == "9 FLOWCHART: DECISION" &&
                   fin() == "10 FLOWCHART: CONNECTOR";
        })) {
        c.Acierto(1);
        return;
    }

    if (prueba([&] { return !Contiene(UCase(s.Name()), "CONECTOR RECTO DE FLECHA"); }))
        c.sMensajes[1] = "El conector que agrego no corresponde a una línea de flecha recta. ";
    if (prueba([&] { return !MismoAncho(s.Line().Weight(), 3); }))
        agrega([&] {
            return "Establecio un ancho para el conector de ('" + CStr(Variant(s.Line().Weight())) +
                   "' Pts.) en lugar de 3 Pts.)";
        });
    // The text of the first shape, among shapes 1 to 18, named as the shape
    // at that end of the connector.
    auto textoDe = [&](const std::string& nombre) {
        for (long i = 1; i <= kFormasDelEscenario + 1; ++i) {
            if (prueba([&] { return UCase(formas.Item(i).Name()) == nombre; }))
                return formas.Item(i).TextFrame2().Text();
        }
        return std::string();
    };
    if (prueba([&] { return inicio() != "9 FLOWCHART: DECISION"; }))
        agrega([&] {
            return "El extremo izquierdo del conector esta ligado a la forma ('" + textoDe(inicio()) +
                   "') en lugar de la forma 'Le gusta el diseño al cliente?'. ";
        });
    if (prueba([&] { return fin() != "10 FLOWCHART: CONNECTOR"; }))
        agrega([&] {
            return "El extremo derecho del conector esta ligado a la forma ('" + textoDe(fin()) +
                   "') en lugar de la forma 'El diseño es aprobado'. ";
        });
}

}  // namespace tervoxa::hojacal::items
