#include "internal/cli/root/update_notice.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <new>
#include <ostream>
#include <system_error>

#include <fmt/format.h>

#include "internal/cli/output_opts.h"
#include "internal/config/profile.h"
#include "internal/semver/semver.h"
#include "internal/tessosh/tessosh.h"
#include "internal/cli/root/release.h"
#include "internal/version/version.h"

extern char** environ;

namespace tessocli::root {

namespace {

constexpr std::string_view kFormulaName = "tessocli";

// Runs program (found in the absolute directories of the search path, never
// in the working directory) and gives its standard output; a program that is
// not found, cannot start or ends with a status other than 0 is an error.
Result<std::string> CaptureOutput(std::vector<std::string> argv) {
  const std::string program = tessosh::FindOnSearchPath(argv[0]);
  if (program.empty()) return Fail(Errorf("cannot start {}", argv[0]));
  int fds[2];
  if (::pipe(fds) != 0) return Fail("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  // It gets the pipe and the standard descriptors, none of the connections open here.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  std::vector<char*> args;
  for (auto& arg : argv) args.push_back(arg.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string out;
  if (spawned == 0) {
    std::array<char, 4096> buffer;
    for (ssize_t n; (n = ::read(fds[0], buffer.data(), buffer.size())) != 0;) {
      if (n > 0) out.append(buffer.data(), static_cast<std::size_t>(n));
      else if (errno != EINTR) break;
    }
  }
  ::close(fds[0]);
  if (spawned != 0) return Fail(Errorf("cannot start {}", argv[0]));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Fail(Errorf("{} failed", argv[0]));
  return out;
}

Result<std::string> ResolvedPath(const std::filesystem::path& path) {
  std::error_code error;
  auto resolved = std::filesystem::canonical(path, error);
  if (error) return Fail(error.message());
  return resolved.string();
}

Result<std::string> homebrewFormulaPath() {
  auto out = CaptureOutput({"brew", "--prefix", "--installed", std::string(kFormulaName)});
  if (!out) return out;
  constexpr std::string_view kBlank = " \t\n\r\v\f";
  std::string_view text = *out;
  text.remove_prefix(std::min(text.find_first_not_of(kBlank), text.size()));
  text = text.substr(0, text.find_last_not_of(kBlank) + 1);
  return ResolvedPath(std::string(text));
}

Result<std::string> executableCurrentPath() { return ResolvedPath("/proc/self/exe"); }

}  // namespace

bool isHomebrew() {
  auto formula = homebrewFormulaPath();
  if (!formula) return false;
  auto executable = executableCurrentPath();
  return executable && executable->starts_with(*formula);
}

bool isAtLeast24HoursPast(Clock::time_point published, Clock::time_point now) {
  if (published == Clock::time_point{}) return false;
  return now - published >= std::chrono::hours(24);
}

std::string NewVersionText(std::string_view tag, bool homebrew) {
  std::string hint = homebrew ? fmt::format("To upgrade, run \"brew update && brew upgrade {}\".", kFormulaName)
                              : fmt::format("To upgrade, see: {}.", InstallationURL());
  return fmt::format(
      "\nA new version of {} is available '{}'!\n{}\n\n"
      "To disable this alert, run \"tessocli config set skip_update_check true\".\n",
      kFormulaName, tag, hint);
}

Result<std::optional<std::string>> BuilderOpts::hasNewVersionAvailable() const {
  if (running_version.empty()) return std::nullopt;
  auto current = semver::NewVersion(running_version);
  if (!current) return Fail(current.error());
  auto release = store->LatestVersion();
  if (!release) return Fail(release.error());
  auto latest = semver::NewVersion(release->Version);
  if (!latest) return Fail(latest.error());
  // A pre-release of x.y.z is told about x.y.z itself no more than x.y.z is.
  if (current->WithoutPrerelease() >= *latest) return std::nullopt;
  if (is_homebrew() && !isAtLeast24HoursPast(release->PublishedAt, now())) return std::nullopt;
  return release->Version;
}

Status BuilderOpts::printNewVersionAvailable(std::ostream& writer) const {
  auto newer = hasNewVersionAvailable();
  if (!newer) return Fail(newer.error());
  if (!*newer) return {};
  writer << NewVersionText(**newer, is_homebrew()) << std::flush;
  if (!writer) return Fail("cannot write the update notice");
  return {};
}

bool shouldSkipPrintNewVersion(const std::ostream& writer) {
  return config::SkipUpdateCheck() || !cli::IsTerminal(writer);
}

void PrintUpdateNotice(std::ostream& writer) {
  if (shouldSkipPrintNewVersion(writer)) return;
  // The notice comes after the command has done its work, and no failure of
  // its own changes the outcome: not even memory, or a thread for the
  // lookup's time limit, that cannot be had.
  try {
    ReleaseVersionFetcher fetcher(kReleaseLookupTimeout);
    BuilderOpts opts{&fetcher, std::string(version::Version()), isHomebrew};
    (void)opts.printNewVersionAvailable(writer);
  } catch (const std::bad_alloc&) {
  } catch (const std::system_error&) {
  }
}

}  // namespace tessocli::root
