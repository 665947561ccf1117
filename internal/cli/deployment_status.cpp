/*
 * Formats the notice shown after a configuration write, redacting credentials from the server
 * address before linking to the project's topology page.
 */
#include "internal/cli/deployment_status.h"

#include <fmt/core.h>

#include "internal/errors/gofmt.h"

namespace tessocli::cli {

std::string DeploymentStatus(std::string_view baseURL, std::string_view projectID) {
  // No slash is inserted before v2, so baseURL needs its own trailing slash.
  return fmt::format("Changes are being applied, please check {}v2/{}#deployment/topology for status\n",
                     errors::RedactedCredentialAddress(baseURL), projectID);
}

}  // namespace tessocli::cli
