// hojalen: host "Excel", program code "002".
#include "arranque/arranque.hpp"
#include "engine/excel/hojalen.hpp"

int main(int argc, char** argv) { return tervoxa::EjecutaPrograma(tervoxa::motor::excel::Hojalen(), argc, argv); }
