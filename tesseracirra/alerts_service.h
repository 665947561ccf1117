#pragma once
// Alert configurations, alerts and events of the cloud service: the rows of
// alerts_service.inc under the cloud root. The manager client sends the same
// rows under its own root (corvmgr/alerts_service.h), and both share the
// hand-written calls below.

#include <optional>
#include <string>
#include <string_view>

#include "tesseracirra/alerts_records.h"
#include "tesseracirra/service_method.h"

namespace tessocli::tesseracirra {

// The answer of ListMatcherFields.
using MatcherFieldNames = wire::List<std::string>;

// The calls of the rows written by hand, for a client's root.
namespace alert_calls {

Result<AlertConfiguration> EnableAnAlertConfig(RequestDoer& doer, const Context& ctx, std::string_view root,
                                               std::string_view groupID, std::string_view alertConfigID,
                                               std::optional<bool> enabled, Response* response);
// startsEmpty: the list starts out empty, so an empty answer leaves it empty
// (otherwise absent); a null answer makes it absent either way.
Result<MatcherFieldNames> ListMatcherFields(RequestDoer& doer, const Context& ctx, std::string_view root,
                                            bool startsEmpty, Response* response);
Result<AlertConfiguration> Update(RequestDoer& doer, const Context& ctx, std::string_view root,
                                  std::string_view groupID, std::string_view alertConfigID,
                                  const AlertConfiguration* updateRequest, Response* response);

}  // namespace alert_calls

#define TESSOCLI_ALERTS_ROOT "api/cirra/v1.0/"
#define TESSOCLI_SERVICE_ROWS DECLARE
#include "tesseracirra/alerts_service.inc"
#undef TESSOCLI_SERVICE_ROWS
#undef TESSOCLI_ALERTS_ROOT

}  // namespace tessocli::tesseracirra
