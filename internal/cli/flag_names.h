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
// --provider of the lists of network containers and peering connections; the
// value is sent as typed.
inline constexpr std::string_view Provider = "Name of your cloud service provider.\nValid values: AWS|AZURE|GCP.";
}  // namespace usage

}  // namespace tessocli::cli
