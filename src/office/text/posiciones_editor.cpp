#include "office/text/posiciones_editor.hpp"

#include <algorithm>
#include <optional>

#include "office/text/falla.hpp"
#include "office/xml/elementos.hpp"

namespace tervoxa::texto {

namespace {

struct CaracterDelModelo {
    long pos;
    char32_t c;
    bool marca;      // the editor's text does not have it
    bool resultado;  // a field's result: the editor may read another value
};

// The paragraph's characters as the editor's text may have them: without
// field codes, with marks and field results told apart.
std::vector<CaracterDelModelo> Caracteres(const Historia& h, const ParrafoDeHistoria& p) {
    std::vector<char> codigo(static_cast<std::size_t>(p.fin - p.inicio), 0), resultado(codigo.size(), 0);
    auto marcar = [&](std::vector<char>& v, long a, long b) {
        for (long x = std::max(a, p.inicio); x < std::min(b, p.fin); ++x) v[static_cast<std::size_t>(x - p.inicio)] = 1;
    };
    for (const auto& f : h.Campos()) {
        if (f.fin <= p.inicio || f.inicio >= p.fin) continue;
        long sep = f.separador >= 0 ? f.separador : f.fin - 1;
        marcar(codigo, f.inicio + 1, sep);
        if (f.separador >= 0) marcar(resultado, f.separador + 1, f.fin - 1);
    }
    std::vector<CaracterDelModelo> r;
    const auto& t = h.Texto();
    for (long x = p.inicio; x < p.fin; ++x) {
        auto i = static_cast<std::size_t>(x - p.inicio);
        if (codigo[i]) continue;
        char32_t c = t[static_cast<std::size_t>(x)];
        bool marca = c == 1 || c == 2 || c == 5 || c == 7 || c == 12 || c == 13 || c == 14 || c == 19 || c == 20 || c == 21;
        r.push_back({x, c, marca, resultado[i] != 0});
    }
    return r;
}

bool Igual(char32_t modelo, char32_t editor) {
    if (modelo == 11) return editor == U'\n' || editor == U'\r' || editor == 11;
    return modelo == editor;
}

// For each character count of the editor's text (0 .. its length), the model
// position just past the character matched last; nullopt when the texts are
// not those of one paragraph.
std::optional<std::vector<long>> Alinear(const Historia& h, const ParrafoDeHistoria& p, const std::u32string& editor) {
    auto m = Caracteres(h, p);
    std::vector<long> despues(editor.size() + 1, p.inicio);
    std::size_t i = 0, j = 0;
    long sobrantes = 0, fuentes = 0;  // editor-only characters; what may account for them
    for (const auto& x : m) fuentes += (x.c == 1 || x.c == 2 || x.c == 5 || x.c == 19) ? 4 : (x.resultado ? 1 : 0);
    while (j < editor.size()) {
        if (i < m.size() && Igual(m[i].c, editor[j])) {
            despues[++j] = m[i++].pos + 1;
        } else if (i < m.size() && (m[i].marca || m[i].resultado)) {
            ++i;
        } else {
            ++sobrantes;
            ++j;
            despues[j] = despues[j - 1];
        }
    }
    for (; i < m.size(); ++i) {
        if (!m[i].marca && !m[i].resultado) return std::nullopt;
    }
    if (sobrantes > fuentes) return std::nullopt;
    return despues;
}

// A paragraph that only carries a section's properties.
bool SoloSeccion(const Historia& h, const ParrafoDeHistoria& p) {
    if (!xml::HijoL(xml::HijoL(p.nodo, "pPr"), "sectPr")) return false;
    for (const auto& x : Caracteres(h, p)) {
        if (!x.marca) return false;
    }
    return true;
}

[[noreturn]] void NoCorresponde(std::size_t parrafo) {
    Falla(err::MaquetaNoDisponible, "El párrafo " + std::to_string(parrafo + 1) +
                                        " del documento no corresponde a lo que el editor tiene abierto.");
}

}  // namespace

namespace {
// Pairs the story's paragraphs with the editor's texts in order, calling
// `par(i, k, alineacion)` for the story's paragraph i paired with the
// editor's k (Alinear's counts); refuses texts that do not pair up.
template <class F>
void Empareja(const Historia& h, const std::vector<const std::u32string*>& editor, F&& par) {
    const auto& ps = h.Parrafos();
    std::size_t k = 0;
    for (std::size_t i = 0; i < ps.size(); ++i) {
        // A paragraph that only carries a section's properties ends the
        // section in the story; the editor drops it, or keeps it as an empty
        // paragraph at the start of the next section: either way its
        // position belongs to the end of the paragraph before it. While the
        // model has more paragraphs left than the editor, the section-only
        // ones among them are those the editor dropped.
        if (SoloSeccion(h, ps[i])) {
            bool sobran = ps.size() - i > editor.size() - std::min(k, editor.size());
            if (!sobran && k < editor.size() && editor[k]->empty()) ++k;
            continue;
        }
        // A paragraph hidden whole, its mark too, is not in the story the
        // view counts, and the editor lays none of it out; but it lists it,
        // with its hidden text, unless that text pairs with the next paragraph.
        if (ps[i].inicio == ps[i].fin) {
            if (k < editor.size() && !editor[k]->empty() && (i + 1 >= ps.size() || !Alinear(h, ps[i + 1], *editor[k])))
                ++k;
            continue;
        }
        if (k >= editor.size()) NoCorresponde(i);
        auto al = Alinear(h, ps[i], *editor[k]);
        if (!al) NoCorresponde(i);
        par(i, k, *al);
        ++k;
    }
    for (; k < editor.size(); ++k) {
        if (!editor[k]->empty()) NoCorresponde(ps.size());
    }
}
}  // namespace

std::vector<LineaDeMaqueta> LineasEnLaHistoria(const Historia& h, const std::vector<ParrafoDelEditor>& editor) {
    const auto& ps = h.Parrafos();
    std::vector<const std::u32string*> textos;
    for (const auto& e : editor) textos.push_back(&e.texto);
    std::vector<LineaDeMaqueta> r;
    Empareja(h, textos, [&](std::size_t i, std::size_t k, const std::vector<long>& al) {
        for (const auto& l : editor[k].lineas) {
            long desde = std::clamp(l.desde, 0L, static_cast<long>(editor[k].texto.size()));
            long inicio = desde == 0 ? ps[i].inicio : al[static_cast<std::size_t>(desde)];
            if (!r.empty() && inicio <= r.back().inicio) continue;  // a line the model cannot tell from the one before
            r.push_back({inicio, inicio, l.pagina});
        }
    });
    if (r.empty()) return r;
    r.front().inicio = 0;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) r[i].fin = r[i + 1].inicio;
    r.back().fin = h.Largo();
    return r;
}

std::optional<long> PosicionEnLaHistoria(const Historia& h, const std::vector<std::u32string>& editor,
                                         std::size_t parrafo, long antes) {
    std::vector<const std::u32string*> textos;
    for (const auto& e : editor) textos.push_back(&e);
    std::optional<long> pos;
    Empareja(h, textos, [&](std::size_t i, std::size_t k, const std::vector<long>& al) {
        if (k != parrafo) return;
        const long desde = std::clamp(antes, 0L, static_cast<long>(editor[k].size()));
        pos = desde == 0 ? h.Parrafos()[i].inicio : al[static_cast<std::size_t>(desde)];
    });
    return pos;
}

}  // namespace tervoxa::texto
