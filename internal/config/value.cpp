/*
 * Turns a configuration Value into the text that typed reads return: texts pass through, booleans
 * become "true" or "false", numbers are formatted by fmt, and no value or a composite becomes
 * empty text.
 */
#include "internal/config/value.h"

#include <fmt/core.h>

namespace tessocli::config {

std::string ValueText(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int64_t number) const { return fmt::format("{}", number); }
    std::string operator()(double number) const { return fmt::format("{}", number); }
    std::string operator()(Composite) const { return ""; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace tessocli::config
