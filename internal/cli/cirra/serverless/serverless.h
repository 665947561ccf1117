#pragma once
// The `serverless` group of the cirra tree: list, describe, delete, create and
// watch the serverless instances of a project.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::serverless {

// The argument description of the commands that name one instance.
inline constexpr const char* kInstanceNameDesc = "Human-readable label that identifies your serverless instance.";
inline constexpr const char* kOwnerRole =
    "Your API Key must have the Organization Owner or Project Owner role to successfully call this resource.";
inline constexpr const char* kReadOnlyRole =
    "Your API Key must have the Project Read Only role to successfully call this resource.";

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> WatchBuilder();  // watch.h has the form over a kept record

}  // namespace tessocli::cirra::serverless
