/*
 * Two sets of string_view constants: flag gives the spellings that commands register, without
 * leading dashes, and usage gives the help line shown beside each flag. As inline constexpr
 * values, each has a single definition across every file that includes this header and needs no
 * start-up work; a help text holding \n prints across lines.
 */
#pragma once
// Names and help texts of the flags that leaf commands share.

#include <string_view>

namespace tessocli::cli {

namespace flag {
// On the command line these take two dashes: projectId is typed as --projectId.
inline constexpr std::string_view ProjectID = "projectId";
inline constexpr std::string_view OrgID = "orgId";
inline constexpr std::string_view Output = "output";
// The one-letter short form of output, typed as -o json in the tests.
inline constexpr std::string_view OutputShort = "o";
// Page and Limit reach the service as pageNum and itemsPerPage: the tests expect --page 2 --limit
// 5 to give itemsPerPage=5&pageNum=2.
inline constexpr std::string_view Page = "page";
inline constexpr std::string_view Limit = "limit";
// Force skips the delete question; without it the tests see a y/N prompt, and an answer of n sends
// nothing.
inline constexpr std::string_view Force = "force";
inline constexpr std::string_view Out = "out";
inline constexpr std::string_view Granularity = "granularity";
inline constexpr std::string_view Period = "period";
inline constexpr std::string_view Start = "start";
inline constexpr std::string_view End = "end";
// Type is the spelling of the events filter --type; events.cpp registers that flag with its own
// literal and takes usage::EventType as its help.
inline constexpr std::string_view Type = "type";
inline constexpr std::string_view ProcessName = "processName";
inline constexpr std::string_view HostID = "hostId";
}  // namespace flag

namespace usage {
// Both identifier helps say the flag beats the profile, and ConfigProjectID and ValidateProjectID
// bear this out by reading the profile only when the field is empty.
inline constexpr std::string_view ProjectID =
    "Project ID to use. Overrides configuration file or environment variable settings.";
inline constexpr std::string_view OrgID =
    "Organization ID to use. Overrides configuration file or environment variable settings.";
// json-path and go-template take their expression after =, as in -o
// json-path=$.results[0].description or -o go-template={{.Desc}} in the tests.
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
// OplogTs counts seconds while PointInTimeUTCMillis counts milliseconds, so the same instant
// differs by a factor of 1000 between the two values.
inline constexpr std::string_view OplogTs =
    "Oplog timestamp given as a timestamp in the number of seconds that have elapsed since the UNIX epoch. \nWhen "
    "paired with oplogInc, they represent the point in time to which your data will be restored.";
inline constexpr std::string_view OplogInc =
    "32-bit incrementing ordinal that represents operations within a given second. \nWhen paired with oplogTs, they "
    "represent the point in time to which your data will be restored.";
inline constexpr std::string_view PointInTimeUTCMillis =
    "Timestamp in the number of milliseconds that have elapsed since the UNIX epoch that represents the point in "
    "time to which your data will be restored.\nThis timestamp must be within last 24 hours of the current time.";
// The cluster a command works on, and what it is made of.
inline constexpr std::string_view ClusterName = "Name of the cluster.";
inline constexpr std::string_view ClusterID = "Unique identifier of the cluster.";
inline constexpr std::string_view Tier = "Tier for each data-bearing server in the cluster.";
inline constexpr std::string_view DiskSizeGB = "Capacity, in gigabytes, of the host’s root volume.";
inline constexpr std::string_view TesseraVersion = "Tessera version of the cluster to deploy.";
inline constexpr std::string_view ClusterFile = "Filename to use, optional file with a json cluster configuration.";
// The braces show the shape of the value, e.g. host1:27017; they are not filled in.
inline constexpr std::string_view ProcessHostPort =
    "The unique identifier for the host of a Tessera process in the following format: {hostname}:{port}.";
inline constexpr std::string_view LogLines = "Maximum number of log lines to return.";
// Databases, collections and their indexes.
inline constexpr std::string_view Database = "Database name.";
inline constexpr std::string_view Collection = "Collection name.";
inline constexpr std::string_view IndexKeys = "Index keys. Should be formatted as field:type.";
inline constexpr std::string_view SparseIndex = "Create a sparse index.";
inline constexpr std::string_view ArchiveAfterDays =
    "Number of days that specifies the age limit for the data in the live Cirra cluster.";
// Networking.
inline constexpr std::string_view CirraCIDRBlock = "CIDR block that Cirra uses for your clusters.";
inline constexpr std::string_view ContainerRegion = "Cirra region where the container resides.";
inline constexpr std::string_view AWSPrivateEndpointID = "Unique identifier of the AWS PrivateLink connection.";
// The 24 hexadecimal digits named here are the same form that ValidateProjectID and ValidateOrgID
// require of an identifier.
inline constexpr std::string_view LiveMigrationID =
    "Unique 24-hexadecimal digit string that identifies the live migration job.";
// Users, teams and API keys (quick start's questions share the user's).
inline constexpr std::string_view Username = "Username for authenticating to Tessera.";
inline constexpr std::string_view Password = "User’s password.";
inline constexpr std::string_view Email = "User’s email address.";
inline constexpr std::string_view AuthDB = "Authentication database name.";
inline constexpr std::string_view DBUserRoles =
    "User's roles and the databases or collections on which the roles apply.";
inline constexpr std::string_view AccessListIP = "IP addresses to add to the new user’s access list.";
inline constexpr std::string_view Comment = "Optional description or comment for the entry.";
inline constexpr std::string_view TeamID = "The ID of the team.";
inline constexpr std::string_view APIKey = "API Key.";
inline constexpr std::string_view APIKeyDescription = "Description of the API key.";
inline constexpr std::string_view APIKeyRoles = "List of roles for the API key.";
inline constexpr std::string_view APIKeyAccessListCIDR =
    "Whitelist entry in CIDR notation to be added for a given API key.";
// Alerts and events.
inline constexpr std::string_view EventType = "Type of event that will trigger an alert.";
}  // namespace usage

}  // namespace tessocli::cli
