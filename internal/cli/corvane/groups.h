#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessocli::cmdline {
class Command;
}

namespace tessocli::corvane {

// The two management-server trees. Ambrel, the hosted service, offers a subset
// of what a self-hosted Corvane server offers, so its tree is built by the
// same group builders minus the groups that administer the server itself.
enum class Tree { kCorvane, kAmbrel };

// What sets one management-server root apart from the other.
struct ManagerRoot {
  std::string_view use;
  std::string_view alias;
  std::string_view short_text;
  std::string_view service;  // the run's service value, set in memory only
  Tree tree;
  // The full command path (of command names, so aliases match too) that may
  // run without API keys; empty: none may.
  std::string_view keyless_path;
};

// A new root for `root` with a new copy of every group its tree offers.
// Every call builds new commands and option records, so two trees share no
// state. `words` are the run's words after the root's name: when the first
// names a group, only that group is built.
std::unique_ptr<cmdline::Command> BuildManagerRoot(const ManagerRoot& root, std::span<const std::string> words = {});

// The Use of every group that `tree` offers, in adding order, including the
// groups that have no builder yet.
std::vector<std::string_view> ManagerGroupNames(Tree tree);

}  // namespace tessocli::corvane
