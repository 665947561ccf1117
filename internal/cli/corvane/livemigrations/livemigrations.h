#pragma once
// The link between a management-server organisation and a Cirra organisation
// for a live migration: create it from a link token, show its status, delete it.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::livemigrations {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> LinkCreateBuilder();
std::unique_ptr<cmdline::Command> LinkDeleteBuilder();
std::unique_ptr<cmdline::Command> LinkDescribeBuilder();

// Every link command needs this role of its API key.
inline constexpr const char* kLinkLong = "Your API Key must have the Organization Owner role to successfully run this command.";

}  // namespace tessocli::corvane::livemigrations
