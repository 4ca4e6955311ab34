#include <cstdio>

// The master-unit simulator grows with the link; for now it only says so.
int main() {
    std::puts("pradnex-mastersim: no frames yet");
    return 0;
}
