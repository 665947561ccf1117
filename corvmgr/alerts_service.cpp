/*
 * Defines the cloud client's alert rows and the manager's global-alert rows under the
 * api/public/v1.0/ root, then three configuration calls written out by hand. Each hand-written
 * method forwards to the shared alert_calls function with the service's Client, the context, the
 * same root and its own arguments. The manager and the cloud client therefore share one request
 * path, and only the root and the flags differ.
 */
#include "corvmgr/alerts_service.h"

namespace tessocli::corvmgr {

// Must match the root the header defines for its declarations, since both files expand the same
// rows.
#define TESSOCLI_ALERTS_ROOT "api/public/v1.0/"
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/alerts_service.inc"
#include "corvmgr/alerts_service.inc"
#undef TESSOCLI_SERVICE_ROWS

namespace alert_calls = tesseracirra::alert_calls;
using tesseracirra::AlertConfiguration;
using tesseracirra::MatcherFieldNames;

Result<AlertConfiguration> AlertConfigurationsService::EnableAnAlertConfig(const Context& ctx,
                                                                           std::string_view groupID,
                                                                           std::string_view alertConfigID,
                                                                           std::optional<bool> enabled,
                                                                           tesseracirra::Response* response) {
  // Client must be set before any of these calls, because it is dereferenced without a check.
  return alert_calls::EnableAnAlertConfig(*Client, ctx, TESSOCLI_ALERTS_ROOT, groupID, alertConfigID, enabled,
                                          response);
}

// A management server's empty answer is an empty list, printed as [] rather than null;
// its null answer is none.
Result<MatcherFieldNames> AlertConfigurationsService::ListMatcherFields(const Context& ctx,
                                                                        tesseracirra::Response* response) {
  // The literal true is the flag that selects the empty-list reading for this server.
  return alert_calls::ListMatcherFields(*Client, ctx, TESSOCLI_ALERTS_ROOT, true, response);
}

Result<AlertConfiguration> AlertConfigurationsService::Update(const Context& ctx, std::string_view groupID,
                                                              std::string_view alertConfigID,
                                                              const AlertConfiguration* updateRequest,
                                                              tesseracirra::Response* response) {
  return alert_calls::Update(*Client, ctx, TESSOCLI_ALERTS_ROOT, groupID, alertConfigID, updateRequest, response);
}

#undef TESSOCLI_ALERTS_ROOT

}  // namespace tessocli::corvmgr
