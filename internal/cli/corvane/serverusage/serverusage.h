#pragma once
// The `serverUsage` group of the corvane tree: default server types and host
// assignments of projects and organisations, the usage snapshot and the
// usage report.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::serverusage {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ProjectsBuilder();
std::unique_ptr<cmdline::Command> OrganizationsBuilder();
std::unique_ptr<cmdline::Command> CaptureBuilder();
std::unique_ptr<cmdline::Command> DownloadBuilder();

}  // namespace tessocli::corvane::serverusage
