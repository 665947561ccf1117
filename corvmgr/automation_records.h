#pragma once
// The automation configuration document of a management-server project, its
// status and the agent records around it.
//
// The document is read, changed in memory and written back whole, and the
// server takes what the write carries as the project's new configuration. So
// every record here keeps what it does not model (its wire::Extras): unknown
// keys in the order read, which of its own keys were present (a present
// `expireAfterSeconds: 0` or an empty list goes back as it came), and
// untyped values as exact JSON (integers beyond 2^53 included).

#include <cstdint>
#include <optional>
#include <string>

#include "internal/wire/containers.h"
#include "internal/wire/record.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::corvmgr {

// A section that passes through whole.
using AnyMap = wire::Map<wire::Any>;
using TextMap = wire::Map<std::string>;
// Sections in a list whose elements may be null: a map keeps absent apart
// from empty, so a null element stays null.
using AnyMaps = wire::List<AnyMap>;
using Texts = wire::List<std::string>;

// Log rotation thresholds (of a process and of an agent), in megabytes and hours.
TESSOCLI_WIRE_RECORD(LogRotate,
    (double, SizeThresholdMB, Key("sizeThresholdMB"))
    (std::int64_t, TimeThresholdHrs)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(AuditLog,
    (std::string, Destination)
    (std::string, Path)
    (std::string, Format)
    (std::string, Filter)
    (wire::Extras, Rest, Extras));

// The TLS settings of a process's network section (note the upper-case keys).
TESSOCLI_WIRE_RECORD(TLS,
    (std::string, CAFile, Key("CAFile"))
    (std::string, CertificateKeyFile)
    (std::string, CertificateKeyFilePassword)
    (std::string, CertificateSelector)
    (std::string, ClusterCertificateSelector)
    (std::string, ClusterFile)
    (std::string, ClusterPassword)
    (std::string, CRLFile, Key("CRLFile"))
    (std::string, DisabledProtocols)
    (std::optional<bool>, FIPSMode, Key("FIPSMode"))
    (std::string, Mode)
    (std::string, PEMKeyFile, Key("PEMKeyFile"))
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Net,
    (std::optional<std::string>, BindIP, Key("bindIp"))
    (std::optional<bool>, BindIPAll, Key("bindIpAll"))
    (AnyMap, Compression)
    (AnyMap, HTTP, Key("http"))
    (std::optional<bool>, IPV6, Key("ipv6"))
    (std::string, ListenBacklog)
    (std::optional<std::int64_t>, MaxIncomingConnections)
    (std::int64_t, Port)
    (std::string, ServiceExecutor)
    (std::optional<corvmgr::TLS>, SSL, Key("ssl"))
    (std::optional<corvmgr::TLS>, TLS, Key("tls"))
    (std::string, TransportLayer)
    (AnyMap, UnixDomainSocket)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Replication,
    (std::optional<bool>, EnableMajorityReadConcern)
    (std::optional<std::int64_t>, OplogSizeMB, Key("oplogSizeMB"))
    (std::string, ReplSetName)
    (wire::Extras, Rest, Extras));

// The cluster role of a config server or shard member.
TESSOCLI_WIRE_RECORD(Sharding,
    (std::optional<bool>, ArchiveMovedChunks)
    (std::optional<bool>, AutoSplit)
    (std::optional<std::int64_t>, ChunkSize)
    (std::string, ClusterRole)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Storage,
    (std::string, DBPath, Key("dbPath"))
    (std::optional<bool>, DirectoryPerDB, Key("directoryPerDB"))
    (std::string, Engine)
    (std::optional<bool>, IndexBuildRetry)
    (AnyMap, InMemory)
    (AnyMap, Journal)
    (std::optional<std::int64_t>, NSSize, Key("nsSize"))
    (std::optional<double>, OplogMinRetentionHours)
    (std::optional<bool>, PreallocDataFiles)
    (AnyMap, Quota)
    (std::string, RepairPath)
    (std::optional<bool>, SmallFiles)
    (std::optional<double>, SyncPeriodSecs)
    (AnyMap, Loomcore)
    (wire::Extras, Rest, Extras));

// A process's log settings; its LogRotate is a text, unlike the record above.
TESSOCLI_WIRE_RECORD(SystemLog,
    (std::string, Destination)
    (std::string, Path)
    (bool, LogAppend)
    (std::int64_t, Verbosity)
    (bool, Quiet)
    (std::string, SyslogFacility)
    (std::string, LogRotate)
    (std::string, TimeStampFormat)
    (wire::Extras, Rest, Extras));

// A process's start-up arguments by section (key "args2_6").
TESSOCLI_WIRE_RECORD(Args26,
    (std::optional<corvmgr::AuditLog>, AuditLog)
    (AnyMap, BasisTech)
    (corvmgr::Net, NET, Send, Key("net"))
    (AnyMap, OperationProfiling)
    (AnyMap, ProcessManagement)
    (std::optional<corvmgr::Replication>, Replication)
    (AnyMap, SetParameter)
    (AnyMap, Security)
    (std::optional<corvmgr::Sharding>, Sharding)
    (std::optional<corvmgr::Storage>, Storage)
    (AnyMap, SNMP, Key("snmp"))
    (corvmgr::SystemLog, SystemLog, Send)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(DefaultReadConcern,
    (std::string, Level, Send)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(DefaultWriteConcern,
    (wire::Any, W, Key("w"))
    (std::optional<bool>, J, Key("j"))
    (std::int64_t, Wtimeout, Send)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(DefaultRWConcern,
    (std::optional<corvmgr::DefaultReadConcern>, DefaultReadConcern)
    (std::optional<corvmgr::DefaultWriteConcern>, DefaultWriteConcern)
    (wire::Extras, Rest, Extras));

// One database process or router; Name identifies it in the document.
TESSOCLI_WIRE_RECORD(Process,
    (std::string, Alias)
    (corvmgr::Args26, Args26, Send, Key("args2_6"))
    (std::int64_t, AuthSchemaVersion)
    (std::string, BackupPITRestoreType, Key("backupPitRestoreType"))
    (std::string, BackupRestoreCertificateValidationHostname)
    (std::string, BackupRestoreCheckpointTimestamp)
    (std::string, BackupRestoreDesiredTime)
    (wire::Any, BackupRestoreFilterList)
    (std::string, BackupRestoreJobID, Key("backupRestoreJobId"))
    (std::string, BackupRestoreURL, Key("backupRestoreUrl"))
    (std::string, BackupRestoreOplogBaseURL, Key("backupRestoreOplogBaseUrl"))
    (wire::Any, BackupRestoreOplog)
    (std::optional<std::int64_t>, BackupRestoreRsVersion)
    (std::string, BackupRestoreSourceGroupID, Key("backupRestoreSourceGroupId"))
    (std::string, BackupRestoreSourceRsID, Key("backupRestoreSourceRsId"))
    (std::string, BackupRestoreSystemRolesUUID)
    (std::string, BackupRestoreSystemUsersUUID)
    (std::string, BackupRestoreVerificationKey)
    (wire::List<std::int64_t>, CPUAffinity, Key("cpuAffinity"))
    (std::string, Cluster)
    (std::optional<std::int64_t>, CredentialsVersion)
    (std::optional<corvmgr::DefaultRWConcern>, DefaultRWConcern, Key("defaultRWConcern"))
    (bool, Disabled, Send)
    (std::string, FeatureCompatibilityVersion)
    (wire::Any, FullVersion)
    (TextMap, Horizons)
    (std::string, Hostname)
    (std::optional<std::int64_t>, KMIPProxyPort, Key("kmipProxyPort"))
    (std::string, LastCompact)
    (std::string, LastResync)
    (std::string, LastRestart)
    (std::int64_t, LastGoalVersionAchieved)
    (std::string, LastKMIPMasterKeyRotation, Key("lastKmipMasterKeyRotation"))
    (std::optional<std::int64_t>, LogLevel)
    (std::optional<corvmgr::LogRotate>, LogRotate)
    (bool, ManualMode, Send)
    (std::string, Name)
    (std::int64_t, NumCores)
    (Texts, Plan)
    (std::string, ProcessType)
    (std::string, Version)
    (wire::Extras, Rest, Extras));

// One member of a replica set; Host holds the Name of its process.
TESSOCLI_WIRE_RECORD(Member,
    (std::int64_t, ID, Send, Key("_id"))
    (bool, ArbiterOnly, Send)
    (bool, BuildIndexes, Send)
    (bool, Hidden, Send)
    (TextMap, Horizons)
    (std::string, Host, Send)
    (double, Priority, Send)
    (std::optional<double>, SlaveDelay)
    (std::optional<double>, SecondaryDelaySecs)
    (TextMap, Tags)
    (double, Votes, Send)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(ReplicaSet,
    (std::string, ID, Send, Key("_id"))
    (std::string, ProtocolVersion)
    (wire::List<Member>, Members, Send)
    (AnyMap, Settings)
    (std::string, WriteConcernMajorityJournalDefault)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Shard,
    (std::string, ID, Send, Key("_id"))
    (std::string, RS, Send, Key("rs"))
    (Texts, Tags, Send)
    (wire::Extras, Rest, Extras));

// One sharded cluster of the document.
TESSOCLI_WIRE_RECORD(ShardingConfig,
    (AnyMaps, Collections, Send)
    (std::string, ConfigServerReplica, Send)
    (Texts, Draining, Send)
    (bool, ManagedSharding, Send)
    (std::string, Name, Send)
    (wire::List<std::optional<Shard>>, Shards, Send)
    (Texts, Tags, Send)
    (wire::Extras, Rest, Extras));

// The stored SCRAM credentials of a user for one mechanism.
TESSOCLI_WIRE_RECORD(ScramShaCreds,
    (std::int64_t, IterationCount, Send)
    (std::string, Salt, Send)
    (std::string, ServerKey, Send)
    (std::string, StoredKey, Send)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(AuthenticationRestriction,
    (Texts, ClientSource, Send)
    (Texts, ServerAddress, Send)
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Role,
    (std::string, Role, Send)
    (std::string, Database, Send, Key("db"))
    (wire::Extras, Rest, Extras));

// One database user that automation maintains.
TESSOCLI_WIRE_RECORD(TesseraUser,
    (wire::List<AuthenticationRestriction>, AuthenticationRestrictions, Send)
    (wire::Any, CustomData)
    (std::string, Database, Send, Key("db"))
    (std::string, InitPassword, Key("initPwd"))
    (Texts, Mechanisms)
    (std::string, Password, Key("pwd"))
    (wire::List<std::optional<corvmgr::Role>>, Roles, Send)
    (std::optional<ScramShaCreds>, ScramSha256Creds)
    (std::optional<ScramShaCreds>, ScramSha1Creds)
    (std::string, Username, Send, Key("user"))
    (wire::Extras, Rest, Extras));

TESSOCLI_WIRE_RECORD(Auth,
    (bool, AuthoritativeSet, Send)
    (std::string, AutoAuthMechanism, Send)
    (Texts, AutoAuthMechanisms)
    (wire::List<wire::Any>, AutoAuthRestrictions, Send)
    (std::string, AutoKerberosKeytabPath)
    (std::string, AutoLdapGroupDN, Key("autoLdapGroupDN"))
    (std::string, AutoPwd)
    (std::string, AutoUser)
    (Texts, DeploymentAuthMechanisms)
    (bool, Disabled, Send)
    (std::string, Key)
    (std::string, Keyfile)
    (std::string, KeyfileWindows)
    (std::string, NewAutoPwd)
    (wire::List<std::optional<TesseraUser>>, UsersDeleted, Send)
    (wire::List<std::optional<TesseraUser>>, UsersWanted, Send)
    (wire::Extras, Rest, Extras));

// An agent version entry and the host its agent runs on.
TESSOCLI_WIRE_RECORD(ConfigVersion,
    (std::string, Name, Send)
    (std::string, Hostname, Send)
    (wire::Extras, Rest, Extras));

using IndexKey = wire::List<Texts>;

// One index that automation builds; Key is a list of (field, kind) pairs.
TESSOCLI_WIRE_RECORD(IndexConfig,
    (std::string, DBName, Send, Key("dbName"))
    (std::string, CollectionName, Send)
    (std::string, RSName, Send, Key("rsName"))
    (IndexKey, Key, Send)
    (std::optional<tesseracirra::IndexOptions>, Options)
    (std::optional<tesseracirra::CollationOptions>, Collation)
    (wire::Extras, Rest, Extras));

// The document's TLS settings for the automation agent (keys "ssl" and "tls").
TESSOCLI_WIRE_RECORD(SSL,
    (std::string, AutoPEMKeyFilePath, Key("autoPEMKeyFilePath"))
    (std::string, AutoPEMKeyFilePwd, Key("autoPEMKeyFilePwd"))
    (std::string, CAFilePath, Key("CAFilePath"))
    (std::string, ClientCertificateMode)
    (wire::Extras, Rest, Extras));

// The whole desired state of a project's deployment.
TESSOCLI_WIRE_RECORD(AutomationConfig,
    (AnyMap, AgentVersion)
    (wire::List<wire::Any>, CirraProxies)
    (AnyMap, Filebeat)
    (corvmgr::Auth, Auth, Send)
    (wire::List<std::optional<ConfigVersion>>, BackupVersions, Send)
    (AnyMap, Balancer, Send)
    (AnyMaps, CPSModules, Send, Key("cpsModules"))
    (wire::List<std::optional<IndexConfig>>, IndexConfigs, Send)
    (AnyMap, Kerberos)
    (AnyMap, LDAP, Key("ldap"))
    (AnyMap, TesseraToolsVersion)
    (AnyMaps, TesseraVersions)
    (AnyMaps, TessoSQLDs, Send, Key("tessosqlds"))
    (wire::List<std::optional<ConfigVersion>>, MonitoringVersions)
    (AnyMaps, OnlineArchiveModules, Send)
    (AnyMaps, Tessots, Send)
    (AnyMap, Options, Send)
    (wire::List<std::optional<Process>>, Processes, Send)
    (wire::List<std::optional<ReplicaSet>>, ReplicaSets, Send)
    (AnyMaps, Roles, Send)
    (wire::List<std::optional<ShardingConfig>>, Sharding, Send)
    (std::optional<corvmgr::SSL>, SSL, Key("ssl"))
    (std::optional<corvmgr::SSL>, TLS, Key("tls"))
    (std::optional<std::string>, UIBaseURL, Key("uiBaseUrl"))
    (std::int64_t, Version)
    (wire::Extras, Rest, Extras));

// How far one process has come towards the document's goal.
TESSOCLI_WIRE_RECORD(ProcessStatus,
    (std::optional<std::int64_t>, ErrorCode)
    (std::optional<std::string>, ErrorCodeDescription)
    (std::optional<std::string>, ErrorCodeHumanReadable)
    (std::optional<std::string>, ErrorString)
    (std::string, Hostname, Send)
    (std::int64_t, LastGoalVersionAchieved, Send)
    (std::string, Name, Send)
    (Texts, Plan, Send));

TESSOCLI_WIRE_RECORD(AutomationStatus,
    (wire::List<ProcessStatus>, Processes, Send)
    (std::int64_t, GoalVersion, Send));

// The configuration of the backup or monitoring agent.
TESSOCLI_WIRE_RECORD(AgentConfig,
    (std::string, LogPath)
    (std::string, LogPathWindows)
    (std::optional<corvmgr::LogRotate>, LogRotate)
    (TextMap, ConfigOverrides)
    (std::optional<bool>, HasPassword)
    (std::string, Username)
    (std::string, Password)
    (std::string, SSLPEMKeyFile, Key("sslPEMKeyFile"))
    (std::string, SSLPEMKeyFileWindows, Key("sslPEMKeyFileWindows"))
    (std::string, SSLPEMKeyPwd, Key("sslPEMKeyPwd"))
    (std::string, KerberosPrincipal)
    (std::string, KerberosKeytab)
    (std::string, KerberosWindowsUsername)
    (std::string, KerberosWindowsPassword)
    (std::optional<bool>, HasSslPEMKeyPwd)
    (std::string, LDAPGroupDN, Key("ldapGroupDN"))
    (AnyMap, URLs, Key("urls")));

// The agent versions answered by a request to update them.
TESSOCLI_WIRE_RECORD(AutomationConfigAgent,
    (std::string, AutomationAgentVersion, Send)
    (std::string, LenswayVersion, Send));

}  // namespace tessocli::corvmgr
