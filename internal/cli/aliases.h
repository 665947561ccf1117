#pragma once
// Aliases of group commands, made from the group's camel-case plural name.

#include <string>
#include <string_view>
#include <vector>

namespace tessocli::cli {

// The lower-case and dashed forms of name, then its singular form followed by
// the singular's lower-case and dashed forms, each only when it differs from
// the word it was made from; then the extras in their order. Forms are not
// compared with each other, so nothing is de-duplicated.
std::vector<std::string> GenerateAliases(std::string_view name,
                                         const std::vector<std::string>& extras = {});

}  // namespace tessocli::cli
