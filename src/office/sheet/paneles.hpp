#pragma once
// The panes of the active sheet's window as one of them scrolls; splitting
// and freezing are members of Window (modelo.hpp).
namespace tervoxa::hoja {

class Worksheet;

class Pane {
public:
    Pane(Worksheet& hoja, long indice) : hoja_(&hoja), indice_(indice) {}
    long ScrollRow() const;
    long ScrollColumn() const;
    void ScrollRow(long fila);
private:
    Worksheet* hoja_;
    long indice_;
};

}  // namespace tervoxa::hoja
