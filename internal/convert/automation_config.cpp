// From the automation configuration document to cluster descriptions.

#include <fmt/format.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "corvmgr/automation_records.h"
#include "internal/convert/cluster_config.h"
#include "internal/wire/present.h"

namespace tessocli::convert {
namespace {

using corvmgr::AutomationConfig;
using corvmgr::Member;
using corvmgr::Process;

// Takes elements out of a list of the document by a key: the first of a key
// not taken yet, or every one of a key left, in list order. Elements stay in
// place while taken (the indexes view their keys) and are removed in one pass
// at the end, so taking costs the same however long the list.
template <class T>
class Taker {
 public:
  // The positions of the present elements of each key, in list order; those
  // before `next` are all taken.
  struct Positions {
    std::vector<std::size_t> at;
    std::size_t next = 0;
  };
  using Index = std::unordered_map<std::string_view, Positions>;

  explicit Taker(wire::List<std::optional<T>>& list) : list_(list), taken_(list.size(), false) {}

  template <class KeyOf>
  Index IndexBy(KeyOf key_of) const {
    Index index;
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (list_[i]) index[key_of(*list_[i])].at.push_back(i);
    }
    return index;
  }

  const T* TakeFirst(Index& index, std::string_view key) {
    auto found = index.find(key);
    if (found == index.end()) return nullptr;
    Positions& of_key = found->second;
    while (of_key.next < of_key.at.size() && taken_[of_key.at[of_key.next]]) ++of_key.next;
    if (of_key.next == of_key.at.size()) return nullptr;
    const std::size_t at = of_key.at[of_key.next++];
    taken_[at] = true;
    return &*list_[at];
  }

  template <class Visit>
  void TakeEach(Index& index, std::string_view key, Visit visit) {
    while (const T* element = TakeFirst(index, key)) visit(*element);
  }

  // The present elements not taken, in list order.
  template <class Visit>
  void ForEachLeft(Visit visit) const {
    for (std::size_t i = 0; i < list_.size(); ++i) {
      if (list_[i] && !taken_[i]) visit(*list_[i]);
    }
  }

  // Removes what was taken; the rest, null elements included, keep their
  // order. The indexes are spent.
  void RemoveTaken() {
    auto& items = list_.Items();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (taken_[i]) continue;
      if (kept != i) items[kept] = std::move(items[i]);
      ++kept;
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
  }

 private:
  wire::List<std::optional<T>>& list_;
  std::vector<bool> taken_;
};

// The processes and replica sets of the document, taken out as they are
// described: a process by the member that names it, a router by its cluster,
// a replica set by its id.
struct Taking {
  explicit Taking(AutomationConfig& config)
      : processes(config.Processes),
        replica_sets(config.ReplicaSets),
        process_by_name(processes.IndexBy([](const Process& p) -> std::string_view { return p.Name; })),
        process_by_cluster(processes.IndexBy([](const Process& p) -> std::string_view { return p.Cluster; })),
        replica_set_by_id(replica_sets.IndexBy([](const corvmgr::ReplicaSet& rs) -> std::string_view { return rs.ID; })) {}

  Taker<Process> processes;
  Taker<corvmgr::ReplicaSet> replica_sets;
  Taker<Process>::Index process_by_name;
  Taker<Process>::Index process_by_cluster;
  Taker<corvmgr::ReplicaSet>::Index replica_set_by_id;
};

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

// The members of a replica set, each with its process (the first of the
// member's host name left) taken out of the document.
ProcessConfigs DescribeMembers(const corvmgr::ReplicaSet& rs, Taking& taking, std::string* uri) {
  ProcessConfigs members = ProcessConfigs::Empty();
  for (const auto& m : rs.Members) {
    const Process* process = taking.processes.TakeFirst(taking.process_by_name, m.Host);
    if (process == nullptr) {
      members.emplace_back(std::nullopt);
      continue;
    }
    members.emplace_back(DescribeMember(m, *process));
    if (uri != nullptr) AddToTessoURI(*uri, *members.back());
  }
  return members;
}

// A shard's or config server's replica set, taken out of the document.
std::optional<RSConfig> TakeReplicaSet(Taking& taking, const std::string& id) {
  const corvmgr::ReplicaSet* rs = taking.replica_sets.TakeFirst(taking.replica_set_by_id, id);
  if (rs == nullptr) return std::nullopt;
  return RSConfig{.Name = rs->ID, .Processes = DescribeMembers(*rs, taking, nullptr)};
}

ClusterConfig DescribeSharded(const corvmgr::ShardingConfig& sharded, Taking& taking) {
  ClusterConfig out{.Name = sharded.Name, .Tags = sharded.Tags};
  out.Shards = RSConfigs::Empty();
  for (const auto& shard : wire::PresentElements(sharded.Shards)) {
    out.Shards.push_back(TakeReplicaSet(taking, shard.ID));
  }
  out.Config = TakeReplicaSet(taking, sharded.ConfigServerReplica);
  // Every router of the cluster is listed, in document order.
  taking.processes.TakeEach(taking.process_by_cluster, sharded.Name, [&](const Process& router) {
    out.Tessos.push_back(DescribeRouter(router));
    AddToTessoURI(out.TessoURI, *out.Tessos.back());
  });
  return out;
}

}  // namespace

std::vector<ClusterConfig> FromAutomationConfig(AutomationConfig& config) {
  std::vector<ClusterConfig> out;
  Taking taking(config);
  for (const auto& sharded : wire::PresentElements(config.Sharding)) out.push_back(DescribeSharded(sharded, taking));
  taking.replica_sets.ForEachLeft([&](const corvmgr::ReplicaSet& rs) {
    ClusterConfig cluster{.Name = rs.ID};
    cluster.Processes = DescribeMembers(rs, taking, &cluster.TessoURI);
    out.push_back(std::move(cluster));
  });
  taking.processes.RemoveTaken();
  taking.replica_sets.RemoveTaken();
  return out;
}

}  // namespace tessocli::convert
