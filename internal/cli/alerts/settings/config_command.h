#pragma once
// The frame of create and update, which differ only in their texts and in
// naming the configuration: the printing shape with the ConfigOpts flags.

#include <memory>
#include <string>
#include <utility>

#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/command_builders.h"

namespace tessocli::alerts::settings {

struct ConfigCommandOpts : cli::DescribeCommandOpts, ConfigOpts {};

template <class Call>
std::unique_ptr<cmdline::Command> ConfigCommand(const cli::Texts& texts, std::string tmpl, Call call) {
  auto opts = std::make_shared<ConfigCommandOpts>();
  auto cmd = cli::DescribeCommand(opts, texts, std::move(tmpl), std::move(call));
  opts->AddFlags(*cmd);
  return cmd;
}

}  // namespace tessocli::alerts::settings
