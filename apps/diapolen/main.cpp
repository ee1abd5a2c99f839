// diapolen: host "PowerPoint", program code "003".
#include "arranque/arranque.hpp"
#include "engine/powerpoint/diapolen.hpp"

int main(int argc, char** argv) {
    return tervoxa::EjecutaPrograma(tervoxa::motor::powerpoint::Diapolen(), argc, argv);
}
