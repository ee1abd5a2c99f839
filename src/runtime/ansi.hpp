#pragma once
// Text inside the program is UTF-8; the files the programs share with the
// outside world (event log, history, backup, certificate fonts) are the
// single-byte Windows-1252 code page. These convert between the two.
#include <string>
#include <string_view>

namespace tervoxa {

// UTF-8 to Windows-1252. A character the code page lacks becomes '?'; a
// malformed byte sequence is taken byte by byte as Latin-1.
std::string AAnsi(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined map to
// the C1 control characters of the same value.
std::string DesdeAnsi(std::string_view ansi);

}  // namespace tervoxa
