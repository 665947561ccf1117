#pragma once
// `cirra security`: a project's user-security settings, customer X.509 and LDAP.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::security {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::cirra::security
