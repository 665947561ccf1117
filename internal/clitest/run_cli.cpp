#include "internal/clitest/run_cli.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {

CliSandbox::CliSandbox(const std::string& base_url, const std::string& project_id,
                       const std::string& extra_profile_lines) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessocli-e2e-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = pattern;
  std::filesystem::create_directories(dir_ / "config");
  std::ofstream config(dir_ / "config" / "tessocli.toml");
  config << "[default]\n"
         << "  public_api_key = \"" << FakeService::kPublicKey << "\"\n"
         << "  private_api_key = \"" << FakeService::kPrivateKey << "\"\n"
         << "  corvane_url = \"" << base_url << "\"\n"
         << "  project_id = \"" << project_id << "\"\n"
         << extra_profile_lines;
}

CliSandbox::~CliSandbox() {
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

std::filesystem::path CliSandbox::WriteFile(const std::string& name,
                                            const std::string& content) const {
  auto path = dir_ / name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::vector<std::string> CliSandbox::Env() const {
  const char* path_env = std::getenv("PATH");
  return {"HOME=" + dir_.string(), "XDG_CONFIG_HOME=" + (dir_ / "config").string(),
          std::string("PATH=") + (path_env ? path_env : "/usr/bin:/bin"), "TZ=UTC"};
}

testsupport::ProgramRun CliSandbox::Program(const std::vector<std::string>& args, const std::string& input) const {
  return {.args = args, .env = Env(), .input = input, .dir = dir_};
}

CliResult CliSandbox::Run(const std::vector<std::string>& args, const std::string& input) const {
  return testsupport::RunProgram(Program(args, input));
}

}  // namespace tessocli::clitest
