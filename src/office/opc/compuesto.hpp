#pragma once
// Compound files (the structured storage that embedded objects keep their
// data in): the streams of a file read from bytes, and a small writer that
// makes one from named streams. A damaged file is a run-time error 1004
// whose description says what is wrong; nothing in it can make the reader
// loop or read out of its bytes.
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tervoxa::opc {

class ArchivoCompuesto {
public:
    static ArchivoCompuesto Leer(std::string_view bytes);
    static bool Es(std::string_view bytes);  // starts as a compound file does

    // Streams by name, at any depth of storages ("Workbook", "\x01Ole10Native").
    bool Existe(std::string_view nombre) const;
    const std::string& Flujo(std::string_view nombre) const;  // 1004 when missing
    std::vector<std::string> Nombres() const;

private:
    std::map<std::string, std::string> flujos_;
};

// A compound file (512-byte sectors) holding `flujos` in its root storage;
// names are ASCII.
std::string EscribirArchivoCompuesto(const std::vector<std::pair<std::string, std::string>>& flujos);

}  // namespace tervoxa::opc
