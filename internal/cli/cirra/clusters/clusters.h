#pragma once
// The `clusters` group of the cirra tree and its commands: list, describe,
// create, watch, update, pause, start, delete, loadSampleData, and the
// subgroups indexes, search, onlineArchives, connectionStrings and
// availableRegions.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::clusters {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> WatchBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();
std::unique_ptr<cmdline::Command> PauseBuilder();
std::unique_ptr<cmdline::Command> StartBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> LoadSampleDataBuilder();

}  // namespace tessocli::cirra::clusters
