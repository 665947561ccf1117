/*
 * Turns the alert-configuration flags into the configuration record that create and update send.
 * NewAlertConfiguration sets the project, the upper-cased event type and the enabled switch, and
 * adds a matcher or a metric threshold only when its name flag is set. It always adds one
 * notification from newNotification, which fills the fields every type shares and then those of
 * the named type. AddFlags binds each flag to a member by address, so the record has to outlive
 * parsing and the call.
 */
#include "internal/cli/alerts/settings/settings.h"
#include "internal/cli/flag_names.h"
#include "internal/utf8/case.h"

namespace tessocli::alerts::settings {

// utf8::ToUpper turns --event host_down into HOST_DOWN. An empty event stays empty and, as the
// create cases show, leaves eventTypeName out of the body.
tesseracirra::AlertConfiguration ConfigOpts::NewAlertConfiguration(const std::string& projectID) const {
  tesseracirra::AlertConfiguration config{
      .GroupID = projectID, .EventTypeName = utf8::ToUpper(event), .Enabled = enabled};
  // Only the field name decides, so --matcherOperator alone sends no matcher. The value is
  // upper-cased too, so db1.example is sent as DB1.EXAMPLE.
  if (!matcherFieldName.empty()) {
    config.Matchers = {tesseracirra::Matcher{.FieldName = utf8::ToUpper(matcherFieldName),
                                             .Operator = utf8::ToUpper(matcherOperator),
                                             .Value = utf8::ToUpper(matcherValue)}};
  }
  // Likewise only the metric name decides, so --metricThreshold 7 alone sends no threshold. With a
  // name, a threshold of 0 is still sent as 0.
  if (!metricThresholdMetricName.empty()) {
    config.MetricThreshold = tesseracirra::MetricThreshold{.MetricName = utf8::ToUpper(metricThresholdMetricName),
                                                           .Operator = utf8::ToUpper(metricThresholdOperator),
                                                           .Threshold = metricThresholdThreshold,
                                                           .Units = utf8::ToUpper(metricThresholdUnits),
                                                           .Mode = utf8::ToUpper(metricThresholdMode)};
  }
  // With no notification flags, this single entry is sent as {"delayMin":0}.
  config.Notifications = {newNotification()};
  return config;
}

// The common fields for every type, then those of the type; the type may be
// typed in any case. A type not named here carries the common fields alone.
tesseracirra::Notification ConfigOpts::newNotification() const {
  // The common fields are copied whatever the type, so a channel name given with a non-Slack type
  // is still set.
  tesseracirra::Notification n{.ChannelName = notificationChannelName,
                               .DelayMin = notificationDelayMin,
                               .IntervalMin = notificationIntervalMin,
                               .TeamID = notificationTeamID,
                               .TypeName = utf8::ToUpper(notificationType),
                               .Username = notificationUsername};
  // Compared after upper-casing, so slack, Slack and SLACK all match.
  const std::string& type = n.TypeName;
  // Both switches are set, false included, so a USER notification sends emailEnabled false beside
  // smsEnabled true.
  if (type == "ORG" || type == "USER" || type == "GROUP") {
    n.SMSEnabled = notificationSmsEnabled;
    n.EmailEnabled = notificationEmailEnabled;
  } else if (type == "SMS") {
    n.MobileNumber = notificationMobileNumber;
  } else if (type == "EMAIL") {
    n.EmailAddress = notificationEmailAddress;
  } else if (type == "SLACK") {
    // Slack reads the token, and --apiKey is ignored here.
    n.APIToken = notificationToken;
  } else if (type == "DATADOG") {
    // --apiKey serves Datadog, Ops Genie and VictorOps alike. The Datadog region eu becomes EU.
    n.DatadogAPIKey = apiKey;
    n.DatadogRegion = utf8::ToUpper(notificationRegion);
  } else if (type == "FLOWDOCK") {
    // Flowdock shares --notificationToken with Slack.
    n.FlowdockAPIToken = notificationToken;
    n.FlowName = notificationFlowName;
    n.OrgName = notificationOrgName;
  } else if (type == "OPS_GENIE") {
    n.OpsGenieAPIKey = apiKey;
    n.OpsGenieRegion = notificationRegion;  // as typed, unlike the Datadog region
  } else if (type == "PAGER_DUTY") {
    n.ServiceKey = notificationServiceKey;
  } else if (type == "VICTOR_OPS") {
    n.VictorOpsAPIKey = apiKey;
    n.VictorOpsRoutingKey = notificationVictorOpsRoutingKey;
  }
  return n;
}

// Every flag defaults to empty, false or 0. The two minute counts are 64-bit integers and the
// threshold is a double, so --metricThreshold 0 parses to 0.
void ConfigOpts::AddFlags(cmdline::Command& cmd) {
  auto& f = cmd.Flags();
  f.StringVar(&event, "event", "", cli::usage::EventType);
  f.BoolVar(&enabled, "enabled", false, "If set to true, the alert configuration is enabled.");
  f.StringVar(&matcherFieldName, "matcherFieldName", "", "Name of the field in the target object to match on.");
  f.StringVar(&matcherOperator, "matcherOperator", "", "Operator to test the field’s value.");
  f.StringVar(&matcherValue, "matcherValue", "", "Value to test with the specified operator.");
  f.StringVar(&metricThresholdMetricName, "metricName", "", "Name of the metric against which to compare the threshold.");
  f.StringVar(&metricThresholdOperator, "metricOperator", "",
              "Operator to apply when checking the current metric value against the threshold value.");
  f.Float64Var(&metricThresholdThreshold, "metricThreshold", 0,
               "Threshold value outside of which an alert will be triggered.");
  f.StringVar(&metricThresholdUnits, "metricUnits", "", "The units for the threshold value.");
  f.StringVar(&metricThresholdMode, "metricMode", "", "Cirra computes the current metric value as an average.");
  f.StringVar(&notificationToken, "notificationToken", "",
              "Slack API token or Bot token or Flowdock personal API token.");
  f.StringVar(&notificationChannelName, "notificationChannelName", "",
              "Slack channel name. Required for the SLACK notifications type.");
  f.StringVar(&apiKey, "apiKey", "", "Datadog API Key, Opsgenie API Key, VictorOps API key.");
  f.StringVar(&notificationRegion, "notificationRegion", "", "Region that indicates which API URL to use.");
  f.Int64Var(&notificationDelayMin, "notificationDelayMin", 0,
             "Number of minutes to wait after an alert condition is detected before sending out the first "
             "notification.");
  f.StringVar(&notificationEmailAddress, "notificationEmailAddress", "",
              "Email address to which alert notifications are sent.");
  f.BoolVar(&notificationEmailEnabled, "notificationEmailEnabled", false,
            "Flag indicating if email notifications should be sent.");
  f.StringVar(&notificationFlowName, "notificationFlowName", "", "Flowdock flow name in lower-case letters.");
  f.Int64Var(&notificationIntervalMin, "notificationIntervalMin", 0,
             "Number of minutes to wait between successive notifications for unacknowledged alerts that are not "
             "resolved.");
  f.StringVar(&notificationMobileNumber, "notificationMobileNumber", "",
              "Mobile number to which alert notifications are sent.");
  f.StringVar(&notificationOrgName, "notificationOrgName", "", "Flowdock organization name in lower-case letters.");
  f.StringVar(&notificationServiceKey, "notificationServiceKey", "", "PagerDuty service key.");
  f.BoolVar(&notificationSmsEnabled, "notificationSmsEnabled", false,
            "Flag indicating if text message notifications should be sent.");
  f.StringVar(&notificationTeamID, "notificationTeamId", "", "Unique identifier of a team.");
  // Accepted in any case; newNotification upper-cases it before choosing the type-specific fields.
  f.StringVar(&notificationType, "notificationType", "", "Type of alert notification.");
  f.StringVar(&notificationUsername, "notificationUsername", "",
              "Name of the Cirra user to which to send notifications.");
  f.StringVar(&notificationVictorOpsRoutingKey, "notificationVictorOpsRoutingKey", "", "VictorOps routing key.");
}

}  // namespace tessocli::alerts::settings
