// Item 71: the shadow 'Sombra 2' on the document's picture (sub-item 1) and
// the picture saved as a quick part named Disco in the category Tecnología,
// without a description, in the building-blocks template (sub-item 2).
//
// The document is saved (one never saved goes to the candidate's documents
// folder under its name, never to a dialog) and the word processor is
// started again with it, so that the templates are read as the editor
// left them. The building-blocks template lives where the path layer keeps
// it (RutaPlantillaBloques); the scenario preparation counted its entries
// (giNumBloques). A new entry is graded and then deleted, the template
// saved, so the next attempt starts from the same count.
#include <filesystem>
#include <string>

#include "engine/host_editor.hpp"
#include "platform/files/files.hpp"
#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {

// Saves the active document and returns its file.
std::string Guarda(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (d.Path().empty()) {
        std::filesystem::path nombre(d.Name());
        if (nombre.extension().empty()) nombre += ".docx";
        d.SaveAs(archivos::Mapea(c.ctx.gsMisDocumentos + "\\" + nombre.string()));
    } else {
        d.Save();
    }
    return d.FullName();
}

// A new word processor takes the place of the running one (none without
// the exercise window: the same one goes on).
void Reinicia(Corrida& c) {
    if (!c.motor) return;
    auto* host = dynamic_cast<motor::HostConEditor*>(&c.motor->Host());
    if (!host) return;
    c.ctx.gbCerrandoAplicacion = -1;
    host->TerminaHost();
    host->AbreAplicacion();
    host->MuestraAplicacion();
    c.ctx.gbCerrandoAplicacion = 0;
}

void AmbosIncisos(Corrida& c, std::string_view diagnostico) {
    c.Falla(1, diagnostico);
    c.Falla(2, diagnostico);
}

// Sub-item 2 when the building-blocks template gained no entry: the quick
// part may have gone to the document's own template.
void SinEntradaNueva(Corrida& c) {
    texto::Application& app = c.App();
    texto::Template adjunta = app.ActiveDocument().AttachedTemplate();
    long entradas = adjunta.BuildingBlockEntries().Count();
    // The word processor keeps the attached template loaded: read it from
    // its file when the model has it not open.
    const std::string ruta = adjunta.FullName();
    if (entradas == 0 && !ruta.empty() && archivos::ExisteArchivo(ruta)) {
        texto::Document& actual = app.ActiveDocument();
        texto::Document& plantilla = app.Documents().Open(ruta);
        entradas = plantilla.AttachedTemplate().BuildingBlockEntries().Count();
        plantilla.Close(Variant(false));
        actual.Activate();
    }
    if (entradas <= 3)
        c.Falla(2, kNoResuelto);
    else
        c.Falla(2, "Agregó un Elemento rápido a la plantilla '" + adjunta.Name() + "' en lugar de 'Building Blocks.dotx'");
}

}  // namespace

void Reactivo071(Corrida& c) {
    if (!c.App().HayDocumentoActivo()) {
        AmbosIncisos(c, kNoResuelto);
        return;
    }
    const std::string archivo = Guarda(c);
    c.ActiveDocument().Close(Variant(false));
    Reinicia(c);
    texto::Application& app = c.App();
    texto::Document& d = app.Documents().Open(archivo);

    const texto::Shapes formas = d.Shapes();
    if (formas.Count() == 0) {
        AmbosIncisos(c, "Al no existir ninguna imagen en el documento actual, este inciso no se evalúa.");
        return;
    }
    if (formas.Count() > 1) {
        AmbosIncisos(c, "Al existir más de una imagen en el documento actual, este inciso no se evalúa.");
        return;
    }
    const std::string nombre = formas.Item(1).Name();
    if (nombre != "Imagen 6" && nombre != "Picture 6") {
        AmbosIncisos(c, "La imagen en el documento actual no corresponde con la original, por lo tanto este inciso no "
                        "se evalúa.");
        return;
    }

    formas.Item(1).Select();
    const long sombra = app.Selection().ShapeRange().Shadow().Type;
    if (sombra == 2)
        c.Acierto(1);
    else if (sombra == texto::msoShadowMixed)
        c.Falla(1, kNoResuelto);
    else
        c.Falla(1, "No aplicó el estilo de 'Sombra 2'");

    texto::Document& plantilla = app.Documents().Open(archivos::Mapea(RutaPlantillaBloques()));
    texto::BuildingBlockEntries entradas = plantilla.AttachedTemplate().BuildingBlockEntries();
    const long n = entradas.Count();
    if (n == c.forma.giNumBloques) {
        plantilla.Close(Variant(false));
        SinEntradaNueva(c);
        return;
    }
    c.forma.giNumBloques = static_cast<std::int16_t>(n);
    texto::BuildingBlock entrada = entradas.Item(n);
    const std::string bloque = entrada.Name();
    const std::string categoria = entrada.Category().Name;
    const std::string descripcion = entrada.Description();
    if (UCase(bloque) != "DISCO")
        c.Falla(2, "Agregó un Elemento rápido llamado '" + bloque + "' en lugar de llamarlo Disco");
    else if (UCase(categoria) != "TECNOLOGÍA")
        c.Falla(2, "Agregó un Elemento rápido llamado Disco en la categoría '" + categoria +
                       "' en lugar de la categoría 'Tecnología'");
    else if (!descripcion.empty())
        c.Falla(2, "Agregó la descripción '" + descripcion + "' al Elemento rápido llamado Disco en lugar de dejarla vacia.");
    else
        c.Acierto(2);
    entrada.Delete();
    // Quitting the old word processor saved its templates' pending changes.
    plantilla.Save();
    plantilla.Close(Variant(false));
}

}  // namespace tervoxa::textocal::items
