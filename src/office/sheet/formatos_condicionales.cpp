/*
 * Counts, removes and adds conditional format rules directly in the sheet's XML, where a
 * conditionalFormatting element pairs a list of areas (sqref) with its cfRule children. No list of
 * rules is kept in the object, so a call sees what earlier ones wrote. Delete and Add finish by
 * marking the objects of the sheet's parent as changed.
 */
#include "office/sheet/formatos_condicionales.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "office/sheet/esquema_xml.hpp"
#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/falla.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/operadores.hpp"

namespace tervoxa::hoja {

FormatConditions::FormatConditions(const hoja::Range& r) : r_(std::make_unique<hoja::Range>(r)) {}

long FormatConditions::Count() const {
    auto& h = r_->Worksheet();
    if (h.EsHojaDeGrafico()) return 0;
    long n = 0;
    for (auto cf : h.Xml().document_element().children("conditionalFormatting")) {
        bool toca = false;
        for (auto& r : ParsearSqref(cf.attribute("sqref").as_string())) toca = toca || r.Interseca(r_->Area());
        // An element counts once however many of its areas meet the range, but with all its rules:
        // two rules over "A1:A5 C1:C5" give 2 for the range A1:C1.
        if (toca) n += static_cast<long>(std::distance(cf.children("cfRule").begin(), cf.children("cfRule").end()));
    }
    return n;
}

void FormatConditions::Delete() {
    auto& h = r_->Worksheet();
    auto raiz = h.Xml().document_element();
    for (auto cf = raiz.child("conditionalFormatting"); cf;) {
        // Fetched before the removal, because a removed node can no longer lead to its sibling.
        auto sig = cf.next_sibling("conditionalFormatting");
        // With A1:A10 stored and A1:A3 deleted, A4:A10 is left and keeps its rules.
        auto resto = RestarDeLista(ParsearSqref(cf.attribute("sqref").as_string()), r_->Area());
        if (resto.empty()) raiz.remove_child(cf);
        else cf.attribute("sqref").set_value(EscribirSqref(resto).c_str());
        cf = sig;
    }
    MarcarObjetosCambiados(h.Parent());
}

void FormatConditions::Add(long tipo, long operador, std::string_view formula1, std::string_view formula2) {
    auto& h = r_->Worksheet();
    auto raiz = h.Xml().document_element();
    long prioridad = 0;
    for (auto cf : raiz.children("conditionalFormatting")) {
        // The new rule gets the highest number on the whole sheet plus one, so it ranks after the
        // existing ones: 1 and 4 give 5, and a sheet without rules gives 1.
        for (auto r : cf.children("cfRule")) prioridad = std::max(prioridad, static_cast<long>(r.attribute("priority").as_int()));
    }
    // Rules go after the other conditional formats, before data validation.
    auto cf = NuevoHijoEnOrden(raiz, "conditionalFormatting", OrdenHoja());
    cf.append_attribute("sqref") = Direccion(r_->Area(), false, false).c_str();
    auto regla = cf.append_child("cfRule");
    // Formulas are stored without their leading equals sign, so "=A1>5" is written as "A1>5".
    auto quitar = [](std::string_view f) { return std::string(!f.empty() && f[0] == '=' ? f.substr(1) : f); };
    if (tipo == xlExpression) {
        regla.append_attribute("type") = "expression";
        regla.append_attribute("priority") = prioridad + 1;
        regla.append_child("formula").text().set(quitar(formula1).c_str());
    } else if (tipo == xlCellValue) {
        regla.append_attribute("type") = "cellIs";
        regla.append_attribute("priority") = prioridad + 1;
        regla.append_attribute("operator") = std::string(NombreDeOperador(operador)).c_str();
        regla.append_child("formula").text().set(quitar(formula1).c_str());
        if (!formula2.empty()) regla.append_child("formula").text().set(quitar(formula2).c_str());
    } else {
        Falla(err::LlamadaNoValida, "Argumento no válido.");
    }
    MarcarObjetosCambiados(h.Parent());
}

hoja::FormatConditions Range::FormatConditions() const { return hoja::FormatConditions(*this); }

}  // namespace tervoxa::hoja
