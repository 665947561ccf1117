/*
 * Builds one owner branch as a tree. The owner group holds `serverType`, which contains describe
 * and set, and `hosts`, which contains list. Each leaf gets its own options object and the owner's
 * scope, so it checks the identifier that scope names. The caller's three store calls are moved
 * into the leaves that run them.
 */
#pragma once
// The twin branches `projects` and `organizations`: the same commands, told
// apart by the owner's noun, the identifier they check and their store calls.

#include <array>
#include <ostream>
#include <string>

#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvane::serverusage {

inline constexpr std::string_view kStartDateHelp =
    "Timestamp in ISO 8601 date format when the list of host assignments "
    "starts.";
inline constexpr std::string_view kEndDateHelp =
    "Timestamp in ISO 8601 date format when the list of host assignments ends.";

// Paging comes from the base options. The date range is bound to two required flags on the list
// leaf.
struct HostsListOpts : cli::ListCommandOpts {
  std::string startDate;
  std::string endDate;
};

// out is filled by the TakeOutput step, so it is set before the set call prints.
struct SetOpts : cli::GlobalOpts, cli::PlainOutput {
  std::string name;  // the server type
};

// How one branch differs from its twin.
struct OwnerTexts {
  std::string group;  // "projects"
  std::string noun;   // "project"
  std::string aNoun;  // "a project"
  cli::Scope scope;
};

// hosts(store, HostsListOpts&), describe(store, DescribeCommandOpts&) and
// set(store, SetOpts&) are the branch's store calls.
template <class HostsCall, class DescribeCall, class SetCall>
std::unique_ptr<cmdline::Command> OwnerBranch(const OwnerTexts& owner, HostsCall hosts, DescribeCall describe,
                                              SetCall set) {
  // Shared so that the flags bound below and the list call see the same object.
  auto listOpts = std::make_shared<HostsListOpts>();
  // The tab and newline sit inside the range, so each result starts a new row. With no results,
  // the header ends with the final newline alone.
  auto list = cli::ListCommand(listOpts,
                               {.use = "list",
                                .aliases = {"ls"},
                                .shortText = "List all host assignments for one " + owner.noun + ".",
                                .args = require::NoArgs(),
                                .scope = owner.scope},
                               "HOSTNAME\tSERVER TYPE\tMEM SIZE MB\tCHARGEABLE{{- range .Results}}\t\n"
                               "{{.Hostname}}\t{{.ServerType.Name}}\t{{.MemSizeMB}}\t{{.IsChargeable}}{{end}}\n",
                               std::move(hosts));
  list->Flags().StringVar(&listOpts->startDate, "startDate", "", kStartDateHelp);
  list->Flags().StringVar(&listOpts->endDate, "endDate", "", kEndDateHelp);
  // Both dates must be given; any error from marking them is ignored.
  for (const char* required : {"startDate", "endDate"}) (void)list->MarkFlagRequired(required);
  auto hostsGroup = cli::NewGroup("hosts", "Manage host assignment for " + owner.aNoun + ".");
  hostsGroup->AddCommand(std::move(list));

  auto typeGroup = cli::NewGroup("serverType", "Manage your server type for " + owner.aNoun + ".");
  typeGroup->AddCommand(cli::DescribeCommand({.use = "describe",
                                              .aliases = {"get"},
                                              .shortText = "Get the default server type for " + owner.aNoun + ".",
                                              .scope = owner.scope},
                                             "NAME\tLABEL\n{{.Name}}\t{{.Label}}\n", std::move(describe)));
  // Set runs three steps before its call: scope check, store creation, and taking the output
  // stream.
  auto setOpts = std::make_shared<SetOpts>();
  auto setCmd = cli::StoreCommand(
      setOpts,
      {.use = "set <type>",
       .shortText = "Set the default server type for " + owner.aNoun + ".",
       .args = require::ExactValidArgs(1),
       .scope = owner.scope},
      {cli::CheckScope, cli::Store, cli::Prepare(&cli::PlainOutput::TakeOutput)},
      [set = std::move(set)](typename cli::builder::StoreCall<SetCall>::Store& store, SetOpts& opts) -> Status {
        // A failed update returns its status unchanged, and nothing is printed.
        if (auto done = set(store, opts); !done) return done;
        *opts.out << "Serve type " << opts.name << " correctly set\n";
        return Ok();
      });
  // ExactValidArgs(1) checks the one argument against these four names before any store call.
  setCmd->ValidArgs = {"DEV_SERVER", "TEST_SERVER", "PRODUCTION_SERVER", "RAM_POOL"};
  typeGroup->AddCommand(std::move(setCmd));

  // The owner group is named after the branch, such as `organizations`, and holds both subgroups.
  auto cmd = cli::NewGroup(owner.group, "Manage your server usage for " + owner.aNoun + ".");
  cmd->AddCommand(std::move(typeGroup));
  cmd->AddCommand(std::move(hostsGroup));
  return cmd;
}

}  // namespace tessocli::corvane::serverusage
