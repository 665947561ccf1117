/*
 * Builds the `create` command, which merges a cluster description file into the project's
 * automation document only when the document holds no replica set or sharded cluster of that name
 * yet.
 */
#include <fmt/format.h>

#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/clusters/description_file.h"
#include "internal/search/search.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> CreateBuilder() {
  return DescriptionFileCommand({.use = "create", .shortText = "Create a Tessera cluster."},
                                "Filename to use to create the cluster",
                                [](const corvmgr::AutomationConfig& config, const std::string& name) -> Status {
                                  // The check runs on the document just read, inside the patch, so
                                  // an existing name fails the command before anything is written
                                  // back.
                                  if (!search::ClusterExists(config, name)) return Ok();
                                  return Fail(Error(fmt::format("cluster {} already exists", name)));
                                });
}

}  // namespace tessocli::corvane::clusters
