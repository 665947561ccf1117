#pragma once
// A directory of a test's own: made under the system's temporary directory
// with a name no other test or run can have (mkdtemp, so mode 0700), and
// removed with everything in it when the object goes. A test that needs
// another mode on it (for a process of another user, say) sets that itself.

#include <filesystem>
#include <string>
#include <string_view>

namespace tessocli::testsupport {

class TempDir {
 public:
  // `prefix` starts the directory's name, to tell which test left one behind.
  // A directory that cannot be made throws std::runtime_error.
  explicit TempDir(std::string_view prefix = "tessocli-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` inside the directory; nothing is made.
  std::filesystem::path File(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tessocli::testsupport
