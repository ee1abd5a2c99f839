// What embedded objects keep inside: the icon's caption and a chart's data
// sheet, read from the object's compound file and its picture.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "office/opc/compuesto.hpp"
#include "office/text/falla.hpp"
#include "office/text/formas.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/cadenas.hpp"

namespace tervoxa::texto {

using xml::AtributoL;
using xml::HijoL;

namespace {
// Reads little-endian, so 44 01 00 00 gives 0x144. A read past the end gives 0 instead of failing,
// and callers lean on that: a record length of 0 fails their minimum-size checks.
std::uint32_t U32(std::string_view b, std::size_t i) {
    if (i + 4 > b.size()) return 0;
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(b[i + static_cast<std::size_t>(k)]);
    return v;
}
std::uint16_t U16(std::string_view b, std::size_t i) {
    if (i + 2 > b.size()) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}

// Latin-1 (the 8-bit texts of these formats) and UTF-16LE to UTF-8.
std::string DeLatin1(std::string_view s) {
    std::u32string u;
    // Latin-1 byte values are the code points themselves. Going through unsigned char keeps bytes
    // from 0x80 up from being sign-extended.
    for (unsigned char c : s) u.push_back(c);
    return DesdeUtf32(u);
}
std::string DeUtf16(std::string_view s) {
    std::u32string u;
    // A lone last byte is dropped. A high surrogate is joined with the unit after it, so D83D DE00
    // becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; one with no unit left after it is kept as
    // it stands.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        char32_t c = U16(s, i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < s.size()) {
            char32_t bajo = U16(s, i + 2);
            c = 0x10000 + ((c - 0xD800) << 10) + (bajo - 0xDC00);
            i += 2;
        }
        u.push_back(c);
    }
    return DesdeUtf32(u);
}

// The texts a picture draws, in order: EMF text records, or the text
// records of a Windows metafile (with or without its placeable header).
std::vector<std::string> TextosDeImagen(std::string_view b) {
    std::vector<std::string> t;
    if (U32(b, 0) == 1 && b.size() > 44 && b.substr(40, 4) == " EMF") {
        for (std::size_t i = 0; i + 8 <= b.size();) {
            auto tipo = U32(b, i), largo = U32(b, i + 4);
            // The length counts the record's own 8-byte head, so a smaller one could not move the
            // walk forward. The texts found before a broken record are still returned.
            if (largo < 8 || i + largo > b.size()) break;
            if (tipo == 84 || tipo == 83) {  // EXTTEXTOUTW, EXTTEXTOUTA
                // The offset counts from the start of the record, not of the picture, and the
                // length is in characters. Five characters in a type 84 record take 10 bytes,
                // which must end within `largo`.
                auto n = U32(b, i + 44), desde = U32(b, i + 48);
                auto bytes = static_cast<std::size_t>(n) * (tipo == 84 ? 2 : 1);
                if (desde + bytes <= largo) {
                    auto s = b.substr(i + desde, bytes);
                    t.push_back(tipo == 84 ? DeUtf16(s) : DeLatin1(s));
                }
            }
            if (tipo == 14) break;  // EOF
            i += largo;
        }
        return t;
    }
    std::size_t i = U32(b, 0) == 0x9AC6CDD7 ? 22 : 0;
    // An empty or very short picture ends here with no texts, which is how a missing picture
    // passes through.
    if (i + 18 > b.size()) return t;
    i += U16(b, i + 2) * 2u;  // the header's size in words
    while (i + 6 <= b.size()) {
        // Sizes here are in 16-bit words and include the record's 6-byte head, hence the minimum
        // of 3.
        auto palabras = U32(b, i);
        auto funcion = U16(b, i + 4);
        if (palabras < 3 || i + palabras * 2u > b.size()) break;
        auto p = i + 6;
        if (funcion == 0x0521) {  // TEXTOUT: length, text
            auto n = U16(b, p);
            if (p + 2 + n <= i + palabras * 2u) t.push_back(DeLatin1(b.substr(p + 2, n)));
        } else if (funcion == 0x0A32) {  // EXTTEXTOUT: y, x, length, options, [rectangle], text
            auto n = U16(b, p + 4);
            auto opciones = U16(b, p + 6);
            // The rectangle takes 8 bytes and is there only when one of these two option bits is
            // set, so the text starts at p + 8 or at p + 16.
            auto texto = p + 8 + ((opciones & 0x0006) ? 8 : 0);
            if (texto + n <= i + palabras * 2u) t.push_back(DeLatin1(b.substr(texto, n)));
        } else if (funcion == 0) {
            break;
        }
        i += palabras * 2u;
    }
    return t;
}

// ---- the data sheet: a workbook stream of cell records ----------------------------------------
[[noreturn]] void HojaDanada() { Falla(err::DefinidoPorAplicacion, "La hoja de datos del gráfico está dañada."); }

// A unicode string of the workbook format at `i` of `datos`, whose
// continuation records start at `cortes`: where a string runs past one,
// the next record begins with its own flags byte.
struct LectorSst {
    std::string datos;
    // Offsets into `datos`, where the records are joined without their heads. If the first record
    // holds 100 bytes, the first cut is 100.
    std::vector<std::size_t> cortes;
    std::size_t i = 0;

    bool EsCorte(std::size_t p) const { return std::find(cortes.begin(), cortes.end(), p) != cortes.end(); }

    std::string Cadena() {
        auto n = U16(datos, i);
        if (i + 3 > datos.size()) HojaDanada();
        unsigned char flags = static_cast<unsigned char>(datos[i + 2]);
        i += 3;
        std::size_t runs = 0, extra = 0;
        // Both counts stand before the characters, in this order, but what they measure lies after
        // them. They are kept to skip it at the end.
        if (flags & 0x08) runs = U16(datos, i), i += 2;
        if (flags & 0x04) extra = U32(datos, i), i += 4;
        bool ancho = flags & 0x01;
        std::u32string u;
        for (std::size_t k = 0; k < n; ++k) {
            // The flags byte at a cut can change the character width in the middle of a string,
            // and it is not a character. A string that starts right at a cut has no such extra
            // byte, since its own header is read there.
            if (k > 0 && EsCorte(i)) {
                ancho = static_cast<unsigned char>(datos[i]) & 0x01;
                ++i;
            }
            if (i + (ancho ? 2 : 1) > datos.size()) {
                HojaDanada();
            }
            u.push_back(ancho ? U16(datos, i) : static_cast<unsigned char>(datos[i]));
            i += ancho ? 2 : 1;
        }
        // Skips 4 bytes for each formatting run and the extra block, so that `i` stands at the
        // next string. Two runs and 10 extra bytes make 18.
        i += runs * 4 + extra;
        return DesdeUtf32(u);
    }
};

// Bit 1 chooses between a signed 30-bit integer and the upper 30 bits of a double whose other bits
// are zero; bit 0 divides by 100. So 4939 is 1234 << 2 with both bits set and gives 12.34, while
// 0x3FF00000 gives 1.0.
double DeRk(std::uint32_t rk) {
    double v;
    if (rk & 0x02) {
        v = static_cast<double>(static_cast<std::int32_t>(rk) >> 2);
    } else {
        std::uint64_t bits = static_cast<std::uint64_t>(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, 8);
    }
    return rk & 0x01 ? v / 100 : v;
}

// Walks the stream record by record, each a 2-byte id, a 2-byte length and its data. The file's
// rows and columns count from 0 and the keys from 1; a later record for the same cell replaces the
// earlier one. Record kinds not listed are skipped.
std::map<std::pair<long, long>, Variant> CeldasDeLibro(std::string_view b) {
    std::map<std::pair<long, long>, Variant> celdas;
    std::vector<std::string> sst;
    auto poner = [&](std::size_t fila, std::size_t col, Variant v) {
        celdas[{static_cast<long>(fila) + 1, static_cast<long>(col) + 1}] = std::move(v);
    };
    for (std::size_t i = 0; i + 4 <= b.size();) {
        auto id = U16(b, i), largo = U16(b, i + 2);
        if (i + 4 + largo > b.size()) HojaDanada();
        auto r = b.substr(i + 4, largo);
        i += 4u + largo;
        switch (id) {
        case 0x00FC: {  // SST, with its continuation records
            LectorSst l;
            l.datos = std::string(r);
            // `i` is already past the SST record, so its continuations are consumed here and the
            // outer loop does not meet them. One that runs past the stream is left in place, and
            // the outer loop then raises the damaged-sheet error on it.
            while (i + 4 <= b.size() && U16(b, i) == 0x003C) {
                auto n = U16(b, i + 2);
                if (i + 4 + n > b.size()) break;
                l.cortes.push_back(l.datos.size());
                l.datos.append(b.substr(i + 4, n));
                i += 4u + n;
            }
            auto unicas = U32(l.datos, 4);
            l.i = 8;
            // The declared count may exceed what is there, so the end of the data also stops the
            // loop.
            for (std::uint32_t k = 0; k < unicas && l.i < l.datos.size(); ++k) sst.push_back(l.Cadena());
            break;
        }
        case 0x00FD: {  // LABELSST
            auto k = U32(r, 6);
            // The cell holds only an index into `sst`, so the string table must come earlier in
            // the stream. An index outside it gives an empty string.
            poner(U16(r, 0), U16(r, 2), k < sst.size() ? Variant(sst[k]) : Variant(std::string()));
            break;
        }
        case 0x0203: {  // NUMBER
            double v = 0;
            if (r.size() >= 14) std::memcpy(&v, r.data() + 6, 8);
            poner(U16(r, 0), U16(r, 2), Variant(v));
            break;
        }
        case 0x027E:  // RK
            poner(U16(r, 0), U16(r, 2), Variant(DeRk(U32(r, 6))));
            break;
        case 0x00BD: {  // MULRK: a row's run of RK values
            auto fila = U16(r, 0), col = U16(r, 2);
            // The last 2 bytes are not a value, and each entry is 6 bytes with its RK number at
            // offset 2. An 18-byte record thus gives two cells, at p = 4 and p = 10.
            for (std::size_t p = 4; r.size() >= 2 && p + 6 <= r.size() - 2; p += 6, ++col) {
                poner(fila, col, Variant(DeRk(U32(r, p + 2))));
            }
            break;
        }
        case 0x0204: {  // LABEL
            LectorSst l;
            // The string follows 6 bytes of row, column and format. The min keeps substr from
            // throwing on a shorter record, which Cadena then reports as damaged.
            l.datos = std::string(r.substr(std::min<std::size_t>(6, r.size())));
            poner(U16(r, 0), U16(r, 2), Variant(l.Cadena()));
            break;
        }
        default: break;
        }
    }
    return celdas;
}
}  // namespace

std::string OLEFormat::Datos() const {
    auto parte = xml::ParteDeRelacion(doc_->Paquete(), parte_, AtributoL(ole_, "id"));
    if (!parte || !doc_->Paquete().Existe(*parte)) {
        Falla(err::DefinidoPorAplicacion, "El objeto incrustado no tiene sus datos en el archivo.");
    }
    return doc_->Paquete().Bytes(*parte);
}

// Unlike Datos, a missing picture gives an empty string and no error, because IconLabel can do
// without it.
std::string OLEFormat::Imagen() const {
    auto datos = HijoL(forma_, "imagedata");
    auto parte = xml::ParteDeRelacion(doc_->Paquete(), parte_, AtributoL(datos, "id"));
    if (!parte || !doc_->Paquete().Existe(*parte)) return "";
    return doc_->Paquete().Bytes(*parte);
}

// The label stored with the object wins, even when it is empty. Only when none can be read are the
// picture's texts used, joined without separators because a caption may be drawn in several
// pieces. Datos runs first, so an object without data raises an error even if its picture has a
// caption.
std::string OLEFormat::IconLabel() const {
    auto datos = Datos();
    if (opc::ArchivoCompuesto::Es(datos)) {
        auto c = opc::ArchivoCompuesto::Leer(datos);
        if (c.Existe("\x01Ole10Native")) {
            // Its size, a kind, then the label ending in a zero.
            const auto& n = c.Flujo("\x01Ole10Native");
            if (n.size() > 6) {
                auto fin = n.find('\0', 6);
                if (fin != std::string::npos) return DeLatin1(std::string_view(n).substr(6, fin - 6));
            }
        }
    }
    std::string t;
    for (const auto& s : TextosDeImagen(Imagen())) t += s;
    return t;
}

DataSheet OLEFormat::DataSheet() const {
    auto c = opc::ArchivoCompuesto::Leer(Datos());
    for (const char* nombre : {"Workbook", "Book"}) {
        if (c.Existe(nombre)) return texto::DataSheet(CeldasDeLibro(c.Flujo(nombre)));
    }
    Falla(err::DefinidoPorAplicacion, "El objeto incrustado no tiene hoja de datos.");
}

// Takes 1-based numbers, so Cells(1, 1) is the file's row 0, column 0. A cell that no record
// filled gives an empty Variant.
Variant DataSheet::Cells(long fila, long columna) const {
    auto it = celdas_.find({fila, columna});
    return it == celdas_.end() ? Variant() : it->second;
}

}  // namespace tervoxa::texto
