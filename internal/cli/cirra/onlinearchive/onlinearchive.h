#pragma once
// `clusters onlineArchives`: the online archives of one cluster, which move
// aged documents of a collection out of the live cluster.

#include <functional>
#include <memory>
#include <string>

#include "internal/cli/command_builders.h"
#include "internal/cmdline/command.h"

namespace tessocli::tesseracirra {
struct OnlineArchive;
}

namespace tessocli::cirra::onlinearchive {

// The archive the command names, within its cluster.
struct WatchOpts : cli::WatchCommandOpts {
  std::string clusterName;
};

// The archive that update, start and pause change: the argument, sent as it
// is, and the flag of update.
struct UpdateOpts : cli::DescribeCommandOpts {
  std::string clusterName;
  double archiveAfter = 0;
};

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();
std::unique_ptr<cmdline::Command> StartBuilder();
std::unique_ptr<cmdline::Command> PauseBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
// opts lets tests replace the pause between polls.
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts = nullptr);

// A command that sends the change made by `change` to the archive named by
// its argument and prints the archive answered.
std::unique_ptr<cmdline::Command> UpdateArchiveCommand(
    std::shared_ptr<UpdateOpts> opts, const cli::Texts& texts, std::string tmpl,
    std::function<void(const UpdateOpts&, tesseracirra::OnlineArchive&)> change);

// --clusterName, cli::usage::ClusterName, required unless a watch.
void AddClusterNameFlag(cmdline::Command& cmd, std::string& clusterName, bool required = true);

}  // namespace tessocli::cirra::onlinearchive
