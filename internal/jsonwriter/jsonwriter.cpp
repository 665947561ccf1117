#include "internal/jsonwriter/jsonwriter.h"

#include <ostream>

#include "internal/wire/json.h"

namespace tessocli::jsonwriter {

Status Print(std::ostream& out, wire::Ref value) {
  auto text = wire::EncodeOutput(value);
  if (!text) return Fail(text.error());
  out << *text;
  out.flush();
  if (!out) return Fail("error writing the output");
  return Ok();
}

}  // namespace tessocli::jsonwriter
