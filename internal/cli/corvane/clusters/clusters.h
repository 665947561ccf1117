/*
 * Declares the builder of the `clusters` group and one builder per subcommand, each handing back a
 * new cmdline::Command owned by the caller. Builder in clusters.cpp calls every one of them except
 * IndexesCreateBuilder and adds each result to the group.
 */
#pragma once
// The `clusters` group of the management-server trees: clusters driven by the
// project's automation configuration document.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> ApplyBuilder();
std::unique_ptr<cmdline::Command> IndexesBuilder();
// Not in the group list; the tests reach it as `clusters indexes create`.
std::unique_ptr<cmdline::Command> IndexesCreateBuilder();
std::unique_ptr<cmdline::Command> UnmanageBuilder();
std::unique_ptr<cmdline::Command> RestartBuilder();
std::unique_ptr<cmdline::Command> StartupBuilder();
std::unique_ptr<cmdline::Command> ShutdownBuilder();
std::unique_ptr<cmdline::Command> ReclaimFreeSpaceBuilder();

}  // namespace tessocli::corvane::clusters
