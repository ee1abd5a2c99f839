// diapolen: host "PowerPoint", program code "003".
#include "arranque/arranque.hpp"

int main(int argc, char** argv) { return tervoxa::EjecutaPrograma(tervoxa::motor::Diapolen(), argc, argv); }
