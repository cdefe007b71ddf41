// Stands in for a program that is to be ended: it only waits. The wait is
// bounded so that a test that goes wrong leaves no process behind for long.
#include <windows.h>

int main() {
    Sleep(120000);
    return 5;
}
