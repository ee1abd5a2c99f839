#pragma once
// Slide transitions and the entrance animations of shapes: the program's
// entry-effect numbers for what the slide's <p:transition> and <p:timing>
// write, read and written back in place.
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "office/slides/modelo.hpp"

namespace tervoxa::diapo {

// Entry effects the model itself names.
inline constexpr long ppEffectMixed = -2, ppEffectNone = 0, ppEffectBlindsHorizontal = 769, ppEffectWipeDown = 2820,
                      ppEffectFlyFromRight = 3331, ppEffectSplitHorizontalOut = 3585, ppEffectPlusOut = 3851;
// SlideShowTransition.Speed and SoundEffect.Type.
inline constexpr long ppTransitionSpeedSlow = 1, ppTransitionSpeedMedium = 2, ppTransitionSpeedFast = 3;
inline constexpr long ppSoundNone = 0, ppSoundStopPrevious = 1, ppSoundFile = 2;
// AnimationSettings.TextLevelEffect.
inline constexpr long ppAnimateLevelNone = 0, ppAnimateByFirstLevel = 1;

// The entry effect of a transition's effect element (its local name and
// attributes); nullopt for an element the table lacks.
std::optional<long> EfectoDeTransicion(pugi::xml_node efecto);
// The element (prefix "p:") and attributes that write an entry effect.
struct ElementoDeTransicion {
    std::string_view nombre;
    std::string_view atributo{}, valor{};    // empty when the element has none
    std::string_view atributo2{}, valor2{};  // a second one (split: orient and dir)
};
std::optional<ElementoDeTransicion> TransicionDeEfecto(long efecto);
// The entry effect of an entrance preset (presetID, presetSubtype).
std::optional<long> EfectoDeEntrada(long preset, long subtipo);
std::optional<std::pair<long, long>> EntradaDeEfecto(long efecto);

class SoundEffect {
public:
    SoundEffect(long tipo, std::string nombre) : tipo_(tipo), nombre_(std::move(nombre)) {}
    long Type() const { return tipo_; }
    std::string Name() const { return nombre_; }

private:
    long tipo_;
    std::string nombre_;
};

class SlideShowTransition {
public:
    SlideShowTransition(Presentation& p, std::string parte) : p_(&p), parte_(std::move(parte)) {}
    long EntryEffect() const;
    // Writes the effect as a plain <p:transition> (an alternate-content
    // form is replaced; timing and sound are kept). 0 removes the effect.
    void EntryEffect(long efecto);
    long AdvanceOnTime() const;
    void AdvanceOnTime(long v);
    long AdvanceOnClick() const;
    // 0 writes advClick="0" on every form of the transition; -1 the schema's default.
    void AdvanceOnClick(long v);
    double AdvanceTime() const;  // seconds
    void AdvanceTime(double segundos);
    long Speed() const;
    double Duration() const;  // seconds
    diapo::SoundEffect SoundEffect() const;
    // Embeds a wave file as the transition's sound, under `nombre`.
    void IncrustarSonido(std::string_view nombre, std::string bytes);

private:
    // The <p:transition> the model reads: the plain one, else the choice of
    // an alternate content whose namespaces the model knows, else its
    // fallback. Null when the slide has no transition.
    pugi::xml_node Leida() const;
    // Every <p:transition> of the slide (both forms of an alternate content).
    std::vector<pugi::xml_node> Todas() const;
    pugi::xml_node Creada();

    Presentation* p_;
    std::string parte_;
};

class AnimationSettings {
public:
    explicit AnimationSettings(const Shape& s) : forma_(s) {}
    long Animate() const;
    // 0 removes the shape's effects and build entries; -1 on a shape
    // without effects adds an appear effect.
    void Animate(long v);
    long EntryEffect() const;
    // Replaces the shape's entrance effects by one of that number.
    void EntryEffect(long efecto);
    long AnimationOrder() const;  // 0 when not animated
    // Moves the shape's click groups before those of the shape now at
    // `orden` (after the last one past the end).
    void AnimationOrder(long orden);
    long TextLevelEffect() const;
    // By first level: one effect per paragraph, a click for each first-level
    // paragraph (deeper ones with their parent), the build list by
    // paragraph; none: one effect for the whole shape. A shape without
    // effects gets an appear effect first.
    void TextLevelEffect(long nivel);

private:
    // The <p:cTn> of the shape's first entrance effect (null without one),
    // found once while the presentation's Version stays.
    pugi::xml_node Entrada() const;
    Shape forma_;
    mutable pugi::xml_node entrada_;
    mutable unsigned long long version_ = 0;
};

}  // namespace tervoxa::diapo
