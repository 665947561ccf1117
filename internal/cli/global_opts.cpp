/*
 * Fills a command's organisation and project from its flags or else the profile, checks their
 * form, and runs pre-run steps in order.
 */
#include "internal/cli/global_opts.h"

#include "internal/config/profile.h"
#include "internal/validate/validate.h"

namespace tessocli::cli {
namespace {

// Only an empty field takes the profile value, and it keeps that value for later reads.
std::string& FillFromProfile(std::string& field, std::string (*profileValue)()) {
  if (field.empty()) field = profileValue();
  return field;
}

// The missing error comes only when flag and profile are both empty; a value taken from the
// profile stays in the field even when it then fails the form check.
Status ValidateID(std::string& field, std::string (*profileValue)(), const Error& missing) {
  if (FillFromProfile(field, profileValue).empty()) return Fail(missing);
  return validate::ObjectID(field);
}

}  // namespace

const Error& ErrMissingProjectID() {
  static const Error err(fmt::format("required flag(s) \"{}\" not set", "projectId"));
  return err;
}

const Error& ErrMissingOrgID() {
  static const Error err(fmt::format("required flag(s) \"{}\" not set", "orgId"));
  return err;
}

std::string GlobalOpts::ConfigProjectID() { return FillFromProfile(ProjectID, &config::ProjectID); }

std::string GlobalOpts::ConfigOrgID() { return FillFromProfile(OrgID, &config::OrgID); }

Status GlobalOpts::PreRunE(std::initializer_list<cmdOpt> steps) const {
  for (const cmdOpt& step : steps) {
    if (auto st = step(); !st) return st;
  }
  return Ok();
}

Status GlobalOpts::ValidateProjectID() {
  return ValidateID(ProjectID, &config::ProjectID, ErrMissingProjectID());
}

Status GlobalOpts::ValidateOrgID() { return ValidateID(OrgID, &config::OrgID, ErrMissingOrgID()); }

}  // namespace tessocli::cli
