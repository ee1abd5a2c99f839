/*
 * Grades item 46, where the picture named Picture 2 on the sheet Paquetes must carry a hyperlink
 * to the requested address. The cases vary the address, the object that holds the link, and the
 * number of pictures on the sheet. Small helpers build the actions, and Comprueba runs each one
 * and checks its score and diagnosis.
 */
#include "sheet/prueba_hoja.hpp"
#include "scenarios/lamina_png.hpp"

namespace {

using namespace prueba_hoja;

// Looks the picture up by name at every call, so it serves only while a shape of that name is on
// the sheet.
hoja::Shape Foto(BancoHoja& b) { return b.Hoja("Paquetes").Shapes().Item("Picture 2"); }

std::function<void(BancoHoja&)> EnLaFoto(std::string direccion, std::string lugar = {}) {
    // Copies both strings, since the returned function runs after the parameters are gone.
    return [=](BancoHoja& b) { b.Hoja("Paquetes").Hyperlinks().Add(Foto(b), direccion, lugar); };
}

std::function<void(BancoHoja&)> OtrasImagenes(int n) {
    return [=](BancoHoja& b) {
        // The last coordinate grows by 40 each time: with n = 2 the pictures go at 20 and 60.
        for (int i = 0; i < n; ++i)
            b.Hoja("Paquetes").Shapes().AgregaImagen(escenarios::lamina::Png(20, 20, 0xFFFFFF, 0xFFFFFF, 0), 400,
                                                     20.0 + 40 * i);
    };
}

const bool kSolucion = RegistraSolucion(46, [](hoja::Application& app) {
    hoja::Worksheet& h = app.ActiveWorkbook().Sheets().Item("Paquetes");
    h.Hyperlinks().Add(h.Shapes().Item("Picture 2"), "http://www.viajescoralina.com.mx/");
});

class Item046 : public ::testing::TestWithParam<Caso> {};
TEST_P(Item046, Califica) { Comprueba(46, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Casos, Item046,
    ::testing::Values(
        Caso{"intacto", nullptr, 0, {"Reactivo NO resuelto"}},
        Caso{"en_la_foto", EnLaFoto("http://www.viajescoralina.com.mx/"), 1, {""}},
        // Typed without the root path, the address reads with it.
        Caso{"sin_barra_final", EnLaFoto("http://www.viajescoralina.com.mx"), 1, {""}},
        Caso{"otra_direccion", EnLaFoto("http://www.viajesdelsur.com.mx/"), 0,
             {"El hipervínculo agregado (www.viajesdelsur.com.mx) no es el solicitado"}},
        // A link to a place of the workbook has no address to show.
        Caso{"lugar_del_libro", EnLaFoto("", "Paquetes!A1"), 0, {"El hipervínculo agregado () no es el solicitado"}},
        Caso{"en_una_celda",
             [](BancoHoja& b) {
                 hoja::Worksheet& h = b.Hoja("Paquetes");
                 // The address is right, but the link sits on a cell, so the picture still has
                 // none.
                 h.Hyperlinks().Add(h.Range("A10"), "http://www.viajescoralina.com.mx/");
             },
             0, {"No agregó un hipervínculo a la imagen solicitada."}},
        Caso{"en_celda_y_en_la_foto",
             [](BancoHoja& b) {
                 hoja::Worksheet& h = b.Hoja("Paquetes");
                 h.Hyperlinks().Add(h.Range("A10"), "http://www.viajescoralina.com.mx/");
                 // A wrong address on a cell does no harm as long as the picture has the right
                 // link.
                 h.Hyperlinks().Add(h.Range("A11"), "http://www.otrositio.mx/");
                 h.Hyperlinks().Add(Foto(b), "http://www.viajescoralina.com.mx/");
             },
             1, {""}},
        // The sheet's one shape is another picture, not the agency's.
        Caso{"foto_reemplazada",
             [](BancoHoja& b) {
                 // Deleting first keeps the number of pictures unchanged, so the case is not
                 // graded as an added image.
                 Foto(b).Delete();
                 hoja::Shape s = b.Hoja("Paquetes").Shapes().AgregaImagen(
                     escenarios::lamina::Png(20, 20, 0xFFFFFF, 0xFFFFFF, 0), 300, 20);
                 s.Name("Imagen 1");
                 // The link goes through s because Foto would look for the deleted name.
                 b.Hoja("Paquetes").Hyperlinks().Add(s, "http://www.viajescoralina.com.mx/");
                 b.Hoja("Paquetes").Hyperlinks().Add(b.Hoja("Paquetes").Range("A10"), "http://www.otrositio.mx/");
             },
             0, {"No agregó un hipervínculo a la imagen solicitada."}},
        Caso{"foto_eliminada", [](BancoHoja& b) { Foto(b).Delete(); }, 0, {"Eliminó la imagen del archivo."}},
        Caso{"otra_imagen", OtrasImagenes(1), 0, {"Agregó otra imagen al archivo"}},
        Caso{"dos_imagenes_mas", OtrasImagenes(2), 0, {"Agregó 2 imágenes al archivo"}}),
    NombreCaso);

}  // namespace
