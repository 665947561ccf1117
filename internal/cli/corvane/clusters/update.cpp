/*
 * Builds the `update` command, a description file merge whose check is RequireCluster, so it fails
 * unless the named cluster already exists.
 */
#include "internal/cli/corvane/clusters/clusters.h"
#include "internal/cli/corvane/clusters/description_file.h"
#include "internal/cli/corvane/clusters/patch.h"

namespace tessocli::corvane::clusters {

std::unique_ptr<cmdline::Command> UpdateBuilder() {
  return DescriptionFileCommand({.use = "update", .shortText = "Update a Tessera cluster."},
                                "Filename to use to update the cluster", RequireCluster);
}

}  // namespace tessocli::corvane::clusters
