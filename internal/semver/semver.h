#pragma once
// Semantic versions as the program reads them from release tags, service
// version headers and automation documents: parsing is lenient (an optional
// leading "v", minor and patch may be missing), ordering follows the
// precedence rules of Semantic Versioning 2.0.0 (build metadata ignored).

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/errors/error.h"

namespace tessocli::semver {

// The error of every failed parse; callers may test for it with Is.
const Error& ErrInvalidSemVer();

class Version {
 public:
  Version() = default;
  Version(std::uint64_t major, std::uint64_t minor, std::uint64_t patch,
          std::vector<std::string> prerelease = {}, std::string metadata = {});

  std::uint64_t Major() const { return major_; }
  std::uint64_t Minor() const { return minor_; }
  std::uint64_t Patch() const { return patch_; }
  const std::vector<std::string>& Prerelease() const { return prerelease_; }
  const std::string& Metadata() const { return metadata_; }

  // The same version without its pre-release part.
  Version WithoutPrerelease() const;

  // "MAJOR.MINOR.PATCH[-PRE][+META]".
  std::string String() const;

  // Precedence: negative, zero or positive like strcmp. Metadata is ignored.
  int Compare(const Version& other) const;

  friend bool operator==(const Version& a, const Version& b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const Version& a, const Version& b) {
    return a.Compare(b) <=> 0;
  }

 private:
  std::uint64_t major_ = 0;
  std::uint64_t minor_ = 0;
  std::uint64_t patch_ = 0;
  std::vector<std::string> prerelease_;
  std::string metadata_;
};

// Lenient parse: "v1", "1.2", "1.2.3-rc.1+build.5" are all versions.
Result<Version> NewVersion(std::string_view text);

// A set of version constraints such as ">= 4.2" or ">= 4.2, < 5.0 || 6": the
// comma joins comparisons that must all hold, "||" joins alternatives.
// Operators: =, !=, >, >=, =>, <, <=, =<; a bare version means "=".
class Constraints {
 public:
  bool Check(const Version& version) const;

 private:
  friend Result<Constraints> NewConstraint(std::string_view text);
  enum class Op { kEqual, kNotEqual, kGreater, kGreaterEqual, kLess, kLessEqual };
  struct Comparison {
    Op op;
    Version version;
  };
  std::vector<std::vector<Comparison>> alternatives_;
};

Result<Constraints> NewConstraint(std::string_view text);

}  // namespace tessocli::semver
