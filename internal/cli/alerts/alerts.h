#pragma once
// The `alerts` group, added by the cirra, corvane and ambrel roots: describe,
// list, acknowledge and unacknowledge a project's alerts, list a management
// server's global alerts, and the `settings` group of alert configurations.

#include <ctime>
#include <memory>
#include <string>

#include "internal/cmdline/command.h"

namespace tessocli::alerts {

// A new tree on every call, so the roots share no command or option record.
std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> AcknowledgeBuilder();
std::unique_ptr<cmdline::Command> UnacknowledgeBuilder();
std::unique_ptr<cmdline::Command> GlobalBuilder();

// The end of an acknowledgement "forever": now in local time moved on by 100
// years, 1 month and 1 day, in RFC 3339 form with the local offset.
std::string AcknowledgeForeverUntil(std::time_t now);

}  // namespace tessocli::alerts
