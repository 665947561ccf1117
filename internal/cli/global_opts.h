#pragma once
// The organisation and project of a leaf command, and its pre-run chain.

#include <functional>
#include <initializer_list>
#include <string>

#include "internal/errors/error.h"

namespace tessocli::cli {

// One pre-run step.
using cmdOpt = std::function<Status()>;

// required flag(s) "projectId" not set / required flag(s) "orgId" not set;
// one value each, returned every time.
const Error& ErrMissingProjectID();
const Error& ErrMissingOrgID();

struct GlobalOpts {
  std::string OrgID;      // --orgId
  std::string ProjectID;  // --projectId

  // The flag value, else the profile's (then kept in the field); no check.
  std::string ConfigProjectID();
  std::string ConfigOrgID();

  // Runs the steps in order; the first error ends the chain unchanged.
  Status PreRunE(std::initializer_list<cmdOpt> steps) const;

  // The identifier from the flag or the profile: missing, or not 24
  // hexadecimal digits, is an error.
  Status ValidateProjectID();
  Status ValidateOrgID();
};

}  // namespace tessocli::cli
