#pragma once
// Loading a description file (JSON or YAML) into a wire record.

#include <filesystem>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::file {

// Reads the file at path into target: "json" files by the record's JSON keys
// (any letter case), "yaml" and "yml" files by its YAML keys, its JSON keys or
// its field names in lower case (wire::DecodeYAML). The extension is compared
// exactly.
Status Load(const std::filesystem::path& path, wire::MutRef target);

template <class T>
Status Load(const std::filesystem::path& path, T& target) {
  return Load(path, wire::MutRefOf(target));
}

}  // namespace tessocli::file
