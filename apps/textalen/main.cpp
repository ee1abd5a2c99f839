// textalen: host "Word", program code "001".
int main() { return 0; }
