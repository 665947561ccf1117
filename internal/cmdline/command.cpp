/*
 * Implements the command tree's structure and help texts. AddCommand sets parent links, and most
 * lookups walk those links toward the root: flags through the ancestors' persistent sets, and
 * streams and context through the nearest ancestor that set them. Whether a command is available
 * depends recursively on its children, which decides what help, suggestions and completion list.
 * Usage text is assembled from LocalFlags and InheritedFlags, so a name an ancestor also defines
 * is listed once, and suggestions come from CloseNames over available children.
 */
#include "internal/cmdline/command.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>

#include <fmt/format.h>

#include "internal/cmdline/detail.h"
#include "internal/errors/gofmt.h"
#include "internal/utf8/case.h"

namespace tessocli::cmdline {

namespace {

// Edit distance, ignoring letter case.
size_t Levenshtein(std::string_view a, std::string_view b) {
  // One-row dynamic programming over the lowered bytes: row[j] is the distance from the first i
  // bytes of s to the first j of t, and diagonal holds the previous row's row[j-1]. E.g.
  // "clusterz" against "clusters" gives 1.
  std::string s = utf8::ToLower(a), t = utf8::ToLower(b);
  std::vector<size_t> row(t.size() + 1);
  for (size_t j = 0; j <= t.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= s.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= t.size(); ++j) {
      size_t above = row[j];
      size_t cost = s[i - 1] == t[j - 1] ? 0 : 1;
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
      diagonal = above;
    }
  }
  return row[t.size()];
}

std::string TrimRight(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

Command::Command() = default;
Command::Command(std::string use) : Use(std::move(use)) {}
Command::~Command() = default;

std::string Command::VersionText() const {
  // A non-empty template is returned verbatim, with neither name nor version substituted.
  if (!version_template_.empty()) return version_template_;
  return fmt::format("{} version {}\n", Name(), Version);
}

Command& Command::AddCommand(std::unique_ptr<Command> child) {
  // The parent link is set before the move; the returned reference stays valid as the vector grows
  // because children live behind unique_ptr.
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

Command& Command::Root() {
  Command* c = this;
  while (c->parent_ != nullptr) c = c->parent_;
  return *c;
}

std::string Command::Name() const {
  // With no blank, find gives npos and substr keeps all of Use; e.g. "leaf <x>" is named "leaf".
  size_t end = Use.find(' ');
  return Use.substr(0, end);
}

bool Command::HasAlias(std::string_view name) const {
  return std::ranges::find(Aliases, name) != Aliases.end();
}

std::string Command::CommandPath() const {
  if (parent_ == nullptr) return Name();
  return fmt::format("{} {}", parent_->CommandPath(), Name());
}

// Depth first: a command's local then persistent refusals, then each child's in added order.
std::vector<std::string> RefusedFlagDefinitions(Command& root) {
  std::vector<std::string> refused;
  for (const FlagSet* set : {&root.Flags(), &root.PersistentFlags()}) {
    for (const std::string& why : set->Refused()) {
      refused.push_back(fmt::format("{} (command {})", why, errors::Quote(root.CommandPath())));
    }
  }
  for (const auto& child : root.Commands()) {
    std::ranges::move(RefusedFlagDefinitions(*child), std::back_inserter(refused));
  }
  return refused;
}

std::string Command::UseLine() const {
  // The parent part comes from CommandPath, so it uses names, never aliases.
  std::string line = parent_ == nullptr ? Use : fmt::format("{} {}", parent_->CommandPath(), Use);
  bool has_flags = flags_.HasAvailableFlags() || persistent_flags_.HasAvailableFlags();
  // Any ancestor with an available persistent flag is enough for " [flags]"; the walk stops at the
  // first.
  for (const Command* p = parent_; p != nullptr && !has_flags; p = p->parent_) {
    has_flags = p->persistent_flags_.HasAvailableFlags();
  }
  if (has_flags && line.find("[flags]") == std::string::npos) line += " [flags]";
  return line;
}

bool Command::IsAvailableCommand() const {
  if (!Deprecated.empty() || Hidden) return false;
  // A group still without children is listed; one whose children are all
  // deprecated or hidden is not.
  return Runnable() || children_.empty() || HasAvailableSubCommands();
}

bool Command::HasAvailableSubCommands() const {
  return std::ranges::any_of(children_, [](const auto& c) { return c->IsAvailableCommand(); });
}

// Children are checked in added order, each by name then alias, so an earlier child's alias wins
// over a later child's name.
Command* Command::FindChild(std::string_view word) const {
  for (const auto& child : children_) {
    if (child->Name() == word || child->HasAlias(word)) return child.get();
  }
  return nullptr;
}

Flag* Command::LookupFlag(std::string_view name) {
  // Local flags come first, then this command's own persistent flags, then each ancestor's,
  // nearest first.
  if (Flag* f = flags_.Lookup(name)) return f;
  for (Command* c = this; c != nullptr; c = c->parent_) {
    if (Flag* f = c->persistent_flags_.Lookup(name)) return f;
  }
  return nullptr;
}

std::vector<const Flag*> Command::LocalFlags() {
  std::vector<const Flag*> out;
  for (const auto& f : flags_.All()) out.push_back(f.get());
  for (const auto& f : persistent_flags_.All()) {
    // A persistent flag that shares a local flag's name is listed once, as the local one.
    if (flags_.Lookup(f->Name) == nullptr) out.push_back(f.get());
  }
  return out;
}

std::vector<const Flag*> Command::InheritedFlags() {
  std::vector<const Flag*> out;
  for (Command* p = parent_; p != nullptr; p = p->parent_) {
    for (const auto& f : p->persistent_flags_.All()) {
      // An ancestor flag is dropped when this command defines the name or a nearer ancestor
      // already supplied it, so the nearest definition is listed.
      bool shadowed = flags_.Lookup(f->Name) != nullptr || persistent_flags_.Lookup(f->Name) != nullptr ||
                      std::ranges::any_of(out, [&](const Flag* o) { return o->Name == f->Name; });
      if (!shadowed) out.push_back(f.get());
    }
  }
  return out;
}

Status Command::MarkFlagRequired(std::string_view name) {
  Flag* flag = LookupFlag(name);
  if (flag == nullptr) return Fail(Errorf("no such flag -{}", name));
  // The mark is stored on the flag found, so marking an inherited flag annotates the ancestor's
  // flag object itself.
  flag->Annotations[std::string(kRequiredAnnotation)] = {"true"};
  return Ok();
}

Status Command::MarkFlagFilename(std::string_view name, std::vector<std::string> extensions) {
  Flag* flag = LookupFlag(name);
  if (flag == nullptr) return Fail(Errorf("no such flag -{}", name));
  // An empty list still sets the annotation; completion then lets the shell offer any file.
  flag->Annotations[std::string(kFilenameExtAnnotation)] = std::move(extensions);
  return Ok();
}

void Command::InitDefaultFlags() {
  // Repeated calls add nothing once the flag is found. The shorthand is taken only when no
  // reachable flag already uses it; otherwise the long flag is added without one.
  if (LookupFlag("help") == nullptr) {
    std::string shorthand = LookupShorthand(*this, "h") == nullptr ? "h" : "";
    flags_.BoolVar(&help_flag_, "help", shorthand, false, fmt::format("help for {}", Name()));
  }
  if (!Version.empty() && LookupFlag("version") == nullptr) {
    std::string shorthand = LookupShorthand(*this, "v") == nullptr ? "v" : "";
    flags_.BoolVar(&version_flag_, "version", shorthand, false,
                   fmt::format("version for {}", Name()));
  }
}

std::ostream& Command::OutOrStdout() const {
  // The first set stream up the parent chain wins, so setting it on the root redirects every
  // command below; the process stream is the last resort.
  if (out_ != nullptr) return *out_;
  return parent_ != nullptr ? parent_->OutOrStdout() : std::cout;
}

std::ostream& Command::ErrOrStderr() const {
  if (err_ != nullptr) return *err_;
  return parent_ != nullptr ? parent_->ErrOrStderr() : std::cerr;
}

std::istream& Command::InOrStdin() const {
  if (in_ != nullptr) return *in_;
  return parent_ != nullptr ? parent_->InOrStdin() : std::cin;
}

tessocli::Context Command::Context() const {
  // Same fallback as the streams: the nearest set context, else a background one.
  if (ctx_) return *ctx_;
  return parent_ != nullptr ? parent_->Context() : tessocli::Context::Background();
}

void Command::SetContext(tessocli::Context ctx) { ctx_ = std::move(ctx); }

std::vector<std::string> Command::SuggestionsFor(std::string_view typed) const {
  std::vector<std::string> names;
  for (const auto& child : children_) {
    // Only available children are candidates, so hidden and deprecated ones are never suggested.
    if (child->IsAvailableCommand()) names.push_back(child->Name());
  }
  return CloseNames(std::vector<std::string_view>(names.begin(), names.end()), typed);
}

std::string Command::SuggestionText(std::string_view typed) const {
  return SuggestionList(SuggestionsFor(typed));
}

std::string Command::UsageText() {
  std::string out = "Usage:";
  // A runnable command, or one with nothing to list, shows its use line; a group shows "<path>
  // [command]"; a runnable command with children shows both.
  if (Runnable() || !HasAvailableSubCommands()) out += fmt::format("\n  {}", UseLine());
  if (HasAvailableSubCommands()) out += fmt::format("\n  {} [command]", CommandPath());
  if (!Aliases.empty()) {
    out += fmt::format("\n\nAliases:\n  {}, {}", Name(), fmt::join(Aliases, ", "));
  }
  if (!Example.empty()) out += fmt::format("\n\nExamples:\n{}", Example);
  if (HasAvailableSubCommands()) {
    std::vector<const Command*> listed;
    for (const auto& child : children_) {
      if (child->IsAvailableCommand()) listed.push_back(child.get());
    }
    if (CommandSortingEnabled()) {
      // Sorted by name only when sorting is on; otherwise children keep their added order.
      std::ranges::sort(listed, {}, [](const Command* c) { return c->Name(); });
    }
    // Names are padded to the longest name, at least 11, then a blank; e.g. "zeta" with an empty
    // Short ends in eight blanks.
    size_t width = 11;
    for (const Command* c : listed) width = std::max(width, c->Name().size());
    out += "\n\nAvailable Commands:";
    for (const Command* c : listed) out += fmt::format("\n  {:<{}} {}", c->Name(), width, c->Short);
  }
  // A section appears only when non-empty; trailing whitespace is trimmed so the text ends with
  // the single final newline.
  if (std::string local = FlagUsages(LocalFlags()); !local.empty()) {
    out += fmt::format("\n\nFlags:\n{}", TrimRight(std::move(local)));
  }
  if (std::string inherited = FlagUsages(InheritedFlags()); !inherited.empty()) {
    out += fmt::format("\n\nGlobal Flags:\n{}", TrimRight(std::move(inherited)));
  }
  if (HasAvailableSubCommands()) {
    out += fmt::format("\n\nUse \"{} [command] --help\" for more information about a command.",
                       CommandPath());
  }
  return out + "\n";
}

std::string Command::HelpText() {
  // Long wins over Short; with both empty only the usage remains.
  std::string about = TrimRight(Long.empty() ? Short : Long);
  std::string out = about.empty() ? "" : about + "\n\n";
  return out + UsageText();
}

void Command::Help() { OutOrStdout() << HelpText() << std::flush; }

Flag* LookupShorthand(Command& command, std::string_view shorthand) {
  if (Flag* f = command.Flags().ShorthandLookup(shorthand)) return f;
  for (Command* c = &command; c != nullptr; c = c->Parent()) {
    if (Flag* f = c->PersistentFlags().ShorthandLookup(shorthand)) return f;
  }
  return nullptr;
}

std::vector<std::string> CloseNames(const std::vector<std::string_view>& names,
                                    std::string_view typed) {
  std::vector<std::string> out;
  std::string lower = utf8::ToLower(typed);
  for (std::string_view name : names) {
    // Both tests ignore case; e.g. "c" is five edits from "config" but matches as a prefix, and
    // "clusterz" is one edit from "clusters". Results keep the order of names.
    if (Levenshtein(typed, name) <= 2 || utf8::ToLower(name).starts_with(lower)) {
      out.emplace_back(name);
    }
  }
  return out;
}

std::string SuggestionList(const std::vector<std::string>& names) {
  // An empty result lets callers append the text unconditionally.
  if (names.empty()) return "";
  std::string out = "\n\nDid you mean this?\n";
  for (const auto& name : names) out += fmt::format("\t{}\n", name);
  return out;
}

}  // namespace tessocli::cmdline
