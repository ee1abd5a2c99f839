// textalen: host "Word", program code "001".
#include "arranque/arranque.hpp"
#include "engine/word/textalen.hpp"

int main(int argc, char** argv) { return tervoxa::EjecutaPrograma(tervoxa::motor::word::Textalen(), argc, argv); }
