#pragma once
// The `automation` group of the management-server trees: read and replace a
// project's automation configuration document, show its automation status,
// and wait until the agents have deployed the last change.

#include <memory>

namespace tessocli::cmdline {
class Command;
}

namespace tessocli::corvane::automation {

struct WatchOpts;

// The group with status, describe, update and watch, in that order. Each call
// builds new commands and option records.
std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> StatusBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();
std::unique_ptr<cmdline::Command> WatchBuilder();
// The watch command over a record the caller keeps (tests replace its Sleep).
std::unique_ptr<cmdline::Command> WatchBuilder(std::shared_ptr<WatchOpts> opts);

}  // namespace tessocli::corvane::automation
