// Item 50: the letter merged as letters with the sheet "Directorio
// Telefónico" of Clientes.xls, its greeting line a greeting-line field that
// begins "Estimado" (the document's second field).
#include "office/text/campos.hpp"
#include "office/text/combinacion.hpp"
#include "runtime/cadenas.hpp"
#include "runtime/error.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {

// The file name of a data source's path: what follows its last separator.
// A name without any separator cannot be read as a path.
std::string ArchivoDeLaFuente(const std::string& ruta) {
    const auto barra = ruta.find_last_of("\\/");
    if (barra == std::string::npos)
        throw ErrorDeEjecucion(err::LlamadaNoValida, "El origen de datos no nombra una ruta: " + ruta);
    return ruta.substr(barra + 1);
}

// The query with its keywords, quoting and decoration taken out.
std::string HojaDeLaConsulta(std::string consulta) {
    for (const char* quita : {"SELECT", "FROM", "$", "*", "'", "`"}) consulta = Replace(consulta, quita, "");
    return Trim(consulta);
}

}  // namespace

void Reactivo050(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    const texto::MailMerge combinacion = d.MailMerge();
    const texto::MailMergeDataSource fuente = combinacion.DataSource();
    if (fuente.Type == texto::wdNoMergeInfo) {
        c.Falla(1, kNoResuelto);
        return;
    }
    if (combinacion.MainDocumentType() != texto::wdFormLetters) {
        c.Falla(1, "No seleccionó CARTAS como opción para la combinación de correspondencia. ");
        return;
    }
    const std::string archivo = ArchivoDeLaFuente(fuente.Name);
    if (archivo != "Clientes.xls") {
        c.Falla(1, "El origen de datos seleccionado (" + archivo + ") no corresponde con el archivo Clientes.xls ");
        return;
    }
    const std::string hoja = HojaDeLaConsulta(fuente.QueryString);
    if (hoja != "Directorio Telefónico") {
        c.Falla(1, "La datos selecionados (" + hoja + ") no corresponden a la hoja 'Directorio Telefónico'");
        return;
    }
    const texto::Field saludo = d.Fields().Item(2);
    if (saludo.Type() != texto::wdFieldGreetingLine)
        c.Falla(1, "No reemplazó el texto 'Estimado Sr. o Sra.'  Con el campo 'Saludo' de la combinación de "
                   "correspondencia");
    else if (InStr(saludo.Code().Text(), "Estimado") > 0)
        c.Acierto(1);
    else
        c.Falla(1, "El formato de la línea de saludo no inicia con la palabra solicitada. ");
}

}  // namespace tervoxa::textocal::items
