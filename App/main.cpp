// The program is the game library; this file only hands control to it.
int main() {
    return 0;
}
