/*
 * Builds the `quickstart` command and binds its flags straight into one shared Opts record.
 * Opts::Begin is the first pre-run step, ahead of the scope check and the store step. It binds the
 * streams, builds the prompter and makes sure API credentials exist. Once the store exists, the
 * command's action hands it to Opts::Run.
 */
#include <ostream>

#include "internal/cli/cirra/clusters/clusters.h"
#include "internal/cli/cirra/quickstart/opts.h"
#include "internal/cli/cirra/quickstart/quickstart.h"
#include "internal/cli/cirra/quickstart/texts.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/config/profile.h"
#include "internal/store/clusters.h"

namespace tessocli::cirra::quickstart {

// Credentials first: quick start is the one cirra command that runs without
// them, to tell a new user how to get them.
Status Opts::Begin(cmdline::Command& cmd, const cmdline::ArgList&) {
  out = &cmd.OutOrStdout();
  err = &cmd.ErrOrStderr();
  // The prompter writes its questions through `out`, so `out` must be set before this line.
  prompter.emplace(prompt::New(cmd.InOrStdin(), *out));
  if (auto asked = askForCredentials(); !asked) return asked;
  // The government edition offers no free tier.
  if (isCloudGov() && tier == "M0") tier = "M30";
  return Ok();
}

// Each built command gets its own fresh Opts; BuilderWith accepts one from outside so a test can
// supply a record with its own platform.
std::unique_ptr<cmdline::Command> Builder() { return BuilderWith(std::make_shared<Opts>()); }

namespace {

void AddOwnFlags(cmdline::Command& cmd, Opts& opts) {
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.ClusterName, "clusterName", "", cli::usage::ClusterName);
  // Begin raises this M0 default to M30 on the government service. An explicit `--tier M0` is
  // raised too, since Begin cannot tell the two apart.
  flags.StringVar(&opts.tier, "tier", "M0", cli::usage::Tier);
  flags.StringVar(&opts.Provider, "provider", "", cli::usage::Provider);
  flags.StringVar(&opts.Region, "region", "r", "", clusters::kRegionUsage);
  flags.StringSliceVar(&opts.IPAddresses, "accessListIp", {}, kAccessListHelp);
  flags.StringVar(&opts.DBUsername, "username", "", cli::usage::Username);
  flags.StringVar(&opts.DBUserPassword, "password", "", cli::usage::Password);
  flags.BoolVar(&opts.SkipSampleData, "skipSampleData", false, "Don't load sample data into your Cirra Cluster.");
  flags.BoolVar(&opts.SkipTessosh, "skipTessosh", false, "Don't access your deployment with Tessera Shell.");
  flags.BoolVar(&opts.defaultValue, "default", "Y", false,
                "Run the Quickstart command with all the auto generated values to deploy and access an Cirra "
                "cluster.");
  flags.BoolVar(&opts.Confirm, cli::flag::Force, false, cli::usage::Force);
}

}  // namespace

// The flag lambda captures the shared pointer, so the record lives as long as the command does.
std::unique_ptr<cmdline::Command> BuilderWith(std::shared_ptr<Opts> opts) {
  return cli::StoreCommand(opts,
                           {.use = "quickstart",
                            .shortText = "Create and access an Cirra Cluster.",
                            .ownFlags = [opts](cmdline::Command& cmd) { AddOwnFlags(cmd, *opts); }},
                           {cli::Prepare(&Opts::Begin), cli::CheckScope, cli::Store, cli::Output("")},
                           [](store::CirraClusterQuickStarter& store, Opts& opts) { return opts.Run(store); });
}

}  // namespace tessocli::cirra::quickstart
