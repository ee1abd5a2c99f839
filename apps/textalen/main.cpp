// textalen: host "Word", program code "001".
#include "arranque/arranque.hpp"

int main(int argc, char** argv) { return tervoxa::EjecutaPrograma(tervoxa::motor::Textalen(), argc, argv); }
