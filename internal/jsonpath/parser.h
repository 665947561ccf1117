#pragma once
// Text of a query to its parsed form.

#include <memory>
#include <string_view>

#include "internal/errors/error.h"
#include "internal/jsonpath/ast.h"

namespace tessocli::jsonpath::detail {

Result<std::shared_ptr<const QueryAst>> ParseQuery(std::string_view text);

}  // namespace tessocli::jsonpath::detail
