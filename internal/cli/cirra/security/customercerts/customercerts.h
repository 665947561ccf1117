#pragma once
// `cirra security customerCerts`: the project's own certificate authorities
// for X.509 authentication of database users.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::security::customercerts {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::cirra::security::customercerts
