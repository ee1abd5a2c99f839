#pragma once
// A candidate's Find and Replace played on the active document's XML: each
// instance of a word in the main text's runs replaced by another, the new
// run keeping the old one's format plus what the case gives it, or, with
// changes tracked, the old word deleted and the new one inserted as
// revisions.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "office/text/modelo.hpp"

namespace prueba_texto {

struct Reemplazo {
    std::string de;
    std::string a;
    // Only an instance not followed by a letter (a whole word).
    bool palabraCompleta = false;
    // Which instances are replaced (1-based, in document order); none: all.
    std::function<bool(int)> cuales = {};
    // Run properties added to the new word of instance n ("" none).
    std::function<std::string(int)> formato = {};
    bool conCambios = false;
};

namespace detalle {
inline pugi::xml_node RunAntes(pugi::xml_node r, pugi::xml_node modelo, const std::string& texto,
                               const std::string& mas = {}, bool borrado = false) {
    pugi::xml_node nuevo = r.parent().insert_child_before("w:r", r);
    pugi::xml_node rpr = modelo.child("w:rPr") ? nuevo.append_copy(modelo.child("w:rPr")) : pugi::xml_node();
    if (!mas.empty()) {
        if (!rpr) rpr = nuevo.append_child("w:rPr");
        pugi::xml_document extra;
        extra.load_string(("<x xmlns:w=\"w\">" + mas + "</x>").c_str());
        for (pugi::xml_node e : extra.first_child().children()) {
            rpr.remove_child(e.name());
            rpr.append_copy(e);
        }
    }
    pugi::xml_node t = nuevo.append_child(borrado ? "w:delText" : "w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(texto.c_str());
    return nuevo;
}
inline bool EsLetra(unsigned char c) { return std::isalpha(c) || c >= 0x80; }
}  // namespace detalle

// Plays `k` on `d`; returns how many instances were replaced.
inline int Reemplaza(tervoxa::texto::Document& d, const Reemplazo& k) {
    std::vector<pugi::xml_node> runs;
    for (const pugi::xpath_node& x : d.Cuerpo().select_nodes(".//w:r[w:t]")) runs.push_back(x.node());
    int n = 0, hechos = 0;
    int id = 900;
    for (pugi::xml_node r : runs) {
        const std::string texto = r.child("w:t").text().get();
        std::size_t desde = 0;
        std::string pendiente;
        bool cambiado = false;
        for (std::size_t p = texto.find(k.de); p != std::string::npos; p = texto.find(k.de, p + k.de.size())) {
            const std::size_t fin = p + k.de.size();
            if (k.palabraCompleta && fin < texto.size() && detalle::EsLetra(static_cast<unsigned char>(texto[fin])))
                continue;
            ++n;
            if (k.cuales && !k.cuales(n)) continue;
            detalle::RunAntes(r, r, texto.substr(desde, p - desde));
            if (k.conCambios) {
                pugi::xml_node del = r.parent().insert_child_before("w:del", r);
                del.append_attribute("w:id") = id++;
                del.append_attribute("w:author") = "Candidato";
                pugi::xml_node viejo = detalle::RunAntes(r, r, k.de, {}, true);
                del.append_move(viejo);
                pugi::xml_node ins = r.parent().insert_child_before("w:ins", r);
                ins.append_attribute("w:id") = id++;
                ins.append_attribute("w:author") = "Candidato";
                ins.append_move(detalle::RunAntes(r, r, k.a));
            } else {
                detalle::RunAntes(r, r, k.a, k.formato ? k.formato(n) : std::string());
            }
            desde = fin;
            cambiado = true;
            ++hechos;
        }
        if (!cambiado) continue;
        detalle::RunAntes(r, r, texto.substr(desde));
        r.parent().remove_child(r);
    }
    d.MarcarCambiado();
    return hechos;
}

// A paragraph of plain text added at the end of the main text.
inline void AgregaParrafo(tervoxa::texto::Document& d, const std::string& texto) {
    pugi::xml_node cuerpo = d.Cuerpo();
    pugi::xml_node p = cuerpo.child("w:sectPr") ? cuerpo.insert_child_before("w:p", cuerpo.child("w:sectPr"))
                                                : cuerpo.append_child("w:p");
    pugi::xml_node t = p.append_child("w:r").append_child("w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text().set(texto.c_str());
    d.MarcarCambiado();
}

}  // namespace prueba_texto
