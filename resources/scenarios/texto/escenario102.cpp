// Shared scenario "Paises del mundo" (selector 2): a report on the countries
// of the world with eight tables, for four table items at once.
// - Table 2 (six columns of 84.5, 69.8, 104.6, 60.9, 62 and 111.6 pt): the
//   candidate makes every column 2 cm wide (item 121). Its width and indent
//   are the ones the editor writes back unchanged.
// - Table 4 (nine rows, six cells in the heading row, "País" and "Nombre"
//   first): its first column holds a 1 per country, so that a formula
//   summing it in a tenth row gives 8 (item 123); the candidate merges the
//   heading cells "País" and "Nombre" (item 126).
// - Table 5 (nine rows, a heading row): already in the order of its first
//   column; the candidate sorts it by its third column, the independence
//   dates (item 114). Those dates grow with their day and their year alike,
//   so they sort the same read as dates or as text.
#include <string>
#include <vector>

#include "scenarios/texto/escenarios.hpp"

namespace tervoxa::escenarios_texto {

namespace {

using Fila = std::vector<std::string>;

std::string Celda(const std::string& texto, int ancho, bool encabezado) {
    std::string c = "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(ancho) + "\" w:type=\"dxa\"/></w:tcPr>";
    c += "<w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr><w:r>";
    if (encabezado) c += "<w:rPr><w:b/></w:rPr>";
    return c + "<w:t xml:space=\"preserve\">" + texto + "</w:t></w:r></w:p></w:tc>";
}

// A table of the given column widths (twips), its first row a heading in
// bold; as wide as its columns, without indent.
std::string Tabla(const std::vector<int>& anchos, const std::vector<Fila>& filas) {
    int total = 0;
    for (int a : anchos) total += a;
    std::string t = "<w:tbl><w:tblPr><w:tblW w:w=\"" + std::to_string(total) + "\" w:type=\"dxa\"/>" +
                    BordesDeTabla() + "<w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    for (int a : anchos) t += "<w:gridCol w:w=\"" + std::to_string(a) + "\"/>";
    t += "</w:tblGrid>";
    for (std::size_t f = 0; f < filas.size(); ++f) {
        t += "<w:tr>";
        for (std::size_t c = 0; c < filas[f].size(); ++c) t += Celda(filas[f][c], anchos[c], f == 0);
        t += "</w:tr>";
    }
    return t + "</w:tbl>";
}

}  // namespace

void Escenario102(std::string& bytes) {
    const std::string tabla1 = Tabla({3000, 2500, 3000}, {
        {"País", "Continente", "Superficie (km²)"},
        {"Rusia", "Europa y Asia", "17 098 246"},
        {"Canadá", "América", "9 984 670"},
        {"Estados Unidos", "América", "9 833 517"},
        {"China", "Asia", "9 596 961"},
        {"Brasil", "América", "8 515 767"},
    });
    // 84.5, 69.8, 104.6, 60.9, 62 and 111.6 points.
    const std::string tabla2 = Tabla({1690, 1396, 2092, 1218, 1240, 2232}, {
        {"País", "Capital", "Idioma oficial", "Población", "Código", "Moneda"},
        {"México", "Ciudad de México", "Español", "126", "MEX", "Peso mexicano"},
        {"Francia", "París", "Francés", "68", "FRA", "Euro"},
        {"Japón", "Tokio", "Japonés", "125", "JPN", "Yen"},
        {"Egipto", "El Cairo", "Árabe", "105", "EGY", "Libra egipcia"},
        {"Australia", "Canberra", "Inglés", "26", "AUS", "Dólar australiano"},
    });
    const std::string tabla3 = Tabla({3000, 3000, 2500}, {
        {"Río", "Continente", "Longitud (km)"},
        {"Nilo", "África", "6 650"},
        {"Amazonas", "América", "6 400"},
        {"Yangtsé", "Asia", "6 300"},
        {"Misisipi", "América", "6 275"},
    });
    const std::string tabla4 = Tabla({900, 1700, 1500, 1300, 1400, 1700}, {
        {"País", "Nombre", "Capital", "Idioma", "Moneda", "Ingreso a la Unión"},
        {"1", "Alemania", "Berlín", "Alemán", "Euro", "1958"},
        {"1", "Austria", "Viena", "Alemán", "Euro", "1995"},
        {"1", "Bélgica", "Bruselas", "Neerlandés", "Euro", "1958"},
        {"1", "España", "Madrid", "Español", "Euro", "1986"},
        {"1", "Finlandia", "Helsinki", "Finés", "Euro", "1995"},
        {"1", "Grecia", "Atenas", "Griego", "Euro", "1981"},
        {"1", "Irlanda", "Dublín", "Inglés", "Euro", "1973"},
        {"1", "Portugal", "Lisboa", "Portugués", "Euro", "1986"},
    });
    const std::string tabla5 = Tabla({2200, 2000, 2300, 2100}, {
        {"País", "Capital", "Fecha de independencia", "Moneda"},
        {"Argentina", "Buenos Aires", "09/07/1816", "Peso argentino"},
        {"Chile", "Santiago", "12/02/1818", "Peso chileno"},
        {"Costa Rica", "San José", "15/09/1821", "Colón"},
        {"Ecuador", "Quito", "24/05/1822", "Dólar"},
        {"Haití", "Puerto Príncipe", "01/01/1804", "Gourde"},
        {"República Dominicana", "Santo Domingo", "27/02/1844", "Peso dominicano"},
        {"Uruguay", "Montevideo", "25/08/1825", "Peso uruguayo"},
        {"Venezuela", "Caracas", "05/07/1811", "Bolívar"},
    });
    const std::string tabla6 = Tabla({3000, 3000, 2500}, {
        {"Montaña", "Cordillera", "Altura (m)"},
        {"Everest", "Himalaya", "8 849"},
        {"Aconcagua", "Andes", "6 961"},
        {"Denali", "Alaska", "6 190"},
        {"Kilimanjaro", "Macizo aislado", "5 895"},
    });
    const std::string tabla7 = Tabla({4250, 4250}, {
        {"Idioma", "Hablantes (millones)"},
        {"Inglés", "1 500"},
        {"Chino mandarín", "1 100"},
        {"Hindi", "600"},
        {"Español", "560"},
    });
    const std::string tabla8 = Tabla({3000, 3000, 2500}, {
        {"Ciudad", "País", "Huso horario"},
        {"Ciudad de México", "México", "UTC−6"},
        {"Madrid", "España", "UTC+1"},
        {"Tokio", "Japón", "UTC+9"},
        {"Sídney", "Australia", "UTC+10"},
    });
    const std::string cuerpo =
        Parrafo("Países del mundo", "Ttulo1") +
        Parrafo("En el mundo hay cerca de doscientos países reconocidos. Este informe reúne algunos datos "
                "de su geografía, su población y su historia en ocho tablas.") +
        Parrafo("Los países más extensos", "Ttulo2") +
        Parrafo("Cinco países ocupan casi la tercera parte de la superficie firme del planeta.") + tabla1 +
        Parrafo("Datos generales", "Ttulo2") +
        Parrafo("La población se expresa en millones de habitantes; el código es el de tres letras que se "
                "usa en el comercio internacional.") +
        tabla2 + Parrafo("Los ríos más largos", "Ttulo2") +
        Parrafo("Los grandes ríos han sido el centro de la vida de muchas civilizaciones.") + tabla3 +
        Parrafo("Países de la Unión Europea", "Ttulo2") +
        Parrafo("En la columna País se anota un 1 por cada país registrado, para obtener el total de países "
                "de la tabla.") +
        tabla4 + Parrafo("Independencia en América Latina", "Ttulo2") +
        Parrafo("Entre 1804 y 1844 la mayoría de los países de la región declaró su independencia.") + tabla5 +
        Parrafo("Las montañas más altas", "Ttulo2") +
        Parrafo("La montaña más alta de cada continente atrae cada año a miles de alpinistas.") + tabla6 +
        Parrafo("Los idiomas más hablados", "Ttulo2") +
        Parrafo("Se cuentan los hablantes nativos y los que lo aprendieron como segunda lengua.") + tabla7 +
        Parrafo("Husos horarios", "Ttulo2") +
        Parrafo("La hora de cada país depende de su posición respecto del meridiano de Greenwich.") + tabla8 +
        Parrafo("");
    bytes = Documento(cuerpo, [](texto::Document& d) { EstilosBasicos(d); });
}

}  // namespace tervoxa::escenarios_texto
