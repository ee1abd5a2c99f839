#pragma once
// Where a paragraph's and a run's effective formatting comes from, in one
// place: the property elements that apply, lowest priority first —
//   document defaults → table style (with its base chain) → paragraph
//   style chain → numbering level (paragraph properties only) → character
//   style chain (run properties only) → direct formatting.
// A property is read from the last layer that sets it; an attribute of an
// element (w:spacing/@w:before, w:ind/@w:left ...) from the last layer
// whose element carries that attribute.
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "office/text/estilos.hpp"

namespace tervoxa::opc {
class Paquete;
}

namespace tervoxa::texto {

// The layers a paragraph's or run's styles give, shared by every paragraph
// and run with the same styles. Their property elements are indexed once by
// local name, highest layer first, so a look-up neither walks the layers'
// children again nor copies a value.
class Plano {
public:
    explicit Plano(std::vector<pugi::xml_node> capas);
    const std::vector<pugi::xml_node>& Capas() const { return capas_; }
    // The property element `local` of the last layer that has one.
    pugi::xml_node Efectivo(std::string_view local) const;
    // Attribute `atributo` of element `local` from the last layer whose
    // element carries it; the text stays in the document's tree.
    std::optional<std::string_view> Atributo(std::string_view local, std::string_view atributo) const;
    // A value a reader works out from these layers once, kept under the
    // reader's key (the address of something of its own); empty until set.
    std::any& Leido(const void* clave) const;

private:
    struct Elemento {
        std::string_view local;
        pugi::xml_node nodo;
    };
    std::vector<pugi::xml_node> capas_;  // lowest priority first
    // Each layer's first element of each name, highest layer first.
    std::vector<Elemento> indice_;
    // Attributes already looked for, with what was found.
    struct AtributoLeido {
        std::string local, atributo;
        std::optional<std::string_view> valor;
    };
    mutable std::vector<AtributoLeido> atributos_;
    mutable std::vector<std::pair<const void*, std::any>> leidos_;
};

// The property layers of one paragraph or run, lowest priority first: the
// shared layers of its styles, then at most two of its own (a list level's
// and its direct formatting). The elements of its own layers are indexed
// by local name as they are added, so that reading several properties
// walks each layer's children once.
class Capas {
public:
    Capas() = default;
    Capas(std::initializer_list<pugi::xml_node> propias) {
        for (auto n : propias) push_back(n);
    }
    explicit Capas(std::shared_ptr<const Plano> base) : base_(std::move(base)) {}
    // Appends a layer on top; past the second, the layers are copied into a plane of their own.
    void push_back(pugi::xml_node capa);
    // Puts the shared layers under the own ones.
    void Basar(std::shared_ptr<const Plano> base) { base_ = std::move(base); }
    std::size_t size() const { return Base().size() + n_; }
    pugi::xml_node operator[](std::size_t i) const {
        const auto& b = Base();
        return i < b.size() ? b[i] : propias_[i - b.size()];
    }
    const Plano* Compartido() const { return base_.get(); }
    std::size_t Propias() const { return n_; }
    pugi::xml_node Propia(std::size_t i) const { return propias_[i]; }
    // The first element `local` of own layer `i`, null for none.
    pugi::xml_node HijoPropio(std::size_t i, std::string_view local) const;
    // The element `local` of the highest own layer that has one.
    pugi::xml_node Propio(std::string_view local) const;
    // Attribute `atributo` of element `local` from the highest own layer whose element carries it.
    std::optional<std::string_view> AtributoPropio(std::string_view local, std::string_view atributo) const;

private:
    const std::vector<pugi::xml_node>& Base() const {
        static const std::vector<pugi::xml_node> kNinguna;
        return base_ ? base_->Capas() : kNinguna;
    }
    std::shared_ptr<const Plano> base_;
    std::array<pugi::xml_node, 2> propias_{};
    std::size_t n_ = 0;
    // Each own layer's first element of each name, in layer order; a layer
    // with more elements than fit is searched child by child instead.
    // Plain data, left unset until filled: a run's layers are made by the
    // thousand, and only the entries below nIndice_ are ever read.
    struct Elemento {
        const char* local;
        std::uint32_t largo;
        std::uint32_t capa;
        pugi::xml_node_struct* nodo;
        std::string_view Local() const { return {local, largo}; }
    };
    static constexpr std::size_t kIndice = 12;
    std::array<Elemento, kIndice> indice_;
    std::size_t nIndice_ = 0;
    bool desbordado_ = false;
};

// The numbering definitions (word/numbering.xml).
class Numeracion {
public:
    Numeracion() = default;
    explicit Numeracion(pugi::xml_node raiz);  // <w:numbering>, or null for none
    // The level element (<w:lvl>) of list `numId` at level `ilvl`, with a
    // level override of the list instance first; null when the list does
    // not exist (numId 0 is no list).
    pugi::xml_node Nivel(long numId, long ilvl) const;

private:
    pugi::xml_node Buscar(long numId, long ilvl) const;
    pugi::xml_node raiz_;
    mutable std::map<std::pair<long, long>, pugi::xml_node> niveles_;  // each one looked up once
};

// The theme's fonts and colours (word/theme/theme1.xml).
class Tema {
public:
    Tema() = default;
    explicit Tema(pugi::xml_node raiz);  // <a:theme>, or null for the default theme
    // Font of an w:asciiTheme / w:hAnsiTheme value ("minorHAnsi", "majorAscii" ...).
    // Read once; the text stays while the theme does.
    const std::string& Fuente(std::string_view tema) const;
    // Colour of a w:themeColor value ("accent1", "text1", "background2" ...).
    std::optional<long> Color(std::string_view tema) const;

private:
    std::string FuenteDeEsquema(bool mayor) const;
    pugi::xml_node raiz_;
    mutable std::optional<std::string> mayor_, menor_;  // the scheme's fonts, read once
};

class Resolucion {
public:
    Resolucion(const TablaDeEstilos& estilos, const Numeracion& numeracion)
        : estilos_(&estilos),
          numeracion_(&numeracion),
          parrafoPredeterminado_(estilos.Predeterminado("paragraph")),
          tablaPredeterminada_(estilos.Predeterminado("table")) {}
    // Its caches point into themselves: not to be copied.
    Resolucion(const Resolucion&) = delete;
    Resolucion& operator=(const Resolucion&) = delete;
    // Paragraph properties (<w:pPr> elements) of paragraph `p`.
    Capas Parrafo(pugi::xml_node p) const;
    // Run properties (<w:rPr> elements) of run `r` of paragraph `p`; a null
    // `r` stands for the paragraph's mark.
    Capas Run(pugi::xml_node r, pugi::xml_node p) const;
    // Paragraph / run properties of a style alone, through its base chain.
    Capas ParrafoDeEstilo(pugi::xml_node estilo) const;
    Capas RunDeEstilo(pugi::xml_node estilo) const;
    // The numbering level the paragraph uses (direct or from its style), null for none.
    pugi::xml_node NivelDeLista(pugi::xml_node p) const;
    // An on/off run property, read through the same layers as Run() without
    // gathering them (the story asks this of every run, for w:vanish).
    bool ActivadoEnRun(pugi::xml_node r, pugi::xml_node p, std::string_view local) const;
    // The same, given the run's (or the mark's) own properties, <w:rPr> or null.
    bool ActivadoEnPropiedades(pugi::xml_node rPr, pugi::xml_node p, std::string_view local) const;
    // What a story's walk found of paragraph `p`: its own properties and
    // their w:pStyle (each null for none), and the table it stands in (the
    // nearest w:tbl above it short of w:body, as TablaDe gives; null for
    // none). Its styles are then never searched for again.
    void Conocer(pugi::xml_node p, pugi::xml_node pPr, pugi::xml_node pStyle, pugi::xml_node tbl) const;
    // The nearest w:tbl above `n`, looking no higher than w:body; null for none.
    static pugi::xml_node TablaDe(pugi::xml_node n);

private:
    // The layers a paragraph's styles give (document defaults, table style
    // chain, paragraph style chain), gathered once per pair of styles.
    struct Base {
        std::shared_ptr<const Plano> run;
        std::shared_ptr<const Plano> parrafo;
        // The list and level the paragraph style chain gives (numPr).
        std::optional<long> numId, ilvl;
        // On/off run properties already answered through `run`.
        mutable std::vector<std::pair<std::string, bool>> activados;
        // `run` with each character style chain on top, by character style.
        mutable std::unordered_map<pugi::xml_node_struct*, std::shared_ptr<const Plano>> conCaracter;
    };
    // A paragraph's style and the style of the table it stands in, found once.
    struct Contexto {
        pugi::xml_node pPr;  // the paragraph's own properties
        pugi::xml_node estilo;
        pugi::xml_node estiloDeTabla;
        const Base* base = nullptr;
    };
    Contexto ContextoDe(pugi::xml_node p) const;
    Contexto Armar(pugi::xml_node pPr, pugi::xml_node pStyle, pugi::xml_node tbl) const;
    pugi::xml_node EstiloDeTabla(pugi::xml_node tbl) const;
    const Base& BaseDe(pugi::xml_node estilo, pugi::xml_node estiloDeTabla) const;
    pugi::xml_node NivelDeLista(pugi::xml_node p, pugi::xml_node pPr) const;  // pPr: p's own, or null
    const std::vector<pugi::xml_node>& CadenaCacheada(pugi::xml_node estilo, std::string_view propiedades) const;
    pugi::xml_node EstiloDeParrafo(pugi::xml_node p) const;
    void Cadena(std::vector<pugi::xml_node>& capas, pugi::xml_node estilo, std::string_view propiedades) const;

    const TablaDeEstilos* estilos_;
    const Numeracion* numeracion_;
    pugi::xml_node parrafoPredeterminado_, tablaPredeterminada_;
    // The layers of each style chain, built once per style and kind.
    mutable std::unordered_map<pugi::xml_node_struct*, std::vector<pugi::xml_node>> cadenasR_, cadenasP_;
    static constexpr std::size_t kContextos = 512;
    using Contextos = std::array<std::pair<pugi::xml_node_struct*, Contexto>, kContextos>;
    std::unique_ptr<Contextos> contextos_ = std::make_unique<Contextos>();
    std::pair<pugi::xml_node_struct*, Contexto>& Hueco(pugi::xml_node_struct* p) const;  // p's slot in contextos_
    // By (paragraph style, table style); a std::map keeps the addresses contexts hold.
    mutable std::map<std::pair<pugi::xml_node_struct*, pugi::xml_node_struct*>, Base> bases_;
    // The pair asked for last and its base: neighbouring paragraphs mostly share their styles.
    mutable std::pair<pugi::xml_node_struct*, pugi::xml_node_struct*> ultimaBase_{};
    mutable const Base* base_ = nullptr;
    // The table whose style was looked up last, and that style.
    mutable pugi::xml_node ultimaTabla_, estiloDeUltimaTabla_;
    // The contexts the stories handed over, by paragraph; sorted on the first look-up after a change.
    mutable std::vector<std::pair<pugi::xml_node_struct*, Contexto>> conocidos_;
    mutable bool conocidosOrdenados_ = true;
};

// --- reading the layers --------------------------------------------------------------------------
// The property element `local` of the last layer that has one.
pugi::xml_node Efectivo(const Capas& capas, std::string_view local);
// Attribute `atributo` of element `local` from the last layer whose element
// carries it; nullopt when none does.
std::optional<std::string_view> AtributoEfectivo(const Capas& capas, std::string_view local, std::string_view atributo);
// Attribute `atributo` (by local name) of element `e`; nullopt when absent.
std::optional<std::string_view> AtributoDe(pugi::xml_node e, std::string_view atributo);
// An on/off property through the layers (false when no layer sets it).
bool ActivadoEfectivo(const Capas& capas, std::string_view local);

}  // namespace tervoxa::texto
