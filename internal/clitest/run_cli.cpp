/*
 * Builds a throwaway directory holding a tessocli.toml profile with the fake's key pair, base URL
 * and project id. The program runs with HOME and XDG_CONFIG_HOME pointed into that directory, so
 * it reads that profile. TZ is fixed to UTC and PATH is inherited. Files a case needs are written
 * beside the profile's folder.
 */
#include "internal/clitest/run_cli.h"

#include <cstdlib>
#include <fstream>

#include "internal/clitest/fake_service.h"

namespace tessocli::clitest {

CliSandbox::CliSandbox(const std::string& base_url, const std::string& project_id,
                       const std::string& extra_profile_lines)
    : dir_("tessocli-e2e") {
  std::filesystem::create_directory(dir_.File("config"));
  std::ofstream config(dir_.path() / "config" / "tessocli.toml");
  // extra_profile_lines is appended raw after the project_id line, so its lines fall in [default]
  // unless they open another table, and each needs its own newline.
  config << "[default]\n"
         << "  public_api_key = \"" << FakeService::kPublicKey << "\"\n"
         << "  private_api_key = \"" << FakeService::kPrivateKey << "\"\n"
         << "  corvane_url = \"" << base_url << "\"\n"
         << "  project_id = \"" << project_id << "\"\n"
         << extra_profile_lines;
}

std::filesystem::path CliSandbox::WriteFile(const std::string& name,
                                            const std::string& content) const {
  auto path = dir_.File(name);
  // Binary mode writes content byte for byte; the name is taken relative to the sandbox directory.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

std::vector<std::string> CliSandbox::Env() const {
  const char* path_env = std::getenv("PATH");
  // When the test has no PATH, a minimal one is supplied.
  return {"HOME=" + dir_.path().string(), "XDG_CONFIG_HOME=" + dir_.File("config").string(),
          std::string("PATH=") + (path_env ? path_env : "/usr/bin:/bin"), "TZ=UTC"};
}

testsupport::ProgramRun CliSandbox::Program(const std::vector<std::string>& args, const std::string& input) const {
  return {.args = args, .env = Env(), .input = input, .dir = dir_.path()};
}

CliResult CliSandbox::Run(const std::vector<std::string>& args, const std::string& input) const {
  return testsupport::RunProgram(Program(args, input));
}

}  // namespace tessocli::clitest
