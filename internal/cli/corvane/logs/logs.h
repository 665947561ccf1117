#pragma once
// Log collection jobs of a management-server project: collect the logs of a
// cluster, process or replica set into an archive, list the jobs, download a
// job's archive and delete jobs.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::logs {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> JobsCollectBuilder();
std::unique_ptr<cmdline::Command> JobsListBuilder();
std::unique_ptr<cmdline::Command> JobsDownloadBuilder();
std::unique_ptr<cmdline::Command> JobsDeleteBuilder();

}  // namespace tessocli::corvane::logs
