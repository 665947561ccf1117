/*
 * Defines the cloud client's alert-configuration, alert and event rows by expanding
 * alerts_service.inc in DEFINE mode under the root "api/cirra/v1.0/", and adds three calls written
 * by hand. The alert_calls functions take the RequestDoer and the root as arguments, so another
 * client can send them under its own root. The AlertConfigurationsService methods only forward to
 * them, passing *Client and this file's root. Each call checks its arguments before it builds a
 * path or body, so a refused call sends no request.
 */
#include "tesseracirra/alerts_service.h"

#include <fmt/format.h>

namespace tessocli::tesseracirra {

// The rows of alerts_service.inc read this root; it is undefined again at the end of the file, so
// the name stays local to this file.
#define TESSOCLI_ALERTS_ROOT "api/cirra/v1.0/"
// DEFINE makes the .inc rows expand to method bodies, where the header's DECLARE makes them expand
// to declarations.
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/alerts_service.inc"
#undef TESSOCLI_SERVICE_ROWS

namespace alert_calls {

namespace {

// The doubled braces survive fmt::format as literal "{}" placeholders, which Path fills with the
// named values in order. With the cloud root, the pattern is
// "api/cirra/v1.0/groups/{}/alertConfigs/{}". The tests expect group kAP and configuration "c1" to
// reach the fake as "/api/cirra/v1.0/groups/<kAP>/alertConfigs/c1".
Result<std::string> AlertConfigPath(std::string_view root, std::string_view groupID,
                                    std::string_view alertConfigID) {
  return Path(fmt::format("{}groups/{{}}/alertConfigs/{{}}", root),
              {{"groupID", groupID}, {"alertConfigID", alertConfigID}});
}

}  // namespace

Result<AlertConfiguration> EnableAnAlertConfig(RequestDoer& doer, const Context& ctx, std::string_view root,
                                               std::string_view groupID, std::string_view alertConfigID,
                                               std::optional<bool> enabled, Response* response) {
  // The group is checked before the configuration, so a call with both empty reports groupID.
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (alertConfigID.empty()) return Fail(MustBeSet("alertConfigID"));
  // Only Enabled is set, so the optional decides the body. false is sent as {"enabled":false}, and
  // std::nullopt leaves the key out, which sends {}.
  const AlertConfiguration body{.Enabled = enabled};
  return Call<answer::Decoded<AlertConfiguration>>(doer, ctx, "PATCH", AlertConfigPath(root, groupID, alertConfigID),
                                                   wire::RefOf(body), response);
}

Result<MatcherFieldNames> ListMatcherFields(RequestDoer& doer, const Context& ctx, std::string_view root,
                                            bool startsEmpty, Response* response) {
  const std::string path = fmt::format("{}alertConfigs/matchers/fieldNames", root);
  // The cloud service always passes false (see its ListMatcherFields below), so there an empty
  // answer yields an absent list.
  if (startsEmpty) {
    return Call<answer::DecodedIntoEmpty<MatcherFieldNames>>(doer, ctx, "GET", path, std::nullopt, response);
  }
  return Call<answer::Decoded<MatcherFieldNames>>(doer, ctx, "GET", path, std::nullopt, response);
}

Result<AlertConfiguration> Update(RequestDoer& doer, const Context& ctx, std::string_view root,
                                  std::string_view groupID, std::string_view alertConfigID,
                                  const AlertConfiguration* updateRequest, Response* response) {
  // The record is tested before either identifier. An Update with empty ids and a null record
  // therefore reports updateRequest.
  if (updateRequest == nullptr) return Fail(CannotBeNil("updateRequest"));
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (alertConfigID.empty()) return Fail(MustBeSet("alertConfigID"));
  // PUT sends the whole record, so fields left at their zero value are not kept from the stored
  // configuration.
  return Call<answer::Decoded<AlertConfiguration>>(doer, ctx, "PUT", AlertConfigPath(root, groupID, alertConfigID),
                                                   wire::RefOf(*updateRequest), response);
}

}  // namespace alert_calls

Result<AlertConfiguration> AlertConfigurationsService::EnableAnAlertConfig(const Context& ctx,
                                                                           std::string_view groupID,
                                                                           std::string_view alertConfigID,
                                                                           std::optional<bool> enabled,
                                                                           Response* response) {
  // Client is dereferenced without a check, so the service object needs a client behind it.
  return alert_calls::EnableAnAlertConfig(*Client, ctx, TESSOCLI_ALERTS_ROOT, groupID, alertConfigID, enabled,
                                          response);
}

Result<MatcherFieldNames> AlertConfigurationsService::ListMatcherFields(const Context& ctx, Response* response) {
  return alert_calls::ListMatcherFields(*Client, ctx, TESSOCLI_ALERTS_ROOT, false, response);
}

Result<AlertConfiguration> AlertConfigurationsService::Update(const Context& ctx, std::string_view groupID,
                                                              std::string_view alertConfigID,
                                                              const AlertConfiguration* updateRequest,
                                                              Response* response) {
  return alert_calls::Update(*Client, ctx, TESSOCLI_ALERTS_ROOT, groupID, alertConfigID, updateRequest, response);
}

#undef TESSOCLI_ALERTS_ROOT

}  // namespace tessocli::tesseracirra
