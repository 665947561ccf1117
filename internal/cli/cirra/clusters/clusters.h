#pragma once
// The `clusters` group of the cirra tree and its commands: list, describe,
// create, watch, update, pause, start, delete, loadSampleData, and the
// subgroups indexes, search, onlineArchives, connectionStrings and
// availableRegions.

#include <memory>
#include <string>
#include <string_view>

#include "internal/cmdline/command.h"
#include "internal/errors/error.h"

namespace tessocli::store {
class CirraClusterDescriber;
}

namespace tessocli::cirra::clusters {

// The help of a cluster's region, wherever a cluster is created.
inline constexpr std::string_view kRegionUsage =
    "Physical location of your Tessera cluster.\n"
    "For a complete list of supported AWS regions, see: "
    "https://docs.tessera.example/cirra/reference/amazon-aws/\n"
    "For a complete list of supported Azure regions, see: "
    "https://docs.tessera.example/cirra/reference/microsoft-azure/\n"
    "For a complete list of supported GCP regions, see: "
    "https://docs.tessera.example/cirra/reference/google-gcp/";

// One poll of a wait for a cluster: done once its state is exactly "IDLE".
Result<bool> ClusterIdle(store::CirraClusterDescriber& store, const std::string& project, const std::string& name);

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
