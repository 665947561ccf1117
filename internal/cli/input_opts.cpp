#include "internal/cli/input_opts.h"

#include <iostream>

#include "internal/prompt/prompt.h"

namespace tessocli::cli {

cmdOpt InputOpts::InitInput(std::istream& reader) {
  return [this, &reader]() -> Status {
    InReader = &reader;
    return Ok();
  };
}

bool InputOpts::IsTerminalInput() const { return InReader != nullptr && cli::IsTerminalInput(*InReader); }

bool IsTerminalInput(const std::istream& reader) {
  return &reader == &std::cin && prompt::StdinIsTerminal();
}

}  // namespace tessocli::cli
