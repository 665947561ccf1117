#pragma once
// What the three advisor lists share: the process (--hostId or --processName),
// the time window (--since, --duration), and the pre-run step that makes the
// process flag of the profile's service required.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/performance_advisor_opts.h"
#include "internal/cli/require/require.h"
#include "tesseracirra/performance_advisor_records.h"

namespace tessocli::performanceadvisor {

struct AdvisorListOpts : cli::GlobalOpts, cli::OutputOpts, cli::PerformanceAdvisorOpts {
  std::int64_t since = 0;     // --since
  std::int64_t duration = 0;  // --duration

  tesseracirra::NamespaceOptions NewNamespaceOptions() const { return {.Since = since, .Duration = duration}; }

  Status RequireProcessFlag(cmdline::Command& c, const cmdline::ArgList&) { return MarkRequiredFlagsByService(c)(); }
};

// call(process) once the process is known: the process name wins over the
// host id, and a malformed one fails before anything is sent.
template <class Call>
auto ForProcess(const cli::PerformanceAdvisorOpts& opts, Call call) -> decltype(call(std::string())) {
  auto process = opts.Host();
  if (!process) return Fail(process.error());
  return call(*process);
}

// A list command of the group: "list" (alias "ls"), no arguments, the shared
// flags, and the process flag required by the profile's service.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> AdvisorListCommand(std::shared_ptr<Opts> opts, cli::Texts texts, std::string tmpl,
                                                     Call call) {
  texts.use = "list";
  texts.aliases = {"ls"};
  texts.args = require::NoArgs();
  auto cmd = cli::DescribeCommand(opts, texts, std::move(tmpl),
                                  {cli::Printing, cli::Prepare(&AdvisorListOpts::RequireProcessFlag)},
                                  std::move(call));
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->HostID, "hostId", "", "The unique identifier for the host of a Tessera process. ");
  flags.StringVar(&opts->ProcessName, "processName", "", cli::usage::ProcessHostPort);
  flags.Int64Var(&opts->since, "since", 0,
                 "Point in time, specified as milliseconds since the Unix Epoch, from which you want to receive "
                 "results.");
  flags.Int64Var(&opts->duration, "duration", 0,
                 "Length of time from the since parameter, in milliseconds, for which you want to receive results.");
  return cmd;
}

// Who may read what the advisor found, for the lists' long texts.
inline constexpr std::string_view kReadRoles =
    "To use this command, you must authenticate with a user account or an API key that has the Project Owner, "
    "Project Data Access Admin, Project Data Access Read/Write or Project Data Access Read Only role.";

}  // namespace tessocli::performanceadvisor
