#pragma once
// Helpers shared by the table, note, drawing and chart views; not part of
// the public API.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "office/sheet/interno.hpp"
#include "office/sheet/objetos.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::hoja {

inline constexpr std::string_view kNsPrincipal = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr std::string_view kNsXdr = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
using xml::kNsA;
using xml::kNsC;
using xml::kNsR;
using xml::kRel;

// What a sheet keeps in memory only: the sort being set up and the circles
// drawn around invalid data.
struct Worksheet::Extra {
    std::optional<Rect> rangoOrden;
    struct Clave {
        long indice = 0;  // column (top to bottom) or row (left to right) of the key
        long orden = xlAscending;
    };
    std::vector<Clave> claves;
    long encabezado = xlGuess;
    bool mayusculas = false;
    long orientacion = xlTopToBottom;
    long metodo = xlPinYin;
    pugi::xml_document circulos;  // <circulos> with one xdr:sp per circle
    long siguienteId = 100000;

    // What the drawing and comment views found the last time they looked;
    // valid while GeneracionDeObjetos() still returns `generacion` (0: never
    // looked).
    struct Dibujo {
        std::uint64_t generacion = 0;
        std::optional<std::string> parte;    // the sheet's drawing part
        std::vector<pugi::xml_node> formas;  // top-level shapes of the part, then the circles
        std::size_t enParte = 0;             // how many of `formas` are in the part
        std::vector<std::size_t> graficos;   // positions in `formas` of the frames that hold a chart
    } dibujo;
    struct Notas {
        std::uint64_t generacion = 0;
        struct Nota {
            long fila = 0, columna = 0;
            pugi::xml_node nodo;  // <comment>
        };
        std::vector<Nota> lista;  // in the file's order
        std::unordered_map<std::uint64_t, std::size_t> porCelda;  // first comment of each cell
    } notas;
};

// Every change the views of these objects make to drawings, charts,
// comments, tables or the circles bumps a counter; what they keep of a
// sheet is good only while the counter stays where it was.
std::uint64_t GeneracionDeObjetos();
void TocarObjetos();
// TocarObjetos() and the workbook's MarcarCambiado().
void MarcarObjetosCambiados(Workbook& libro);
// The sheet's drawing as last seen, looked at again after any change.
const Worksheet::Extra::Dibujo& DibujoDe(Worksheet& h);
// The sheet's comments as last seen, looked at again after any change.
const Worksheet::Extra::Notas& NotasDe(Worksheet& h);

using xml::AtributoL;
using xml::BuscarL;
using xml::HijoL;
using xml::HijosL;
using xml::Local;
using xml::ParteDeRelacion;
using xml::ParteLibre;
using xml::ParteRelacionada;
using xml::Prefijo;
using xml::PrefijoDe;
using xml::PrefijoDeclarado;
using xml::Relacionar;
// Drawing part of a sheet (xdr:wsDr), created when `crear`.
std::optional<std::string> ParteDeDibujo(Worksheet& h, bool crear);
// Number text for XML attributes ("12.5", "3").
std::string Num(double v);
// Parse "A1:B2 C3" into rectangles.
std::vector<Rect> ParsearSqref(std::string_view sqref);
std::string EscribirSqref(const std::vector<Rect>& rs);
// Cell text of a value as the sheet shows it for comparisons.
std::string TextoDeValor(const Variant& v);
// The range a reference text names ("'Hoja 1'!$A$1:$B$3" or "$A$1"), on
// `hoja` when the text names no sheet.
std::optional<Range> RangoDeReferencia(Workbook& libro, Worksheet* hoja, std::string_view ref);

}  // namespace tervoxa::hoja
