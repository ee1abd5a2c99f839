// The presentation: opening and saving its package, its slides in the
// order of the slide list, its masters with their layouts and themes, and
// the page set-up.
#include <algorithm>
#include <cmath>
#include <system_error>

#include "office/slides/falla.hpp"
#include "office/slides/modelo.hpp"
#include "office/slides/partes.hpp"
#include "office/xml/archivos.hpp"
#include "office/xml/elementos.hpp"
#include "office/xml/propiedades.hpp"
#include "office/xml/relaciones.hpp"

namespace tervoxa::diapo {

using xml::AtributoL;
using xml::HijoL;
using xml::HijosL;

namespace {

// Opens a presentation package, reads and changes it through an object model, and saves it again.
// Loading checks the main part's type, its root and the relationships its lists name. After that,
// slides, layouts, masters, designs and page set-up work directly on the XML trees and
// relationships of the one package the presentation owns. Reads go through RaizDe, Relacionada and
// PartesDeLista. Roots and relationship answers are remembered between calls, so edits to lists or
// relationships end in Cambio, directly or through QuitarParte. Once Close drops the package,
// Paquete refuses further work.
constexpr std::string_view kTipoPresentacion =
    "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml";
constexpr std::string_view kTipoPlantilla =
    "application/vnd.openxmlformats-officedocument.presentationml.template.main+xml";
constexpr std::string_view kTipoPresentacionConMacros = "application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml";
constexpr std::string_view kTipoPlantillaConMacros = "application/vnd.ms-powerpoint.template.macroEnabled.main+xml";
constexpr std::string_view kTipoPresentacionDirecta =
    "application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml";
constexpr std::string_view kTipoDiapositiva = "application/vnd.openxmlformats-officedocument.presentationml.slide+xml";

// Decides what can be opened. It accepts the macro-enabled slide show too, a type TipoDeFormato
// does not produce when saving.
bool EsTipoDePresentacion(std::string_view t) {
    return t == kTipoPresentacion || t == kTipoPlantilla || t == kTipoPresentacionConMacros ||
           t == kTipoPlantillaConMacros || t == kTipoPresentacionDirecta ||
           t == "application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml";
}

std::string Minusculas(std::string s) {
    // tolower is defined only for unsigned char values and EOF, so a byte above 127 in a signed
    // char has to be cast first.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The comparison ignores case, so ".PPTX" matches. The ".ppt", ".pot" and ".pdf" entries exist so
// that FormatoAEscribir sees their real format and refuses it; an extension with no entry gives
// nullopt, which falls back to an ordinary presentation.
std::optional<long> FormatoPorExtension(const std::filesystem::path& ruta) {
    auto e = Minusculas(ruta.extension().string());
    if (e == ".pptx") return ppSaveAsOpenXMLPresentation;
    if (e == ".potx") return ppSaveAsOpenXMLTemplate;
    if (e == ".pptm") return ppSaveAsOpenXMLPresentationMacroEnabled;
    if (e == ".potm") return ppSaveAsOpenXMLTemplateMacroEnabled;
    if (e == ".ppsx") return ppSaveAsOpenXMLShow;
    if (e == ".ppt") return ppSaveAsPresentation;
    if (e == ".pot") return ppSaveAsTemplate;
    if (e == ".pdf") return ppSaveAsPDF;
    return std::nullopt;
}

std::string_view TipoDeFormato(long f) {
    switch (f) {
    case ppSaveAsOpenXMLTemplate: return kTipoPlantilla;
    case ppSaveAsOpenXMLPresentationMacroEnabled: return kTipoPresentacionConMacros;
    case ppSaveAsOpenXMLTemplateMacroEnabled: return kTipoPlantillaConMacros;
    case ppSaveAsOpenXMLShow: return kTipoPresentacionDirecta;
    default: return kTipoPresentacion;
    }
}

// Has to stay paired case by case with TipoDeFormato, so that the extension added to a bare name
// agrees with the content type written inside the package.
std::string_view ExtensionDeFormato(long f) {
    switch (f) {
    case ppSaveAsOpenXMLTemplate: return ".potx";
    case ppSaveAsOpenXMLPresentationMacroEnabled: return ".pptm";
    case ppSaveAsOpenXMLTemplateMacroEnabled: return ".potm";
    case ppSaveAsOpenXMLShow: return ".ppsx";
    default: return ".pptx";
    }
}

// The format to write for `ruta`, refusing what only the editor writes.
long FormatoAEscribir(const std::filesystem::path& ruta, std::optional<long> formato) {
    // An explicit format wins over the extension, and the extension wins over the default:
    // "a.potx" with no format is written as a template, while "a" becomes an ordinary
    // presentation.
    long f = formato.value_or(FormatoPorExtension(ruta).value_or(ppSaveAsOpenXMLPresentation));
    if (f == ppSaveAsDefault) f = ppSaveAsOpenXMLPresentation;
    // The test relies on the writable formats forming one numeric range, from the plain
    // presentation to the slide show. The value for ".ppt" lies outside it, so saving to "a.ppt"
    // stops here, before the package is touched.
    if (f < ppSaveAsOpenXMLPresentation || f > ppSaveAsOpenXMLShow) {
        Falla(errp::AccionNoAdmitida, "El modelo no guarda presentaciones en el formato " + std::to_string(f) + ".");
    }
    return f;
}

std::filesystem::path Destino(const std::filesystem::path& ruta, long f) {
    auto destino = std::filesystem::absolute(ruta);
    // Only a name without an extension gets one: "demo" in the slide show format becomes
    // "demo.ppsx", while "demo.pptx" stays as it is.
    if (!destino.has_extension()) destino += std::string(ExtensionDeFormato(f));
    std::error_code ec;
    // The error_code overload makes a failed lookup count as a missing folder, so the caller gets
    // the model's own error and not a filesystem exception.
    if (!std::filesystem::is_directory(destino.parent_path(), ec)) {
        Falla(err::DefinidoPorAplicacion, "No se encuentra la carpeta '" + destino.parent_path().string() + "'.");
    }
    return destino;
}


}  // namespace

// Rounds to the nearest eighth of a point, at 12700 EMU to the point: 1000000 EMU is 78.74 points
// and reads as 78.75. EmuDePuntos turns that into 1000125, so writing back a value just read can
// shift the stored one slightly.
double PuntosDeEmu(long long emu) { return std::round(static_cast<double>(emu) / 12700.0 * 8.0) / 8.0; }
long long EmuDePuntos(double puntos) { return std::llround(puntos * 12700.0); }

// ---------------------------------------------------------------- Presentation
Presentation::Presentation(std::filesystem::path ruta) : ruta_(std::filesystem::absolute(ruta)) {
    // The name has to be set before Cargar, whose error messages quote it.
    nombre_ = ruta_.filename().string();
    Cargar(xml::LeerArchivo(ruta_, "Presentación"));
}

Presentation::Presentation(std::filesystem::path ruta, std::string_view bytes) : ruta_(std::move(ruta)) {
    nombre_ = ruta_.filename().string();
    Cargar(bytes);
}

Presentation::~Presentation() = default;

void Presentation::Cargar(std::string_view bytes) {
    // Room for what reading a presentation of some dozens of slides
    // remembers (a few entries per shape), so the tables are not rebuilt
    // as they fill; clearing them keeps the room.
    recordados_.reserve(4096);
    raices_.reserve(256);
    paquete_ = std::make_unique<opc::Paquete>(opc::Paquete::DesdeMemoria(bytes));
    auto principal = paquete_->DestinoPorTipo("/", opc::tipos::RelDocumentoOficina);
    // The order of the tests matters: the optional is dereferenced only once it is known to hold a
    // name, and the content type is asked for only when the part exists.
    if (!principal || !paquete_->Existe(*principal) ||
        !EsTipoDePresentacion(paquete_->TipoDeContenido(*principal))) {
        paquete_.reset();
        Falla(err::DefinidoPorAplicacion, "El archivo '" + nombre_ + "' no es una presentación.");
    }
    // Raiz looks up this name, so it must be stored before the root is read.
    principal_ = *principal;
    auto raiz = Raiz();
    if (xml::Local(raiz) != "presentation") {
        paquete_.reset();
        Falla(err::DefinidoPorAplicacion, "El archivo '" + nombre_ + "' no es una presentación.");
    }
    // Every slide and master the lists name must be there (a relationship
    // to a missing part is refused by the package layer).
    for (auto& lista : {"sldIdLst", "sldMasterIdLst"}) {
        // Checking here lets a broken package fail on opening. PartesDeLista silently skips
        // entries it can't resolve, so without this check a slide could vanish from the model with
        // no error.
        for (auto e : HijoL(raiz, lista).children()) {
            const auto id = RIdDe(e);
            auto rel = paquete_->RelacionPorId(principal_, id);
            if (!rel) {
                paquete_.reset();
                Falla(err::DefinidoPorAplicacion, "La presentación nombra una relación que no existe: " + id + ".");
            }
            (void)paquete_->ParteDestino(principal_, *rel);
        }
    }
}

std::string Presentation::Path() const { return ruta_.has_parent_path() ? ruta_.parent_path().string() : ""; }
std::string Presentation::FullName() const { return ruta_.string(); }

// Methods reach the package through here, so that a closed presentation ends in a clear error and
// not in a null dereference.
opc::Paquete& Presentation::Paquete() {
    if (!paquete_) Falla(err::ObjetoNoEstablecido, "La presentación '" + nombre_ + "' está cerrada.");
    return *paquete_;
}

pugi::xml_node Presentation::Raiz() { return RaizDe(principal_); }

pugi::xml_node Presentation::RaizDe(const std::string& parte) {
    // Repeated reads of the same part are answered without a map lookup. The paquete_ test keeps a
    // remembered node from being returned after the package that owned its tree is gone.
    if (ultimaRaiz_.second && paquete_ && ultimaRaiz_.first == parte) return ultimaRaiz_.second;
    pugi::xml_node raiz;
    if (auto it = raices_.find(parte); it != raices_.end() && paquete_) {
        raiz = it->second;
    } else {
        raiz = Paquete().Xml(parte).document_element();
        // The node stored is a light handle into the document the package owns, so it is usable
        // only as long as that document lives.
        raices_.emplace(parte, raiz);
    }
    ultimaRaiz_.first = parte;  // keeps its buffer: no allocation once it holds a name
    ultimaRaiz_.second = raiz;
    return raiz;
}

// Finds the part that `origen` reaches through a relationship of the kind `nombre`. The answer is
// remembered under both names, as in "/ppt/slides/slide1.xml|slideLayout", so one part can have
// separate answers for its layout, master or theme.
std::optional<std::string> Presentation::Relacionada(const std::string& origen, std::string_view nombre) {
    auto clave = origen + "|" + std::string(nombre);
    if (auto it = cache_.find(clave); it != cache_.end()) return it->second;
    auto r = xml::ParteRelacionada(Paquete(), origen, nombre);
    // An empty answer is remembered too, so a part found without a theme still reads that way
    // until the cache is cleared. Code that adds or removes relationships therefore has to call
    // Cambio afterwards.
    cache_.emplace(clave, r);
    return r;
}

// The parts the entries of list `lista` of part `origen` name, in order.
std::vector<std::string> Presentation::PartesDeLista(const std::string& origen, const char* lista) {
    std::vector<std::string> r;
    auto& p = Paquete();
    for (auto e : HijoL(RaizDe(origen), lista).children()) {
        // The relationship id is resolved against `origen`, since ids are unique only within one
        // part's relationships. The order of the result is the order of the list, and callers use
        // it as the numbering.
        if (auto parte = xml::ParteDeRelacion(p, origen, RIdDe(e))) r.push_back(*parte);
    }
    return r;
}

std::vector<std::string> Presentation::PartesDeDiapositivas() { return PartesDeLista(principal_, "sldIdLst"); }
std::vector<std::string> Presentation::PartesDePatrones() { return PartesDeLista(principal_, "sldMasterIdLst"); }
std::vector<std::string> Presentation::DisenosDe(const std::string& master) { return PartesDeLista(master, "sldLayoutIdLst"); }

// Removes the part and its own relationships, but not the relationships or list entries of other
// parts that point to it. Callers have to remove those themselves.
void Presentation::QuitarParte(const std::string& parte) {
    auto& p = Paquete();
    p.Eliminar(opc::Paquete::NombreDeRelaciones(parte));
    p.Eliminar(parte);
    Cambio();
}

diapo::SlideMaster Presentation::SlideMaster() {
    auto m = PartesDePatrones();
    if (m.empty()) Falla(errp::NoEncontrado, "La presentación no tiene patrón de diapositivas.");
    // With several masters, the presentation's own master is the first in the list.
    return diapo::SlideMaster(*this, m.front());
}

bool Presentation::HasTitleMaster() {
    auto m = PartesDePatrones();
    // The list is tested first because SlideMaster() would raise an error on a presentation
    // without masters, where this question should just be answered with false.
    return !m.empty() && diapo::SlideMaster(*this, m.front()).DisenoDeTipo(ppLayoutTitle).has_value();
}

CustomLayout Presentation::TitleMaster() {
    if (auto d = SlideMaster().DisenoDeTipo(ppLayoutTitle)) return *d;
    Falla(errp::NoEncontrado, "La presentación no tiene patrón de títulos.");
}

std::string Presentation::TemplateName() { return xml::PropiedadDelPaquete(Paquete(), true, "Template"); }

void Presentation::Save() { Paquete().Guardar(ruta_); }

void Presentation::SaveAs(const std::filesystem::path& ruta, std::optional<long> formato) {
    auto& p = Paquete();
    long f = FormatoAEscribir(ruta, formato);
    auto destino = Destino(ruta, f);
    // The main part's content type is what tells a template, a show and a presentation apart, so
    // it must be set before the package is written.
    p.PonerTipoDeContenido(principal_, TipoDeFormato(f));
    p.Guardar(destino);
    // The new path and name are taken only after Guardar returns. A save that throws leaves the
    // presentation tied to its former file.
    ruta_ = destino;
    nombre_ = destino.filename().string();
}

void Presentation::Convert2(const std::filesystem::path& ruta) {
    auto& p = Paquete();
    long f = FormatoAEscribir(ruta, std::nullopt);
    auto destino = Destino(ruta, f);
    // Convert2 writes a copy: the former content type is put back and the path and name stay as
    // they were, so a later Save still writes the original file in its original format.
    auto antes = p.TipoDeContenido(principal_);
    p.PonerTipoDeContenido(principal_, TipoDeFormato(f));
    p.Guardar(destino);
    p.PonerTipoDeContenido(principal_, antes);
}

void Presentation::Close() {
    paquete_.reset();
    Cambio();
}

// ---------------------------------------------------------------- Slides
long Slides::Count() const { return static_cast<long>(HijoL(p_->Raiz(), "sldIdLst").select_nodes("*").size()); }

Slide Slides::Item(long indice) const {
    // Indices are 1-based throughout the model while the vector is 0-based, hence the subtraction
    // after the range check.
    auto partes = p_->PartesDeDiapositivas();
    if (indice < 1 || indice > static_cast<long>(partes.size())) {
        Falla(errp::NoEncontrado, "Slides.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(partes.size()) + ".");
    }
    return Slide(*p_, partes[static_cast<std::size_t>(indice - 1)]);
}

std::vector<Slide> Slides::Range() const {
    std::vector<Slide> r;
    for (auto& parte : p_->PartesDeDiapositivas()) r.emplace_back(*p_, parte);
    return r;
}

Slide Slides::Add(long indice, long diseno) {
    for (auto& m : p_->PartesDePatrones()) {
        // The first master in list order that has a layout of this type supplies it. The index is
        // checked later, in AddSlide.
        if (auto d = diapo::SlideMaster(*p_, m).DisenoDeTipo(diseno)) return AddSlide(indice, *d);
    }
    Falla(errp::NoEncontrado, "Slides.Add: ningún patrón tiene un diseño del tipo " + std::to_string(diseno) + ".");
}

Slide Slides::AddSlide(long indice, const CustomLayout& d) {
    long n = Count();
    // One past the end is allowed and means append: with 3 slides, 1 to 4 are valid. Checking
    // before the part is created leaves the package unchanged when the index is wrong.
    if (indice < 1 || indice > n + 1) {
        Falla(errp::NoEncontrado, "Slides.Add: el índice " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(n + 1) + ".");
    }
    auto& p = p_->Paquete();
    auto parte = xml::ParteLibre(p, "/ppt/slides/slide", ".xml");
    auto& doc = p.NuevaXml(parte, kTipoDiapositiva);
    // The layout is passed in so that the new slide's content can be built from it.
    NuevaDiapositiva(doc, *p_, d.Parte());
    xml::Relacionar(p, parte, std::string(xml::kRel) + "slideLayout", d.Parte());
    // Two links are needed: the slide points to its layout, and the presentation points to the
    // slide. The id of the second is what the slide list entry must carry.
    auto rid = xml::Relacionar(p, p_->PartePrincipal(), std::string(xml::kRel) + "slide", parte);

    auto raiz = p_->Raiz();
    auto pre = xml::PrefijoDe(raiz);
    auto lista = xml::HijoEnOrden(raiz, "sldIdLst", OrdenDePresentacion(), pre);
    // Slide ids start at 256 in the format, so 255 makes the first slide of an empty list 256.
    // With ids 256 and 260 the new one is 261; gaps are not filled, which keeps the new id
    // distinct from those in use.
    long mayor = 255;
    for (auto e : lista.children()) mayor = std::max(mayor, static_cast<long>(e.attribute("id").as_llong()));
    auto entradas = lista.select_nodes("*");
    // The new entry goes before the one now holding that position: with 3 slides, index 2 inserts
    // before entradas[1], and index 4 appends.
    auto nueva = indice <= static_cast<long>(entradas.size())
                     ? lista.insert_child_before((pre + "sldId").c_str(), entradas[static_cast<std::size_t>(indice - 1)].node())
                     : lista.append_child((pre + "sldId").c_str());
    xml::PonerAtributo(nueva, "id", mayor + 1);
    // The attribute must carry the prefix bound to the relationships namespace, which need not be
    // "r" in every file.
    auto pr = xml::Prefijo(raiz, xml::kNsR, "r");
    nueva.append_attribute((pr + "id").c_str()) = rid.c_str();
    p_->Cambio();
    return Slide(*p_, parte);
}

// ---------------------------------------------------------------- Slide
namespace {

pugi::xml_node EntradaDe(Presentation& p, const std::string& parte) {
    for (auto e : HijoL(p.Raiz(), "sldIdLst").children()) {
        // Entries are matched by the part they lead to, because a Slide knows its part name and
        // not its relationship id. An entry that doesn't resolve compares unequal and is passed
        // over.
        if (xml::ParteDeRelacion(p.Paquete(), p.PartePrincipal(), RIdDe(e)) == parte) return e;
    }
    Falla(errp::NoEncontrado, "La diapositiva ya no está en la presentación.");
}

}  // namespace

long Slide::SlideID() const { return EntradaDe(*p_, parte_).attribute("id").as_int(); }

long Slide::SlideIndex() const {
    auto partes = p_->PartesDeDiapositivas();
    // The position is searched for on each call, so it stays right after slides are added, moved
    // or deleted. A handle to a deleted slide ends in the error below.
    auto it = std::find(partes.begin(), partes.end(), parte_);
    if (it == partes.end()) Falla(errp::NoEncontrado, "La diapositiva ya no está en la presentación.");
    return static_cast<long>(it - partes.begin()) + 1;
}

std::optional<std::string> Slide::ParteDeDiseno() const { return p_->Relacionada(parte_, "slideLayout"); }

long Slide::Layout() const {
    auto d = ParteDeDiseno();
    // A slide with no layout relationship counts as custom and is not an error.
    return d ? NumeroDeDiseno(AtributoL(p_->RaizDe(*d), "type")) : ppLayoutCustom;
}

void Slide::Layout(long numero) {
    // Only the slide's present master is searched, so changing the layout type never moves the
    // slide to another design.
    if (auto d = Master().DisenoDeTipo(numero)) return CustomLayout(*d);
    Falla(errp::NoEncontrado, "El patrón no tiene un diseño del tipo " + std::to_string(numero) + ".");
}

diapo::CustomLayout Slide::CustomLayout() const {
    auto d = ParteDeDiseno();
    if (!d) Falla(errp::NoEncontrado, "La diapositiva no tiene diseño.");
    return diapo::CustomLayout(*p_, *d);
}

void Slide::CustomLayout(const diapo::CustomLayout& d) {
    auto& p = p_->Paquete();
    for (auto& r : p.Relaciones(parte_)) {
        // The old link has to go before the new one is added, or the slide would have two layouts
        // and Relacionada could answer with the wrong one.
        if (r.tipo == std::string(xml::kRel) + "slideLayout") xml::QuitarRelacion(p, parte_, r.id);
    }
    xml::Relacionar(p, parte_, std::string(xml::kRel) + "slideLayout", d.Parte());
    p_->Cambio();
}

SlideMaster Slide::Master() const {
    auto d = ParteDeDiseno();
    // The slide has no direct link to its master; it is reached in two steps, from slide to layout
    // and from layout to master.
    auto m = d ? p_->Relacionada(*d, "slideMaster") : std::nullopt;
    if (!m) Falla(errp::NoEncontrado, "La diapositiva no tiene patrón.");
    return diapo::SlideMaster(*p_, *m);
}

diapo::Design Slide::Design() const { return Master().Design(); }

void Slide::Design(const diapo::Design& d) {
    auto destino = d.SlideMaster();
    // The type is read while the old layout is still linked, so that the slide can get the layout
    // of the same type in the new design. If there is none, it takes the first layout there.
    long tipo = Layout();
    if (auto mismo = destino.DisenoDeTipo(tipo)) return CustomLayout(*mismo);
    auto disenos = destino.CustomLayouts();
    if (disenos.Count() == 0) Falla(errp::NoEncontrado, "El diseño de destino no tiene diseños de diapositiva.");
    CustomLayout(disenos.Item(1));
}

void Slide::Delete() {
    auto entrada = EntradaDe(*p_, parte_);
    // The relationship id is read from the entry, so the relationship must be removed before the
    // entry is. The part goes last, when the presentation no longer refers to it.
    xml::QuitarRelacion(p_->Paquete(), p_->PartePrincipal(), RIdDe(entrada));
    entrada.parent().remove_child(entrada);
    p_->QuitarParte(parte_);
}

void Slide::MoveTo(long indice) {
    auto entrada = EntradaDe(*p_, parte_);
    auto lista = entrada.parent();
    long n = static_cast<long>(lista.select_nodes("*").size());
    // The upper limit is n and not n + 1 as in AddSlide, because moving doesn't make the list
    // longer.
    if (indice < 1 || indice > n) {
        Falla(errp::NoEncontrado, "MoveTo: el índice " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(n) + ".");
    }
    lista.remove_child(entrada);
    auto resto = lista.select_nodes("*");
    if (indice - 1 < static_cast<long>(resto.size())) {
        lista.insert_copy_before(entrada, resto[static_cast<std::size_t>(indice - 1)].node());
    } else {
        lista.append_copy(entrada);
    }
    p_->Cambio();
}

// ---------------------------------------------------------------- layouts
std::string CustomLayout::Name() const { return AtributoL(HijoL(p_->RaizDe(parte_), "cSld"), "name"); }

long CustomLayout::Tipo() const { return NumeroDeDiseno(AtributoL(p_->RaizDe(parte_), "type")); }

SlideMaster CustomLayout::Master() const {
    auto m = p_->Relacionada(parte_, "slideMaster");
    if (!m) Falla(errp::NoEncontrado, "El diseño no tiene patrón.");
    return SlideMaster(*p_, *m);
}

void CustomLayout::Delete() {
    // A slide reaches its master through its layout, so removing one in use would leave the slide
    // with neither. The whole deletion is refused before anything changes.
    for (auto& s : p_->PartesDeDiapositivas()) {
        if (p_->Relacionada(s, "slideLayout") == parte_) {
            Falla(errp::NoEncontrado, "No se puede eliminar el diseño '" + Name() + "': hay diapositivas que lo usan.");
        }
    }
    auto master = p_->Relacionada(parte_, "slideMaster");
    if (master) {
        auto& p = p_->Paquete();
        for (auto e : HijoL(p_->RaizDe(*master), "sldLayoutIdLst").children()) {
            if (xml::ParteDeRelacion(p, *master, RIdDe(e)) == parte_) {
                xml::QuitarRelacion(p, *master, RIdDe(e));
                e.parent().remove_child(e);
                // Removing the node invalidates the iterator, so the loop must end here.
                break;
            }
        }
    }
    p_->QuitarParte(parte_);
}

long CustomLayouts::Count() const { return static_cast<long>(p_->DisenosDe(master_).size()); }

CustomLayout CustomLayouts::Item(long indice) const {
    auto d = p_->DisenosDe(master_);
    if (indice < 1 || indice > static_cast<long>(d.size())) {
        Falla(errp::NoEncontrado, "CustomLayouts.Item: el número " + std::to_string(indice) +
                                      " está fuera del intervalo 1 a " + std::to_string(d.size()) + ".");
    }
    return CustomLayout(*p_, d[static_cast<std::size_t>(indice - 1)]);
}

// ---------------------------------------------------------------- masters and designs
std::string SlideMaster::Name() const { return Design().Name(); }

diapo::Design SlideMaster::Design() const { return diapo::Design(*p_, parte_); }

std::optional<CustomLayout> SlideMaster::DisenoDeTipo(long numero) const {
    for (auto& d : p_->DisenosDe(parte_)) {
        // Returns the first match in the master's layout order. A layout without a type attribute
        // is compared by whatever number NumeroDeDiseno gives an empty text.
        if (NumeroDeDiseno(AtributoL(p_->RaizDe(d), "type")) == numero) return CustomLayout(*p_, d);
    }
    return std::nullopt;
}

std::optional<std::string> SlideMaster::Tema() const { return p_->Relacionada(parte_, "theme"); }

std::string Design::Name() const {
    auto t = SlideMaster().Tema();
    // A design has no name of its own: it is that of the master's theme, and empty when there is
    // no theme.
    return t ? AtributoL(p_->RaizDe(*t), "name") : "";
}

void Design::Name(std::string_view nombre) {
    auto t = SlideMaster().Tema();
    if (!t) Falla(errp::NoEncontrado, "El diseño no tiene tema.");
    // The name is written into the theme part, so masters that share a theme also share the new
    // name.
    xml::PonerAtributo(p_->RaizDe(*t), "name", nombre);
}

void Design::Delete() {
    auto patrones = p_->PartesDePatrones();
    // Leaves the other masters in `patrones`. If none remain the deletion is refused, since the
    // slides would have no design to move to; otherwise the first one receives them.
    std::erase(patrones, master_);
    if (patrones.empty()) Falla(errp::NoEncontrado, "No se puede eliminar el único diseño de la presentación.");
    diapo::Design destino(*p_, patrones.front());
    auto disenos = p_->DisenosDe(master_);
    // Slides using any of this master's layouts are moved first, while those layouts still exist
    // to tell their types. Deleting the layouts earlier would leave the slides pointing at
    // nothing.
    for (auto& s : p_->Slides().Range()) {
        auto d = s.ParteDeDiseno();
        if (d && std::find(disenos.begin(), disenos.end(), *d) != disenos.end()) s.Design(destino);
    }
    auto& p = p_->Paquete();
    // The theme is reached through the master's relationships, so it has to be noted before the
    // master is removed.
    auto tema = SlideMaster().Tema();
    // The master's list and relationships to these layouts are left alone because the master
    // itself is removed below.
    for (auto& d : disenos) p_->QuitarParte(d);
    for (auto e : HijoL(p_->Raiz(), "sldMasterIdLst").children()) {
        if (xml::ParteDeRelacion(p, p_->PartePrincipal(), RIdDe(e)) == master_) {
            xml::QuitarRelacion(p, p_->PartePrincipal(), RIdDe(e));
            e.parent().remove_child(e);
            break;
        }
    }
    p_->QuitarParte(master_);
    // The theme goes unless another master still uses it.
    if (tema) {
        bool usado = false;
        for (auto& m : patrones) usado = usado || p_->Relacionada(m, "theme") == tema;
        if (!usado) {
            for (auto& r : p.Relaciones(p_->PartePrincipal())) {
                // Targets may be relative, so they are resolved before comparing:
                // "theme/theme1.xml" seen from "/ppt/presentation.xml" is "/ppt/theme/theme1.xml".
                // External targets are skipped because they don't name parts of the package.
                if (!r.externo && opc::Paquete::Resolver(p_->PartePrincipal(), r.destino) == *tema) {
                    xml::QuitarRelacion(p, p_->PartePrincipal(), r.id);
                }
            }
            p_->QuitarParte(*tema);
        }
    }
}

// There is one design per master, so both share the same count and order.
long Designs::Count() const { return static_cast<long>(p_->PartesDePatrones().size()); }

Design Designs::Item(long indice) const {
    auto m = p_->PartesDePatrones();
    if (indice < 1 || indice > static_cast<long>(m.size())) {
        Falla(errp::NoEncontrado, "Designs.Item: el número " + std::to_string(indice) + " está fuera del intervalo 1 a " +
                                      std::to_string(m.size()) + ".");
    }
    return Design(*p_, m[static_cast<std::size_t>(indice - 1)]);
}

// ---------------------------------------------------------------- PageSetup
namespace {

pugi::xml_node Tamano(Presentation& p) {
    auto raiz = p.Raiz();
    return xml::HijoEnOrden(raiz, "sldSz", OrdenDePresentacion(), xml::PrefijoDe(raiz));
}

}  // namespace

long PageSetup::SlideSize() const {
    auto t = Tamano(*p_);
    auto tipo = AtributoL(t, "type");
    // A declared type wins over the measurements; only without one is the size worked out from the
    // width and height.
    if (!tipo.empty()) return NumeroDeTamano(tipo);
    return TamanoPorMedidas(t.attribute("cx").as_llong(), t.attribute("cy").as_llong());
}

void PageSetup::SlideSize(long tamano) {
    auto m = MedidasDeTamano(tamano);
    auto tipo = TipoDeTamano(tamano);
    if (!m || !tipo) Falla(err::LlamadaNoValida, "El tamaño de diapositiva " + std::to_string(tamano) + " no existe.");
    auto t = Tamano(*p_);
    // The orientation has to be read before either side is written. A vertical page stays
    // vertical: for a size 100 wide and 75 high, cx becomes 75 and cy 100.
    bool vertical = SlideOrientation() == msoOrientationVertical;
    xml::PonerAtributo(t, "cx", vertical ? m->alto : m->ancho);
    xml::PonerAtributo(t, "cy", vertical ? m->ancho : m->alto);
    xml::PonerAtributo(t, "type", *tipo);
}

long PageSetup::SlideOrientation() const {
    auto t = Tamano(*p_);
    // Only a height strictly greater than the width is vertical, so a square page reads as
    // horizontal.
    return t.attribute("cy").as_llong() > t.attribute("cx").as_llong() ? msoOrientationVertical
                                                                         : msoOrientationHorizontal;
}

void PageSetup::SlideOrientation(long o) {
    if (o == SlideOrientation()) return;
    auto t = Tamano(*p_);
    // Both values are read before the first write, or the swap would store the same number twice.
    // The type attribute stays, as the page is the same size turned round.
    auto cx = t.attribute("cx").as_llong(), cy = t.attribute("cy").as_llong();
    xml::PonerAtributo(t, "cx", cy);
    xml::PonerAtributo(t, "cy", cx);
}

double PageSetup::SlideWidth() const { return PuntosDeEmu(Tamano(*p_).attribute("cx").as_llong()); }
double PageSetup::SlideHeight() const { return PuntosDeEmu(Tamano(*p_).attribute("cy").as_llong()); }

void PageSetup::SlideWidth(double puntos) {
    auto t = Tamano(*p_);
    xml::PonerAtributo(t, "cx", EmuDePuntos(puntos));
    // A declared type would no longer match the new width and SlideSize would keep reporting it;
    // without it, the size is judged by its measurements. 720 points are stored as 9144000 EMU.
    t.remove_attribute("type");
}

void PageSetup::SlideHeight(double puntos) {
    auto t = Tamano(*p_);
    xml::PonerAtributo(t, "cy", EmuDePuntos(puntos));
    t.remove_attribute("type");
}

}  // namespace tervoxa::diapo
