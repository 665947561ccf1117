#include "internal/cli/config/set.h"

#include <algorithm>
#include <ostream>

#include <fmt/core.h>

#include "internal/cli/require/require.h"
#include "internal/errors/gofmt.h"
#include "internal/validate/validate.h"

namespace tessocli::cli::config {
namespace {

namespace keys = tessocli::config::keys;

bool IsProperty(const std::string& name) {
  const auto& properties = tessocli::config::Properties();
  return std::find(properties.begin(), properties.end(), name) != properties.end();
}

Status CheckValue(const std::string& prop, const std::string& val) {
  if (prop.ends_with("_url")) return validate::URL(val);
  if (prop.ends_with("_id")) return validate::ObjectID(val);
  return Ok();
}

}  // namespace

Status SetOpts::Run(std::ostream& out) const {
  if (auto checked = CheckValue(prop, val); !checked) return checked;
  if (prop == keys::SkipUpdateCheck) {
    store->SetGlobal(prop, tessocli::config::IsTrue(val));
  } else {
    store->Set(prop, val);
  }
  if (auto saved = store->Save(); !saved) return saved;
  out << fmt::format("Updated property '{}'\n", prop);
  return Ok();
}

std::unique_ptr<cmdline::Command> SetBuilder(tessocli::config::Profile& profile) {
  auto opts = std::make_shared<SetOpts>();
  opts->store = &profile;
  auto cmd = std::make_unique<cmdline::Command>("set <property> <value>");
  cmd->Short = "Configure specific properties of a profile.";
  cmd->Long = fmt::format("Configure specific properties of the profile.\nAvailable properties include: {}.",
                          errors::List(tessocli::config::Properties()));
  cmd->ValidArgs = tessocli::config::Properties();
  cmd->Args = [](cmdline::Command& c, const cmdline::ArgList& args) -> Status {
    if (auto counted = require::ExactArgs(2)(c, args); !counted) return counted;
    if (!IsProperty(args[0])) return Fail(Errorf("invalid property: {}", errors::Quote(args[0])));
    return Ok();
  };
  cmd->RunE = [opts](cmdline::Command& c, const cmdline::ArgList& args) {
    opts->prop = args[0];
    opts->val = args[1];
    return opts->Run(c.OutOrStdout());
  };
  return cmd;
}

}  // namespace tessocli::cli::config
