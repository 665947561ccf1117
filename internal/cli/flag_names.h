#pragma once
// Names and help texts of the flags that leaf commands share.

#include <string_view>

namespace tessocli::cli {

namespace flag {
inline constexpr std::string_view ProjectID = "projectId";
inline constexpr std::string_view OrgID = "orgId";
inline constexpr std::string_view Output = "output";
inline constexpr std::string_view OutputShort = "o";
inline constexpr std::string_view Page = "page";
inline constexpr std::string_view Limit = "limit";
inline constexpr std::string_view Force = "force";
inline constexpr std::string_view Out = "out";
inline constexpr std::string_view Granularity = "granularity";
inline constexpr std::string_view Period = "period";
inline constexpr std::string_view Start = "start";
inline constexpr std::string_view End = "end";
inline constexpr std::string_view Type = "type";
inline constexpr std::string_view ProcessName = "processName";
inline constexpr std::string_view HostID = "hostId";
}  // namespace flag

namespace usage {
inline constexpr std::string_view ProjectID =
    "Project ID to use. Overrides configuration file or environment variable settings.";
inline constexpr std::string_view OrgID =
    "Organization ID to use. Overrides configuration file or environment variable settings.";
inline constexpr std::string_view FormatOut =
    "Output format.\nValid values: json|json-path|go-template|go-template-file";
inline constexpr std::string_view Page = "Page number.";
inline constexpr std::string_view Limit = "Number of items per page.";
inline constexpr std::string_view Force = "Don't ask for confirmation.";
inline constexpr std::string_view ForceFile = "Overwrite the destination file.";
inline constexpr std::string_view LogOut =
    "Optional output filename, if none given will use the log name.";
// --provider of a new cluster, of the available regions, of quick start (and
// the help of its question) and of the lists of network containers and
// peering connections; the value is sent as typed.
inline constexpr std::string_view Provider = "Name of your cloud service provider.\nValid values: AWS|AZURE|GCP.";
// The flags of a restore job that cirra and corvane share.
inline constexpr std::string_view RestoreSnapshotID = "Unique identifier of the snapshot to restore.";
inline constexpr std::string_view RestoreTargetProjectID =
    "Unique identifier of the project that contains the destination cluster for the restore job.";
inline constexpr std::string_view OplogTs =
    "Oplog timestamp given as a timestamp in the number of seconds that have elapsed since the UNIX epoch. \nWhen "
    "paired with oplogInc, they represent the point in time to which your data will be restored.";
inline constexpr std::string_view OplogInc =
    "32-bit incrementing ordinal that represents operations within a given second. \nWhen paired with oplogTs, they "
    "represent the point in time to which your data will be restored.";
inline constexpr std::string_view PointInTimeUTCMillis =
    "Timestamp in the number of milliseconds that have elapsed since the UNIX epoch that represents the point in "
    "time to which your data will be restored.\nThis timestamp must be within last 24 hours of the current time.";
}  // namespace usage

}  // namespace tessocli::cli
