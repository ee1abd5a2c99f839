// Item 46: a link to the travel agency's web site on the picture of the
// first sheet, which must stay the sheet's only picture.
#include "runtime/cadenas.hpp"
#include "sheet/calificador.hpp"

namespace tervoxa::hojacal::items {

namespace {
constexpr std::string_view kDireccion = "HTTP://WWW.VIAJESCORALINA.COM.MX/";
}

void Reactivo046(Corrida& c) {
    hoja::Application& app = c.App();
    hoja::Worksheet& h = app.Sheets().Item(1);
    const long formas = h.Shapes().Count();
    if (formas == 1) {
        if (h.Hyperlinks().Count() == 0) {
            c.Falla(1, kNoResuelto);
            return;
        }
        // The link must hang on the picture itself: the sheet's one shape,
        // a picture by its name, carrying a link of its own.
        const hoja::Shape imagen = h.Shapes().Item(1L);
        const bool enLaImagen =
            imagen.TieneHipervinculo() && InStr(UCase(imagen.Hyperlink().Shape().Name()), "PICTURE") > 0;
        if (!enLaImagen) {
            c.Falla(1, "No agregó un hipervínculo a la imagen solicitada. ");
            return;
        }
        const std::string A = imagen.Hyperlink().Address();
        if (UCase(A) == kDireccion) {
            c.Acierto(1);
            return;
        }
        std::string R = Replace(A, "http://", "");
        if (!R.empty()) R.pop_back();  // the trailing "/" of a web address
        c.Falla(1, "El hipervínculo agregado (" + R + ") no es el solicitado");
        return;
    }
    if (formas == 0)
        c.Falla(1, "Eliminó la imagen del archivo.");
    else if (formas == 2)
        c.Falla(1, "Agregó otra imagen al archivo");
    else
        c.Falla(1, "Agregó " + std::to_string(formas - 1) + " imágenes al archivo");
}

}  // namespace tervoxa::hojacal::items
