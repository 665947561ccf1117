#pragma once
// `iam globalAccessLists`: the addresses the global API keys of a Corvane
// server may be used from, which the server calls its global whitelist. The
// group is there for every service; its requests serve Corvane alone.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::iam::globalaccesslists {

std::unique_ptr<cmdline::Command> Builder();

}  // namespace tessocli::iam::globalaccesslists
