#pragma once
// Records of the alerting side of a project and of the activity log: alert
// configurations with their matchers, thresholds and notifications, the
// alerts raised from them, their acknowledgement, and events. The manager
// client answers with these records too.

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/record.h"
#include "tesseracirra/records_core.h"

namespace tessocli::tesseracirra {

// The current value of the metric behind an alert or event.
TESSOCLI_WIRE_RECORD(CurrentValue,
    (std::optional<double>, Number)
    (std::string, Units));

// Narrows an alert configuration to some hosts, replica sets or clusters.
TESSOCLI_WIRE_RECORD(Matcher,
    (std::string, FieldName)
    (std::string, Operator)
    (std::string, Value));

// The metric condition; a zero threshold is still a threshold, so it is sent.
TESSOCLI_WIRE_RECORD(MetricThreshold,
    (std::string, MetricName)
    (std::string, Operator)
    (double, Threshold, Send)
    (std::string, Units)
    (std::string, Mode));

// The plain threshold; here a zero threshold is left out.
TESSOCLI_WIRE_RECORD(Threshold,
    (std::string, Operator)
    (std::string, Units)
    (double, Threshold));

// One notification channel with the settings of its type. A delay of 0 is
// sent when set; an interval of 0 never is.
TESSOCLI_WIRE_RECORD(Notification,
    (std::string, APIToken, Key("apiToken"))
    (std::string, ChannelName)
    (std::string, DatadogAPIKey, Key("datadogApiKey"))
    (std::string, DatadogRegion)
    (std::optional<std::int64_t>, DelayMin)
    (std::string, EmailAddress)
    (std::optional<bool>, EmailEnabled)
    (std::string, FlowdockAPIToken, Key("flowdockApiToken"))
    (std::string, FlowName)
    (std::int64_t, IntervalMin)
    (std::string, MobileNumber)
    (std::string, OpsGenieAPIKey, Key("opsGenieApiKey"))
    (std::string, OpsGenieRegion)
    (std::string, OrgName)
    (std::string, ServiceKey)
    (std::optional<bool>, SMSEnabled, Key("smsEnabled"))
    (std::string, TeamID, Key("teamId"))
    (std::string, TypeName)
    (std::string, Username)
    (std::string, VictorOpsAPIKey, Key("victorOpsApiKey"))
    (std::string, VictorOpsRoutingKey)
    (wire::List<std::string>, Roles));

// An alert configuration; every key is left out when empty, so a record with
// only Enabled set is the body {"enabled":...}.
TESSOCLI_WIRE_RECORD(AlertConfiguration,
    (std::string, ID, Key("id"))
    (std::string, GroupID, Key("groupId"))
    (std::string, AlertConfigID, Key("alertConfigId"))
    (std::string, EventTypeName)
    (std::string, Created)
    (std::string, Status)
    (std::string, AcknowledgedUntil)
    (std::string, AcknowledgementComment)
    (std::string, AcknowledgingUsername)
    (std::string, Updated)
    (std::string, Resolved)
    (std::string, LastNotified)
    (std::string, HostnameAndPort)
    (std::string, HostID, Key("hostId"))
    (std::string, ReplicaSetName)
    (std::string, MetricName)
    (std::optional<bool>, Enabled)
    (std::string, ClusterID, Key("clusterId"))
    (std::string, ClusterName)
    (std::string, SourceTypeName)
    (std::optional<tesseracirra::CurrentValue>, CurrentValue)
    (wire::List<Matcher>, Matchers)
    (std::optional<tesseracirra::MetricThreshold>, MetricThreshold)
    (std::optional<tesseracirra::Threshold>, Threshold)
    (wire::List<Notification>, Notifications));

// An alert raised in a project.
TESSOCLI_WIRE_RECORD(Alert,
    (std::string, ID, Key("id"))
    (std::string, GroupID, Key("groupId"))
    (std::string, AlertConfigID, Key("alertConfigId"))
    (std::string, EventTypeName)
    (std::string, Created)
    (std::string, Updated)
    (std::optional<bool>, Enabled)
    (std::string, Resolved)
    (std::string, Status)
    (std::string, LastNotified)
    (std::string, AcknowledgedUntil)
    (std::string, AcknowledgementComment)
    (std::string, AcknowledgingUsername)
    (std::string, HostnameAndPort)
    (std::string, MetricName)
    (std::optional<tesseracirra::CurrentValue>, CurrentValue)
    (std::string, ReplicaSetName)
    (std::string, ClusterName)
    (wire::List<Matcher>, Matchers)
    (std::optional<tesseracirra::MetricThreshold>, MetricThreshold)
    (wire::List<Notification>, Notifications));

TESSOCLI_PAGE_RECORD(AlertConfigurationsResponse, AlertConfiguration, Send);
TESSOCLI_PAGE_RECORD(AlertsResponse, Alert, Send);

// The query of the alert lists: a status and the paging keys at the top level.
TESSOCLI_WIRE_RECORD(AlertsListOptions,
    (std::string, Status)
    (tesseracirra::ListOptions, ListOptions, Embed));

// The body of an acknowledgement. A present AcknowledgedUntil is sent even
// when empty: that is how an acknowledgement without an end is asked for.
TESSOCLI_WIRE_RECORD(AcknowledgeRequest,
    (std::optional<std::string>, AcknowledgedUntil)
    (std::string, AcknowledgementComment));

// One entry of the activity log of an organisation or project.
TESSOCLI_WIRE_RECORD(Event,
    (std::string, AlertID, Send, Key("alertId"))
    (std::string, AlertConfigID, Send, Key("alertConfigId"))
    (std::string, APIKeyID, Key("apiKeyId"))
    (std::string, Collection)
    (std::string, Created, Send)
    (std::optional<tesseracirra::CurrentValue>, CurrentValue)
    (std::string, Database)
    (std::string, EventTypeName, Send)
    (std::string, GroupID, Key("groupId"))
    (std::string, Hostname, Send)
    (std::string, ID, Send, Key("id"))
    (std::string, InvoiceID, Key("invoiceId"))
    (bool, IsGlobalAdmin)
    (wire::List<Link>, Links, Send)
    (std::string, MetricName)
    (std::string, OpType)
    (std::string, OrgID, Key("orgId"))
    (std::string, PaymentID, Key("paymentId"))
    // The service writes this one key capitalised; an answer's "port" still
    // fills it, as decoding matches keys regardless of letter case.
    (std::int64_t, Port, Key("Port"))
    (std::string, PublicKey)
    (std::string, RemoteAddress)
    (std::string, ReplicaSetName)
    (std::string, ShardName)
    (std::string, TargetPublicKey)
    (std::string, TargetUsername)
    (std::string, TeamID, Key("teamId"))
    (std::string, UserID, Key("userId"))
    (std::string, Username)
    (std::string, WhitelistEntry));

// The event lists' page; unlike the other pages, its keys are left out when empty.
TESSOCLI_PAGE_RECORD(EventResponse, Event, Omit);

// The query of the event lists; each event type is a repeated eventType key.
TESSOCLI_WIRE_RECORD(EventListOptions,
    (tesseracirra::ListOptions, ListOptions, Embed)
    (wire::List<std::string>, EventType)
    (std::string, MinDate)
    (std::string, MaxDate));

}  // namespace tessocli::tesseracirra
