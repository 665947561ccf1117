/*
 * The constructor makes the directory with mkdtemp. The destructor removes its tree and ignores
 * any error, so the destructor does not throw.
 */
#include "internal/testsupport/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace tessocli::testsupport {

TempDir::TempDir(std::string_view prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
  // mkdtemp fills in the X's inside pattern itself.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp " + pattern + " failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tessocli::testsupport
