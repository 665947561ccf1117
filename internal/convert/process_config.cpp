// The process and member records that a cluster description asks for.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "internal/convert/patch_steps.h"

namespace tessocli::convert::patch {
namespace {

using corvmgr::Process;

// Copies the description's TLS fields one by one; a field not listed here does not reach the built
// process.
corvmgr::TLS DocumentTLS(const TLS& tls) {
  corvmgr::TLS out;
  out.CAFile = tls.CAFile;
  out.CertificateKeyFile = tls.CertificateKeyFile;
  out.CertificateKeyFilePassword = tls.CertificateKeyFilePassword;
  out.CertificateSelector = tls.CertificateSelector;
  out.ClusterCertificateSelector = tls.ClusterCertificateSelector;
  out.ClusterFile = tls.ClusterFile;
  out.ClusterPassword = tls.ClusterPassword;
  out.CRLFile = tls.CRLFile;
  out.DisabledProtocols = tls.DisabledProtocols;
  out.FIPSMode = tls.FIPSMode;
  out.Mode = tls.Mode;
  out.PEMKeyFile = tls.PEMKeyFile;
  return out;
}

// The values every built process carries, and the args2_6 sections that
// members and routers share: network, logs, parameters, security, audit log.
Process NewProcess(const ProcessConfig& p) {
  Process out;
  // Fixed whatever the description says: auth schema version 5, not in manual mode, log rotation
  // at 1000 MB or 24 hours.
  out.AuthSchemaVersion = 5;
  out.ManualMode = false;
  out.Disabled = p.Disabled;
  out.LogRotate = corvmgr::LogRotate{};
  out.LogRotate->SizeThresholdMB = 1000;
  out.LogRotate->TimeThresholdHrs = 24;
  out.Name = p.Name;
  out.Hostname = p.Hostname;
  out.Version = p.Version;
  out.FeatureCompatibilityVersion = p.FeatureCompatibilityVersion;
  // Kept as given here; NewReplicaSetProcess fills an empty type with "tessod" and
  // NewTessosProcess overwrites it with "tessos".
  out.ProcessType = p.ProcessType;

  auto& args = out.Args26;
  args.NET.Port = p.Port;
  args.NET.BindIP = p.BindIP;
  args.NET.BindIPAll = p.BindIPAll;
  if (p.TLS) args.NET.TLS = DocumentTLS(*p.TLS);
  auto& log = args.SystemLog;
  // Only an empty destination is replaced with "file"; the path and the other log fields are
  // copied as given, empty ones too.
  log.Destination = p.LogDestination.empty() ? "file" : p.LogDestination;
  log.Path = p.LogPath;
  log.LogAppend = p.LogAppend;
  log.Verbosity = p.LogVerbosity;
  log.Quiet = p.LogQuiet;
  log.SyslogFacility = p.SyslogFacility;
  log.LogRotate = p.LogRotate;
  log.TimeStampFormat = p.LogTimeStampFormat;
  args.SetParameter = p.SetParameter;
  // Security and the audit log appear only when the description has them, so a bare description
  // adds no empty section.
  if (p.Security.Present()) args.Security = p.Security;
  // Either a path or a destination creates the section; with a path alone the destination becomes
  // "file".
  if (!p.AuditLogPath.empty() || !p.AuditLogDestination.empty()) {
    args.AuditLog = corvmgr::AuditLog{};
    args.AuditLog->Destination = p.AuditLogDestination.empty() ? "file" : p.AuditLogDestination;
    args.AuditLog->Path = p.AuditLogPath;
    args.AuditLog->Format = p.AuditLogFormat;
    args.AuditLog->Filter = p.AuditLogFilter;
  }
  return out;
}

}  // namespace

Process NewReplicaSetProcess(const ProcessConfig& p, const std::string& rsName) {
  Process out = NewProcess(p);
  if (out.ProcessType.empty()) out.ProcessType = "tessod";
  auto& args = out.Args26;
  // This replSetName is what DocumentIndex files the process under, so rsName decides which set
  // ChangeReplicaSet finds it in.
  args.Replication = corvmgr::Replication{};
  args.Replication->ReplSetName = rsName;
  args.Replication->OplogSizeMB = p.OplogSizeMB;
  args.Replication->EnableMajorityReadConcern = p.EnableMajorityReadConcern;
  // The storage section is always added, each field copied as given.
  args.Storage = corvmgr::Storage{};
  auto& storage = *args.Storage;
  storage.DBPath = p.DBPath;
  storage.DirectoryPerDB = p.DirectoryPerDB;
  storage.Engine = p.Engine;
  storage.IndexBuildRetry = p.IndexBuildRetry;
  storage.InMemory = p.InMemory;
  storage.Journal = p.Journal;
  storage.OplogMinRetentionHours = p.OplogMinRetentionHours;
  storage.SmallFiles = p.SmallFiles;
  storage.SyncPeriodSecs = p.SyncPeriodSecs;
  storage.Loomcore = p.Loomcore;
  if (p.OperationProfiling.Present()) args.OperationProfiling = p.OperationProfiling;
  return out;
}

Process NewConfigRSProcess(const ProcessConfig& p, const std::string& rsName) {
  // A config server member is built as a replica set member, with the "tessod" default type, plus
  // the "configsvr" cluster role.
  Process out = NewReplicaSetProcess(p, rsName);
  out.Args26.Sharding = corvmgr::Sharding{};
  out.Args26.Sharding->ClusterRole = "configsvr";
  return out;
}

// The type is forced to "tessos" whatever the description says; with no replication section,
// DocumentIndex never files a router under a replica set.
Process NewTessosProcess(const ProcessConfig& p, const std::string& clusterName) {
  Process out = NewProcess(p);
  out.ProcessType = "tessos";
  out.Cluster = clusterName;
  // Only the read or write parts present are copied; a concern with neither still sets an empty
  // record on the process.
  if (const auto& rw = p.DefaultRWConcern) {
    corvmgr::DefaultRWConcern concern;
    if (rw->DefaultReadConcern) {
      concern.DefaultReadConcern = corvmgr::DefaultReadConcern{};
      concern.DefaultReadConcern->Level = rw->DefaultReadConcern->Level;
    }
    if (const auto& w = rw->DefaultWriteConcern) {
      concern.DefaultWriteConcern = corvmgr::DefaultWriteConcern{};
      concern.DefaultWriteConcern->W = w->W;
      concern.DefaultWriteConcern->J = w->J;
      concern.DefaultWriteConcern->Wtimeout = w->Wtimeout;
    }
    out.DefaultRWConcern = std::move(concern);
  }
  return out;
}

// Host is the process's name, not its host name, so a member built before ProcessNamer settles the
// name gets an empty host. Unset options default to not arbiter, building indexes, not hidden,
// priority 1 and votes 1.
corvmgr::Member NewMember(const ProcessConfig& p, std::int64_t id) {
  corvmgr::Member m;
  m.ID = id;
  m.Host = p.Name;
  m.ArbiterOnly = p.ArbiterOnly.value_or(false);
  m.BuildIndexes = p.BuildIndexes.value_or(true);
  m.Hidden = p.Hidden.value_or(false);
  m.Priority = p.Priority.value_or(1);
  m.Votes = p.Votes.value_or(1);
  m.SlaveDelay = p.SlaveDelay;
  m.SecondaryDelaySecs = p.SecondaryDelaySecs;
  return m;
}

ProcessNamer::ProcessNamer(DocumentIndex& index, std::vector<std::string> parts)
    : index_(index), parts_(std::move(parts)) {
  // The empty last part holds the number that Generate rewrites on each try: parts {"rs1"} become
  // {"rs1", ""} and the first try is "rs1_0".
  parts_.emplace_back();
}

void ProcessNamer::Name(ProcessConfig& p, std::size_t n) {
  // A name the description gives is kept as it is, even when taken; an empty one takes the name
  // already used at that address, so applying a description again reuses its names.
  if (p.Name.empty()) {
    if (const std::string* same = index_.NameAt(p.Hostname, p.Port)) p.Name = *same;
  }
  // A generated name never takes over a process of the document or one
  // named earlier in this merge: the number goes up until it is free.
  if (p.Name.empty()) p.Name = Generate(n);
  // Recorded so that later Generate calls in this merge skip it.
  index_.TakeName(p.Name);
}

std::string ProcessNamer::Generate(std::size_t n) {
  std::string name;
  // Example: parts {"rs1"}, n 0, with rs1_0 and rs1_1 taken, returns rs1_2 and sets next_free_ to
  // 3, so a later call with n 1 starts trying at 3.
  for (n = std::max(n, next_free_);; ++n) {
    parts_.back() = std::to_string(n);
    name = fmt::format("{}", fmt::join(parts_, "_"));
    if (!index_.NameTaken(name)) break;
  }
  next_free_ = n + 1;
  return name;
}

void DropNullEntries(ProcessConfigs& list) {
  // The remaining entries keep their order.
  std::erase_if(list.Items(), [](const std::optional<ProcessConfig>& p) { return !p.has_value(); });
}

}  // namespace tessocli::convert::patch
