/*
 * Turns the flags of a store create or update into a BackupStore record and binds those flags on a
 * command. AddAdminFlags passes each AdminOpts field through Offered. Offered skips a flag marked
 * kNo, binds the rest into opts and marks kRequired ones as required. When the command's call
 * runs, NewBackupStore reads the bound fields. StoreGroup builds a family's group by calling each
 * builder in turn.
 */
#include "internal/cli/corvane/admin/store_commands.h"

#include <fmt/core.h>

#include "corvmgr/backup_admin_records.h"
#include "internal/cli/new_command.h"

namespace tessocli::corvane::admin {

// ID, URI, WriteConcern and Labels are always copied, even when empty. Switches are copied only
// when true, and the two numbers only when non-zero, so an unset switch or a zero stays unset in
// the record.
corvmgr::BackupStore AdminOpts::NewBackupStore() const {
  corvmgr::BackupStore store;
  auto& shared = store.AdminBackupConfig;
  shared.ID = ID;
  shared.URI = URI;
  shared.WriteConcern = WriteConcern;
  shared.Labels = Label;
  if (SSL) shared.SSL = true;
  if (EncryptedCredentials) shared.EncryptedCredentials = true;
  if (Assignment) shared.AssignmentEnabled = true;
  // For example, --maxCapacityGB 0 and leaving the flag out give the same record: MaxCapacityGB
  // stays unset in both.
  if (MaxCapacityGB != 0) store.MaxCapacityGB = MaxCapacityGB;
  if (LoadFactor != 0) store.LoadFactor = LoadFactor;
  return store;
}

// Whatever MarkFlagRequired returns is dropped, so callers get no status back.
void Require(cmdline::Command& cmd, std::string_view flag) { (void)cmd.MarkFlagRequired(flag); }

std::unique_ptr<cmdline::Command> StoreGroup(const std::string& name, const std::string& shortText,
                                             std::initializer_list<std::unique_ptr<cmdline::Command> (*)()> builders) {
  auto group = cli::NewGroup(name, shortText);
  // Each builder is called once, and its command is added in the list's order, the order help
  // shows.
  for (auto build : builders) group->AddCommand(build());
  return group;
}

namespace {

// Binds one flag when offered, marking it required when it must be given.
template <class Bind>
void Offered(cmdline::Command& cmd, Offer offer, std::string_view flag, Bind bind) {
  // With kNo nothing is bound, so the command has no such flag at all.
  if (offer == Offer::kNo) return;
  bind(cmd.Flags());
  // This is marked after bind, so the flag it names is already on the command.
  if (offer == Offer::kRequired) Require(cmd, flag);
}

}  // namespace

// Each flag name given to Offered matches the name bound inside its lambda, so a required mark
// lands on the flag just bound. The store noun is formatted only into the help of name, ssl,
// writeConcern and assignment.
void AddAdminFlags(cmdline::Command& cmd, AdminOpts& opts, const AdminFlags& offered, std::string_view store) {
  using cmdline::FlagSet;
  Offered(cmd, offered.name, "name", [&](FlagSet& f) {
    f.StringVar(&opts.ID, "name", "", fmt::format("The unique name that labels this {}.", store));
  });
  Offered(cmd, offered.uri, "uri", [&](FlagSet& f) {
    f.StringVar(&opts.URI, "uri", "",
                "A comma-separated list of hosts in the <hostname:port> format that can be used to access this "
                "blockstore.");
  });
  Offered(cmd, offered.ssl, "ssl", [&](FlagSet& f) {
    f.BoolVar(&opts.SSL, "ssl", false,
              fmt::format("Flag indicating whether this {} only accepts connections encrypted using TLS.", store));
  });
  Offered(cmd, offered.writeConcern, "writeConcern", [&](FlagSet& f) {
    f.StringVar(&opts.WriteConcern, "writeConcern", "", fmt::format("The write concern used for this {}.", store));
  });
  Offered(cmd, offered.assignment, "assignment", [&](FlagSet& f) {
    f.BoolVar(&opts.Assignment, "assignment", false,
              fmt::format("Flag indicating whether this {} can be assigned backup jobs.", store));
  });
  Offered(cmd, offered.encryptedCredentials, "encryptedCredentials", [&](FlagSet& f) {
    f.BoolVar(&opts.EncryptedCredentials, "encryptedCredentials", false,
              "Flag indicating whether the username and password were encrypted using the sealwarden.");
  });
  Offered(cmd, offered.label, "label", [&](FlagSet& f) {
    f.StringSliceVar(&opts.Label, "label", {},
                     "Array of tags to manage which backup jobs Corvane can assign to which blockstores.");
  });
  // Both number flags default to 0, which NewBackupStore treats as not given.
  Offered(cmd, offered.loadFactor, "loadFactor", [&](FlagSet& f) {
    f.Int64Var(&opts.LoadFactor, "loadFactor", 0,
               "A positive, non-zero integer that expresses how much backup work this snapshot store should "
               "perform compared to another snapshot store.");
  });
  Offered(cmd, offered.maxCapacityGB, "maxCapacityGB", [&](FlagSet& f) {
    f.Int64Var(&opts.MaxCapacityGB, "maxCapacityGB", 0, "The maximum amount of data in GB this blockstore can store.");
  });
}

}  // namespace tessocli::corvane::admin
