// A stand-in program for the running-copies tests: it stays until its standard input closes, so it
// never outlives the test that started it.
#include <unistd.h>

int main() {
    char c;
    while (::read(0, &c, 1) > 0) {
    }
    return 0;
}
