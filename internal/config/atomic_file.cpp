#include "internal/config/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace tessocli::config {
namespace {

Error PathError(std::string_view op, std::string_view path, int err) {
  return Errorf("{} {}: {}", op, path, std::strerror(err));
}

Status WriteAll(int fd, std::string_view content, const std::string& path) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail(PathError("write", path, errno));
    }
    content.remove_prefix(static_cast<size_t>(n));
  }
  return Ok();
}

// Best effort: makes the rename itself durable.
void SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

Status WriteFileAtomically(const std::string& path, std::string_view content) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  std::string temp = path + ".tmp-XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) return Fail(PathError("open", path, errno));
  temp = name.data();

  auto fail = [&](Error error) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Fail(std::move(error));
  };
  if (::fchmod(fd, 0600) != 0) return fail(PathError("chmod", temp, errno));
  if (auto written = WriteAll(fd, content, path); !written) return fail(written.error());
  if (::fsync(fd) != 0) return fail(PathError("sync", path, errno));
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Fail(PathError("close", path, err));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Fail(PathError("rename", path, err));
  }
  if (::chmod(dir.c_str(), 0700) != 0) return Fail(PathError("chmod", dir, errno));
  SyncDirectory(dir);
  return Ok();
}

Status MakeDirectories(const std::string& dir) {
  std::filesystem::path current;
  for (const auto& part : std::filesystem::path(dir)) {
    current /= part;
    struct stat info {};
    if (::stat(current.c_str(), &info) == 0) {
      if (!S_ISDIR(info.st_mode)) return Fail(PathError("mkdir", current.string(), ENOTDIR));
      continue;
    }
    if (errno != ENOENT) return Fail(PathError("stat", current.string(), errno));
    if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
      return Fail(PathError("mkdir", current.string(), errno));
    }
  }
  return Ok();
}

}  // namespace tessocli::config
