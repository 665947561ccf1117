#include "internal/jsonwriter/jsonwriter.h"

#include <ostream>

#include "internal/wire/json.h"

namespace tessocli::jsonwriter {

Status Print(std::ostream& out, wire::Ref value) {
  // A result of no type at all (a watch prints nothing) is absent too.
  auto text = value.type == nullptr ? Result<std::string>("null\n") : wire::EncodeOutput(value);
  if (!text) return Fail(text.error());
  out << *text;
  out.flush();
  if (!out) return Fail("error writing the output");
  return Ok();
}

}  // namespace tessocli::jsonwriter
