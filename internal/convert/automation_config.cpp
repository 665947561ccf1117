// From the automation configuration document to cluster descriptions.

#include <fmt/format.h>

#include "corvmgr/automation_records.h"
#include "internal/convert/cluster_config.h"
#include "internal/wire/present.h"

namespace tessocli::convert {
namespace {

using corvmgr::AutomationConfig;
using corvmgr::Member;
using corvmgr::Process;

// Takes the first process named `name` out of the document.
std::optional<Process> TakeProcess(AutomationConfig& config, const std::string& name) {
  for (auto it = config.Processes.begin(); it != config.Processes.end(); ++it) {
    if (*it && (*it)->Name == name) {
      Process taken = std::move(**it);
      config.Processes.erase(it);
      return taken;
    }
  }
  return std::nullopt;
}

std::optional<TLS> DescribeTLS(const std::optional<corvmgr::TLS>& tls) {
  if (!tls) return std::nullopt;
  return TLS{.CAFile = tls->CAFile,
             .CertificateKeyFile = tls->CertificateKeyFile,
             .CertificateKeyFilePassword = tls->CertificateKeyFilePassword,
             .CertificateSelector = tls->CertificateSelector,
             .ClusterCertificateSelector = tls->ClusterCertificateSelector,
             .ClusterFile = tls->ClusterFile,
             .ClusterPassword = tls->ClusterPassword,
             .CRLFile = tls->CRLFile,
             .DisabledProtocols = tls->DisabledProtocols,
             .FIPSMode = tls->FIPSMode,
             .Mode = tls->Mode,
             .PEMKeyFile = tls->PEMKeyFile};
}

// What members and routers share: identity, network, the logs both carry,
// parameters, security, audit log and TLS.
ProcessConfig DescribeCommon(const Process& p) {
  const auto& args = p.Args26;
  ProcessConfig out;
  out.Name = p.Name;
  out.Hostname = p.Hostname;
  out.ProcessType = p.ProcessType;
  out.Version = p.Version;
  out.FeatureCompatibilityVersion = p.FeatureCompatibilityVersion;
  out.Port = args.NET.Port;
  out.BindIP = args.NET.BindIP;
  out.BindIPAll = args.NET.BindIPAll;
  out.IPV6 = args.NET.IPV6;
  out.LogPath = args.SystemLog.Path;
  out.LogDestination = args.SystemLog.Destination;
  out.LogAppend = args.SystemLog.LogAppend;
  out.LogVerbosity = args.SystemLog.Verbosity;
  out.LogRotate = args.SystemLog.LogRotate;
  out.SetParameter = args.SetParameter;
  out.Security = args.Security;
  if (args.AuditLog) {
    out.AuditLogPath = args.AuditLog->Path;
    out.AuditLogDestination = args.AuditLog->Destination;
    out.AuditLogFormat = args.AuditLog->Format;
    out.AuditLogFilter = args.AuditLog->Filter;
  }
  out.TLS = DescribeTLS(args.NET.TLS);
  return out;
}

ProcessConfig DescribeMember(const Member& m, const Process& p) {
  ProcessConfig out = DescribeCommon(p);
  const auto& args = p.Args26;
  out.LogQuiet = args.SystemLog.Quiet;
  out.SyslogFacility = args.SystemLog.SyslogFacility;
  out.LogTimeStampFormat = args.SystemLog.TimeStampFormat;
  out.ArbiterOnly = m.ArbiterOnly;
  out.BuildIndexes = m.BuildIndexes;
  out.Hidden = m.Hidden;
  out.Priority = m.Priority;
  out.Votes = m.Votes;
  out.SlaveDelay = m.SlaveDelay;
  out.SecondaryDelaySecs = m.SecondaryDelaySecs;
  if (const auto& s = args.Storage) {
    out.DBPath = s->DBPath;
    out.DirectoryPerDB = s->DirectoryPerDB;
    out.SyncPeriodSecs = s->SyncPeriodSecs;
    out.Engine = s->Engine;
    out.Loomcore = s->Loomcore;
    out.OplogMinRetentionHours = s->OplogMinRetentionHours;
    out.Journal = s->Journal;
    out.IndexBuildRetry = s->IndexBuildRetry;
    out.SmallFiles = s->SmallFiles;
  }
  if (const auto& r = args.Replication) {
    out.OplogSizeMB = r->OplogSizeMB;
    out.EnableMajorityReadConcern = r->EnableMajorityReadConcern;
  }
  return out;
}

ProcessConfig DescribeRouter(const Process& p) {
  ProcessConfig out = DescribeCommon(p);
  if (const auto& rw = p.DefaultRWConcern) {
    DefaultRWConcern concern;
    if (rw->DefaultReadConcern) concern.DefaultReadConcern = DefaultReadConcern{.Level = rw->DefaultReadConcern->Level};
    if (const auto& w = rw->DefaultWriteConcern) {
      concern.DefaultWriteConcern = DefaultWriteConcern{.W = w->W, .J = w->J, .Wtimeout = w->Wtimeout};
    }
    out.DefaultRWConcern = std::move(concern);
  }
  return out;
}

// The connection string grows by one host and port per described process.
void AddToTessoURI(std::string& uri, const ProcessConfig& p) {
  uri = uri.empty() ? fmt::format("tessera://{}:{}", p.Hostname, p.Port) : fmt::format("{},{}:{}", uri, p.Hostname, p.Port);
}

// The members of a replica set, each with its process taken out of the document.
ProcessConfigs DescribeMembers(const corvmgr::ReplicaSet& rs, AutomationConfig& config, std::string* uri) {
  ProcessConfigs members = ProcessConfigs::Empty();
  for (const auto& m : rs.Members) {
    auto process = TakeProcess(config, m.Host);
    if (!process) {
      members.emplace_back(std::nullopt);
      continue;
    }
    members.emplace_back(DescribeMember(m, *process));
    if (uri != nullptr) AddToTessoURI(*uri, *members.back());
  }
  return members;
}

// A shard's or config server's replica set, taken out of the document.
std::optional<RSConfig> TakeReplicaSet(AutomationConfig& config, const std::string& id) {
  for (auto it = config.ReplicaSets.begin(); it != config.ReplicaSets.end(); ++it) {
    if (!*it || (*it)->ID != id) continue;
    corvmgr::ReplicaSet rs = std::move(**it);
    config.ReplicaSets.erase(it);
    return RSConfig{.Name = rs.ID, .Processes = DescribeMembers(rs, config, nullptr)};
  }
  return std::nullopt;
}

ClusterConfig DescribeSharded(const corvmgr::ShardingConfig& sharded, AutomationConfig& config) {
  ClusterConfig out{.Name = sharded.Name, .Tags = sharded.Tags};
  out.Shards = RSConfigs::Empty();
  for (const auto& shard : wire::PresentElements(sharded.Shards)) {
    out.Shards.push_back(TakeReplicaSet(config, shard.ID));
  }
  out.Config = TakeReplicaSet(config, sharded.ConfigServerReplica);
  // Every router of the cluster is listed, in document order.
  for (auto it = config.Processes.begin(); it != config.Processes.end();) {
    if (!*it || (*it)->Cluster != sharded.Name) {
      ++it;
      continue;
    }
    out.Tessos.push_back(DescribeRouter(**it));
    AddToTessoURI(out.TessoURI, *out.Tessos.back());
    it = config.Processes.erase(it);
  }
  return out;
}

}  // namespace

std::vector<ClusterConfig> FromAutomationConfig(AutomationConfig& config) {
  std::vector<ClusterConfig> out;
  for (const auto& sharded : wire::PresentElements(config.Sharding)) out.push_back(DescribeSharded(sharded, config));
  for (const auto& rs : wire::PresentElements(config.ReplicaSets)) {
    ClusterConfig cluster{.Name = rs.ID};
    cluster.Processes = DescribeMembers(rs, config, &cluster.TessoURI);
    out.push_back(std::move(cluster));
  }
  return out;
}

}  // namespace tessocli::convert
