#pragma once
// Runs the built tessocli binary in a sandbox with a clean environment (its
// own HOME and XDG_CONFIG_HOME, no TCLI_ variables).

#include <filesystem>
#include <string>
#include <vector>

#include "internal/testsupport/run_program.h"
#include "internal/testsupport/temp_dir.h"

namespace tessocli::clitest {

using CliResult = testsupport::ProgramResult;

// A temporary home with a configuration file whose default profile points at
// base_url with the fake service's keys and the given project.
class CliSandbox {
 public:
  CliSandbox(const std::string& base_url, const std::string& project_id,
             const std::string& extra_profile_lines = "");

  const std::filesystem::path& Dir() const { return dir_.path(); }
  std::filesystem::path WriteFile(const std::string& name, const std::string& content) const;

  // The environment a run gets: the sandbox's home, PATH and TZ.
  std::vector<std::string> Env() const;

  // Runs tessocli with the arguments (without the program name) in Dir().
  CliResult Run(const std::vector<std::string>& args, const std::string& input = "") const;
  // The run Run would make, for a test to change (its standard output, say)
  // before it passes it to testsupport::RunProgram.
  testsupport::ProgramRun Program(const std::vector<std::string>& args, const std::string& input = "") const;

 private:
  testsupport::TempDir dir_;
};

}  // namespace tessocli::clitest
