#include <cstdio>

int main() {
  std::puts("tessocli");
  return 0;
}
