#include "internal/jsonwriter/jsonwriter.h"

#include <ostream>

#include "internal/wire/json.h"

namespace tessocli::jsonwriter {

Status Print(std::ostream& out, wire::Ref value) {
  // A result of no type at all (a watch prints nothing) is absent too.
  if (value.type == nullptr) {
    out << "null\n";
  } else if (auto written = wire::WriteOutput(out, value); !written) {
    return written;
  }
  out.flush();
  if (!out) return Fail("error writing the output");
  return Ok();
}

}  // namespace tessocli::jsonwriter
