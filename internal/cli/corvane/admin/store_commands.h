#pragma once
// What the store families of `admin backups` share: the flags of every create
// and update command (AdminOpts) and the shapes of the five commands of a
// family. Each family names its texts and its store calls.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/cli/command_builders.h"
#include "internal/cli/require/require.h"

namespace tessocli::corvmgr {
struct BackupStore;
}

namespace tessocli::corvane::admin {

// Whether a create or update command offers one of AdminOpts' flags.
enum class Offer { kNo, kYes, kRequired };

// The AdminOpts flags of one command, each absent unless offered.
struct AdminFlags {
  Offer name = Offer::kNo;
  Offer uri = Offer::kNo;
  Offer ssl = Offer::kNo;
  Offer writeConcern = Offer::kNo;
  Offer assignment = Offer::kYes;
  Offer encryptedCredentials = Offer::kYes;
  Offer label = Offer::kYes;
  Offer loadFactor = Offer::kNo;
  Offer maxCapacityGB = Offer::kNo;
};

// The flags of every create and update command of the store families.
struct AdminOpts {
  bool Assignment = false;
  bool EncryptedCredentials = false;
  bool SSL = false;
  std::string WriteConcern;
  std::string URI;
  std::int64_t LoadFactor = 0;
  std::int64_t MaxCapacityGB = 0;
  std::string ID;  // --name, or the name an update is given
  std::vector<std::string> Label;

  // The shared part of a store's record. A switch only switches on, so false
  // is never sent; a zero load factor or capacity is left out.
  corvmgr::BackupStore NewBackupStore() const;
};

// The record of a create or update command.
struct StoreOpts : cli::DescribeCommandOpts, AdminOpts {};

// Binds the offered flags; `store` names the family's store in their help
// ("blockstore", "oplog store").
void AddAdminFlags(cmdline::Command& cmd, AdminOpts& opts, const AdminFlags& offered, std::string_view store);

// Marks a family flag required when the command requires it.
void Require(cmdline::Command& cmd, std::string_view flag);

// ---- the shapes of a family's commands ------------------------------------------

template <class Call>
std::unique_ptr<cmdline::Command> ListCommand(std::string shortText, std::string tmpl, Call call) {
  return cli::ListCommand({.use = "list",
                           .aliases = {"ls"},
                           .shortText = std::move(shortText),
                           .args = require::NoArgs(),
                           .scope = cli::Scope::kNone},
                          std::move(tmpl), std::move(call));
}

template <class Call>
std::unique_ptr<cmdline::Command> DescribeCommand(std::string shortText, std::string tmpl, Call call) {
  return cli::DescribeCommand({.use = "describe <name>",
                               .aliases = {"get"},
                               .shortText = std::move(shortText),
                               .args = require::ExactArgs(1),
                               .scope = cli::Scope::kNone},
                              std::move(tmpl), std::move(call));
}

// use: "delete <ID>" or "delete <name>".
template <class Call>
std::unique_ptr<cmdline::Command> DeleteCommand(std::string use, std::string shortText, std::string successMsg,
                                                std::string failMsg, Call call) {
  return cli::DeleteCommand({.use = std::move(use),
                             .aliases = {"rm"},
                             .shortText = std::move(shortText),
                             .args = require::ExactArgs(1),
                             .scope = cli::Scope::kNone},
                            std::move(successMsg), std::move(failMsg), std::move(call));
}

// Binds the flags of a family's record that has fields of its own.
template <class Opts>
using OwnFlags = void (Opts::*)(cmdline::Command&);

// The offered flags and, when named, the family's own.
template <class Opts>
void AddStoreFlags(cmdline::Command& cmd, Opts& opts, const AdminFlags& offered, std::string_view store,
                   OwnFlags<Opts> ownFlags) {
  AddAdminFlags(cmd, opts, offered, store);
  if (ownFlags) (opts.*ownFlags)(cmd);
}

// The flags of an update with --name required besides: those of a create.
constexpr AdminFlags WithRequiredName(AdminFlags flags) {
  flags.name = Offer::kRequired;
  return flags;
}

// Opts derives from StoreOpts. Positional arguments are accepted and ignored.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> CreateCommand(std::string shortText, std::string tmpl, const AdminFlags& offered,
                                                std::string_view store, Call call, OwnFlags<Opts> ownFlags = nullptr) {
  auto opts = std::make_shared<Opts>();
  auto cmd = cli::DescribeCommand(
      opts, {.use = "create", .shortText = std::move(shortText), .scope = cli::Scope::kNone}, std::move(tmpl),
      std::move(call));
  AddStoreFlags(*cmd, *opts, offered, store, ownFlags);
  return cmd;
}

// The store's name is the positional argument, opts.name.
template <class Opts, class Call>
std::unique_ptr<cmdline::Command> UpdateCommand(std::string shortText, std::string tmpl, const AdminFlags& offered,
                                                std::string_view store, Call call, OwnFlags<Opts> ownFlags = nullptr) {
  auto opts = std::make_shared<Opts>();
  auto cmd = cli::DescribeCommand(opts,
                                  {.use = "update <name>",
                                   .shortText = std::move(shortText),
                                   .args = require::ExactArgs(1),
                                   .scope = cli::Scope::kNone},
                                  std::move(tmpl), std::move(call));
  AddStoreFlags(*cmd, *opts, offered, store, ownFlags);
  return cmd;
}

// A family's group with the commands of the builders, in the order given,
// which help keeps.
std::unique_ptr<cmdline::Command> StoreGroup(const std::string& name, const std::string& shortText,
                                             std::initializer_list<std::unique_ptr<cmdline::Command> (*)()> builders);

}  // namespace tessocli::corvane::admin
