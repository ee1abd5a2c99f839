// The workbook as the formula engine's data source, and the cache of
// computed values.
#include <unordered_map>

#include "office/sheet/estado_de_hoja.hpp"
#include "office/sheet/estilos.hpp"
#include "office/sheet/formula/aritmetica.hpp"
#include "office/sheet/formula/cadena.hpp"
#include "office/sheet/formula/formula.hpp"
#include "office/sheet/modelo.hpp"
#include "office/sheet/textos.hpp"
#include "office/xml/relaciones.hpp"
#include "runtime/error.hpp"
#include "runtime/plazo.hpp"

namespace tervoxa::hoja {

namespace {

// One table as read from its XML part. The two counts are rows at the top and bottom of ref, and
// columnas keeps file order, so name i belongs to sheet column ref.col1 + i.
struct Tabla {
    Worksheet* hoja = nullptr;
    std::string nombre;
    Rect ref;
    long encabezados = 1, totales = 0;
    std::vector<std::string> columnas;
};

class FuenteDelLibro : public formula::FuenteDatos {
public:
    explicit FuenteDelLibro(Workbook& l) : libro_(l) {}

    // Finds a worksheet by name without regard to case, passing over chart sheets. Only the last
    // hit is remembered, and it is matched by exact spelling: asking for "DATA" after "Data" scans
    // the list again. A miss is not remembered. The pointer stays owned by the workbook.
    Worksheet* Hoja(const std::string& nombre) const {
        // Formulas ask for the same few sheets over and over.
        // (A rename or any other change calls Olvidar, so the cache cannot go stale.)
        if (ultimaHoja_ && nombre == ultimoNombre_) return ultimaHoja_;
        for (auto& h : libro_.ListaDeHojas()) {
            if (!h->EsHojaDeGrafico() && IgualSinCaso(h->Name(), nombre)) {
                ultimoNombre_ = nombre;
                ultimaHoja_ = h.get();
                return h.get();
            }
        }
        return nullptr;
    }
    // Clearing the pointer is enough, since Hoja tests it before it looks at the remembered name.
    void Olvidar() { ultimaHoja_ = nullptr; }

    Variant Valor(const std::string& hoja, int fila, int col) const override {
        auto* h = Hoja(hoja);
        if (!h) return Variant::ValorError(formula::codigo::Ref);
        return h->Cells(fila, col).Value();
    }

    bool ExisteHoja(const std::string& hoja) const override { return Hoja(hoja) != nullptr; }

    std::pair<int, int> UltimaCelda(const std::string& hoja) const override {
        auto* h = Hoja(hoja);
        if (!h) return {0, 0};
        auto r = h->UsedRange().Area();
        // A used range that ends at row 1, column 1 can mean either a lone first cell or a sheet
        // with nothing in it; ExisteCelda tells them apart, and the empty sheet gives {0, 0} just
        // as an unknown one does.
        if (r.fila2 == 1 && r.col2 == 1 && !h->ExisteCelda(1, 1)) return {0, 0};
        return {static_cast<int>(r.fila2), static_cast<int>(r.col2)};
    }

    void Existentes(const formula::Referencia& area, const std::function<void(int, int)>& f) const override {
        auto* h = Hoja(area.hoja);
        if (!h) return;
        for (auto [fila, col] : h->CeldasEn(Rect{area.fila1, area.col1, area.fila2, area.col2}))
            f(static_cast<int>(fila), static_cast<int>(col));
    }

    // A name scoped to the asking sheet wins over one for the whole workbook, wherever the two
    // stand in the XML: the scoped match returns at once, while the global one is only held until
    // the loop ends.
    std::optional<std::string> Nombre(const std::string& nombre, const std::string& hoja) const override {
        auto raiz = libro_.XmlLibro();
        auto* h = Hoja(hoja);
        // localSheetId counts from zero and Index() from one, so the sheet with index 3 owns the
        // names marked 2. An unknown sheet gets -1 and is left with the global names.
        long indice = h ? h->Index() - 1 : -1;
        std::optional<std::string> global;
        for (auto dn : raiz.child("definedNames").children("definedName")) {
            if (!IgualSinCaso(dn.attribute("name").as_string(), nombre)) continue;
            if (auto l = dn.attribute("localSheetId")) {
                if (l.as_int() == indice) return "=" + std::string(dn.text().get());
            } else {
                global = "=" + std::string(dn.text().get());
            }
        }
        return global;
    }

    // Turns a structured reference into a plain area: first the table is chosen, then its columns,
    // then its rows. The table list is read afresh from the XML on each call, so there is no table
    // cache to invalidate.
    std::optional<formula::Referencia> Tabla(const formula::ReferenciaTabla& t, const std::string& hoja, int fila,
                                             int col) const override {
        for (auto& tb : Tablas()) {
            // Without a table name, the reference means the table that contains the formula's own
            // cell.
            bool es = t.tabla.empty() ? (IgualSinCaso(tb.hoja->Name(), hoja) && tb.ref.Contiene(fila, col))
                                      : IgualSinCaso(tb.nombre, t.tabla);
            if (!es) continue;
            long c1 = tb.ref.col1, c2 = tb.ref.col2;
            if (!t.columna.empty()) {
                // Gives the sheet column of a named table column: with the table starting at
                // column 3, its second name gives 4. Sheet columns start at 1, which leaves 0 free
                // to mean not found.
                auto pos = [&](const std::string& n) -> long {
                    for (std::size_t i = 0; i < tb.columnas.size(); ++i) {
                        if (IgualSinCaso(tb.columnas[i], n)) return tb.ref.col1 + static_cast<long>(i);
                    }
                    return 0;
                };
                c1 = pos(t.columna);
                c2 = t.columnaFin.empty() ? c1 : pos(t.columnaFin);
                if (!c1 || !c2) return std::nullopt;
            }
            // Data rows only: a table on rows 1 to 10 with one header and one totals row gives 2
            // to 9. The cases below replace these bounds, and the default keeps them.
            long f1 = tb.ref.fila1 + tb.encabezados, f2 = tb.ref.fila2 - tb.totales;
            switch (t.elemento) {
                case formula::ElementoTabla::Todo: f1 = tb.ref.fila1; f2 = tb.ref.fila2; break;
                case formula::ElementoTabla::Encabezados:
                    if (!tb.encabezados) return std::nullopt;
                    f1 = f2 = tb.ref.fila1;
                    break;
                case formula::ElementoTabla::Totales:
                    if (!tb.totales) return std::nullopt;
                    f1 = f2 = tb.ref.fila2;
                    break;
                case formula::ElementoTabla::EstaFila:
                    // The formula's row must lie among the data rows; with data in 2 to 9, a
                    // formula on row 5 gives 5 to 5 and one on row 10 gives nothing. The test has
                    // to come before f1 and f2 are overwritten.
                    if (fila < f1 || fila > f2) return std::nullopt;
                    f1 = f2 = fila;
                    break;
                default: break;
            }
            auto r = formula::Referencia::Area(static_cast<int>(f1), static_cast<int>(c1), static_cast<int>(f2),
                                                static_cast<int>(c2), tb.hoja->Name());
            return r;
        }
        return std::nullopt;
    }

private:
    // The type is written hoja::Tabla because inside this class plain Tabla names the method
    // above.
    std::vector<hoja::Tabla> Tablas() const {
        std::vector<hoja::Tabla> v;
        auto& p = libro_.Paquete();
        for (auto& h : libro_.ListaDeHojas()) {
            if (h->EsHojaDeGrafico()) continue;
            for (auto& parte : xml::PartesRelacionadas(p, h->Parte(), "table")) {
                auto t = p.Xml(parte).document_element();
                hoja::Tabla tb;
                tb.hoja = h.get();
                tb.nombre = t.attribute("displayName").as_string(t.attribute("name").as_string());
                auto ref = ParsearRango(t.attribute("ref").as_string());
                if (!ref) continue;
                tb.ref = *ref;
                // Absent attributes mean one header row and no totals row.
                tb.encabezados = t.attribute("headerRowCount").as_int(1);
                tb.totales = t.attribute("totalsRowCount").as_int(0);
                for (auto c : t.child("tableColumns").children("tableColumn")) tb.columnas.push_back(c.attribute("name").as_string());
                v.push_back(std::move(tb));
            }
        }
        return v;
    }

    Workbook& libro_;
    // Mutable because the const lookups fill this cache.
    mutable std::string ultimoNombre_;
    mutable Worksheet* ultimaHoja_ = nullptr;
};

struct ClaveCelda {
    const Worksheet* hoja;
    long fila, columna;
    bool operator==(const ClaveCelda&) const = default;
};
// Multiplying the row keeps swapped coordinates apart: row 1, column 2 adds up to 16413, row 2,
// column 1 to 32823. A collision costs only time, as equality compares the full key.
struct HashCelda {
    std::size_t operator()(const ClaveCelda& k) const {
        return std::hash<const void*>()(k.hoja) ^ (static_cast<std::size_t>(k.fila) * 16411u + static_cast<std::size_t>(k.columna));
    }
};
// Outcome of parsing one formula text. Failures are stored too, so unreadable text is not parsed
// again for each cell that holds it.
struct Analizada {
    std::shared_ptr<formula::Formula> formula;  // null: text the engine cannot read
    bool conocida = false;                      // every function is known to the engine
};


}  // namespace

struct Workbook::Tarea {
    Worksheet* hoja;
    long fila, columna;
    std::string texto;
    // The text is left out: two tasks for the same cell are the same task.
    bool operator==(const Tarea& o) const { return hoja == o.hoja && fila == o.fila && columna == o.columna; }
};

// State kept between calculations. A change to the workbook empties valores but not analizadas,
// whose entries depend on the formula text alone.
struct Workbook::Motor {
    explicit Motor(Workbook& l) : fuente(l) {}
    FuenteDelLibro fuente;
    std::unordered_map<std::string, Analizada> analizadas;
    struct Estado {
        Variant valor;
        bool listo = false;  // false while the cell is being computed
    };
    std::unordered_map<ClaveCelda, Estado, HashCelda> valores;
    std::uint64_t generacion = 0;  // bumped whenever `valores` is emptied
    formula::Cadena<Tarea> cadena;
};

Workbook::~Workbook() = default;

// No dependencies are tracked, so one change drops every computed value. Raising the generation
// tells a calculation still running that its entry is gone.
void Workbook::MarcarCambiado() {
    guardado_ = false;
    // Any change may have touched what the object collections remember.
    TocarObjetos();
    if (motor_) {
        motor_->valores.clear();
        ++motor_->generacion;
        motor_->fuente.Olvidar();
    }
}

// Computes a formula given without its leading "=". An empty result means the engine has no value
// to offer, and the value from the file stands. An evaluator set on the application takes over
// entirely, its empty results included.
std::optional<Variant> Workbook::Calcular(Worksheet& h, long fila, long col, const std::string& texto) {
    if (auto* ev = app_->ElEvaluador()) return ev->Evaluar(h, fila, col, texto);
    RevisaPlazo();
    // Arithmetic on cells that hold no formula cannot come back to this cell
    // and costs less than remembering its value: it is computed each time.
    auto constantes = [&h](int f, int c) -> std::optional<formula::Numero> {
        auto valor = h.ValorSinFormula(f, c);
        return valor ? formula::NumeroDeCelda(*valor) : std::nullopt;
    };
    if (auto v = formula::EvaluaAritmetica(texto, constantes)) return v;
    if (!motor_) motor_ = std::make_shared<Motor>(*this);
    // The local copy keeps the engine alive until the call ends.
    auto motor = motor_;
    Tarea t{&h, fila, col, texto};
    // A call made while the chain is already resolving computes its cell directly; only the
    // outermost one starts Resuelve.
    if (motor->cadena.Resolviendo()) return CalcularCelda(t);
    return motor->cadena.Resuelve(t, [this](const Tarea& x) { return CalcularCelda(x); });
}

std::optional<Variant> Workbook::CalcularCelda(const Tarea& t) {
    auto motor = motor_;
    Worksheet& h = *t.hoja;
    const long fila = t.fila, col = t.columna;
    const std::string& texto = t.texto;
    const ClaveCelda clave{&h, fila, col};
    if (auto it = motor->valores.find(clave); it != motor->valores.end()) {
        // Still being computed: a circular reference, where the file's value stands.
        if (!it->second.listo) return std::nullopt;
        return it->second.valor;
    }
    // A cell waiting for the one being computed, met again: also a circle.
    if (motor->cadena.Pendiente(t)) return std::nullopt;
    auto nivel = motor->cadena.Entra(t);
    // The unfinished entry goes in before evaluation so that a circle can be seen: if A1 needs B1
    // and B1 needs A1, the second request for A1 finds listo false and gets no value.
    auto entrada = motor->valores.try_emplace(clave).first;
    // The entry stays where it is while other cells are computed (the map
    // keeps its elements in place); only a change to the workbook drops it.
    Motor::Estado* estado = &entrada->second;
    const std::uint64_t generacion = motor->generacion;
    auto vigente = [&] { return motor->generacion == generacion; };
    // Once the map has been emptied, an entry under this key could belong to a later calculation,
    // so it is erased only within the same generation.
    auto olvidar = [&] {
        if (vigente()) motor->valores.erase(clave);
    };
    std::optional<Variant> v;
    try {
        // Plain arithmetic on cells of the sheet needs no parse tree.
        v = formula::EvaluaAritmetica(texto, [&h](int f, int c) { return formula::NumeroDeCelda(h.Cells(f, c).Value()); });
        if (!v) {
            auto it = motor->analizadas.find(texto);
            if (it == motor->analizadas.end()) {
                Analizada a;
                try {
                    a.formula = std::make_shared<formula::Formula>(formula::Formula::Analiza("=" + texto));
                    a.conocida = a.formula->FuncionesDesconocidas().empty();
                } catch (const ErrorDeEjecucion&) {
                    a.formula = nullptr;  // text the engine cannot read: keep the cached value
                }
                it = motor->analizadas.emplace(texto, std::move(a)).first;
            }
            if (!it->second.formula || !it->second.conocida) {
                olvidar();
                return std::nullopt;
            }
            // Evaluating may compute other cells and add their texts to analizadas; a rehash would
            // invalidate the iterator, so the formula is held by its own shared pointer.
            auto f = it->second.formula;
            v = formula::Evalua(*f, motor->fuente, h.Name(), static_cast<int>(fila), static_cast<int>(col));
        }
    } catch (...) {
        // An unfinished entry left behind would make later requests for this cell look circular
        // until the next change.
        olvidar();
        throw;
    }
    // After a change in mid-calculation, estado points to a destroyed entry and must not be
    // touched. The result is still returned, but not remembered.
    if (vigente()) {
        estado->valor = *v;
        estado->listo = true;
    }
    return v;
}

}  // namespace tervoxa::hoja
