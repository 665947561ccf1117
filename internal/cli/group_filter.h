#pragma once
// Which groups of a command to build for one run. Building only the group the
// run's next word names keeps a run of one command from paying for the
// hundreds of others; any other word (a flag, "help", an alias, a typo) builds
// them all, so listings, suggestions and errors see the whole tree.

#include <span>
#include <string>
#include <string_view>

namespace tessocli::cli {

// The words a group root is given when only the root itself is wanted: the
// program's own listing shows the group roots, never what is below them. No
// word of a run can stand for it (a filter checks its identity).
std::span<const std::string> RootOnly();

class GroupFilter {
 public:
  GroupFilter() = default;
  // words: the run's words below the command whose groups are filtered;
  // groups: the name of each of its groups.
  template <class Names>
  GroupFilter(std::span<const std::string> words, const Names& groups) {
    if (words.data() == RootOnly().data()) {
      none_ = true;
      return;
    }
    if (words.empty()) return;
    for (std::string_view group : groups) {
      if (words.front() == group) named_ = group;
    }
    if (!named_.empty()) below_ = words.subspan(1);
  }

  bool Builds(std::string_view group) const { return !none_ && (named_.empty() || group == named_); }

  // The words below the named group, for its own filter; empty (build all)
  // when no group was named.
  std::span<const std::string> Below(std::string_view group) const {
    return group == named_ ? below_ : std::span<const std::string>();
  }

 private:
  std::string_view named_;
  std::span<const std::string> below_;
  bool none_ = false;
};

}  // namespace tessocli::cli
