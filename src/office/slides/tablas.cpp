// Tables: rows, columns, cells and the table style.
#include <cctype>

#include "office/slides/falla.hpp"
#include "office/slides/tablas.hpp"
#include "office/opc/paquete.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

using xml::BuscarL;
using xml::HijoL;
using xml::HijosL;
using xml::Local;

namespace {

// The built-in table styles: family, accent (0 for none; a pair for the
// second dark family) and identifier.
struct EstiloDeTabla {
    const char* familia;
    // Nombre reads its first character to see whether there is an accent, so it must not be null.
    // For a pair it holds the text that follows the first "Énfasis".
    const char* enfasis;
    const char* id;
};
// Searched from the top by identifier, so a row's position matters only if two share one.
// ApplyStyle passes the family and accent on to DefinicionDeEstiloDeTabla, so a new row needs
// values that function can build from.
constexpr EstiloDeTabla kEstilos[] = {
    {"Sin estilo, sin cuadrícula", "", "{2D5ABB26-0587-4C30-8999-92F81FD0307C}"},
    {"Sin estilo, cuadrícula de la tabla", "", "{5940675A-B579-460E-94D1-54222C63F5DA}"},
    {"Estilo temático 1", "1", "{3C2FFA5D-87B4-456A-9821-1D502468CF0F}"},
    {"Estilo temático 1", "2", "{284E427A-3D55-4303-BF80-6455036E1DE7}"},
    {"Estilo temático 1", "3", "{69C7853C-536D-4A76-A0AE-DD22124D55A5}"},
    {"Estilo temático 1", "4", "{775DCB02-9BB8-47FD-8907-85C794F793BA}"},
    {"Estilo temático 1", "5", "{35758FB7-9AC5-4552-8A53-C91805E547FA}"},
    {"Estilo temático 1", "6", "{08FB837D-C827-4EFA-A057-4D05807E0F7C}"},
    {"Estilo temático 2", "1", "{D113A9D2-9D6B-4929-AA2D-F23B5EE8CBE7}"},
    {"Estilo temático 2", "2", "{18603FDC-E32A-4AB5-989C-0864C3EAD2B8}"},
    {"Estilo temático 2", "3", "{306799F8-075E-4A3A-A7F6-7FBC6576F1A4}"},
    {"Estilo temático 2", "4", "{E269D01E-BC32-4049-B463-5C60D7B0CCD2}"},
    {"Estilo temático 2", "5", "{327F97BB-C833-4FB7-BDE5-3F7075034690}"},
    {"Estilo temático 2", "6", "{638B1855-1B75-4FBE-930C-398BA8C253C6}"},
    {"Estilo claro 1", "", "{9D7B26C5-4107-4FEC-AEDC-1716B250A1EF}"},
    {"Estilo claro 1", "1", "{3B4B98B0-60AC-42C2-AFA5-B58CD77FA1E5}"},
    {"Estilo claro 1", "2", "{0E3FDE45-AF77-4B5C-9715-49D594BDF05E}"},
    {"Estilo claro 1", "3", "{C083E6E3-FA7D-4D7B-A595-EF9225AFEA82}"},
    {"Estilo claro 1", "4", "{D27102A9-8310-4765-A935-A1911B00CA55}"},
    {"Estilo claro 1", "5", "{5FD0F851-EC5A-4D38-B0AD-8093EC10F338}"},
    {"Estilo claro 1", "6", "{68D230F3-CF80-4859-8CE7-A43EE81993B5}"},
    {"Estilo claro 2", "", "{7E9639D4-E3E2-4D34-9284-5A2195B3D0D7}"},
    {"Estilo claro 2", "1", "{69012ECD-51FC-41F1-AA8D-1B2483CD663E}"},
    {"Estilo claro 2", "2", "{72833802-FEF1-4C79-8D5D-14CF1EAF98D9}"},
    {"Estilo claro 2", "3", "{F2DE63D5-997A-4646-A377-4702673A728D}"},
    {"Estilo claro 2", "4", "{17292A2E-F333-43FB-9621-5CBBE7FDCDCB}"},
    {"Estilo claro 2", "5", "{5A111915-BE36-4E01-A7E5-04B1672EAD32}"},
    {"Estilo claro 2", "6", "{912C8C85-51F0-491E-9774-3900AFEF0FD7}"},
    {"Estilo claro 3", "", "{616DA210-FB5B-4158-B5E0-FEB733F419BA}"},
    {"Estilo claro 3", "1", "{BC89EF96-8CEA-46FF-86C4-4CE0E7609802}"},
    {"Estilo claro 3", "2", "{5DA37D80-6434-44D0-A028-1B22A696006F}"},
    {"Estilo claro 3", "3", "{8799B23B-EC83-4686-B30A-512413B5E67A}"},
    {"Estilo claro 3", "4", "{ED083AE6-46FA-4A59-8FB0-9F97EB10719F}"},
    {"Estilo claro 3", "5", "{BDBED569-4797-4DF1-A0F4-6AAB3CD982D8}"},
    {"Estilo claro 3", "6", "{E8B1032C-EA38-4F05-BA0D-38AFFFC7BED3}"},
    {"Estilo medio 1", "", "{793D81CF-94F2-401A-BA57-92F5A7B2D0C5}"},
    {"Estilo medio 1", "1", "{B301B821-A1FF-4177-AEE7-76D212191A09}"},
    {"Estilo medio 1", "2", "{9DCAF9ED-07DC-4A11-8D7F-57B35C25682E}"},
    {"Estilo medio 1", "3", "{1FECB4D8-DB02-4DC6-A0A2-4F2EBAE1DC90}"},
    {"Estilo medio 1", "4", "{1E171933-4619-4E11-9A3F-F7608DF75F80}"},
    {"Estilo medio 1", "5", "{FABFCF23-3B69-468F-B69F-88F6DE6A72F2}"},
    {"Estilo medio 1", "6", "{10A1B5D5-9B99-4C35-A422-299274C87663}"},
    {"Estilo medio 2", "", "{073A0DAA-6AF3-43AB-8588-CEC1D06C72B9}"},
    {"Estilo medio 2", "1", "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}"},
    {"Estilo medio 2", "2", "{21E4AEA4-8DFA-4A89-87EB-49C32662AFE0}"},
    {"Estilo medio 2", "3", "{F5AB1C69-6EDB-4FF4-983F-18BD219EF322}"},
    {"Estilo medio 2", "4", "{00A15C55-8517-42AA-B614-E9B94910E393}"},
    {"Estilo medio 2", "5", "{7DF18680-E054-41AD-8BC1-D1AEF772440D}"},
    {"Estilo medio 2", "6", "{93296810-A885-4BE3-A3E7-6D5BEEA58F35}"},
    {"Estilo medio 3", "", "{8EC20E35-A176-4012-BC5E-935CFFF8708E}"},
    {"Estilo medio 3", "1", "{6E25E649-3F16-4E02-A733-19D2CDBF48F0}"},
    {"Estilo medio 3", "2", "{85BE263C-DBD7-4A20-BB59-AAB30ACAA65A}"},
    {"Estilo medio 3", "3", "{EB344D84-9AFB-497E-A393-DC336BA19D2E}"},
    {"Estilo medio 3", "4", "{EB9631B5-78F2-41C9-869B-9F39066F8104}"},
    {"Estilo medio 3", "5", "{74C1A8A3-306A-4EB7-A6B1-4F7E0EB9C5D6}"},
    {"Estilo medio 3", "6", "{2A488322-F2BA-4B5B-9748-0D474271808F}"},
    {"Estilo medio 4", "", "{D7AC3CCA-C797-4891-BE02-D94E43425B78}"},
    {"Estilo medio 4", "1", "{69CF1AB2-1976-4502-BF36-3FF5EA218861}"},
    {"Estilo medio 4", "2", "{8A107856-5554-42FB-B03E-39F5DBC370BA}"},
    {"Estilo medio 4", "3", "{0505E3EF-67EA-436B-97B2-0124C06EBD24}"},
    {"Estilo medio 4", "4", "{C4B1156A-380E-4F78-BDF5-A606A8083BF9}"},
    {"Estilo medio 4", "5", "{22838BEF-8BB2-4498-84A7-C5851F593DF1}"},
    {"Estilo medio 4", "6", "{16D9F66E-5EB9-4882-86FB-DCBF35E3C3E4}"},
    {"Estilo oscuro 1", "", "{E8034E78-7F5D-4C2E-B375-FC64B27BC917}"},
    {"Estilo oscuro 1", "1", "{125E5076-3810-47DD-B79F-674D7AD40C01}"},
    {"Estilo oscuro 1", "2", "{37CE84F3-28C3-443E-9E96-99CF82512B78}"},
    {"Estilo oscuro 1", "3", "{D03447BB-5D67-496B-8E87-E561075AD55C}"},
    {"Estilo oscuro 1", "4", "{E929F9F4-4A8F-4326-A1B4-22849713DDAB}"},
    {"Estilo oscuro 1", "5", "{8FD4443E-F989-4FC4-A0C8-D5A2AF1F390B}"},
    {"Estilo oscuro 1", "6", "{AF606853-7671-496A-8E4F-DF71F8EC918B}"},
    {"Estilo oscuro 2", "", "{5202B0CA-FC54-4496-8BCA-5EF66A818D29}"},
    {"Estilo oscuro 2", "1/Énfasis 2", "{0660B408-B3CF-4A94-85FC-2B1E0A45F4A2}"},
    {"Estilo oscuro 2", "3/Énfasis 4", "{91EBBBCC-DAD2-459C-BE2E-F6DE35CF9A28}"},
    {"Estilo oscuro 2", "5/Énfasis 6", "{46F890A9-2807-4EBB-B81D-B2AA78EC7F39}"},
};

// Identifiers match whatever the case of their letters, so {5c22544a-...} equals {5C22544A-...}.
// The braces take part, so an identifier without them does not match.
bool MismoId(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: toupper is undefined for a negative char other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Returns a pointer into the constant table, valid for the whole run, or null for a style that is
// not built in.
const EstiloDeTabla* EstiloIntegrado(std::string_view id) {
    for (auto& e : kEstilos)
        if (MismoId(id, e.id)) return &e;
    return nullptr;
}

// Family "Estilo medio 2" with accent "1" gives "Estilo medio 2 - Énfasis 1". Without an accent
// the family alone is the name. A pair such as "1/Énfasis 2" gives "Estilo oscuro 2 - Énfasis
// 1/Énfasis 2".
std::string Nombre(const EstiloDeTabla& e) {
    std::string n = e.familia;
    if (*e.enfasis) n.append(" - Énfasis ").append(e.enfasis);
    return n;
}

constexpr std::string_view kCtEstilos = "application/vnd.openxmlformats-officedocument.presentationml.tableStyles+xml";
constexpr std::string_view kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
// The office application's default table style, named by the styles part.
constexpr std::string_view kEstiloPorOmision = "{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}";

// The presentation's <a:tblStyleLst>, made (with its relationship) when missing.
pugi::xml_node ListaDeEstilos(Presentation& p) {
    // The part is found by its relationship, not by its usual path, so a file that keeps it
    // elsewhere works too.
    if (auto parte = p.Relacionada(p.PartePrincipal(), "tableStyles")) return p.RaizDe(*parte);
    auto& paq = p.Paquete();
    // The usual path may be taken by a part that no relationship names. A free name is chosen
    // then, so that part is not overwritten.
    const std::string parte = paq.Existe("/ppt/tableStyles.xml") ? xml::ParteLibre(paq, "/ppt/tableStyles", ".xml")
                                                                 : "/ppt/tableStyles.xml";
    auto raiz = paq.NuevaXml(parte, kCtEstilos).append_child("a:tblStyleLst");
    // The prefix has to be declared here because the root and the styles appended under it use it.
    raiz.append_attribute("xmlns:a") = std::string(kNsA).c_str();
    raiz.append_attribute("def") = std::string(kEstiloPorOmision).c_str();
    // Without the relationship, the next call would not find the part and would make another one.
    xml::Relacionar(paq, p.PartePrincipal(), std::string(xml::kRel) + "tableStyles", parte);
    p.Cambio();
    return p.RaizDe(parte);
}

}  // namespace

// nullopt tells Style to go on to the styles the file defines itself.
std::optional<std::string> NombreDeEstiloDeTabla(std::string_view id) {
    if (auto e = EstiloIntegrado(id)) return Nombre(*e);
    return std::nullopt;
}

// The tbl lies deeper than a direct child, inside the frame's graphic data, so the search goes
// through the descendants.
long Shape::HasTable() const {
    return Local(nodo_) == "graphicFrame" && BuscarL(nodo_, "tbl") ? msoTrue : msoFalse;
}

diapo::Table Shape::Table() const {
    // Checked before a Table is made, so one obtained here starts from a frame that does contain a
    // tbl.
    if (!HasTable()) Falla(errp::NoEncontrado, "Table: la forma '" + Name() + "' no tiene tabla.");
    return diapo::Table(*this);
}

// Keeps its own Shape value, so the Table does not depend on the caller's object staying alive.
Table::Table(const Shape& marco) : marco_(marco) {}

// Searched again on each call instead of being kept, so there is no stored node to go stale.
pugi::xml_node Table::Tbl() const { return BuscarL(marco_.Xml(), "tbl"); }

long Table::RowsCount() const { return static_cast<long>(HijosL(Tbl(), "tr").size()); }

// Counts the grid's columns, not the cells of a row.
long Table::ColumnsCount() const { return static_cast<long>(HijosL(HijoL(Tbl(), "tblGrid"), "gridCol").size()); }

// Both numbers start at 1, so Cell(1, 1) is filas[0] and its first tc. The column is checked
// against the cells of that row, and a number below 1 or past the end falls through to the error.
diapo::Cell Table::Cell(long fila, long columna) const {
    auto filas = HijosL(Tbl(), "tr");
    if (fila >= 1 && fila <= static_cast<long>(filas.size())) {
        // The tc is wrapped as a shape of the same part. It has a txBody child like a shape, so
        // the text code works on it unchanged.
        auto celdas = HijosL(filas[fila - 1], "tc");
        if (columna >= 1 && columna <= static_cast<long>(celdas.size()))
            return diapo::Cell(marco_.Parent(), marco_.Parent().Nombre(marco_.Parte()), celdas[columna - 1]);
    }
    Falla(errp::NoEncontrado, "Table.Cell: la celda (" + std::to_string(fila) + ", " + std::to_string(columna) +
                                  ") está fuera de la tabla.");
}

TableStyle Table::Style() const {
    // A missing tblPr or tableStyleId passes a null node along the chain and ends as an empty
    // string.
    std::string id = HijoL(HijoL(Tbl(), "tblPr"), "tableStyleId").text().as_string();
    if (id.empty()) return {"", ""};
    // The built-in table is asked first, so its Spanish name wins over any styleName the file
    // gives to the same identifier.
    if (auto n = NombreDeEstiloDeTabla(id)) return {id, *n};
    auto& p = marco_.Parent();
    // Follows the relationship directly instead of calling ListaDeEstilos, which would create the
    // part just to read a name.
    if (auto estilos = p.Relacionada(p.PartePrincipal(), "tableStyles"))
        for (auto e : HijosL(p.RaizDe(*estilos), "tblStyle"))
            if (MismoId(e.attribute("styleId").as_string(), id)) return {id, e.attribute("styleName").as_string()};
    // The identifier is still returned when nothing names it, so a caller can tell an unknown
    // style from a table without one.
    return {id, ""};
}

void Table::ApplyStyle(std::string_view id) {
    auto tbl = Tbl();
    auto pr = HijoL(tbl, "tblPr");
    // Prepended because tblPr comes before the grid and the rows.
    if (!pr) pr = tbl.prepend_child((xml::PrefijoDe(tbl) + "tblPr").c_str());
    auto e = HijoL(pr, "tableStyleId");
    // The list gives the order of tblPr's children, so that the identifier lands after any fill
    // and effects and before extLst.
    if (!e) e = xml::HijoEnOrden(pr, "tableStyleId", {"noFill", "solidFill", "gradFill", "blipFill", "pattFill", "grpFill",
                                                      "effectLst", "effectDag", "tableStyleId", "extLst"},
                                  xml::PrefijoDe(tbl));
    // The view need not end in a zero byte, and set expects a C string, hence the temporary
    // string.
    e.text().set(std::string(id).c_str());
    auto& p = marco_.Parent();
    // An identifier that is not built in is written to the table alone, since there is no
    // definition to add for it.
    if (auto integrado = EstiloIntegrado(id)) {
        auto lista = ListaDeEstilos(p);
        bool definido = false;
        // Compared without regard to case, so a definition already present in other letters is not
        // added twice.
        for (auto t : HijosL(lista, "tblStyle")) definido = definido || MismoId(t.attribute("styleId").as_string(), id);
        if (!definido) {
            pugi::xml_document d;
            // Under the identifier as the table holds it: an editor may match it letter for letter.
            const auto xml = DefinicionDeEstiloDeTabla(integrado->familia, integrado->enfasis, id, Nombre(*integrado));
            // The definition's prefix is the list's.
            const auto prefijo = xml::PrefijoDe(lista);
            // The definition uses the prefix a: but does not declare it, so it is wrapped in a
            // throwaway element that does. The style is that element's first child.
            std::string conPrefijo = "<a:x xmlns:a=\"" + std::string(kNsA) + "\">" + xml + "</a:x>";
            opc::ParsearXmlSeguro(d, conPrefijo, "estilo de tabla");
            // A deep copy into the presentation's tree, so nothing depends on d once this block
            // ends.
            auto copia = lista.append_copy(d.document_element().first_child());
            // If the list's root uses another prefix, each copied element is renamed to it, as a:
            // might not be declared there. With prefix "x:", "a:tblStyle" becomes "x:tblStyle".
            if (prefijo != "a:")
                for (auto n : copia.select_nodes("descendant-or-self::*"))
                    n.node().set_name((prefijo + std::string(Local(n.node()))).c_str());
        }
    }
    p.CambioDeTexto();
}

}  // namespace tervoxa::diapo
