// The shape, chart-object and comment collections keep what they read of a
// sheet between calls; every change made through the model must show in
// the next read, never the list as it was before.
#include <algorithm>
#include <functional>
#include <sstream>

#include "comun.hpp"

using namespace tervoxa;
using namespace tervoxa::hoja;
using namespace tervoxa::prueba;

namespace {

// Everything the collections report of a sheet, as text, read through the
// same objects a caller would use.
struct Foto {
    std::vector<std::string> formas;    // "name left,top"
    std::vector<std::string> graficos;  // chart object names
    std::vector<std::string> notas;     // "address=text"
    bool operator==(const Foto&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Foto& f) {
    auto lista = [&](const char* t, const std::vector<std::string>& v) {
        o << t << "[";
        for (auto& s : v) o << s << "; ";
        o << "] ";
    };
    lista("formas", f.formas);
    lista("graficos", f.graficos);
    lista("notas", f.notas);
    return o;
}

Foto Fotografiar(Worksheet& h) {
    Foto f;
    auto formas = h.Shapes();
    for (long i = 1; i <= formas.Count(); ++i) {
        auto s = formas.Item(i);
        std::ostringstream t;
        t << s.Name() << " " << s.Left() << "," << s.Top();
        f.formas.push_back(t.str());
        // Looked up by name, the same shape.
        EXPECT_EQ(formas.Item(s.Name()).Xml(), s.Xml()) << s.Name();
    }
    auto graficos = h.ChartObjects();
    for (long i = 1; i <= graficos.Count(); ++i) f.graficos.push_back(graficos.Item(i).Name());
    auto notas = h.Comments();
    for (long i = 1; i <= notas.Count(); ++i) {
        auto n = notas.Item(i);
        f.notas.push_back(n.Parent().Address(false, false) + "=" + n.Text());
    }
    return f;
}

// A sheet with two shapes, a chart and two comments.
class Vigencia : public LibroNuevo {
protected:
    void SetUp() override {
        LibroNuevo::SetUp();
        Llenar(1, 1, {{"Mes", "Ventas"}, {"Enero", 10.0}, {"Febrero", 20.0}});
        hoja->Shapes().AddShape(msoShapeRectangle, 30, 45, 60, 30);    // Rectángulo 1
        hoja->Shapes().AddShape(msoShapeOval, 120, 60, 40, 40);        // Elipse 2
        hoja->ChartObjects().Add(hoja->Range("A1:B3"), xlPie, 200, 15, 150, 100);  // Gráfico 3
        hoja->Range("C3").AddComment("tres");
        hoja->Range("A1").AddComment("uno");
    }
    Foto Inicial() const {
        return {{"Rectángulo 1 30,45", "Elipse 2 120,60", "Gráfico 3 200,15"}, {"Gráfico 3"}, {"A1=uno", "C3=tres"}};
    }
};

TEST_F(Vigencia, CadaCambioSeVeEnLaLecturaSiguiente) {
    struct Caso {
        const char* nombre;
        std::function<void(Worksheet&)> cambio;
        std::function<void(Foto&, Worksheet&)> esperado;  // applied to the initial picture
    };
    const Caso casos[] = {
        {"forma agregada", [](Worksheet& h) { h.Shapes().AddTextbox(10, 150, 50, 20); },
         [](Foto& f, Worksheet&) { f.formas.push_back("CuadroTexto 4 10,150"); }},
        {"forma borrada", [](Worksheet& h) { h.Shapes().Item("Elipse 2").Delete(); },
         [](Foto& f, Worksheet&) { f.formas.erase(f.formas.begin() + 1); }},
        {"forma renombrada", [](Worksheet& h) { h.Shapes().Item(1L).Name("Caja"); },
         [](Foto& f, Worksheet&) { f.formas[0] = "Caja 30,45"; }},
        {"ancla movida", [](Worksheet& h) {
             h.Shapes().Item(2L).Left(90);
             h.Shapes().Item(2L).Top(150);
         },
         [](Foto& f, Worksheet&) { f.formas[1] = "Elipse 2 90,150"; }},
        // Rows above the shapes hidden through the cells: the anchors stay, the positions move.
        {"fila oculta sobre las formas", [](Worksheet& h) { h.Rows(1).Hidden(true); },
         [](Foto& f, Worksheet&) { f.formas = {"Rectángulo 1 30,30", "Elipse 2 120,45", "Gráfico 3 200,0"}; }},
        {"gráfico agregado", [](Worksheet& h) { h.ChartObjects().Add(h.Range("A1:B3"), xlColumnClustered, 0, 150, 100, 80); },
         [](Foto& f, Worksheet&) {
             f.formas.push_back("Gráfico 4 0,150");
             f.graficos.push_back("Gráfico 4");
         }},
        {"gráfico borrado", [](Worksheet& h) { h.ChartObjects().Item(1L).Delete(); },
         [](Foto& f, Worksheet&) {
             f.formas.pop_back();
             f.graficos.clear();
         }},
        {"formas agrupadas", [](Worksheet& h) { h.Shapes().Group({"Rectángulo 1", "Elipse 2"}); },
         [](Foto& f, Worksheet&) { f.formas = {"Gráfico 3 200,15", "Grupo 4 30,45"}; }},
        {"círculos de datos no válidos", [](Worksheet& h) {
             h.Range("B2:B3").Validation().Add(xlValidateWholeNumber, xlValidAlertStop, xlLess, "15");
             h.CircleInvalid();
         },
         [](Foto& f, Worksheet& h) {
             // Around B3 (20 is not less than 15), a little beyond the cell.
             auto b3 = h.Range("B3");
             std::ostringstream t;
             t << "Óvalo 100000 " << b3.Left() - 4.5 << "," << b3.Top() - 2.25;
             f.formas.push_back(t.str());
         }},
        {"círculos borrados", [](Worksheet& h) {
             h.Range("B2:B3").Validation().Add(xlValidateWholeNumber, xlValidAlertStop, xlLess, "15");
             h.CircleInvalid();
             (void)h.Shapes().Count();
             h.ClearCircles();
         },
         [](Foto&, Worksheet&) {}},
        // A comment between the others takes its place in the sheet's order.
        {"comentario agregado", [](Worksheet& h) { h.Range("B2").AddComment("dos"); },
         [](Foto& f, Worksheet&) { f.notas.insert(f.notas.begin() + 1, "B2=dos"); }},
        {"comentario borrado", [](Worksheet& h) { h.Comments().Item(1).Delete(); },
         [](Foto& f, Worksheet&) { f.notas.erase(f.notas.begin()); }},
        {"texto de comentario", [](Worksheet& h) { h.Comments().Item(2).Text("otro"); },
         [](Foto& f, Worksheet&) { f.notas[1] = "C3=otro"; }},
        {"comentarios de un rango", [](Worksheet& h) { h.Range("A1:C3").ClearComments(); },
         [](Foto& f, Worksheet&) { f.notas.clear(); }},
        {"otra hoja", [](Worksheet& h) {
             auto& otra = h.Parent().Worksheets().Add();
             otra.Shapes().AddShape(msoShapeRectangle, 0, 0, 10, 10);
             otra.Range("A1").AddComment("ajena");
         },
         [](Foto&, Worksheet&) {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        libro->Close(Variant(false));
        SetUp();
        ASSERT_EQ(Fotografiar(*hoja), Inicial());  // read once: whatever is kept is now filled
        c.cambio(*hoja);
        Foto esperado = Inicial();
        c.esperado(esperado, *hoja);
        EXPECT_EQ(Fotografiar(*hoja), esperado);
        // A range's own comment agrees with the collection.
        for (auto& n : esperado.notas) {
            auto celda = n.substr(0, n.find('='));
            auto comentario = hoja->Range(celda).Comment();
            ASSERT_TRUE(comentario.has_value()) << celda;
            EXPECT_EQ(celda + "=" + comentario->Text(), n);
        }
        Reabrir();
        esperado.formas.erase(std::remove_if(esperado.formas.begin(), esperado.formas.end(),
                                             [](const std::string& s) { return s.rfind("Óvalo", 0) == 0; }),
                              esperado.formas.end());  // circles are not saved
        EXPECT_EQ(Fotografiar(*hoja), esperado) << "después de guardar y abrir";
    }
}

TEST_F(Vigencia, ElementosTomadosAntesDeUnBorradoSiguenValidos) {
    // Items taken from the collection stay tied to their shape or cell,
    // not to a position in a list read earlier.
    auto elipse = hoja->Shapes().Item(2L);
    auto tres = hoja->Comments().Item(2);
    hoja->Shapes().Item(1L).Delete();
    hoja->Comments().Item(1).Delete();
    EXPECT_EQ(elipse.Name(), "Elipse 2");
    EXPECT_EQ(hoja->Shapes().Item(1L).Xml(), elipse.Xml());
    EXPECT_EQ(tres.Text(), "tres");
    EXPECT_EQ(hoja->Comments().Item(1).Parent().Address(), "$C$3");
    EXPECT_EQ(NumeroDeError([&] { hoja->Comments().Item(2); }), 9);
    EXPECT_EQ(NumeroDeError([&] { hoja->Shapes().Item(3L); }), kErrorValorFueraDeRango);
    EXPECT_EQ(NumeroDeError([&] { hoja->ChartObjects().Item(2L); }), 1004);
}

}  // namespace
