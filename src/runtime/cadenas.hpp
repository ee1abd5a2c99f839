#pragma once
// The old desktop language's string functions over UTF-8 text. Positions and
// lengths count characters, not bytes, and start at 1. Bad arguments (a start
// below 1, a negative length) raise ErrorDeEjecucion 5 as the language does.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tervoxa {

// Binary: character codes as they are. Texto: case is ignored ("á" = "Á").
enum class Comparacion { Binaria = 0, Texto = 1 };

// UTF-8 <-> code points. A malformed byte is taken as the Latin-1 character
// of the same value, so no text is ever lost.
std::u32string AUtf32(std::string_view utf8);
std::string DesdeUtf32(std::u32string_view texto);

std::string Trim(std::string_view s);   // blanks (" ") only, as the language does
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

// Upper / lower case of letters of Latin-1, Latin Extended-A, Greek and
// Cyrillic: "ñandú" -> "ÑANDÚ". Other characters are kept.
std::string UCase(std::string_view s);
std::string LCase(std::string_view s);
char32_t MayusculaDe(char32_t c);
char32_t MinusculaDe(char32_t c);

long Len(std::string_view s);  // characters

std::string Left(std::string_view s, long n);
std::string Right(std::string_view s, long n);
// Mid(s, inicio) to the end; a start past the end gives "".
std::string Mid(std::string_view s, long inicio);
std::string Mid(std::string_view s, long inicio, long largo);

// Position of `buscado` in `s` from character `inicio` (1-based), 0 when absent.
long InStr(std::string_view s, std::string_view buscado);
long InStr(long inicio, std::string_view s, std::string_view buscado,
           Comparacion modo = Comparacion::Binaria);
// Last position of `buscado` lying wholly within the first `inicio` characters
// (-1: the whole text), 0 when absent.
long InStrRev(std::string_view s, std::string_view buscado, long inicio = -1,
              Comparacion modo = Comparacion::Binaria);

// The language's Replace: the result starts at character `inicio` (what lies
// before it is dropped) and at most `cuantos` replacements are made (-1: all).
std::string Replace(std::string_view s, std::string_view buscado, std::string_view nuevo,
                    long inicio = 1, long cuantos = -1, Comparacion modo = Comparacion::Binaria);

std::string Space(long n);
std::string String(long n, std::string_view caracter);  // the first character, n times
std::string String(long n, int codigo);                 // Chr(codigo), n times

// -1, 0, 1.
int StrComp(std::string_view a, std::string_view b, Comparacion modo = Comparacion::Binaria);

// The character of a Windows-1252 code (0-255), as UTF-8; error 5 outside.
std::string Chr(int codigo);
// The Windows-1252 code of the first character ('?' for one the code page
// lacks); error 5 for "".
int Asc(std::string_view s);
std::string ChrW(char32_t codigo);
char32_t AscW(std::string_view s);

// Split("") gives no elements; an empty delimiter gives the whole text.
std::vector<std::string> Split(std::string_view s, std::string_view delimitador = " ",
                               long limite = -1, Comparacion modo = Comparacion::Binaria);
std::string Join(const std::vector<std::string>& partes, std::string_view delimitador = " ");

std::string StrReverse(std::string_view s);

// Text made safe for XML written by hand, in element content or in a quoted
// attribute: & < > " become their entities.
std::string EscapaXml(std::string_view s);

}  // namespace tervoxa
