#pragma once
// `cirra dbusers certs`: X.509 client certificates that the service signs
// for a database user.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::dbusers::certs {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::cirra::dbusers::certs
