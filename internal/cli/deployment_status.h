#pragma once

#include <string>
#include <string_view>

namespace tessocli::cli {

// The notice printed after a successful write of a project's automation
// configuration, pointing at the management server's deployment page.
std::string DeploymentStatus(std::string_view baseURL, std::string_view projectID);

}  // namespace tessocli::cli
