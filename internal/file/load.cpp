#include "internal/file/load.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fmt/core.h>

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

Result<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(Errorf("open {}: {}", path.string(), std::strerror(errno)));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad() || std::filesystem::is_directory(path)) {
    return Fail(Errorf("read {}: {}", path.string(),
                       std::filesystem::is_directory(path) ? "is a directory" : std::strerror(errno)));
  }
  return content.str();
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
  auto content = ReadAll(path);
  if (!content) return Fail(content.error());
  // A description file must hold exactly one document.
  if (extension == "json") return wire::DecodeWhole(*content, target);
  return wire::DecodeYAML(*content, target);
}

}  // namespace tessocli::file
