/*
 * Builds the positional-argument rules as closures that capture their count; each returns Ok() or
 * a Fail whose message quotes the command path. The three count rules share CountError, which
 * appends a blank line and the command's usage line to the message. The combined rules run their
 * count rule first and return its status unchanged, so a wrong count is reported before any
 * argument's value is checked. Valid-argument checks compare each argument with the command's
 * ValidArgs entries cut at their first tab, and an empty list accepts anything.
 */
#include "internal/cli/require/require.h"

#include <algorithm>

#include <fmt/format.h>

#include "internal/errors/gofmt.h"
#include "internal/validate/validate.h"

namespace tessocli::require {

namespace {

using cmdline::ArgList;
using cmdline::Command;

// Only exactly one takes the singular, so zero reads "requires 1 argument, received 0" but "at
// least 0 arguments".
std::string_view Noun(int n) { return n == 1 ? "argument" : "arguments"; }

Error CountError(Command& cmd, std::string_view rule, int n, size_t received) {
  // For ExactArgs(2) given one argument on "app group leaf" this yields "\"app group leaf\"
  // requires 2 arguments, received 1" followed by "\n\nUsage:  " and the usage line.
  return Errorf("{} {} {} {}, received {}\n\nUsage:  {}", errors::Quote(cmd.CommandPath()), rule, n,
                Noun(n), received, cmd.UseLine());
}

// A valid-argument entry counts up to its first tab; the rest describes it.
std::vector<std::string_view> ValidValues(const Command& cmd) {
  std::vector<std::string_view> values;
  for (const auto& entry : cmd.ValidArgs) {
    // With no tab, find gives npos and substr keeps the whole entry. The views point into
    // cmd.ValidArgs and last only while those strings stay unchanged.
    values.push_back(std::string_view(entry).substr(0, entry.find('\t')));
  }
  return values;
}

Status CheckValid(Command& cmd, const ArgList& args) {
  auto values = ValidValues(cmd);
  // A command that declares no valid arguments puts no limit on their values.
  if (values.empty()) return Ok();
  for (const auto& arg : args) {
    // The match is exact and case-sensitive, and an argument holding a tab can never match because
    // every value was cut before its tab.
    if (std::ranges::find(values, std::string_view(arg)) == values.end()) {
      // Stops at the first argument that is not listed. For "Download" the suggestions add
      // "\n\nDid you mean this?\n\tdownload\n"; a word close to no value adds nothing.
      return Fail(Errorf("invalid argument {} for {}{}", errors::Quote(arg),
                         errors::Quote(cmd.CommandPath()),
                         cmdline::SuggestionList(cmdline::CloseNames(values, arg))));
    }
  }
  return Ok();
}

}  // namespace

cmdline::PositionalArgs NoArgs() {
  return [](Command& cmd, const ArgList& args) -> Status {
    if (args.empty()) return Ok();
    return Fail(Errorf("{} accepts no arguments\n\nUsage:  {}", errors::Quote(cmd.CommandPath()),
                       cmd.UseLine()));
  };
}

cmdline::PositionalArgs ExactArgs(int n) {
  return [n](Command& cmd, const ArgList& args) -> Status {
    if (args.size() == size_t(n)) return Ok();
    return Fail(CountError(cmd, "requires", n, args.size()));
  };
}

cmdline::PositionalArgs MaximumNArgs(int n) {
  return [n](Command& cmd, const ArgList& args) -> Status {
    if (args.size() <= size_t(n)) return Ok();
    return Fail(CountError(cmd, "accepts at most", n, args.size()));
  };
}

cmdline::PositionalArgs MinimumNArgs(int n) {
  return [n](Command& cmd, const ArgList& args) -> Status {
    if (args.size() >= size_t(n)) return Ok();
    return Fail(CountError(cmd, "requires at least", n, args.size()));
  };
}

cmdline::PositionalArgs MinimumNObjectIDArgs(int n) {
  return [n](Command& cmd, const ArgList& args) -> Status {
    // With too few arguments, the count failure is returned as it is and no argument is checked as
    // an identifier.
    if (auto count = MinimumNArgs(n)(cmd, args); !count) return count;
    for (const auto& arg : args) {
      // The first argument that fails returns the validator's own status, whose message carries no
      // usage line.
      if (auto valid = validate::ObjectID(arg); !valid) return valid;
    }
    return Ok();
  };
}

cmdline::PositionalArgs ExactValidArgs(int n) {
  return [n](Command& cmd, const ArgList& args) -> Status {
    if (auto count = ExactArgs(n)(cmd, args); !count) return count;
    return CheckValid(cmd, args);
  };
}

// CheckValid already has the rule's signature, so it serves directly as a rule with no count
// limit.
cmdline::PositionalArgs OnlyValidArgs() { return CheckValid; }

}  // namespace tessocli::require
