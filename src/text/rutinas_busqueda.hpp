#pragma once
// Inspection routines of the third word-processing grader that look for a
// text in the candidate's document or check one paragraph's character
// format:
//
//   BuscaTexto / BuscaTextoFormato   instances of a word, with their format
//   DeVerdadNoHizoNada               whether the document holds revisions
//   CuentaParrafo                    the heading paragraph found exactly twice
//   ParrafoConFormatoOriginal        a paragraph still in the heading's format
//   RevisaFormatoParrafo             a paragraph in the default format
//
// They read the document and never change its content. The routines that
// leave a diagnosis behind write it into `mensaje` (the grader's
// gsMensajeEvaluacion). Texts are compared upper-cased character by
// character (UCase keeps every character, accented ones too, so positions
// in the upper-cased text are positions in the document).
#include <cstdint>
#include <string>
#include <string_view>

#include "office/text/modelo.hpp"

namespace tervoxa::textocal {

// How many instances BuscaTexto takes as all of them.
inline constexpr std::int16_t kInstanciasEsperadas = 15;
inline constexpr std::string_view kNoCambioTodas = "No cambió todas las palabras del texto solicitado. ";

// Counts the instances of `sTxt` in the paragraphs, in document order, and
// checks each one's font: Arial 11, neither italic, bold nor underlined.
// Only the first instance of a paragraph is looked at, except that right
// after the 11th the same paragraph is searched once more from just past
// it. The count stops at 16 (too many). An instance that fails a check is
// not counted: the count reached before it is returned, with that check's
// diagnosis in `mensaje`. Otherwise `mensaje` is "" at 15 and
// kNoCambioTodas for any other count. Failures reach the caller.
std::int16_t BuscaTexto(texto::Document& d, std::string_view sTxt, std::string& mensaje);

// Counts the paragraphs whose first instance of `sTxt` is a whole word
// unit (the word the selection takes from the instance's start) carrying
// the given italic, bold and underline values; the count stops at the first
// such instance with another format, which is not counted. A first instance
// inside a longer word ("CONSUMIDORES" for "CONSUMIDOR") is passed over.
// Failures reach the caller.
std::int16_t BuscaTextoFormato(texto::Document& d, std::string_view sTxt, bool negrita, bool cursiva,
                               long subrayado);

// Whether the document holds tracked revisions. False when it cannot be read.
bool DeVerdadNoHizoNada(texto::Document& d);

// The heading paragraph item 133 works on, as a whole paragraph reads.
inline constexpr std::string_view kParrafoEvaluado = "PROCURADURÍA FEDERAL DEL CONSUMIDOR\r";

// True when exactly two paragraphs read kParrafoEvaluado (letter case
// aside); otherwise false with the count's diagnosis in `mensaje` ("" when
// the document could not be read).
bool CuentaParrafo(texto::Document& d, std::string& mensaje);

// Whether paragraph `n` still has the heading's character format (Arial 15,
// bold, all capitals, colour &HA45D1C, nothing else). False when it cannot
// be read.
bool ParrafoConFormatoOriginal(texto::Document& d, long n);

// Whether paragraph `n` has the default character format (Calibri 11,
// nothing applied); otherwise false with the first difference named in
// `mensaje` ("" when the document could not be read).
bool RevisaFormatoParrafo(texto::Document& d, long n, std::string& mensaje);

}  // namespace tervoxa::textocal
