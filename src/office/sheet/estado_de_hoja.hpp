#pragma once
// What the views keep of a sheet between calls: the sort being set up, the
// ovals drawn around invalid data, and the sheet's shapes and comments as
// they last read them; and the counter that says when to read them again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "office/sheet/modelo.hpp"

namespace tervoxa::hoja {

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
// The sheet's drawing part (xdr:wsDr), created when `crear`.
std::optional<std::string> ParteDeDibujo(Worksheet& h, bool crear);

}  // namespace tervoxa::hoja
