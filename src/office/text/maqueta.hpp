#pragma once
// Pages and lines of a document. No file holds them: the editor that lays the
// document out is asked, never a guess of ours. Positions are those of the
// main story (historia.hpp). A question nobody can answer throws
// err::MaquetaNoDisponible.
#include <utility>
#include <vector>

namespace tervoxa::texto {

class Maqueta {
public:
    virtual ~Maqueta() = default;
    virtual long Paginas() = 0;
    // The page (1-based) that holds position `pos`.
    virtual long PaginaDe(long pos) = 0;
    // [start, end) of the visual line that holds `pos`; the last line of a
    // paragraph ends past its mark.
    virtual std::pair<long, long> LineaDe(long pos) = 0;
    // [start, end) of the story's n-th line (1-based; clamped to the lines there are).
    virtual std::pair<long, long> Linea(long n) = 0;
    // The number of lines of the story.
    virtual long Lineas() = 0;
    // The first position of page n (clamped to the pages there are).
    virtual long InicioDePagina(long n) = 0;
    // The document changed: what was learnt no longer holds.
    virtual void Olvida() {}
};

// One visual line: [inicio, fin) in the main story, and its page.
struct LineaDeMaqueta {
    long inicio = 0;
    long fin = 0;
    long pagina = 1;
};

// The whole layout: every line in story order, and the page count (pages
// may follow the last line, e.g. a trailing page break).
struct Disposicion {
    long paginas = 0;
    std::vector<LineaDeMaqueta> lineas;
};

// Answers every question from one measurement of the whole document, taken
// at the first question and kept until Olvida(): one request to the editor
// per state of the document, however many questions follow.
class MaquetaDeLineas : public Maqueta {
public:
    long Paginas() override;
    long PaginaDe(long pos) override;
    std::pair<long, long> LineaDe(long pos) override;
    std::pair<long, long> Linea(long n) override;
    long Lineas() override;
    long InicioDePagina(long n) override;
    void Olvida() override { medida_ = false; }

protected:
    // Measures the whole document; throws err::MaquetaNoDisponible when it cannot.
    virtual Disposicion Mide() = 0;

private:
    const Disposicion& Actual();
    const LineaDeMaqueta& LineaEn(long pos);
    Disposicion disp_;
    bool medida_ = false;
};

}  // namespace tervoxa::texto
