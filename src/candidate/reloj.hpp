#pragma once
// The clock FrmReloj and the item counters FrmEjercicios: small top-most
// picture windows beside the exercise window. Each holds named digit slots
// and a hidden array of ten digit pictures ImgDigitos(0..9); the exercise
// engine sets a slot to a digit by copying that digit's picture into it
// (PonDigito, or EscribeReloj / EscribeContadores for a whole reading).
#include <string_view>

#include "candidate/marco.hpp"

namespace tervoxa::candidato {

inline constexpr std::string_view kFrmReloj = "FrmReloj";
inline constexpr std::string_view kFrmEjercicios = "FrmEjercicios";

// Shared by both windows.
class VentanaDigitos : public VentanaCandidato {
public:
    // Copies the picture of ImgDigitos(digito) into the slot. Error 9 for a
    // digit outside 0..9, 730 for a slot the window lacks.
    void PonDigito(std::string_view slot, int digito);
    // The digit a slot shows now (-1 when its picture is none of the ten).
    int DigitoEn(std::string_view slot) const;

protected:
    // Placed at `top` in the column beside the editor (see AreaDelEditor).
    VentanaDigitos(Contexto& ctx, const Diseno& d, bool estiloReloj, int top);
    void Form_Load() override;

private:
    int top_;
};

// 240 x 87, 15 pixels from the top of the screen's right-hand column: minutes in three digits, a colon, seconds in two.
// Dragged by its background and by its digits.
class FrmReloj : public VentanaDigitos {
public:
    explicit FrmReloj(Contexto& ctx);
};

// 193 x 137, 150 pixels from the top of the column: resolved, remaining and sent-to-the-end items in
// two digits each. Dragged by its background only.
class FrmEjercicios : public VentanaDigitos {
public:
    explicit FrmEjercicios(Contexto& ctx);
};

// The minutes made three characters long and the seconds two (leading
// zeros); ImgMinCen, ImgMinDec, ImgMinUni get the first, second and last
// minute characters, ImgSecDec and ImgSecUni the first and last of the
// seconds. Error 13 for a negative value.
void EscribeReloj(VentanaDigitos& reloj, int minutos, int segundos);

// Each count made at least two characters long; the tens slot gets its first
// character and the units slot its last (a count of 100 or more shows its
// first and last digits).
void EscribeContadores(VentanaDigitos& ejercicios, int resueltos, int restantes, int omitidos);

// The text the engine writes: n in decimal with leading zeros up to `ancho`.
std::string Rellena(int n, int ancho);

}  // namespace tervoxa::candidato
