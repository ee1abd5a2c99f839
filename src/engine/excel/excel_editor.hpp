#pragma once
// The real editor behind hojalen's host adapter: office/editor's session
// seen through the adapter's SesionHojas.
#include <functional>
#include <memory>

#include "engine/excel/excel.hpp"
#include "office/editor/sesion.hpp"

namespace tervoxa::motor::excel {

class SesionLibreOffice final : public SesionHojas {
public:
    explicit SesionLibreOffice(editor::OpcionesSesion opciones);
    editor::SesionEditor& Editor() { return s_; }

    void Abre(const std::filesystem::path& ruta) override;
    std::vector<editor::DocumentoEditor> Documentos() override;
    void GuardaCopia(const editor::DocumentoEditor& doc, const std::filesystem::path& copia) override;
    void Guarda(const editor::DocumentoEditor& doc) override;
    void Cierra(const editor::DocumentoEditor& doc, bool guardar) override;
    void Termina() override;
    bool Activo() override;
    std::optional<int> Pid() override;
    std::optional<Variant> LeeAjuste(std::string_view nombre) override { return s_.LeeAjuste(nombre); }
    bool PonAjuste(std::string_view nombre, const Variant& valor) override { return s_.PonAjuste(nombre, valor); }

private:
    editor::SesionEditor s_;
};

// What ServiciosExcel::AbreEditor wants: a new session per host instance.
std::function<std::unique_ptr<SesionHojas>()> FabricaEditor(editor::OpcionesSesion opciones);

}  // namespace tervoxa::motor::excel
