/*
 * Reads a compound file into a map from stream name to contents, and writes one from a list of
 * named streams. The reader goes from the header to the allocation table, then to the directory
 * and the mini stream, and last to the streams, since each step needs the tables built before it.
 * Small streams are cut from the mini stream and large ones from whole sectors. The writer works
 * out the size of its blocks first, hands out sector numbers in one pass, and must then append the
 * blocks in that same order.
 */
#include "office/opc/compuesto.hpp"

#include <cstdint>
#include <cstring>
#include <set>

#include "runtime/error.hpp"

namespace tervoxa::opc {

namespace {
constexpr std::string_view kFirma("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
// The first two differ in use: kFinDeCadena closes a chain, kLibre marks a table entry that
// belongs to no chain. kSinEntrada has the same value as kLibre but stands in directory links.
constexpr std::uint32_t kFinDeCadena = 0xFFFFFFFE, kLibre = 0xFFFFFFFF, kSectorFat = 0xFFFFFFFD, kSinEntrada = 0xFFFFFFFF;

[[noreturn]] void Danado(const std::string& que) {
    throw ErrorDeEjecucion(err::DefinidoPorAplicacion, "El archivo compuesto está dañado: " + que + ".", "Archivo compuesto");
}

// Little-endian read with a bounds check, so callers can pass offsets taken from the file. The
// casts to unsigned char stop a byte such as 0xFE from being sign-extended over the higher bytes.
// Bytes 00 10 00 00 give 0x1000, which is 4096.
std::uint32_t U32(std::string_view b, std::size_t i) {
    if (i + 4 > b.size()) Danado("una estructura sale del archivo");
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[i])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[i + 3])) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t i) {
    if (i + 2 > b.size()) Danado("una estructura sale del archivo");
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}

// Unlike U32, this does not check bounds: the caller must have sized the string to at least i + 4
// bytes.
void Poner32(std::string& b, std::size_t i, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) b[i + static_cast<std::size_t>(k)] = static_cast<char>((v >> (8 * k)) & 0xFF);
}
void Poner16(std::string& b, std::size_t i, std::uint16_t v) {
    b[i] = static_cast<char>(v & 0xFF);
    b[i + 1] = static_cast<char>(v >> 8);
}

struct Lector {
    std::string_view b;
    std::size_t sector = 512;
    std::vector<std::uint32_t> fat;

    // The header takes the place of one sector, hence the + 1: with 512-byte sectors, sector 0
    // starts at 512 and sector 3 at 2048.
    std::size_t Inicio(std::uint32_t s) const { return (static_cast<std::size_t>(s) + 1) * sector; }

    // The sectors of a chain, each seen once.
    std::vector<std::uint32_t> Cadena(std::uint32_t s, const std::vector<std::uint32_t>& tabla) const {
        // With tabla = {1, 2, kFinDeCadena}, starting at 0 gives 0, 1, 2. Starting at kFinDeCadena
        // gives an empty list, which is how an empty chain is stored.
        std::vector<std::uint32_t> t;
        std::set<std::uint32_t> vistos;
        while (s != kFinDeCadena) {
            // This test must come before tabla[s] is read. It also catches a chain that runs into
            // a kLibre entry.
            if (s >= tabla.size()) Danado("una cadena de sectores sale de la tabla");
            if (!vistos.insert(s).second) Danado("una cadena de sectores vuelve sobre sí misma");
            t.push_back(s);
            s = tabla[s];
        }
        return t;
    }

    // The whole chain is checked before a byte is copied, even when largo needs just its start.
    // For largo = 600 and 512-byte sectors, two sectors are joined into 1024 bytes and the padding
    // is cut to leave 600.
    std::string Leer(std::uint32_t s, std::uint64_t largo) const {
        std::string t;
        for (auto k : Cadena(s, fat)) {
            auto i = Inicio(k);
            if (i + sector > b.size()) Danado("un sector sale del archivo");
            t.append(b.substr(i, sector));
            if (t.size() >= largo) break;
        }
        if (t.size() < largo) Danado("un flujo es más corto que su tamaño");
        t.resize(static_cast<std::size_t>(largo));
        return t;
    }
};

// The field at byte 64 is the length of the name in bytes, terminator included. Units are 16 bits
// wide and come out as UTF-8: 0x00E1 becomes C3 A1. Reading stops at a zero unit, at the stated
// length or after 31 units, whichever comes first.
std::string NombreDe(std::string_view entrada) {
    auto largo = U16(entrada, 64);
    if (largo > 64) Danado("un nombre de entrada es demasiado largo");
    std::string n;
    for (std::size_t i = 0; i + 2 <= largo && i < 62; i += 2) {
        auto c = U16(entrada, i);
        if (c == 0) break;
        if (c < 0x80) n += static_cast<char>(c);
        else if (c < 0x800) {
            n += static_cast<char>(0xC0 | (c >> 6));
            n += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            n += static_cast<char>(0xE0 | (c >> 12));
            n += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            n += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return n;
}
}  // namespace

// Input shorter than 8 bytes gives a shorter view, which compares unequal, so this returns false
// without throwing.
bool ArchivoCompuesto::Es(std::string_view bytes) { return bytes.substr(0, 8) == kFirma; }

ArchivoCompuesto ArchivoCompuesto::Leer(std::string_view b) {
    if (!Es(b) || b.size() < 512) Danado("no empieza como un archivo compuesto");
    Lector l{b, 512, {}};
    auto desplazamiento = U16(b, 0x1E);
    if (desplazamiento != 9 && desplazamiento != 12) Danado("el tamaño de sector no es válido");
    // A shift of 9 gives 512-byte sectors and 12 gives 4096. Inicio and the loops below depend on
    // this value, so it is set before they run.
    l.sector = std::size_t{1} << desplazamiento;
    auto miniDesp = U16(b, 0x20);
    if (miniDesp != 6) Danado("el tamaño de minisector no es válido");
    const std::size_t mini = 64;
    auto sectoresFat = U32(b, 0x2C);
    auto primerDir = U32(b, 0x30);
    auto corte = U32(b, 0x38);
    auto primerMiniFat = U32(b, 0x3C);
    auto primerDifat = U32(b, 0x44);
    auto sectoresDifat = U32(b, 0x48);
    const std::size_t maxSectores = b.size() / l.sector + 1;
    // A table cannot have more sectors than the file has room for. Checking the counts here bounds
    // the loops and vectors that follow.
    if (sectoresFat > maxSectores || sectoresDifat > maxSectores) Danado("la tabla de sectores es mayor que el archivo");
    // The sectors of the allocation table: 109 in the header, the rest in the DIFAT chain.
    std::vector<std::uint32_t> sectoresDeFat;
    // 109 entries of 4 bytes from 0x4C end at byte 512, exactly where the minimum header size
    // checked above ends.
    for (std::size_t i = 0; i < 109 && sectoresDeFat.size() < sectoresFat; ++i) sectoresDeFat.push_back(U32(b, 0x4C + 4 * i));
    std::set<std::uint32_t> vistos;
    for (auto s = primerDifat; sectoresDeFat.size() < sectoresFat && s != kFinDeCadena && s != kLibre;) {
        if (!vistos.insert(s).second) Danado("la cadena de la tabla de sectores vuelve sobre sí misma");
        auto i = l.Inicio(s);
        // The last 4 bytes of such a sector hold the number of the next one, so a 512-byte sector
        // gives 127 entries and not 128.
        for (std::size_t k = 0; k + 1 < l.sector / 4 && sectoresDeFat.size() < sectoresFat; ++k) {
            sectoresDeFat.push_back(U32(b, i + 4 * k));
        }
        s = U32(b, i + l.sector - 4);
    }
    // The table sectors are joined in order, so that l.fat[n] is the successor of sector n. Cadena
    // and Leer work once this loop is done.
    for (auto s : sectoresDeFat) {
        auto i = l.Inicio(s);
        if (i + l.sector > b.size()) Danado("un sector de la tabla sale del archivo");
        for (std::size_t k = 0; k < l.sector / 4; ++k) l.fat.push_back(U32(b, i + 4 * k));
    }
    // The directory.
    std::string dir;
    for (auto s : l.Cadena(primerDir, l.fat)) {
        auto i = l.Inicio(s);
        if (i + l.sector > b.size()) Danado("un sector del directorio sale del archivo");
        dir.append(b.substr(i, l.sector));
    }
    if (dir.size() < 128) Danado("no tiene directorio");
    // This is a view into dir, as the entries further down are, so dir must not change from here
    // on.
    auto raiz = std::string_view(dir).substr(0, 128);
    if (raiz[0x42] != 5) Danado("la primera entrada del directorio no es la raíz");
    // The mini stream and its table.
    std::string miniFlujo = l.Leer(U32(raiz, 0x74), U32(raiz, 0x78));
    std::vector<std::uint32_t> miniFat;
    if (primerMiniFat != kFinDeCadena && primerMiniFat != kLibre) {
        for (auto s : l.Cadena(primerMiniFat, l.fat)) {
            auto i = l.Inicio(s);
            for (std::size_t k = 0; k < l.sector / 4; ++k) miniFat.push_back(U32(b, i + 4 * k));
        }
    }
    ArchivoCompuesto a;
    // The directory is scanned entry by entry from the second one, without following its tree
    // links. That is why a stream is found however deep its storage lies.
    for (std::size_t e = 128; e + 128 <= dir.size(); e += 128) {
        auto entrada = std::string_view(dir).substr(e, 128);
        if (entrada[0x42] != 2) continue;  // streams only
        auto nombre = NombreDe(entrada);
        std::uint64_t largo = U32(entrada, 0x78);
        auto inicio = U32(entrada, 0x74);
        // The declared size is bounded before data is gathered: for a file of 10000 bytes the cap
        // is 24096.
        if (largo > b.size() * 2 + 4096) Danado("el flujo '" + nombre + "' es mayor que el archivo");
        std::string datos;
        // Below the cutoff given in the header, the start is a minisector number. A stream of 100
        // bytes starting at minisector 5 takes bytes 320 to 383 of the mini stream, then the
        // minisector named by miniFat[5], and is cut from 128 bytes to 100.
        if (largo < corte) {
            std::set<std::uint32_t> visto;
            for (auto s = inicio; datos.size() < largo;) {
                if (s == kFinDeCadena || s >= miniFat.size() || !visto.insert(s).second) {
                    Danado("el flujo '" + nombre + "' tiene una cadena de minisectores rota");
                }
                auto i = static_cast<std::size_t>(s) * mini;
                if (i + mini > miniFlujo.size()) Danado("un minisector sale del miniflujo");
                datos.append(miniFlujo, i, mini);
                s = miniFat[s];
            }
            datos.resize(static_cast<std::size_t>(largo));
        } else {
            datos = l.Leer(inicio, largo);
        }
        // emplace keeps the first stream of a given name; a later one with the same name, in
        // another storage, is left out.
        a.flujos_.emplace(nombre, std::move(datos));
    }
    return a;
}

bool ArchivoCompuesto::Existe(std::string_view nombre) const { return flujos_.count(std::string(nombre)) != 0; }

// The reference points into the map, so it lasts no longer than this object.
const std::string& ArchivoCompuesto::Flujo(std::string_view nombre) const {
    auto it = flujos_.find(std::string(nombre));
    if (it == flujos_.end()) {
        throw ErrorDeEjecucion(err::DefinidoPorAplicacion, "El archivo compuesto no tiene el flujo '" + std::string(nombre) + "'.",
                               "Archivo compuesto");
    }
    return it->second;
}

std::vector<std::string> ArchivoCompuesto::Nombres() const {
    std::vector<std::string> t;
    for (const auto& [n, _] : flujos_) t.push_back(n);
    return t;
}

// Layout: header, allocation table, directory, mini table, mini stream,
// then the large streams; every chain runs in order.
std::string EscribirArchivoCompuesto(const std::vector<std::pair<std::string, std::string>>& flujos) {
    constexpr std::size_t S = 512, M = 64, kCorte = 4096;
    // Rounds up to whole sectors: 0 gives 0, 512 gives 1 and 600 gives 2.
    auto sectores = [&](std::size_t n) { return (n + S - 1) / S; };
    std::string miniFlujo;
    std::vector<std::uint32_t> miniFat, inicios;
    for (const auto& [_, datos] : flujos) {
        if (datos.size() >= kCorte) {
            // inicios runs parallel to flujos. The 0 holds the place of a large stream until its
            // sectors are handed out below.
            inicios.push_back(0);
            continue;
        }
        auto primero = static_cast<std::uint32_t>(miniFlujo.size() / M);
        // An empty stream still takes one minisector, though its start is recorded as
        // kFinDeCadena. One of 100 bytes takes two, the first linked to the second and the second
        // closing the chain.
        auto n = std::max<std::size_t>(1, (datos.size() + M - 1) / M);
        for (std::size_t k = 0; k < n; ++k) miniFat.push_back(k + 1 < n ? primero + static_cast<std::uint32_t>(k) + 1 : kFinDeCadena);
        inicios.push_back(datos.empty() ? kFinDeCadena : primero);
        std::string bloque = datos;
        bloque.resize(n * M, '\0');
        miniFlujo += bloque;
    }
    // Directory entries take 128 bytes, four to a sector; the extra one is the root.
    std::size_t nDir = sectores((flujos.size() + 1) * 128);
    std::size_t nMiniFat = sectores(miniFat.size() * 4);
    std::size_t nMini = sectores(miniFlujo.size());
    std::size_t nGrandes = 0;
    for (const auto& [_, d] : flujos) {
        if (d.size() >= kCorte) nGrandes += sectores(d.size());
    }
    // The table must also cover its own sectors, so its size is found by trial. With 127 other
    // sectors one table sector is enough (128 entries for 128 sectors); with 128 others it takes
    // two.
    std::size_t nFat = 1;
    while (nFat * (S / 4) < nFat + nDir + nMiniFat + nMini + nGrandes) ++nFat;
    std::vector<std::uint32_t> fat(nFat * (S / 4), kLibre);
    std::uint32_t s = 0;
    for (std::size_t k = 0; k < nFat; ++k) fat[s++] = kSectorFat;
    // Hands out the next n sectors in a row, links them and returns the first. The order of the
    // calls therefore fixes where each block must stand in the file. For n = 0 nothing is taken
    // and the start is kFinDeCadena.
    auto cadena = [&](std::size_t n) {
        auto primero = s;
        for (std::size_t k = 0; k < n; ++k, ++s) fat[s] = k + 1 < n ? s + 1 : kFinDeCadena;
        return n == 0 ? kFinDeCadena : primero;
    };
    auto dirInicio = cadena(nDir), miniFatInicio = cadena(nMiniFat), miniInicio = cadena(nMini);
    for (std::size_t i = 0; i < flujos.size(); ++i) {
        if (flujos[i].second.size() >= kCorte) inicios[i] = cadena(sectores(flujos[i].second.size()));
    }
    std::string b(S, '\0');
    b.replace(0, 8, kFirma);
    Poner16(b, 0x18, 0x3E);
    Poner16(b, 0x1A, 3);
    Poner16(b, 0x1C, 0xFFFE);
    Poner16(b, 0x1E, 9);
    Poner16(b, 0x20, 6);
    Poner32(b, 0x2C, static_cast<std::uint32_t>(nFat));
    Poner32(b, 0x30, dirInicio);
    Poner32(b, 0x38, kCorte);
    Poner32(b, 0x3C, miniFatInicio);
    Poner32(b, 0x40, static_cast<std::uint32_t>(nMiniFat));
    Poner32(b, 0x44, kFinDeCadena);
    // The table was given the first sectors, so its sector k is simply number k.
    for (std::size_t k = 0; k < 109; ++k) Poner32(b, 0x4C + 4 * k, k < nFat ? static_cast<std::uint32_t>(k) : kLibre);
    std::string tabla(nFat * S, '\0');
    for (std::size_t k = 0; k < fat.size(); ++k) Poner32(tabla, 4 * k, fat[k]);
    b += tabla;
    // Directory: the root, then the streams as a right-leaning chain of siblings.
    std::string dir(nDir * S, '\0');
    // Fills one entry of dir, whose zero bytes already serve as name terminator and unset fields.
    // Names are cut to 31 characters, and the stored length counts the terminator: "Workbook"
    // gives 18.
    auto entrada = [&](std::size_t i, std::string_view nombre, char tipo, std::uint32_t derecha, std::uint32_t hijo,
                       std::uint32_t inicio, std::uint32_t largo) {
        auto base = i * 128;
        std::size_t k = 0;
        for (; k < nombre.size() && k < 31; ++k) Poner16(dir, base + 2 * k, static_cast<unsigned char>(nombre[k]));
        Poner16(dir, base + 64, static_cast<std::uint16_t>(2 * (k + 1)));
        dir[base + 0x42] = tipo;
        dir[base + 0x43] = 1;  // black
        Poner32(dir, base + 0x44, kSinEntrada);
        Poner32(dir, base + 0x48, derecha);
        Poner32(dir, base + 0x4C, hijo);
        Poner32(dir, base + 0x74, inicio);
        Poner32(dir, base + 0x78, largo);
    };
    // Leftover entries in the last directory sector need explicit empty links, because a zero link
    // would point to the root. Five streams make six entries in two sectors, which leaves entries
    // 6 and 7.
    for (std::size_t e = flujos.size() + 1; e < nDir * 4; ++e) {
        Poner32(dir, e * 128 + 0x44, kSinEntrada);
        Poner32(dir, e * 128 + 0x48, kSinEntrada);
        Poner32(dir, e * 128 + 0x4C, kSinEntrada);
    }
    entrada(0, "Root Entry", 5, kSinEntrada, flujos.empty() ? kSinEntrada : 1, miniFlujo.empty() ? kFinDeCadena : miniInicio,
            static_cast<std::uint32_t>(miniFlujo.size()));
    for (std::size_t i = 0; i < flujos.size(); ++i) {
        // Stream i sits in entry i + 1, so its right sibling, stream i + 1, is entry i + 2.
        entrada(i + 1, flujos[i].first, 2, i + 1 < flujos.size() ? static_cast<std::uint32_t>(i + 2) : kSinEntrada, kSinEntrada,
                inicios[i], static_cast<std::uint32_t>(flujos[i].second.size()));
    }
    b += dir;
    // Filling with 0xFF makes the unused entries read as kLibre.
    std::string tablaMini(nMiniFat * S, '\xFF');
    for (std::size_t k = 0; k < miniFat.size(); ++k) Poner32(tablaMini, 4 * k, miniFat[k]);
    b += tablaMini;
    // Padding comes after the root entry is written, since that entry records the unpadded size.
    miniFlujo.resize(nMini * S, '\0');
    b += miniFlujo;
    // The large streams must be appended in the order of flujos, the order in which their sectors
    // were handed out.
    for (const auto& [_, d] : flujos) {
        if (d.size() < kCorte) continue;
        std::string bloque = d;
        bloque.resize(sectores(d.size()) * S, '\0');
        b += bloque;
    }
    return b;
}

}  // namespace tervoxa::opc
