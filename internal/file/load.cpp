#include "internal/file/load.h"

#include <system_error>

#include <fmt/core.h>

#include "internal/fileread/fileread.h"
#include "internal/wire/json.h"
#include "internal/wire/yaml.h"

namespace tessocli::file {
namespace {

// The text after the last "." of the file's name; empty when there is none.
std::string Extension(const std::filesystem::path& path) {
  std::string name = path.filename().string();
  auto dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

}  // namespace

Status Load(const std::filesystem::path& path, wire::MutRef target) {
  std::error_code error;
  if (!std::filesystem::exists(path, error) || error) {
    return Fail(Errorf("file not found: {}", path.string()));
  }
  std::string extension = Extension(path);
  if (extension.empty()) {
    return Fail(Errorf("filename: {} requires valid extension", path.string()));
  }
  if (extension != "json" && extension != "yaml" && extension != "yml") {
    return Fail(Errorf("unsupported file type: {}", extension));
  }
  auto content = fileread::ReadRegular(path);
  if (!content) return Fail(content.error());
  // A description file must hold exactly one document.
  if (extension == "json") return wire::DecodeWhole(*content, target);
  return wire::DecodeYAML(*content, target);
}

}  // namespace tessocli::file
