#include <cstdio>

int main() {
  std::puts("mossgate: nothing to run yet");
  return 0;
}
