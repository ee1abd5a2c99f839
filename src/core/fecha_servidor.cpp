/*
 * Obtains a reference date from a web page or the local clock and makes the run identifier from
 * it. FechaServidor chains three steps: build the address, download the body, read the date out of
 * its XML. Each step reports failure as an empty optional, and any gap in the chain leads to the
 * local clock. The download runs on the calling thread, which waits until it ends or times out.
 * The identifier ends up in the context, where the backup file takes its name from it.
 */
#include "core/fecha_servidor.hpp"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <mutex>
#include <pugixml.hpp>

#include "runtime/cadenas.hpp"
#include "runtime/conversion.hpp"
#include "runtime/fechas.hpp"

namespace tervoxa {

namespace {

// Upper limit for a reply, 1 MiB (1048576 bytes), enforced by Recibe.
constexpr std::size_t kRespuestaMaxima = 1 << 20;

// Drops a namespace prefix, so "rs:data" compares as "data" and "z:row" as "row" whichever
// prefixes the document declares.
std::string_view NombreLocal(std::string_view nombre) {
    const auto dos = nombre.rfind(':');
    return dos == std::string_view::npos ? nombre : nombre.substr(dos + 1);
}

// The casts are needed because std::tolower is undefined for negative char values.
bool IgualSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// "2013-11-06T10:15:30", with optional fraction and zone, as the persisted
// recordset writes dateTime values.
std::optional<double> FechaIso(std::string_view s) {
    int a, m, d, h = 0, mi = 0, se = 0;
    char t = 0;
    const std::string texto(s);
    // The count of converted fields tells the forms apart: "2013-11-06" gives 3 and a full date
    // and time gives 7. "2013-11-06T10:15" stops at 6 and is refused. Text after the seconds is
    // not read, so a fraction or zone is dropped without shifting the time.
    const int n = std::sscanf(texto.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d", &a, &m, &d, &t, &h, &mi, &se);
    if (n != 3 && n != 7) return std::nullopt;
    if (n == 7 && t != 'T' && t != ' ') return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59 || a < 100 || h < 0 || mi < 0 || se < 0)
        return std::nullopt;
    try {
        // The range test above lets day 31 pass in every month. DateSerial carries the excess
        // over, so 31 November becomes 1 December and the day no longer matches.
        const double f = DateSerial(a, m, d);
        if (Day(f) != d) return std::nullopt;  // 31 November and the like
        return f + TimeSerial(h, mi, se);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// libcurl treats a return value other than the number of bytes offered as a write error, so an
// oversized reply makes the whole download fail instead of being cut short.
std::size_t Recibe(char* datos, std::size_t tam, std::size_t n, void* destino) {
    auto& s = *static_cast<std::string*>(destino);
    if (s.size() + tam * n > kRespuestaMaxima) return 0;  // ends the transfer
    s.append(datos, tam * n);
    return tam * n;
}

// curl_global_init should run once before any handle is made; call_once holds to that even when
// several threads arrive together.
void IniciaCurl() {
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::optional<std::string> Descarga(const std::string& url, std::chrono::milliseconds espera) {
    IniciaCurl();
    CURL* c = curl_easy_init();
    if (c == nullptr) return std::nullopt;
    std::string cuerpo;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // Keeps both the setting and any redirect from reaching other schemes, such as local files.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
    // Stops libcurl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(espera.count()));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(espera.count()));
    // A status of 400 or above becomes an error, so an error page is never parsed as a date.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Recibe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &cuerpo);
    const CURLcode r = curl_easy_perform(c);
    // Released before the result is checked, so both outcomes free the handle.
    curl_easy_cleanup(c);
    if (r != CURLE_OK) return std::nullopt;
    return cuerpo;
}

}  // namespace

std::optional<std::string> DireccionFechaServidor(const Contexto& ctx) {
    if (!ctx.config.urlFecha || Trim(*ctx.config.urlFecha).empty()) return std::nullopt;
    // Trailing slashes go first, so that the last path segment can be compared. "server/" becomes
    // "server/falcet/FechaServer.asp", while "server/Falcet" keeps its folder as written and gains
    // only the page name.
    std::string base = Trim(*ctx.config.urlFecha);
    while (!base.empty() && base.back() == '/') base.pop_back();
    const auto barra = base.rfind('/');
    const std::string_view ultima = barra == std::string::npos ? std::string_view(base)
                                                               : std::string_view(base).substr(barra + 1);
    if (!IgualSinMayusculas(ultima, "falcet")) base += "/falcet";
    return base + "/FechaServer.asp";
}

std::optional<double> LeeFechaDeRecordset(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default)) return std::nullopt;
    // The first row element inside the data element.
    pugi::xml_node fila;
    // Depth-first search that ends at the first match, since returning false stops the traversal.
    // Checking the parent skips "row" elements that stand elsewhere in the document.
    struct Busca : pugi::xml_tree_walker {
        pugi::xml_node* fila;
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_element && NombreLocal(n.name()) == "row" &&
                NombreLocal(n.parent().name()) == "data") {
                *fila = n;
                return false;
            }
            return true;
        }
    } busca;
    busca.fila = &fila;
    doc.traverse(busca);
    if (!fila) return std::nullopt;
    for (const auto& a : fila.attributes()) {
        if (!IgualSinMayusculas(a.name(), "vGETDATE")) continue;
        const std::string valor = Trim(a.value());
        // ISO form first, then FechaDeTexto for other date texts. Only the first attribute with
        // this name counts, even when its value is no date.
        if (auto f = FechaIso(valor)) return f;
        return FechaDeTexto(valor);
    }
    return std::nullopt;
}

double FechaServidor(Contexto& ctx, std::chrono::milliseconds espera) {
    // Exceptions from any step are swallowed, because a missing date must not stop the run.
    try {
        if (auto url = DireccionFechaServidor(ctx)) {
            if (auto cuerpo = Descarga(*url, espera)) {
                if (auto f = LeeFechaDeRecordset(*cuerpo)) return *f;
            }
        }
    } catch (const std::exception&) {
    }
    return ctx.forms.Now().Serial();
}

// Upper-casing comes first so that "a.m." matches "A.M.". For example, "06/11/2013 10:15:30 a.m."
// with "01" added shrinks to "0611201310153001" and gives "0611-2013-1015-3001". Characters beyond
// the sixteenth are dropped.
std::string ConstruyeVoucher(double fecha, const Regional& r) {
    std::string t = UCase(TextoDeFecha(fecha, r) + "01");
    for (const char* quita : {"/", ":", "A.M.", "P.M.", " "}) t = Replace(t, quita, "");
    return Mid(t, 1, 4) + "-" + Mid(t, 5, 4) + "-" + Mid(t, 9, 4) + "-" + Mid(t, 13, 4);
}

// Has to run before RutaRespaldo is first called, which builds the backup path from gsVoucher and
// then keeps it.
void GeneraVoucher(Contexto& ctx) {
    ctx.gsVoucher = ConstruyeVoucher(FechaServidor(ctx), RegionalActual());
}

}  // namespace tervoxa
