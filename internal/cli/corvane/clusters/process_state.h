#pragma once
// restart, startup, shutdown and reclaimFreeSpace: one edit of the processes
// of a cluster (all, or those --processName lists), asked for first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "internal/cli/new_command.h"
#include "internal/cmdline/command.h"
#include "internal/errors/error.h"

namespace tessocli::corvmgr {
struct AutomationConfig;
}

namespace tessocli::corvane::clusters {

// What the command asks for and edits.
struct ProcessStateRequest {
  const std::string& clusterName;
  const std::vector<std::string>& processes;  // "host:port"; empty: the whole cluster
  const std::string& timestamp;               // --timestamp of reclaimFreeSpace
};

using ProcessStateEdit = std::function<Status(corvmgr::AutomationConfig&, const ProcessStateRequest&)>;

// question has one "%s": the cluster name, or the name and the listed
// processes as "%s (%s)". withTimestamp adds --timestamp.
std::unique_ptr<cmdline::Command> ProcessStateCommand(const cli::Texts& texts, const std::string& question,
                                                      ProcessStateEdit edit, bool withTimestamp = false);

}  // namespace tessocli::corvane::clusters
