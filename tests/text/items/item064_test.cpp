#include "office/opc/compuesto.hpp"
#include "text/grafico_prueba.hpp"
#include "text/items/objetos_prueba.hpp"
#include "text/maqueta_de_parrafos.hpp"
#include "text/prueba_texto.hpp"

namespace {

using namespace prueba_texto;

// Paragraphs of the scenario (from 0): 2 is the heading "Atmósfera:", 3
// the empty line after it, 4 the closing text.

// A packaged file as the object keeps it: its size, a kind, then the
// caption and the file's path, each ending in a zero.
std::string Paquete(const std::string& leyenda) {
    const std::string resto = U16(2) + leyenda + '\0' + "C:\\Coloso.pps" + '\0';
    return opc::EscribirArchivoCompuesto({{"\x01Ole10Native", U16(static_cast<unsigned>(resto.size())) + U16(0) + resto}});
}

// An object of class `clase` captioned `leyenda` in paragraph `donde`;
// each paragraph is one line.
std::function<void(BancoTexto&)> Inserta(std::string clase, std::string leyenda, bool icono = true, int donde = 3) {
    return [=](BancoTexto& b) {
        b.App().FabricaDeMaqueta = maqueta_de_parrafos::Fabrica();
        PonObjeto(b.Documento(), ParrafoDelCuerpo(b.Documento(), donde), clase, Paquete(leyenda), "", icono);
    };
}

class Item064 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item064, Califica) { Comprueba(64, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item064,
    CasosDe(64, {
        Caso{"intacto", nullptr, 0, {std::string(textocal::kNoResuelto)}},
        Caso{"icono_bajo_el_titulo", Inserta("PowerPoint.Show.8", "Coloso.pps"), 1, {""}},
        // The caption compares without regard to case.
        Caso{"leyenda_en_mayusculas", Inserta("PowerPoint.Show.8", "COLOSO.PPS"), 1, {""}},
        Caso{"otra_leyenda", Inserta("PowerPoint.Show.8", "Jupiter.pps"), 0,
             {"La leyenda (Jupiter.pps) del objeto que insertó no es correcta."}},
        Caso{"sin_icono", Inserta("PowerPoint.Show.8", "Coloso.pps", false), 0,
             {"No insertó el objeto como un icono."}},
        Caso{"otra_clase", Inserta("PowerPoint.Show.12", "Coloso.pps"), 0,
             {"El objeto que insertó no corresponde a un archivo de Microsoft Power Point."}},
        Caso{"lejos_del_titulo", Inserta("PowerPoint.Show.8", "Coloso.pps", true, 4), 0,
             {"No insertó el la línea siguiente al título Atmósfera:"}},
        Caso{"dos_objetos",
             Luego(Inserta("PowerPoint.Show.8", "Coloso.pps"), Inserta("PowerPoint.Show.8", "Coloso.pps", true, 4)),
             0, {"Insertó (2) objetos en el documento."}}}),
    NombreCaso);

}  // namespace
