/*
 * Defines `accessLogs list`, which fetches the access logs of one cluster, found by cluster name
 * or by host name. AddOwnFlags binds the flags into a ListOpts that the run lambda shares. The
 * steps run in the order listed: scope check, ValidateInput, the store, then output through
 * kAccessLogsTemplate. newAccessLogOptions turns the filter flags into the request options that
 * the store call receives.
 */
#include <memory>
#include <string>
#include <string_view>

#include "internal/cli/cirra/accesslogs/accesslogs.h"
#include "internal/cli/command_builders.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/access_logs.h"
#include "internal/utf8/case.h"
#include "tesseracirra/access_tracking_records.h"

namespace tessocli::cirra::accesslogs {
namespace {

// These names register the flags and also appear in the error texts, so renaming one changes both.
constexpr std::string_view kClusterNameFlag = "clusterName";
constexpr std::string_view kHostnameFlag = "hostname";
constexpr std::string_view kAuthResultFlag = "authResult";
// The two values --authResult accepts. They are compared with case folding, so "SUCCESS" or "Fail"
// also pass.
constexpr std::string_view kAuthSuccess = "success";
constexpr std::string_view kAuthFail = "fail";

// Each entry starts on a new line inside the range. A host or cluster name that is present gets a
// trailing blank, and a missing one prints N/A. An empty or absent list prints the heading alone.
constexpr const char* kAccessLogsTemplate =
    "HOSTNAME\tCLUSTER NAME\tAUTH RESULT\tLOG LINE {{range .AccessLogs}}\n"
    "{{if .Hostname}}{{.Hostname}} {{else}}N/A{{end}}\t{{if .ClusterName}}{{.ClusterName}} {{else}}N/A{{end}}"
    "\t{{.AuthResult}}\t{{.LogLine}}{{end}}\n";

}  // namespace

struct ListOpts : cli::GlobalOpts, cli::OutputOpts {
  std::string hostname;
  std::string clusterName;
  std::string start;
  std::string end;
  std::int64_t nLogs = 0;
  std::string ipAddresses;
  std::string authResult;

  // Runs before the store is built, so a refused combination costs nothing.
  Status ValidateInput() const {
    // Either name alone is enough; when both are set, the run lambda uses the cluster name.
    if (clusterName.empty() && hostname.empty()) {
      return Fail(Errorf("one between --{} and --{} must be set", kClusterNameFlag, kHostnameFlag));
    }
    // An empty value means no filter; any other value must fold-equal one of the two accepted
    // values.
    if (!authResult.empty() && !utf8::EqualFold(authResult, kAuthSuccess) && !utf8::EqualFold(authResult, kAuthFail)) {
      return Fail(Errorf("--{} must be set to \"{}\" or \"{}\"", kAuthResultFlag, kAuthSuccess, kAuthFail));
    }
    return Ok();
  }

  tesseracirra::AccessLogOptions newAccessLogOptions() const {
    tesseracirra::AccessLogOptions options{.Start = start, .End = end, .NLogs = nLogs, .IPAddress = ipAddresses};
    // Left unset when the flag is empty. Otherwise anything that is not "success" maps to false,
    // so "Fail" gives false; this holds only because ValidateInput has already refused every other
    // value.
    if (!authResult.empty()) options.AuthResult = utf8::EqualFold(authResult, kAuthSuccess);
    return options;
  }
};

namespace {

void AddOwnFlags(cmdline::Command& cmd, ListOpts& opts) {
  constexpr std::string_view kTimeUsage =
      "Timestamp in the number of milliseconds that have elapsed since the UNIX epoch for the first entry that "
      "Cirra returns from the database access logs.";
  auto& flags = cmd.Flags();
  flags.StringVar(&opts.hostname, kHostnameFlag, "",
                  "Fully qualified domain name of the cluster node that received the authentication attempts.");
  flags.StringVar(&opts.clusterName, kClusterNameFlag, "", "Name of the cluster whose access logs to return.");
  flags.StringVar(&opts.start, cli::flag::Start, "", kTimeUsage);
  flags.StringVar(&opts.end, cli::flag::End, "", kTimeUsage);
  // The flag is spelled nLog, while the field and the request option are nLogs.
  flags.Int64Var(&opts.nLogs, "nLog", 0, cli::usage::LogLines);
  flags.StringVar(&opts.ipAddresses, "ip", "",
                  "IP address that attempted to authenticate with the database; only its attempts are returned.");
  flags.StringVar(&opts.authResult, kAuthResultFlag, "",
                  "Type of authentication attempts to return: \"success\" or \"fail\".");
}

}  // namespace

std::unique_ptr<cmdline::Command> ListBuilder() {
  // Shared so that the bindings made by ownFlags write into the same object that the steps and the
  // run lambda later read.
  auto opts = std::make_shared<ListOpts>();
  return cli::DescribeCommand(
      opts,
      {.use = "list",
       .aliases = {"ls"},
       .shortText = "Retrieve the access logs of a cluster identified by the cluster's name or hostname.",
       .args = require::NoArgs(),
       .ownFlags = [opts](cmdline::Command& cmd) { AddOwnFlags(cmd, *opts); }},
      kAccessLogsTemplate, {cli::CheckScope, cli::Check(&ListOpts::ValidateInput), cli::Store, cli::Output},
      // The cluster name wins when both it and a host name are given.
      [](store::AccessLogsLister& store, ListOpts& opts) {
        const auto options = opts.newAccessLogOptions();
        return opts.clusterName.empty()
                   ? store.AccessLogsByHostname(opts.ConfigProjectID(), opts.hostname, options)
                   : store.AccessLogsByClusterName(opts.ConfigProjectID(), opts.clusterName, options);
      });
}

}  // namespace tessocli::cirra::accesslogs
