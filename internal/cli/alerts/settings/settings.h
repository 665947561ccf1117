#pragma once
// The `settings` group of `alerts`: create, list, delete and update a
// project's alert configurations, and list the field names matchers accept.

#include <cstdint>
#include <memory>
#include <string>

#include "internal/cmdline/command.h"
#include "tesseracirra/alerts_records.h"

namespace tessocli::alerts::settings {

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> FieldsBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();

// The flags of create and update: one flat set that becomes a whole alert
// configuration with at most one matcher, at most one metric threshold and
// exactly one notification. No value is tested; the service validates.
struct ConfigOpts {
  std::string event;
  std::string matcherFieldName;
  std::string matcherOperator;
  std::string matcherValue;
  std::string metricThresholdMetricName;
  std::string metricThresholdOperator;
  std::string metricThresholdUnits;
  std::string metricThresholdMode;
  std::string notificationToken;
  std::string notificationChannelName;
  std::string apiKey;
  std::string notificationEmailAddress;
  std::string notificationFlowName;
  std::string notificationMobileNumber;
  std::string notificationRegion;
  std::string notificationOrgName;
  std::string notificationServiceKey;
  std::string notificationTeamID;
  std::string notificationType;
  std::string notificationUsername;
  std::string notificationVictorOpsRoutingKey;
  std::int64_t notificationDelayMin = 0;
  std::int64_t notificationIntervalMin = 0;
  bool notificationSmsEnabled = false;
  bool enabled = false;
  bool notificationEmailEnabled = false;
  double metricThresholdThreshold = 0;

  // The whole configuration of this run, in the given project. The update
  // sends it as a full replacement, so what no flag gives is not kept.
  tesseracirra::AlertConfiguration NewAlertConfiguration(const std::string& projectID) const;

  void AddFlags(cmdline::Command& cmd);

 private:
  tesseracirra::Notification newNotification() const;
};

}  // namespace tessocli::alerts::settings
