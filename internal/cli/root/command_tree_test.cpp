// Mistakes in adding commands and flags that compile and that no family's
// own tests see: the whole tree, every family built from the root as
// completion builds it, is walked and each fault is named by its command.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "internal/cli/root/root.h"
#include "internal/cmdline/command.h"

namespace tessocli::root {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A flag that a command's own flags must leave alone, and whose it is.
struct Inherited {
  const cmdline::Flag* flag;
  std::string owner;  // the path of the command that defines it
};

// Two children answering to one word: the second is listed in help and
// completion but never runs. Children are counted from 1 in help order.
void SiblingsSharingAWord(cmdline::Command& parent, std::vector<std::string>& faults) {
  const auto& children = parent.Commands();
  auto answersTo = [](const cmdline::Command& child, const std::string& word) {
    return child.Name() == word || child.HasAlias(word);
  };
  for (std::size_t later = 0; later < children.size(); ++later) {
    std::vector<std::string> words = children[later]->Aliases;
    words.insert(words.begin(), children[later]->Name());
    for (const std::string& word : words) {
      for (std::size_t earlier = 0; earlier < later; ++earlier) {
        if (!answersTo(*children[earlier], word)) continue;
        faults.push_back(fmt::format("\"{}\": \"{}\" is taken by child {} (\"{}\") and child {} (\"{}\")",
                                     parent.CommandPath(), word, earlier + 1, children[earlier]->Use, later + 1,
                                     children[later]->Use));
      }
    }
  }
}

// A local flag named like a persistent one above it takes the value meant
// for that one (`--profile default` becomes the command's own value).
void FlagsShadowing(cmdline::Command& command, const std::vector<Inherited>& above,
                    std::vector<std::string>& faults) {
  for (const cmdline::Flag* flag : command.LocalFlags()) {
    for (const Inherited& inherited : above) {
      if (flag->Name == inherited.flag->Name) {
        faults.push_back(fmt::format("\"{}\": --{} shadows the flag of \"{}\"", command.CommandPath(),
                                     flag->Name, inherited.owner));
      } else if (!flag->Shorthand.empty() && flag->Shorthand == inherited.flag->Shorthand) {
        faults.push_back(fmt::format("\"{}\": -{} of --{} shadows -{} of \"{}\"", command.CommandPath(),
                                     flag->Shorthand, flag->Name, inherited.flag->Shorthand, inherited.owner));
      }
    }
  }
}

// A command's local and persistent flags are two sets, each refusing only
// its own repeats.
void FlagsInBothSets(cmdline::Command& command, std::vector<std::string>& faults) {
  for (const auto& flag : command.PersistentFlags().All()) {
    if (command.Flags().Lookup(flag->Name) != nullptr) {
      faults.push_back(fmt::format("\"{}\": --{} is both local and persistent", command.CommandPath(), flag->Name));
    }
  }
}

void Walk(cmdline::Command& command, std::vector<Inherited> above, std::vector<std::string>& faults) {
  SiblingsSharingAWord(command, faults);
  FlagsShadowing(command, above, faults);
  FlagsInBothSets(command, faults);
  for (const auto& flag : command.PersistentFlags().All()) above.push_back({flag.get(), command.CommandPath()});
  for (const auto& child : command.Commands()) Walk(*child, above, faults);
}

std::vector<std::string> FaultsOf(cmdline::Command& root) {
  std::vector<std::string> faults;
  Walk(root, {}, faults);
  return faults;
}

TEST(CommandTree, NoCommandOrFlagIsAddedTwiceOrShadowsAnother) {
  std::string profile;
  auto root = Builder(&profile, {"__complete"});
  ASSERT_EQ(root->Commands().size(), 5u);
  EXPECT_THAT(FaultsOf(*root), IsEmpty());
  EXPECT_THAT(cmdline::RefusedFlagDefinitions(*root), IsEmpty());
}

// The walk itself, on a small tree holding each fault once beside its
// faultless look-alikes (a child's alias that no sibling uses, a flag named
// like a local flag of another command).
TEST(CommandTree, TheWalkNamesEachFaultByItsCommand) {
  std::string profile, local, other;
  cmdline::Command root("app");
  root.PersistentFlags().StringVar(&profile, "profile", "P", "", "");
  auto& group = root.AddCommand(std::make_unique<cmdline::Command>("svc"));
  auto& list = group.AddCommand(std::make_unique<cmdline::Command>("list"));
  list.Aliases = {"ls"};
  list.Flags().StringVar(&local, "profile", "", "");
  list.Flags().StringVar(&other, "name", "", "");
  auto& again = group.AddCommand(std::make_unique<cmdline::Command>("list"));
  again.Flags().StringVar(&other, "page", "P", "", "");
  again.PersistentFlags().StringVar(&local, "page", "", "");
  auto& start = group.AddCommand(std::make_unique<cmdline::Command>("start"));
  start.Aliases = {"ls"};
  start.Flags().StringVar(&other, "name", "", "");

  EXPECT_THAT(FaultsOf(root),
              ElementsAre("\"app svc\": \"list\" is taken by child 1 (\"list\") and child 2 (\"list\")",
                                     "\"app svc\": \"ls\" is taken by child 1 (\"list\") and child 3 (\"start\")",
                                     "\"app svc list\": --profile shadows the flag of \"app\"",
                                     "\"app svc list\": -P of --page shadows -P of \"app\"",
                                     "\"app svc list\": --page is both local and persistent"));
}

}  // namespace
}  // namespace tessocli::root
