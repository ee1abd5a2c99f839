#pragma once
// The layout of a text document as the editor lays it out: the document's
// current state is written to a private temporary file, opened hidden in the
// editor, measured whole in one request and closed; the answers hold until
// the document changes (texto::MaquetaDeLineas). The copy and not the
// candidate's own window is measured: its paragraphs are the model's, it
// follows changes made through the model, and a copy stored from the live
// document lays out the same pages.
//
// Any failure of the editor (none could start, it went away, it took too
// long) is err::MaquetaNoDisponible, with the editor's reason.
#include <functional>
#include <memory>

#include "office/editor/sesion.hpp"
#include "office/text/modelo.hpp"

namespace tervoxa::editor {

class MaquetaDelEditor : public texto::MaquetaDeLineas {
public:
    // Asks `sesion`; empty: starts a headless session of its own at the first
    // question, ended with this object.
    explicit MaquetaDelEditor(texto::Document& doc, std::shared_ptr<SesionEditor> sesion = nullptr);
    // Asks the session `viva` gives at each question (null: none runs now,
    // and `sesion`, or a headless one of its own, answers).
    MaquetaDelEditor(texto::Document& doc, std::function<SesionEditor*()> viva, std::shared_ptr<SesionEditor> sesion);

protected:
    texto::Disposicion Mide() override;

private:
    texto::Document* doc_;
    std::function<SesionEditor*()> viva_;
    std::shared_ptr<SesionEditor> sesion_;
};

// For texto::Application::FabricaDeMaqueta: every document asks `sesion`;
// empty: one headless session, started at the first question of any of
// them and shared by all.
std::function<std::shared_ptr<texto::Maqueta>(texto::Document&)> FabricaDelEditor(
    std::shared_ptr<SesionEditor> sesion = nullptr);
// The same for a program whose editor comes and goes with its items: each
// question goes to the session `viva` gives at that moment (the item's own
// editor); when it gives none, to one headless session shared as above.
std::function<std::shared_ptr<texto::Maqueta>(texto::Document&)> FabricaDelEditor(
    std::function<SesionEditor*()> viva);

// The model's lines from a measurement of the same document (the pairing of
// posiciones_editor.hpp).
texto::Disposicion DisposicionDe(const texto::Historia& historia, const TextoMedido& medida);

}  // namespace tervoxa::editor
