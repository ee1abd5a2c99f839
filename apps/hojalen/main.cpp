// hojalen: host "Excel", program code "002".
#include "arranque/arranque.hpp"

int main(int argc, char** argv) { return tervoxa::EjecutaPrograma(tervoxa::HostHojalen(), argc, argv); }
