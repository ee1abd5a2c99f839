#include "engine/powerpoint/preparacion.hpp"

#include <string>

#include "core/archivos_programa.hpp"
#include "office/slides/numeros.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"

namespace tervoxa::motor::powerpoint {

namespace {

diapo::Presentation& Activa(Preparando& p) { return p.app.ActivePresentation(); }

// Runs one step, a failure skipped.
template <class F>
void SinFallas(F&& paso) {
    try {
        paso();
    } catch (const ErrorDeEjecucion&) {
    }
}

// Slides 5, 4, 3 and 2 deleted.
void BorraDiapositivas5a2(diapo::Presentation& pr) {
    for (long i = 5; i >= 2; --i) pr.Slides().Item(i).Delete();
}

// Item 5: slides 5 to 2 deleted, then (failures skipped) Shapes(i) of slide
// 1 deleted for i = 1..n with n counted once: every other shape goes.
void Prepara05(Preparando& p) {
    diapo::Presentation& pr = Activa(p);
    BorraDiapositivas5a2(pr);
    long n = 0;
    SinFallas([&] { n = pr.Slides().Item(1).Shapes().Count(); });
    for (long i = 1; i <= n; ++i) SinFallas([&] { pr.Slides().Item(1).Shapes().Item(i).Delete(); });
    CorrigeTarea(p, "ALTO)", "ALTO");
}

// Items 7 and 50: the text of slide 2's second shape, as the candidate gets it.
void TextoOriginal(Preparando& p) {
    p.forma.TextoOriginal = Activa(p).Slides().Item(2).Shapes().Item(2).TextFrame().TextRange().Text();
}

void Prepara07(Preparando& p) {
    TextoOriginal(p);
    CorrigeTarea(p, "VIÑETAS)", "VIÑETAS");
}

void Prepara10(Preparando& p) {
    GeneraRecursos(p.ctx, 302, p.ctx.gsMisDocumentos + "\\Datos sísmicos.xls");
}

void Prepara11(Preparando& p) {
    GeneraRecursos(p.ctx, 301, p.ctx.gsMisDocumentos + "\\Ventas por zonas.doc");
    p.forma.msZonas = {"", "ZONAS DE VENTAS", "ZONA NORTE", "ZONA SUR", "ZONA OESTE", "ZONA ESTE"};
}

// Item 12: the picture in the documents and in the pictures folder; slides 5
// to 2 deleted, failures skipped from there on.
void Prepara12(Preparando& p) {
    GeneraRecursos(p.ctx, 303, p.ctx.gsMisDocumentos + "\\OFFICELOGO.bmp");
    GeneraRecursos(p.ctx, 303, p.ctx.gsMisDocumentos + "\\Mis imágenes\\OFFICELOGO.bmp");
    diapo::Presentation& pr = Activa(p);
    for (long i = 5; i >= 2; --i) SinFallas([&] { pr.Slides().Item(i).Delete(); });
}

// Items 19 and 21: slides 3 and 4 put on slide 1's design.
void Prepara19y21(Preparando& p) {
    diapo::Presentation& pr = Activa(p);
    const diapo::Design d = pr.Slides().Item(1).Design();
    pr.Slides().Item(3).Design(d);
    pr.Slides().Item(4).Design(d);
}

// A slide's SlideShowTransition.AdvanceTime set to `segundos`: its
// transition element (made where it is missing, after the colour map).
void PonAvance(diapo::Presentation& pr, const diapo::Slide& s, long segundos) {
    pugi::xml_node raiz = pr.RaizDe(s.Parte());
    pugi::xml_node t = raiz.child("p:transition");
    if (!t) {
        pugi::xml_node antes = raiz.child("p:clrMapOvr");
        if (!antes) antes = raiz.child("p:cSld");
        t = antes ? raiz.insert_child_after("p:transition", antes) : raiz.append_child("p:transition");
    }
    const std::string ms = std::to_string(segundos * 1000);
    pugi::xml_attribute a = t.attribute("advTm");
    if (!a) a = t.append_attribute("advTm");
    a.set_value(ms.c_str());
    pr.Cambio();
}

// Items 20 and 29: every slide advances after 15 s, saved.
void Prepara20y29(Preparando& p) {
    diapo::Presentation& pr = Activa(p);
    for (const diapo::Slide& s : pr.Slides().Range()) PonAvance(pr, s, 15);
    pr.Save();
}

void Prepara27(Preparando& p) {
    diapo::Shapes formas = Activa(p).Slides().Item(2).Shapes();
    for (long i = formas.Count(); i >= 1; --i) formas.Item(i).Delete();
}

// Item 37: only the title slide's layout kept, its footer placeholder added back.
void Prepara37(Preparando& p) {
    diapo::CustomLayouts disenos = Activa(p).SlideMaster().CustomLayouts();
    for (long i = disenos.Count(); i >= 1; --i) {
        diapo::CustomLayout d = disenos.Item(i);
        if (UCase(d.Name()) != "DIAPOSITIVA DE TÍTULO") d.Delete();
    }
    Activa(p).SlideMaster().CustomLayouts().Item(1).Shapes().AddPlaceholder(diapo::ppPlaceholderFooter);
    CorrigeTarea(p, " Y SE ACTUALICE LA FECHA EN FORMA AUTOMÁTICA", " UN FORMATO DE FECHA QUE INCLUYA DÍA , MES Y AÑO");
}

void Prepara38(Preparando& p) {
    diapo::Presentation& pr = Activa(p);
    pr.Convert2(pr.FullName() + "x");
}

// Items 39 to 43: a blank first slide with a rectangle, a triangle and an oval.
void Prepara39a43(Preparando& p) {
    diapo::Slide s = Activa(p).Slides().Add(1, diapo::ppLayoutBlank);
    s.Shapes().AddShape(1, 100, 100, 120, 250).TextFrame().TextRange().Text("Innovación");
    s.Shapes().AddShape(7, 300, 200, 200, 250).TextFrame().TextRange().Text("Tecnología");
    s.Shapes().AddShape(9, 400, 100, 250, 250).TextFrame().TextRange().Text("Globalización");
}

void Prepara50(Preparando& p) { TextoOriginal(p); }

void Prepara51(Preparando& p) {
    Activa(p).Slides().Add(1, diapo::ppLayoutBlank);
    CorrigeTarea(p, "AGRGUE", "AGREGUE");
}

const Preparacion kPreparaciones[] = {
    {5, 5, &Prepara05},       {7, 7, &Prepara07},       {10, 10, &Prepara10}, {11, 11, &Prepara11},
    {12, 12, &Prepara12},     {19, 19, &Prepara19y21},  {20, 20, &Prepara20y29}, {21, 21, &Prepara19y21},
    {27, 27, &Prepara27},     {29, 29, &Prepara20y29},  {37, 37, &Prepara37}, {38, 38, &Prepara38},
    {39, 43, &Prepara39a43},  {50, 50, &Prepara50},     {51, 51, &Prepara51},
};

}  // namespace

void Prepara(std::int16_t id, Preparando p) {
    for (const Preparacion& e : kPreparaciones)
        if (id >= e.desde && id <= e.hasta) {
            e.prepara(p);
            return;
        }
}

void CorrigeTarea(Preparando& p, std::string_view buscado, std::string_view nuevo) {
    if (p.motor == nullptr) return;
    std::string& texto = p.motor->INST().Text;
    texto = Replace(texto, buscado, nuevo);
}

}  // namespace tervoxa::motor::powerpoint
