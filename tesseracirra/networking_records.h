#pragma once
// Records of a project's network settings.

#include <cstdint>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// Whether the project's AWS clusters use custom DNS; false is sent too, so
// disabling never goes out as an empty body.
TESSOCLI_WIRE_RECORD(AWSCustomDNSSetting,
    (bool, Enabled, Send));

// The settings of one outside-service integration, named by its type. Every
// field is left out when empty, so a body carries only what its type uses.
TESSOCLI_WIRE_RECORD(ThirdPartyIntegration,
    (std::string, Type)
    (std::string, LicenseKey)
    (std::string, AccountID, Key("accountId"))
    (std::string, WriteToken)
    (std::string, ReadToken)
    (std::string, APIKey, Key("apiKey"))
    (std::string, Region)
    (std::string, ServiceKey)
    (std::string, APIToken, Key("apiToken"))
    (std::string, TeamName)
    (std::string, ChannelName)
    (std::string, RoutingKey)
    (std::string, FlowName)
    (std::string, OrgName)
    (std::string, URL, Key("url"))
    (std::string, Secret));

// All integrations of a project: what listing and writing one answer.
TESSOCLI_PAGE_RECORD(ThirdPartyIntegrations, ThirdPartyIntegration, Send);

}  // namespace tessocli::tesseracirra
