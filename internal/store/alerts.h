#pragma once
// Store interfaces of alerts and alert configurations (alerts.inc).

#include <string>

#include "internal/store/interface_rows.h"
#include "internal/wire/containers.h"

namespace tessocli::tesseracirra {
struct AcknowledgeRequest;
struct Alert;
struct AlertConfiguration;
struct AlertsListOptions;
struct AlertsResponse;
struct ListOptions;
}  // namespace tessocli::tesseracirra
namespace tessocli::corvmgr {
struct GlobalAlerts;
}  // namespace tessocli::corvmgr

namespace tessocli::store {

// The lists the operations below answer or take, as the client names them.
using MatcherFieldNames = wire::List<std::string>;

// One page of a project's alert configurations, its elements only.
using AlertConfigurationList = wire::List<tesseracirra::AlertConfiguration>;

#define TESSOCLI_STORE_TABLE "internal/store/alerts.inc"
#define TESSOCLI_STORE_SIGNATURE TESSOCLI_STORE_INTERFACE
#include "internal/store/signatures.inc"

}  // namespace tessocli::store
