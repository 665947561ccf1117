#pragma once
// Loading a description file (JSON or YAML) into a wire record.

#include <filesystem>

#include "internal/errors/error.h"
#include "internal/wire/type.h"

namespace tessocli::file {

// Reads the file at path into target: "json" files by the record's JSON keys,
// "yaml" and "yml" files by its YAML keys (the field name in lower case where
// the record declares none). The extension is compared exactly.
Status Load(const std::filesystem::path& path, wire::MutRef target);

template <class T>
Status Load(const std::filesystem::path& path, T& target) {
  return Load(path, wire::MutRefOf(target));
}

}  // namespace tessocli::file
