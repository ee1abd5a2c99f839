#pragma once
// A fake editor session for the tests of every program's host: an editor
// over files, where each open document has its live content (what the
// candidate typed) apart from its file, and the session view a host takes
// from its AbreEditor.
//
//   auto editor = std::make_shared<soporte::EditorFalso>();
//   servicios.AbreEditor = [editor] { return soporte::SesionDe(editor); };
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host_editor.hpp"
#include "runtime/error.hpp"
#include "support/archivos.hpp"

namespace tervoxa::soporte {

namespace fs = std::filesystem;

// Each open document's live content is stored to its file only by Guarda
// and Cierra(guardar).
class EditorFalso : public motor::SesionDocumentos {
public:
    struct Doc {
        fs::path ruta;
        std::string vivo;
        bool modificado = false;
        std::string titulo;  // of a document never stored
    };
    void Abre(const fs::path& ruta) override {
        abiertos.push_back(ruta.string());
        vigentes.push_back(ruta);
        docs.push_back({ruta, Lee(ruta), false, ""});
    }
    std::vector<editor::DocumentoEditor> Documentos() override {
        if (!activo) throw ErrorDeEjecucion(462, "El equipo servidor remoto no existe o no está disponible");
        std::vector<editor::DocumentoEditor> r;
        for (auto& d : docs)
            r.push_back({.titulo = d.ruta.empty() ? d.titulo : d.ruta.filename().string(),
                         .url = "",
                         .ruta = d.ruta,
                         .modificado = d.modificado,
                         .activo = &d == &docs.back()});
        return r;
    }
    void GuardaCopia(const editor::DocumentoEditor& doc, const fs::path& copia) override {
        std::ofstream(copia, std::ios::binary) << Busca(doc).vivo;
        ++copias;
    }
    void Guarda(const editor::DocumentoEditor& doc) override {
        Doc& d = Busca(doc);
        if (d.ruta.empty()) throw ErrorDeEjecucion(1004, "El documento no tiene archivo");
        std::ofstream(d.ruta, std::ios::binary) << d.vivo;
        d.modificado = false;
        ++guardados;
    }
    void Cierra(const editor::DocumentoEditor& doc, bool guardar) override {
        if (guardar) Guarda(doc);
        Doc& d = Busca(doc);
        std::erase(vigentes, d.ruta);
        docs.erase(docs.begin() + (&d - docs.data()));
    }
    // Of what the session opened and did not close, something is still open.
    bool SigueAbierto() override {
        for (const auto& d : docs)
            if (std::find(vigentes.begin(), vigentes.end(), d.ruta) != vigentes.end()) return true;
        return vigentes.empty();
    }
    void Termina() override {
        activo = false;
        ++terminado;
    }
    bool Activo() override { return activo; }
    std::optional<int> Pid() override { return pid; }
    std::optional<Variant> LeeAjuste(std::string_view nombre) override {
        auto it = ajustes.find(std::string(nombre));
        if (it == ajustes.end()) return std::nullopt;
        return it->second;
    }
    bool PonAjuste(std::string_view nombre, const Variant& valor) override {
        ajustes[std::string(nombre)] = valor;
        return true;
    }

    // The candidate makes a new document and does not store it.
    void Nuevo(const std::string& titulo, std::string bytes) { docs.push_back({{}, std::move(bytes), true, titulo}); }

    // The candidate changes an open document in the editor without saving
    // it: `cambia` gets its file and live bytes and returns the new bytes.
    void Cambia(std::string_view nombre,
                const std::function<std::string(const fs::path& ruta, const std::string& vivo)>& cambia) {
        for (auto& d : docs) {
            if (d.ruta.filename().string() != nombre) continue;
            d.vivo = cambia(d.ruta, d.vivo);
            d.modificado = true;
            return;
        }
        throw std::runtime_error("document not open");
    }

    std::vector<Doc> docs;
    std::map<std::string, Variant> ajustes;
    std::vector<std::string> abiertos;
    std::vector<fs::path> vigentes;  // opened through the session and not closed by it
    bool activo = true;
    int pid = 4321;
    int copias = 0, guardados = 0, terminado = 0;

private:
    Doc& Busca(const editor::DocumentoEditor& doc) {
        for (auto& d : docs)
            if (doc.ruta.empty() ? d.ruta.empty() && d.titulo == doc.titulo : d.ruta == doc.ruta) return d;
        throw ErrorDeEjecucion(9, "Subíndice fuera del intervalo");
    }
};

// A session view on `editor` for a host (the session object is the host's;
// the test keeps the editor). The editor counts as running from then on.
inline std::unique_ptr<motor::SesionDocumentos> SesionDe(std::shared_ptr<EditorFalso> editor) {
    struct Vista : motor::SesionDocumentos {
        std::shared_ptr<EditorFalso> e;
        void Abre(const fs::path& r) override { e->Abre(r); }
        std::vector<editor::DocumentoEditor> Documentos() override { return e->Documentos(); }
        void GuardaCopia(const editor::DocumentoEditor& d, const fs::path& c) override { e->GuardaCopia(d, c); }
        void Guarda(const editor::DocumentoEditor& d) override { e->Guarda(d); }
        void Cierra(const editor::DocumentoEditor& d, bool g) override { e->Cierra(d, g); }
        void Termina() override { e->Termina(); }
        bool Activo() override { return e->Activo(); }
        bool SigueAbierto() override { return e->SigueAbierto(); }
        std::optional<int> Pid() override { return e->Pid(); }
        std::optional<Variant> LeeAjuste(std::string_view n) override { return e->LeeAjuste(n); }
        bool PonAjuste(std::string_view n, const Variant& v) override { return e->PonAjuste(n, v); }
    };
    auto v = std::make_unique<Vista>();
    v->e = std::move(editor);
    v->e->activo = true;
    return v;
}

}  // namespace tervoxa::soporte
