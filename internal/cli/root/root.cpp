/*
 * Builds the root command for one run and adds only the command groups its leading arguments can
 * reach, so a run does not pay for building every group. Builder sets the root's texts, version
 * template and post-run hook first, and a version request returns that bare root before any group
 * or the profile flag exists. Otherwise a GroupFilter over kGroups picks the groups to add, and a
 * listing request has each group build only its own root. The update notice runs as the persistent
 * post-run hook.
 */
#include "internal/cli/root/root.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "internal/cli/ambrel/ambrel.h"
#include "internal/cli/cirra/cirra.h"
#include "internal/cli/config/config.h"
#include "internal/cli/corvane/corvane.h"
#include "internal/cli/group_filter.h"
#include "internal/cli/iam/iam.h"
#include "internal/cli/root/update_notice.h"
#include "internal/version/version.h"

namespace tessocli::root {

namespace {

constexpr std::string_view kProgram = "tessocli";

// The root's groups, in adding order.
constexpr std::array<std::string_view, 5> kGroups = {"config", "cirra", "ambrel", "corvane", "iam"};

// The words that may lead to the `cirra` tree; building it only then keeps
// every other run from paying for its many commands.
bool WantsCirra(const std::vector<std::string>& args) {
  // The help and completion words are here because they can reach cirra's commands. With {"-P",
  // "w"} the first word is not among them, so cirra is skipped even though the filter allows every
  // group.
  static constexpr std::array<std::string_view, 6> kWords = {
      "cirra", "help", "--help", "-h", "completion", "__complete"};
  return args.empty() || std::ranges::find(kWords, args.front()) != kWords.end();
}

// The program's own listing: only the group roots are shown.
bool WantsListingOnly(const std::vector<std::string>& args) {
  // Only a bare help word counts: {"help", "cirra"} has two words, so its groups build their
  // children as the filter decides.
  return args.empty() || (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help"));
}

// Only the first word is checked, so {"-v", "extra", "words"} is version-only, but {"-P", "x",
// "--version"} builds the full tree and leaves --version to the library's flag parsing.
bool WantsVersionOnly(const std::vector<std::string>& args) {
  return !args.empty() && (args.front() == "--version" || args.front() == "-v");
}

// Runs after every successful command, the library's help included.
void UpdateNotice(cmdline::Command& command, const cmdline::ArgList&) { PrintUpdateNotice(command.ErrOrStderr()); }

}  // namespace

std::string VersionText() {
  return fmt::format(
      "{} version: {}\n"
      "git version: {}\n"
      "toolchain version: {}\n"
      "   os: {}\n"
      "   arch: {}\n"
      "   compiler: {}\n",
      kProgram, version::Version(), version::GitCommit(), version::Toolchain(), version::OS(),
      version::Arch(), version::Compiler());
}

std::unique_ptr<cmdline::Command> Builder(std::string* profile, const std::vector<std::string>& args) {
  auto root = std::make_unique<cmdline::Command>(std::string(kProgram));
  root->Short = "CLI tool to manage your Tessera Cloud";
  root->Long = fmt::format("Use {} command help for information on a specific command", kProgram);
  root->Example = "\n  Display the help menu for the config command\n  $ tessocli config --help";
  root->Version = std::string(version::Version());
  // The template replaces the library's default version line with the six-line text.
  root->SetVersionTemplate(VersionText());
  root->SilenceUsage = true;
  root->Annotations["toc"] = "true";
  // This is set before the version-only return, so the bare root keeps the hook too.
  root->PersistentPostRun = UpdateNotice;

  // Returning here also leaves out --profile, so "--version --profile x" fails with an unknown
  // flag.
  if (WantsVersionOnly(args)) return root;

  const cli::GroupFilter only(args, kGroups);
  // In the listing case each group gets RootOnly and is built without children. Otherwise the
  // filter names the one child the next word picks: {"cirra", "clusters", "list"} builds cirra
  // with clusters alone.
  auto below = [&](std::string_view group) { return WantsListingOnly(args) ? cli::RootOnly() : only.Below(group); };
  // config takes no filter and is built whole whenever it is chosen.
  if (only.Builds("config")) root->AddCommand(cli::config::Builder());
  if (only.Builds("cirra") && WantsCirra(args)) root->AddCommand(cirra::Builder(below("cirra")));
  if (only.Builds("ambrel")) root->AddCommand(ambrel::Builder(below("ambrel")));
  if (only.Builds("corvane")) root->AddCommand(corvane::Builder(below("corvane")));
  if (only.Builds("iam")) root->AddCommand(iam::Builder(below("iam")));
  // The flag is added after the groups and is persistent, so it is still accepted after a group
  // name, as in "cirra -P Work".
  root->PersistentFlags().StringVar(profile, "profile", "P", "",
                                    "Profile to use from your configuration file.");
  return root;
}

}  // namespace tessocli::root
