#pragma once
// Reading a YAML document into a wire value. Each field is matched by its YAML
// key (the one the record declares, else the field name in lower case), by its
// JSON key or by the field name in lower case; when a mapping names a field in
// several of these spellings, the earlier in this list wins. Keys without a
// field are ignored (kept by a record with wire::Extras); the conversions and
// null rules are those of the JSON decoder.

#include <string_view>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::wire {

Status DecodeYAML(std::string_view text, MutRef target);

template <class T>
Status DecodeYAML(std::string_view text, T& target) {
  return DecodeYAML(text, MutRefOf(target));
}

}  // namespace tessocli::wire
