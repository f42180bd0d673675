#include <cstdio>

int main() {
    // The main window is not built yet: the program only proves that everything links.
    std::puts("JOV_2012: built. The program window is not available yet.");
    return 0;
}
