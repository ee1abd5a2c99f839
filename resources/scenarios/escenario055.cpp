// Scenario of item 55: the flowchart of a design's approval on sheet
// "Diagrama", 17 shapes: nine flowchart boxes and eight arrows between them.
// The arrow from the decision "Le gusta el diseño al cliente?" to the
// connector "El diseño es aprobado" is missing.
#include "office/sheet/formas.hpp"
#include "scenarios/escenarios.hpp"

namespace tervoxa::escenarios {

namespace {
// Autoshape kinds of the flowchart boxes.
constexpr long kProceso = 61, kDecision = 63, kDocumento = 67, kTerminal = 69, kConector = 73;

struct Caja {
    long tipo;
    const char* nombre;
    const char* texto;
    double x, y, w, h;
};

hoja::Shape Flecha(hoja::Worksheet& h, const hoja::Shape& de, long sitioDe, const hoja::Shape& a, long sitioA,
                   int n) {
    const double x1 = de.Left() + de.Width() / 2, y1 = de.Top() + de.Height();
    const double x2 = a.Left() + a.Width() / 2, y2 = a.Top();
    hoja::Shape c = h.Shapes().AddConnector(hoja::msoConnectorStraight, x1, y1, x2, y2);
    c.Name(std::to_string(n) + " Straight Arrow Connector");
    c.ConnectorFormat().BeginConnect(de, sitioDe);
    c.ConnectorFormat().EndConnect(a, sitioA);
    // An arrow head at its end, as the editor's arrow connector draws it.
    auto pr = c.Xml().child("xdr:spPr");
    auto ln = pr.append_child("a:ln");
    ln.append_attribute("w") = 12700;
    ln.append_child("a:tailEnd").append_attribute("type") = "triangle";
    return c;
}
}  // namespace

void Escenario055(hoja::Workbook& libro) {
    hoja::Worksheet& h = libro.Sheets().Item(1);
    h.Name("Diagrama");
    h.Range("A1").Value(Variant("Proceso de aprobación del diseño"));
    h.Range("A1").Font().Bold(true);
    h.Range("A1").Font().Size(14);

    // Boxes in the order of the sheet's shapes (1 to 7, then 9 and 10).
    const Caja cajas[] = {
        {kTerminal, "1 Flowchart: Terminator", "Inicio", 90, 30, 130, 30},
        {kProceso, "2 Flowchart: Process", "Recibir la solicitud del cliente", 80, 90, 150, 40},
        {kProceso, "3 Flowchart: Process", "Elaborar el diseño", 80, 160, 150, 40},
        {kDocumento, "4 Flowchart: Document", "Presentar el diseño al cliente", 80, 230, 150, 45},
        {kProceso, "5 Flowchart: Process", "Corregir el diseño", 300, 160, 140, 40},
        {kProceso, "6 Flowchart: Process", "Elaborar la orden de trabajo", 80, 540, 150, 40},
        {kTerminal, "7 Flowchart: Terminator", "Fin", 90, 610, 130, 30},
    };
    std::vector<hoja::Shape> f;
    auto pon = [&](const Caja& k) {
        hoja::Shape s = h.Shapes().AddShape(k.tipo, k.x, k.y, k.w, k.h);
        s.Name(k.nombre);
        s.Texto(k.texto);
        return s;
    };
    for (const Caja& k : cajas) f.push_back(pon(k));
    hoja::Shape inicio = f[0], solicitud = f[1], diseno = f[2], presenta = f[3], corrige = f[4], orden = f[5],
                fin = f[6];
    Flecha(h, inicio, 3, solicitud, 1, 8);
    hoja::Shape decision = pon({kDecision, "9 Flowchart: Decision",
                                "Le gusta el diseño al cliente?", 65, 310, 180, 90});
    hoja::Shape aprobado = pon({kConector, "10 Flowchart: Connector",
                                "El diseño es aprobado", 110, 440, 90, 70});
    Flecha(h, solicitud, 3, diseno, 1, 11);
    Flecha(h, diseno, 3, presenta, 1, 12);
    Flecha(h, presenta, 3, decision, 1, 13);
    Flecha(h, decision, 4, corrige, 3, 14);
    Flecha(h, corrige, 2, diseno, 4, 15);
    Flecha(h, aprobado, 5, orden, 1, 16);
    Flecha(h, orden, 3, fin, 1, 17);
    h.Range("J21").Value(Variant("No"));
    h.Range("C28").Value(Variant("Sí"));
}

}  // namespace tervoxa::escenarios
