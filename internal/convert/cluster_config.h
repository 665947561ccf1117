#pragma once
// The cluster description file of the management-server cluster commands: one
// replica set, or one sharded cluster with its shards, config server replica
// set and routers, in JSON or YAML (the YAML keys are the JSON keys; the field
// names in lower case are read too). Keys the records do not know are ignored.
// A list entry may be null: describing a member whose process is missing
// leaves one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "internal/errors/error.h"
#include "internal/wire/any.h"
#include "internal/wire/containers.h"
#include "internal/wire/record.h"

namespace tessocli::corvmgr {
struct AutomationConfig;
}

namespace tessocli::convert {

using AnyMap = wire::Map<wire::Any>;
using Texts = wire::List<std::string>;

// The TLS keys of a process, copied to and from its args2_6.net.tls.
TESSOCLI_WIRE_RECORD(TLS,
    (std::string, CAFile, Key("CAFile"), Yaml("CAFile"))
    (std::string, CertificateKeyFile, Key("certificateKeyFile"), Yaml("certificateKeyFile"))
    (std::string, CertificateKeyFilePassword, Key("certificateKeyFilePassword"), Yaml("certificateKeyFilePassword"))
    (std::string, CertificateSelector, Key("certificateSelector"), Yaml("certificateSelector"))
    (std::string, ClusterCertificateSelector, Key("clusterCertificateSelector"), Yaml("clusterCertificateSelector"))
    (std::string, ClusterFile, Key("clusterFile"), Yaml("clusterFile"))
    (std::string, ClusterPassword, Key("clusterPassword"), Yaml("clusterPassword"))
    (std::string, CRLFile, Key("CRLFile"), Yaml("CRLFile"))
    (std::string, DisabledProtocols, Key("disabledProtocols"), Yaml("disabledProtocols"))
    (std::optional<bool>, FIPSMode, Key("FIPSMode"), Yaml("FIPSMode"))
    (std::string, Mode, Key("mode"), Yaml("mode"))
    (std::string, PEMKeyFile, Key("PEMKeyFile"), Yaml("PEMKeyFile")));

TESSOCLI_WIRE_RECORD(DefaultReadConcern,
    (std::string, Level, Send, Key("level"), Yaml("level")));

TESSOCLI_WIRE_RECORD(DefaultWriteConcern,
    (wire::Any, W, Key("w"), Yaml("w"))
    (std::optional<bool>, J, Key("j"), Yaml("j"))
    (std::int64_t, Wtimeout, Send, Key("wtimeout"), Yaml("wtimeout")));

// The default read and write concern of a router.
TESSOCLI_WIRE_RECORD(DefaultRWConcern,
    (std::optional<convert::DefaultReadConcern>, DefaultReadConcern, Key("defaultReadConcern"), Yaml("defaultReadConcern"))
    (std::optional<convert::DefaultWriteConcern>, DefaultWriteConcern, Key("defaultWriteConcern"), Yaml("defaultWriteConcern")));

// One process: a replica-set member (with its member settings) or a router.
TESSOCLI_WIRE_RECORD(ProcessConfig,
    (std::optional<bool>, ArbiterOnly, Key("arbiterOnly"), Yaml("arbiterOnly"))
    (std::string, AuditLogPath, Key("auditLogPath"), Yaml("auditLogPath"))
    (std::string, AuditLogDestination, Key("auditLogDestination"), Yaml("auditLogDestination"))
    (std::string, AuditLogFormat, Key("auditLogFormat"), Yaml("auditLogFormat"))
    (std::string, AuditLogFilter, Key("auditLogFilter"), Yaml("auditLogFilter"))
    (std::optional<bool>, BuildIndexes, Key("buildIndexes"), Yaml("buildIndexes"))
    (std::string, DBPath, Key("dbPath"), Yaml("dbPath"))
    (std::optional<std::string>, BindIP, Key("bindIp"), Yaml("bindIp"))
    (std::optional<bool>, BindIPAll, Key("bindIpAll"), Yaml("bindIpAll"))
    (std::optional<convert::DefaultRWConcern>, DefaultRWConcern, Key("defaultRWConcern"), Yaml("defaultRWConcern"))
    (std::optional<bool>, DirectoryPerDB, Key("directoryPerDB"), Yaml("directoryPerDB"))
    (bool, Disabled, Send, Key("disabled"), Yaml("disabled"))
    (std::string, Engine, Key("engine"), Yaml("engine"))
    (std::optional<bool>, EnableMajorityReadConcern, Key("enableMajorityReadConcern"), Yaml("enableMajorityReadConcern"))
    (std::string, FeatureCompatibilityVersion, Key("featureCompatibilityVersion"), Yaml("featureCompatibilityVersion"))
    (std::optional<bool>, Hidden, Key("hidden"), Yaml("hidden"))
    (std::string, Hostname, Send, Key("hostname"), Yaml("hostname"))
    (AnyMap, InMemory, Key("inMemory"), Yaml("inMemory"))
    (std::optional<bool>, IndexBuildRetry, Key("indexBuildRetry"), Yaml("indexBuildRetry"))
    (std::optional<bool>, IPV6, Key("ipv6"), Yaml("ipv6"))
    (AnyMap, Journal, Key("journal"), Yaml("journal"))
    (bool, LogAppend, Key("logAppend"), Yaml("logAppend"))
    (std::string, LogDestination, Key("logDestination"), Yaml("logDestination"))
    (std::string, LogPath, Send, Key("logPath"), Yaml("logPath"))
    (std::string, LogRotate, Key("logRotate"), Yaml("logRotate"))
    (std::int64_t, LogVerbosity, Key("logVerbosity"), Yaml("logVerbosity"))
    (bool, LogQuiet, Key("logQuiet"), Yaml("logQuiet"))
    (std::string, SyslogFacility, Key("syslogFacility"), Yaml("syslogFacility"))
    (std::string, LogTimeStampFormat, Key("logTimeStampFormat"), Yaml("logTimeStampFormat"))
    (std::string, Name, Key("name"), Yaml("name"))
    (AnyMap, OperationProfiling, Key("operationProfiling"), Yaml("operationProfiling"))
    (std::optional<double>, OplogMinRetentionHours, Key("oplogMinRetentionHours"), Yaml("oplogMinRetentionHours"))
    (std::optional<std::int64_t>, OplogSizeMB, Key("oplogSizeMB"), Yaml("oplogSizeMB"))
    (std::int64_t, Port, Send, Key("port"), Yaml("port"))
    (std::optional<double>, Priority, Key("priority"), Yaml("priority"))
    (std::string, ProcessType, Send, Key("processType"), Yaml("processType"))
    (std::optional<bool>, SmallFiles, Key("smallFiles"), Yaml("smallFiles"))
    (std::optional<double>, SecondaryDelaySecs, Key("secondaryDelaySecs"), Yaml("secondaryDelaySecs"))
    (std::optional<double>, SlaveDelay, Key("slaveDelay"), Yaml("slaveDelay"))
    (std::optional<double>, SyncPeriodSecs, Key("syncPeriodSecs"), Yaml("syncPeriodSecs"))
    (std::optional<double>, Votes, Key("votes"), Yaml("votes"))
    (AnyMap, Security, Key("security"), Yaml("security"))
    (AnyMap, SetParameter, Key("setParameter"), Yaml("setParameter"))
    (std::optional<convert::TLS>, TLS, Key("tls"), Yaml("tls"))
    (std::string, Version, Key("version"), Yaml("version"))
    (AnyMap, Loomcore, Key("loomcore"), Yaml("loomcore")));

using ProcessConfigs = wire::List<std::optional<ProcessConfig>>;

// One replica set: a shard, the config server replica set, or the top level
// of the replica-set form.
TESSOCLI_WIRE_RECORD(RSConfig,
    (std::string, Name, Key("name"), Yaml("name"))
    (std::string, FeatureCompatibilityVersion, Key("featureCompatibilityVersion"), Yaml("featureCompatibilityVersion"))
    (ProcessConfigs, Processes, Key("processes"), Yaml("processes"))
    (Texts, Tags, Key("tags"), Yaml("tags"))
    (std::string, Version, Key("version"), Yaml("version")));

using RSConfigs = wire::List<std::optional<RSConfig>>;

// One cluster: the replica-set form has `processes` (and no shards, config or
// routers), the sharded form has `shards`, `config` and `tessos` (and no
// `processes`).
TESSOCLI_WIRE_RECORD(ClusterConfig,
    (std::string, Name, Key("name"), Yaml("name"))
    (std::string, FeatureCompatibilityVersion, Key("featureCompatibilityVersion"), Yaml("featureCompatibilityVersion"))
    (ProcessConfigs, Processes, Key("processes"), Yaml("processes"))
    (Texts, Tags, Key("tags"), Yaml("tags"))
    (std::string, Version, Key("version"), Yaml("version"))
    (std::string, TessoURI, Key("tessoURI"), Yaml("tessoURI"))
    (RSConfigs, Shards, Key("shards"), Yaml("shards"))
    (std::optional<convert::RSConfig>, Config, Key("config"), Yaml("config"))
    (ProcessConfigs, Tessos, Key("tessos"), Yaml("tessos")));

// One description per cluster of the document: sharded clusters first, in
// the order of `sharding`, then the remaining replica sets. Consumes the
// document: what it describes is removed from it.
std::vector<ClusterConfig> FromAutomationConfig(corvmgr::AutomationConfig& config);

// Merges the description into the document. The description is changed
// too: defaults and generated names are written into it. "invalid config"
// when it is in neither form; an error part way through a sharded cluster
// leaves the shards already merged in the document (callers then write
// nothing).
Status PatchAutomationConfig(ClusterConfig& cluster, corvmgr::AutomationConfig& config);

}  // namespace tessocli::convert
