/*
 * Runs a program's graders without its window. The constructor wires host, engine and graders
 * together; Escenario then opens an item's document from its bank row, and Califica picks the
 * grader by item range and runs it on the same engine. The rows a grader reports come back through
 * the engine's callback, which stores them wherever filas_ points, so they are collected only
 * while Califica is running.
 */
#include "support/banco_calificacion.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/files/files.hpp"

namespace tervoxa::soporte {

namespace {

// The values of the first "INSERT INTO Preg (...) VALUES (...)" of a bank
// file, by column name: quoted texts ('' is a quote), numbers, NULL ("").
std::vector<std::pair<std::string, std::string>> FilaPreg(const std::string& sql) {
    const auto inicio = sql.find("INSERT INTO Preg");
    if (inicio == std::string::npos) return {};
    // The column list ends at the first ")", and spaces inside it are dropped. Values are later
    // paired with these names by position.
    const auto a = sql.find('(', inicio), b = sql.find(')', a);
    std::vector<std::string> columnas;
    std::string c;
    for (std::size_t i = a + 1; i < b; ++i) {
        if (sql[i] == ',') {
            columnas.push_back(c);
            c.clear();
        } else if (sql[i] != ' ') {
            c += sql[i];
        }
    }
    columnas.push_back(c);
    // The search starts after the column list, and i ends just past the parenthesis that opens the
    // values.
    std::size_t i = sql.find('(', sql.find("VALUES", b)) + 1;
    std::vector<std::pair<std::string, std::string>> fila;
    for (const auto& col : columnas) {
        while (i < sql.size() && (sql[i] == ' ' || sql[i] == '\n' || sql[i] == '\r')) ++i;
        std::string v;
        if (i < sql.size() && sql[i] == '\'') {
            // Commas and parentheses inside quotes belong to the text, and a doubled quote yields
            // one: 'a, ''b''' reads as a, 'b'.
            for (++i; i < sql.size(); ++i) {
                if (sql[i] == '\'') {
                    if (i + 1 < sql.size() && sql[i + 1] == '\'') {
                        v += '\'';
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    v += sql[i];
                }
            }
        } else {
            while (i < sql.size() && sql[i] != ',' && sql[i] != ')') v += sql[i++];
            while (!v.empty() && (v.back() == ' ' || v.back() == '\n')) v.pop_back();
            // Only the unquoted word becomes empty; a quoted 'NULL' took the other branch and
            // stays as text.
            if (v == "NULL") v.clear();
        }
        while (i < sql.size() && sql[i] != ',' && sql[i] != ')') ++i;
        // Steps over the comma, so the next column starts at its own value.
        ++i;
        fila.emplace_back(col, v);
    }
    return fila;
}

}  // namespace

ItemDelBanco LeeItemDelBanco(std::string_view carpetaBanco, int id) {
    char nombre[32];
    // The number is padded to three digits: item 7 is read from item007.sql.
    std::snprintf(nombre, sizeof nombre, "item%03d.sql", id);
    const auto ruta = std::filesystem::path(TERVOXA_SOURCE_DIR) / "resources" / "banks" / carpetaBanco / nombre;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw std::runtime_error("no bank file " + ruta.string());
    const std::string sql((std::istreambuf_iterator<char>(f)), {});
    ItemDelBanco d;
    bool hay = false;
    for (const auto& [col, v] : FilaPreg(sql)) {
        hay = true;
        if (col == "Incisos") d.incisos = std::stoi(v);
        if (col == "Archivo") d.archivo = v;
        // stoi throws on empty text, so a NULL Recurso is skipped and the field keeps its default.
        if (col == "Recurso" && !v.empty()) d.recurso = static_cast<std::int16_t>(std::stoi(v));
    }
    if (!hay) throw std::runtime_error("no Preg row in " + ruta.string());
    return d;
}

namespace {
OpcionesPrograma Opciones(const motor::Programa& p) {
    OpcionesPrograma o;
    o.host = p.host;
    o.prefijo = "tervoxa-califica";
    o.subcarpetaPrograma = "programa";
    o.unidades = true;
    return o;
}
}  // namespace

BancoCalificacion::BancoCalificacion(const motor::Programa& programa, std::string carpetaBanco,
                                     const std::function<void()>& registra)
    : descriptor_(programa), carpetaBanco_(std::move(carpetaBanco)), programa_(Opciones(programa)) {
    // Resources are registered before the host's pieces are made and its application is opened.
    if (registra) registra();
    programa_.CreaMisDocumentos();
    piezas_ = descriptor_.piezas(*programa_.ctx, motor::EntornoHost{});
    // The callback captures this, so the bench must stay at one address while the engine lives.
    motor_ = std::make_unique<motor::MotorSinVentana>(
        *piezas_.host, [this](std::int16_t, std::int16_t inciso, std::string& r) {
            // A result reported outside Califica finds filas_ null and is dropped.
            if (filas_) filas_->push_back({inciso, r});
        });
    piezas_.host->Conecta(*motor_);
    piezas_.host->AbreAplicacion();
}

BancoCalificacion::~BancoCalificacion() {
    // The engine was built on a reference to the host inside piezas_, so it has to go first.
    motor_.reset();
    piezas_ = {};
}

std::filesystem::path BancoCalificacion::MisDocumentos() const {
    return archivos::Mapea(programa_.ctx->gsMisDocumentos);
}

void BancoCalificacion::Escenario(int id, std::optional<ItemDelBanco> item) {
    const ItemDelBanco d = item ? *item : LeeItemDelBanco(carpetaBanco_, id);
    // Resource and settings are put in the engine before the host opens the scenario.
    motor_->Recurso() = d.recurso;
    if (piezas_.AjustesActuales) motor_->Ajustes() = piezas_.AjustesActuales();
    piezas_.host->AbreEscenario(static_cast<std::int16_t>(id), static_cast<std::int16_t>(d.incisos), d.archivo);
}

Calificacion BancoCalificacion::Califica(int id, std::optional<int> incisos) {
    // An identifier without a bank row is graded with the sub-items given.
    ItemDelBanco d;
    try {
        d = LeeItemDelBanco(carpetaBanco_, id);
    } catch (const std::runtime_error&) {
        // A failed bank read is tolerated only when the caller gave the number of sub-items;
        // otherwise it goes on to the caller.
        if (!incisos) throw;
    }
    std::shared_ptr<motor::Calificador> g;
    // Ranges and graders are matched by index, both ends of a range included. The loop does not
    // stop at a match, so the last matching range would win.
    for (std::size_t i = 0; i < descriptor_.rangos.size() && i < piezas_.calificadores.size(); ++i)
        if (id >= descriptor_.rangos[i].desde && id <= descriptor_.rangos[i].hasta) g = piezas_.calificadores[i];
    if (!g) throw std::runtime_error("no grader for item " + std::to_string(id));
    Calificacion r;
    // The log accumulates over the bench's life; counting its lines first lets the result carry
    // only those this grading added.
    const auto antes = programa_.LineasDeBitacora().size();
    filas_ = &r.filas;
    // A count given by the caller takes precedence over the one in the bank row.
    std::int16_t IdQ = static_cast<std::int16_t>(id), NumIn = static_cast<std::int16_t>(incisos.value_or(d.incisos)),
                 CntPal = 25;
    std::string sNE = d.archivo;
    r.puntaje = g->CalificaReactivo(*motor_, IdQ, NumIn, CntPal, sNE);
    // filas_ points into the local r, so it is cleared before r leaves this function.
    filas_ = nullptr;
    const auto todas = programa_.LineasDeBitacora();
    for (std::size_t i = antes; i < todas.size(); ++i) r.bitacora.push_back(todas[i]);
    return r;
}

}  // namespace tervoxa::soporte
