// Item 41: the rectangle, the triangle and the oval of slide 1 centred on
// the slide, both ways.
#include <array>

#include "slides/items/tres_formas.hpp"

namespace tervoxa::diapocal::items {

namespace {

// One coordinate of one shape: where centring puts it, where the
// preparation left it, and the text that blames it.
struct Coordenada {
    long forma;
    bool arriba;  // Top, else Left
    double centrada;
    double preparada;
    std::string_view diagnostico;
};

// In the order the diagnosis considers them.
constexpr std::array<Coordenada, 6> kCoordenadas{{
    {1, true, 145, 100, "No alineó el rectangulo verticalmente al centro de la diapositiva"},
    {1, false, 300, 100, "No alineó el rectangulo horizontalmente al centro de la diapositiva"},
    {2, true, 145, 200, "No alineó el triangulo verticalmente al centro de la diapositiva"},
    {2, false, 260, 300, "No alineó el triangulo horizontalmente al centro de la diapositiva"},
    {3, true, 145, 100, "No alineó el circulo verticalmente al centro de la diapositiva"},
    {3, false, 235, 400, "No alineó el circulo horizontalmente al centro de la diapositiva"},
}};

}  // namespace

void Reactivo041(Corrida& c) {
    if (!TieneLasTresFormas(c)) return;
    const diapo::Shapes formas = FormasDeLaDiapositiva1(c);
    std::array<double, 6> valores{};
    bool centradas = true, preparadas = true;
    for (std::size_t i = 0; i < kCoordenadas.size(); ++i) {
        const Coordenada& k = kCoordenadas[i];
        const diapo::Shape f = formas.Item(k.forma);
        valores[i] = k.arriba ? f.Top() : f.Left();
        centradas = centradas && valores[i] == k.centrada;
        preparadas = preparadas && valores[i] == k.preparada;
    }
    if (centradas) return c.Acierto(1);
    if (preparadas) return c.Falla(1, kSinResolverFormas);
    // The first coordinate that is neither centred nor where it was; when
    // each is one of the two, the first one not centred.
    const Coordenada* culpable = nullptr;
    for (std::size_t i = 0; i < kCoordenadas.size() && culpable == nullptr; ++i)
        if (valores[i] != kCoordenadas[i].centrada && valores[i] != kCoordenadas[i].preparada)
            culpable = &kCoordenadas[i];
    for (std::size_t i = 0; i < kCoordenadas.size() && culpable == nullptr; ++i)
        if (valores[i] != kCoordenadas[i].centrada) culpable = &kCoordenadas[i];
    c.Falla(1, culpable->diagnostico);
}

}  // namespace tervoxa::diapocal::items
