#include <string>
#include <vector>

#include "cmd/tessocli/execute.h"
#include "internal/cmdline/command.h"

int main(int argc, char** argv) {
  tessocli::cmdline::EnableCommandSorting(false);
  tessocli::cmdline::OnInitialize(tessocli::initConfig);
  std::vector<std::string> args(argv + 1, argv + argc);
  return tessocli::Execute(tessocli::Context::Background(), args);
}
