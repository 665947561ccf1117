#pragma once
// What the organisation and global key commands share: the --desc and --role
// flags of a key's input and the texts that print a key.

#include <string>
#include <vector>

#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "tesseracirra/apikeys_records.h"

namespace tessocli::iam::organizations::apikeys {

inline constexpr const char* kKeyListTemplate =
    "ID\tDESCRIPTION\tPUBLIC KEY\tPRIVATE KEY{{range .}}\n{{.ID}}\t{{.Desc}}\t{{.PublicKey}}\t{{.PrivateKey}}{{end}}\n";
inline constexpr const char* kKeyDescribeTemplate =
    "ID\tDESCRIPTION\tPUBLIC KEY\tPRIVATE KEY\n{{.ID}}\t{{.Desc}}\t{{.PublicKey}}\t{{.PrivateKey}}\n";
// The private key is shown here, once: the service never answers it again.
inline constexpr const char* kKeyCreateTemplate =
    "API Key '{{.ID}}' created.\nPublic API Key {{.PublicKey}}\nPrivate API Key {{.PrivateKey}}\n";
inline constexpr const char* kKeyUpdateTemplate = "API Key '{{.ID}}' successfully updated.\n";
inline constexpr const char* kKeyDeleted = "API Key '%s' deleted\n";
inline constexpr const char* kKeyNotDeleted = "API Key not deleted";

// A command that sends a key's description and roles; role names go as typed.
struct KeyInputOpts : cli::DescribeCommandOpts {
  std::string desc;
  std::vector<std::string> roles;

  tesseracirra::APIKeyInput Input() const {
    tesseracirra::APIKeyInput input;
    input.Desc = desc;
    input.Roles = wire::List<std::string>(roles);
    return input;
  }
};

// --role and --desc, both required when `required`.
inline void AddKeyInputFlags(cmdline::Command& cmd, KeyInputOpts& opts, bool required) {
  cmd.Flags().StringSliceVar(&opts.roles, "role", {}, cli::usage::APIKeyRoles);
  cmd.Flags().StringVar(&opts.desc, "desc", "", cli::usage::APIKeyDescription);
  if (required) {
    (void)cmd.MarkFlagRequired("role");
    (void)cmd.MarkFlagRequired("desc");
  }
}

}  // namespace tessocli::iam::organizations::apikeys
