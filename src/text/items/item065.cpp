// Item 65: the document made a master document with two sub-documents,
// the first holding the section INTRODUCCIÓN and the second the section
// FACTORES DE RIESGO MÁS IMPORTANTES: each is known by its length in
// characters (its heading alone, or the whole section) or by the text it
// starts with.
#include <string>
#include <string_view>

#include "runtime/cadenas.hpp"
#include "text/calificador.hpp"

namespace tervoxa::textocal::items {

namespace {
bool EsLaSeccion(const texto::Subdocument& s, long largoTitulo, long largoSeccion, std::string_view titulo) {
    const texto::Range r = s.Range();
    const long n = r.Characters().Count();
    if (n == largoTitulo || n == largoSeccion) return true;
    return Left(UCase(r.Text()), Len(titulo)) == titulo;
}
}  // namespace

void Reactivo065(Corrida& c) {
    texto::Document& d = c.ActiveDocument();
    if (!d.IsMasterDocument()) {
        c.Falla(1, kNoResuelto);
        return;
    }
    const texto::Subdocuments subdocumentos = d.Subdocuments();
    const long n = subdocumentos.Count();
    if (n < 2) {
        c.Falla(1, "Solo creó un subdocumento. ");
        return;
    }
    if (n > 2) {
        c.Falla(1, "Creó (" + std::to_string(n) + ") subdocumentos. ");
        return;
    }
    c.Acierto(1);
    if (!EsLaSeccion(subdocumentos.Item(1), 13, 1611, "INTRODUCCIÓN"))
        c.Falla(1, "No creó un subdocumento de la sección INTRODUCCIÓN. ");
    if (!EsLaSeccion(subdocumentos.Item(2), 36, 2133, "FACTORES DE RIESGO MÁS IMPORTANTES"))
        c.AgregaFalla(1, "No creó un subdocumento de la sección FACTORES DE RIESGO MÁS IMPORTANTES ");
}

}  // namespace tervoxa::textocal::items
