/*
 * Parses version text into Version values, orders them, and builds and checks constraint sets.
 * NewVersion peels off, in this order, build metadata after the first '+', a pre-release part
 * after the first '-' of what remains, then up to three dot-separated numbers, any missing ones
 * left at zero. Compare orders by the three numbers, then by pre-release identifiers.
 * NewConstraint splits on "||" and then on ",", reads an operator prefix, and parses the rest with
 * NewVersion; Check treats the result as an OR of ANDs.
 */
#include "internal/semver/semver.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/format.h>

namespace tessocli::semver {
namespace {

// False on empty input, so an empty identifier or core number never counts as numeric.
bool IsDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only ASCII letters, digits and the hyphen.
bool IsIdentifierChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// Always returns at least one part: empty input gives one empty part, and "1..2" gives "1", "",
// "2". The later checks reject the empty parts.
std::vector<std::string_view> Split(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    std::size_t at = s.find(sep);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + sep.size());
  }
}

// Strips only spaces and tabs.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The digit check keeps out empty text; the errc check rejects numbers past the uint64 range.
// Leading zeros pass here, so the core "01" reads as 1.
bool ParseNumber(std::string_view s, std::uint64_t& out) {
  if (!IsDigits(s)) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Dot-separated, non-empty identifiers; numeric ones of the pre-release part
// must not carry leading zeros.
bool ValidIdentifiers(const std::vector<std::string_view>& ids, bool numeric_rule) {
  for (std::string_view id : ids) {
    if (id.empty() || !std::all_of(id.begin(), id.end(), IsIdentifierChar)) return false;
    // This applies only when numeric_rule is set, as it is for the pre-release part: "0" passes
    // but "01" fails. Metadata passes false, so "01" is allowed there.
    if (numeric_rule && IsDigits(id) && id.size() > 1 && id.front() == '0') return false;
  }
  return true;
}

// Numeric identifiers are compared by length, then by text, without converting them, so any length
// works. For example, "11" vs "2" gives 1 because the sizes are 2 and 1. This relies on there
// being no leading zeros. Other identifiers compare by byte order.
int CompareIdentifier(const std::string& a, const std::string& b) {
  const bool a_num = IsDigits(a);
  const bool b_num = IsDigits(b);
  if (a_num && b_num) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  }
  if (a_num != b_num) return a_num ? -1 : 1;  // numeric identifiers rank lower
  int c = a.compare(b);
  return c < 0 ? -1 : (c == 0 ? 0 : 1);
}

int CompareNumber(std::uint64_t a, std::uint64_t b) { return a < b ? -1 : (a == b ? 0 : 1); }

}  // namespace

// Every call returns the same static Error object.
const Error& ErrInvalidSemVer() {
  static const Error err("invalid semantic version");
  return err;
}

Version::Version(std::uint64_t major, std::uint64_t minor, std::uint64_t patch,
                 std::vector<std::string> prerelease, std::string metadata)
    : major_(major),
      minor_(minor),
      patch_(patch),
      prerelease_(std::move(prerelease)),
      metadata_(std::move(metadata)) {}

// Keeps the metadata.
Version Version::WithoutPrerelease() const { return Version(major_, minor_, patch_, {}, metadata_); }

std::string Version::String() const {
  std::string s = fmt::format("{}.{}.{}", major_, minor_, patch_);
  if (!prerelease_.empty()) s += fmt::format("-{}", fmt::join(prerelease_, "."));
  if (!metadata_.empty()) s += fmt::format("+{}", metadata_);
  return s;
}

int Version::Compare(const Version& other) const {
  if (int c = CompareNumber(major_, other.major_)) return c;
  if (int c = CompareNumber(minor_, other.minor_)) return c;
  if (int c = CompareNumber(patch_, other.patch_)) return c;
  // A version with a pre-release part ranks below the same version without.
  if (prerelease_.empty() || other.prerelease_.empty()) {
    if (prerelease_.empty() == other.prerelease_.empty()) return 0;
    return prerelease_.empty() ? 1 : -1;
  }
  // Walks only the shared length; when all of those identifiers match, more identifiers rank
  // higher, so "alpha" < "alpha.1".
  const std::size_t n = std::min(prerelease_.size(), other.prerelease_.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (int c = CompareIdentifier(prerelease_[i], other.prerelease_[i])) return c;
  }
  return CompareNumber(prerelease_.size(), other.prerelease_.size());
}

Result<Version> NewVersion(std::string_view text) {
  std::string_view rest = text;
  // Only one leading 'v' is dropped, so "vv1" fails later.
  if (!rest.empty() && rest.front() == 'v') rest.remove_prefix(1);

  std::string metadata;
  // '+' is found first so that a hyphen in metadata is not read as a pre-release start:
  // "1.0.0+build-5" has metadata "build-5". "1.0.0+" fails on its one empty identifier.
  if (std::size_t plus = rest.find('+'); plus != std::string_view::npos) {
    std::string_view meta = rest.substr(plus + 1);
    if (!ValidIdentifiers(Split(meta, "."), false)) return Fail(ErrInvalidSemVer());
    metadata = meta;
    rest = rest.substr(0, plus);
  }
  std::vector<std::string> prerelease;
  // Hyphens after the first one belong to the identifiers: "1.0.0-rc-1" has the pre-release part
  // "rc-1". In "-1.0.0" the dash is at 0, leaving an empty core that fails.
  if (std::size_t dash = rest.find('-'); dash != std::string_view::npos) {
    auto ids = Split(rest.substr(dash + 1), ".");
    if (!ValidIdentifiers(ids, true)) return Fail(ErrInvalidSemVer());
    prerelease.assign(ids.begin(), ids.end());
    rest = rest.substr(0, dash);
  }
  // "4" gives one part, so minor and patch stay 0; empty text gives one empty part, which fails.
  auto core = Split(rest, ".");
  if (core.size() > 3) return Fail(ErrInvalidSemVer());
  std::uint64_t numbers[3] = {0, 0, 0};
  for (std::size_t i = 0; i < core.size(); ++i) {
    if (!ParseNumber(core[i], numbers[i])) return Fail(ErrInvalidSemVer());
  }
  return Version(numbers[0], numbers[1], numbers[2], std::move(prerelease), std::move(metadata));
}

bool Constraints::Check(const Version& version) const {
  // Split always returns at least one part, so a parsed set holds at least one alternative, each
  // with at least one comparison.
  return std::any_of(alternatives_.begin(), alternatives_.end(), [&](const auto& all) {
    return std::all_of(all.begin(), all.end(), [&](const Comparison& c) {
      const int cmp = version.Compare(c.version);
      switch (c.op) {
        case Op::kEqual: return cmp == 0;
        case Op::kNotEqual: return cmp != 0;
        case Op::kGreater: return cmp > 0;
        case Op::kGreaterEqual: return cmp >= 0;
        case Op::kLess: return cmp < 0;
        case Op::kLessEqual: return cmp <= 0;
      }
      return false;
    });
  });
}

Result<Constraints> NewConstraint(std::string_view text) {
  using Op = Constraints::Op;
  // Longest operators first so ">=" is not read as ">".
  static constexpr std::pair<std::string_view, Op> kOps[] = {
      {">=", Op::kGreaterEqual}, {"=>", Op::kGreaterEqual}, {"<=", Op::kLessEqual},
      {"=<", Op::kLessEqual},    {"!=", Op::kNotEqual},     {">", Op::kGreater},
      {"<", Op::kLess},          {"=", Op::kEqual},
  };
  Constraints constraints;
  // Splitting on "||" first makes the comma bind tighter: "< 4.0 || >= 5.0, < 6" is two
  // alternatives.
  for (std::string_view alternative : Split(text, "||")) {
    std::vector<Constraints::Comparison> all;
    for (std::string_view part : Split(alternative, ",")) {
      std::string_view item = Trim(part);
      Op op = Op::kEqual;
      // The first matching prefix wins; kOps lists two-character operators first for that reason.
      for (const auto& [token, token_op] : kOps) {
        if (item.starts_with(token)) {
          op = token_op;
          // Space after the operator is optional: ">=5.0" and ">= 5.0" read alike.
          item = Trim(item.substr(token.size()));
          break;
        }
      }
      // An unknown operator such as "~>" stays in the text, so NewVersion fails on it.
      auto version = NewVersion(item);
      if (!version) {
        // The message names the first failing part, trimmed, with its operator. A trailing comma
        // yields an empty part and the message "improper constraint: ".
        return Fail(Errorf("improper constraint: {}", Trim(part)));
      }
      all.push_back({op, *std::move(version)});
    }
    constraints.alternatives_.push_back(std::move(all));
  }
  return constraints;
}

}  // namespace tessocli::semver
