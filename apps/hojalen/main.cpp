// hojalen: host "Excel", program code "002".
int main() { return 0; }
