// diapolen: host "PowerPoint", program code "003".
int main() { return 0; }
