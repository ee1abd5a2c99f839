#pragma once
// The candidate's work on the shared document of eight tables ("Paises del
// mundo"), done through the model on the XML of its tables: tables removed
// or added, cell texts, widths, merges and a new last row.
#include <string>

#include "office/text/tablas.hpp"
#include "text/prueba_texto.hpp"

namespace prueba_texto {

inline pugi::xml_node XmlDeTabla(BancoTexto& b, long n) { return b.Documento().Tables().Item(n).Xml(); }

// The document left with `cuantas` of its eight tables (the last ones go),
// or with as many more copies of table 1.
inline std::function<void(BancoTexto&)> ConTablas(long cuantas) {
    return [cuantas](BancoTexto& b) {
        texto::Document& d = b.Documento();
        for (long n = d.Tables().Count(); n > cuantas; --n) {
            pugi::xml_node t = XmlDeTabla(b, n);
            t.parent().remove_child(t);
            d.MarcarCambiado();
        }
        for (long n = d.Tables().Count(); n < cuantas; ++n) {
            pugi::xml_node t = XmlDeTabla(b, 1);
            t.parent().insert_copy_after(t, t);
            d.MarcarCambiado();
        }
    };
}

// Row r (from 1) of table n.
inline pugi::xml_node FilaXml(BancoTexto& b, long n, long r) {
    pugi::xml_node tr = XmlDeTabla(b, n).child("w:tr");
    for (long i = 1; i < r; ++i) tr = tr.next_sibling("w:tr");
    return tr;
}

// The text of cell c of row r of table n replaced by `texto`.
inline std::function<void(BancoTexto&)> CambiaCelda(long n, long r, long c, std::string texto) {
    return [=](BancoTexto& b) {
        pugi::xml_node tc = FilaXml(b, n, r).child("w:tc");
        for (long i = 1; i < c; ++i) tc = tc.next_sibling("w:tc");
        tc.child("w:p").child("w:r").child("w:t").text().set(texto.c_str());
        b.Documento().MarcarCambiado();
    };
}

}  // namespace prueba_texto
