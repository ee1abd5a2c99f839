/*
 * Shows numbers as pictures in two small windows, the clock and the item counters. VentanaDigitos
 * loads ten hidden digit pictures, and the derived constructors add the visible slots. A reading
 * passes through Rellena to become padded text, through Digito to become single digits, and
 * through PonDigito to become pictures. The slots themselves are the only record of the value
 * shown, which DigitoEn reads back by comparing pictures.
 */
#include "candidate/reloj.hpp"

#include <string>

#include "core/sistema.hpp"

namespace tervoxa::candidato {

namespace {

// Subtracting '0' turns the character '7' into 7; the range check comes first so that no other
// character becomes an index.
int Digito(char c) {
    if (c < '0' || c > '9') throw ErrorDeEjecucion(err::TiposNoCoinciden, "No coinciden los tipos", "ImgDigitos");
    return c - '0';
}

// Left to right on the clock; the FrmReloj constructor pairs each name with the entry of `lefts`
// at the same index, so both lists must keep one order.
constexpr const char* kSlotsReloj[] = {"ImgMinCen", "ImgMinDec", "ImgMinUni", "ImgSecDec", "ImgSecUni"};

}  // namespace

std::string Rellena(int n, int ancho) {
    // Refused before the conversion, as the zeros would otherwise go in front of the minus sign.
    if (n < 0) throw ErrorDeEjecucion(err::TiposNoCoinciden, "No coinciden los tipos", "Rellena");
    std::string s = std::to_string(n);
    // Pads but never cuts: with a width of 3, 7 becomes "007" and 1234 stays "1234".
    if (static_cast<int>(s.size()) < ancho) s.insert(0, static_cast<std::size_t>(ancho) - s.size(), '0');
    return s;
}

// ---------------------------------------------------------- both windows ---
VentanaDigitos::VentanaDigitos(Contexto& ctx, const Diseno& d, bool estiloReloj, int top)
    : VentanaCandidato(ctx, d), top_(top) {
    // The same sizes as the visible slots of each window, 33 x 45 and 20 x 30, since a slot takes
    // over these pictures.
    const int ancho = estiloReloj ? 33 : 20;
    const int alto = estiloReloj ? 45 : 30;
    for (int i = 0; i <= 9; ++i) {
        forms::Control c = forms::Imagen("ImgDigitos", 0, 0, ancho, alto, ImagenDigito(estiloReloj, i));
        // All ten share one name and differ by Index, which is how PonDigito and DigitoEn pick
        // one.
        c.Index = i;
        c.Visible = false;
        AddControl(std::move(c));
    }
}

void VentanaDigitos::Form_Load() {
    // The left edge depends on the screen's width, so it is worked out at load; only the top is
    // fixed at construction.
    Rutina("Form_Load", [&] { FijaArriba(IzquierdaEnColumna(App().Pantalla().ancho, Width), top_); });
}

void VentanaDigitos::PonDigito(std::string_view slot, int digito) {
    if (digito < 0 || digito > 9)
        throw ErrorDeEjecucion(err::SubindiceFueraDeRango, "El subíndice está fuera del intervalo", "ImgDigitos");
    Ctl(slot).Picture = Ctl("ImgDigitos", digito).Picture;
}

int VentanaDigitos::DigitoEn(std::string_view slot) const {
    const std::string& p = Ctl(slot).Picture;
    for (int i = 0; i <= 9; ++i)
        if (Ctl("ImgDigitos", i).Picture == p) return i;
    return -1;
}

// ------------------------------------------------------------- FrmReloj ---
FrmReloj::FrmReloj(Contexto& ctx)
    : VentanaDigitos(ctx, Diseno{"FrmReloj", forms::ColorCian, 240, 87, false, false, Imagen("reloj_fondo"), {}}, true,
                     15) {
    Caption = "Tiempo de examen";
    const int lefts[] = {40, 72, 105, 155, 188};
    for (int i = 0; i < 5; ++i) {
        auto& c = AddControl(forms::Imagen(kSlotsReloj[i], lefts[i], 19, 33, 45, ImagenDigito(true, 0)));
        c.Drag = true;
    }
    AddControl(forms::Imagen("ImgPuntos", 130, 19, 33, 45, Imagen("reloj_puntos"))).Drag = true;
}

// -------------------------------------------------------- FrmEjercicios ---
FrmEjercicios::FrmEjercicios(Contexto& ctx)
    : VentanaDigitos(ctx,
                     Diseno{"FrmReloj", forms::ColorCian, 193, 137, false, false, Imagen("ejercicios_fondo"), {}},
                     false, 150) {
    Caption = "Ejercicios";
    // The starting digits make each counter read 10 until EscribeContadores first runs.
    const struct {
        const char* nombre;
        int left;
        int digito;
    } slots[] = {{"ImgResuDec", 27, 1}, {"ImgResuUni", 47, 0}, {"ImgRestDec", 85, 1},
                 {"ImgRestUni", 105, 0}, {"ImgOmiDec", 136, 1}, {"ImgOmiUni", 156, 0}};
    for (const auto& s : slots) AddControl(forms::Imagen(s.nombre, s.left, 92, 20, 30, ImagenDigito(false, s.digito)));
}

// -------------------------------------------------------------- writers ---
void EscribeReloj(VentanaDigitos& reloj, int minutos, int segundos) {
    // Both texts are built before a slot changes, so a negative value leaves the old reading
    // whole. 75 minutes and 8 seconds give "075" and "08".
    const std::string m = Rellena(minutos, 3);
    const std::string s = Rellena(segundos, 2);
    reloj.PonDigito("ImgMinCen", Digito(m.front()));
    reloj.PonDigito("ImgMinDec", Digito(m[1]));
    reloj.PonDigito("ImgMinUni", Digito(m.back()));
    reloj.PonDigito("ImgSecDec", Digito(s.front()));
    reloj.PonDigito("ImgSecUni", Digito(s.back()));
}

void EscribeContadores(VentanaDigitos& ejercicios, int resueltos, int restantes, int omitidos) {
    // Writes one counter at a time: 7 becomes "07" and fills the two slots with 0 and 7. A
    // negative count throws after the counters before it have already changed.
    const auto pon = [&](const char* dec, const char* uni, int n) {
        const std::string t = Rellena(n, 2);
        ejercicios.PonDigito(dec, Digito(t.front()));
        ejercicios.PonDigito(uni, Digito(t.back()));
    };
    pon("ImgResuDec", "ImgResuUni", resueltos);
    pon("ImgRestDec", "ImgRestUni", restantes);
    pon("ImgOmiDec", "ImgOmiUni", omitidos);
}

}  // namespace tervoxa::candidato
