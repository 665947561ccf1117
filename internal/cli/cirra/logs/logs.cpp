/*
 * Supplies the fixed list of downloadable log names and the `logs` group that holds the download
 * command.
 */
#include "internal/cli/cirra/logs/logs.h"

#include "internal/cli/new_command.h"

namespace tessocli::cirra::logs {

const std::vector<std::string>& LogNames() {
  // Built once, on the first call; the order sets both the usage text and the error listing.
  static const std::vector<std::string> names = {"tessera.gz", "tessos.gz", "tessosqld.gz",
                                                 "tessera-audit-log.gz", "tessos-audit-log.gz"};
  return names;
}

std::unique_ptr<cmdline::Command> Builder() {
  auto cmd = cli::NewGroup("logs", "Download host logs for your project.");
  cmd->AddCommand(DownloadBuilder());
  return cmd;
}

}  // namespace tessocli::cirra::logs
