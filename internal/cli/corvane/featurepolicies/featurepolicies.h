#pragma once
// The feature control policies that an outside management system places on a
// management-server project: list them and replace them.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::corvane::featurepolicies {

std::unique_ptr<cmdline::Command> Builder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();

}  // namespace tessocli::corvane::featurepolicies
