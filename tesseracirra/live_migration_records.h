#pragma once
// Records of a live migration into the cloud service: the migration with its
// source and destination, validation jobs and the organisation's link token.

#include <optional>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/link_token_records.h"  // LinkToken: the answer of CreateLinkToken

namespace tessocli::tesseracirra {

// The source cluster of a LiveMigration, with how to reach it.
TESSOCLI_WIRE_RECORD(Source,
    (std::string, ClusterName)
    (std::string, GroupID, Key("groupId"))
    (std::string, Username)
    (std::string, Password)
    (std::optional<bool>, SSL, Key("ssl"))
    (std::string, CACertificatePath, Key("caCertificatePath"))
    (std::optional<bool>, ManagedAuthentication));

// The destination cluster of a LiveMigration.
TESSOCLI_WIRE_RECORD(Destination,
    (std::string, ClusterName)
    (std::string, GroupID, Key("groupId")));

// A live migration: body of CreateValidation and Create, answer of Create and Get.
TESSOCLI_WIRE_RECORD(LiveMigration,
    (std::optional<tesseracirra::Source>, Source)
    (std::optional<tesseracirra::Destination>, Destination)
    (wire::List<std::string>, MigrationHosts)
    (std::optional<bool>, DropEnabled)
    (std::string, ID, Key("_id"))
    (std::string, Status));

// A validation job: answer of CreateValidation, GetValidationStatus and Start.
TESSOCLI_WIRE_RECORD(Validation,
    (std::string, ID, Key("_id"))
    (std::string, GroupID, Key("groupId"))
    (std::string, Status)
    (std::string, SourceGroupID, Key("sourceGroupId"))
    (std::string, ErrorMessage));

// Body of CreateLinkToken: the token's access list, written as null when absent.
TESSOCLI_WIRE_RECORD(TokenCreateRequest,
    (wire::List<std::string>, AccessListIPs, Send, Key("accessListIps")));

}  // namespace tessocli::tesseracirra
