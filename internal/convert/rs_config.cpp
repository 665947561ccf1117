// Merging one replica set of a cluster description into the document.

#include <algorithm>
#include <set>

#include "corvmgr/search.h"
#include "internal/convert/patch_steps.h"
#include "internal/semver/semver.h"

namespace tessocli::convert::patch {
namespace {

using corvmgr::AutomationConfig;
using corvmgr::Member;
using corvmgr::Process;
using corvmgr::ReplicaSet;

const Error& ErrNoFeatureCompatibilityVersion() {
  static const Error error("no featureCompatibilityVersion available");
  return error;
}

// R1: "0" below 4.0, else "1".
Result<std::string> ProtocolVersion(const RSConfig& rs) {
  std::string fcv = rs.FeatureCompatibilityVersion;
  for (const auto& p : rs.Processes) {
    if (!fcv.empty()) break;
    fcv = p->FeatureCompatibilityVersion;
  }
  if (fcv.empty()) return Fail(ErrNoFeatureCompatibilityVersion());
  auto version = semver::NewVersion(fcv);
  if (!version) return Fail(version.error());
  return *version < semver::Version(4, 0, 0) ? "0" : "1";
}

// R3: the defaults of one process description.
void SetProcessDefaults(ProcessConfig& p, const RSConfig& rs) {
  if (p.ProcessType.empty()) p.ProcessType = "tessod";
  if (p.Version.empty()) p.Version = rs.Version;
  if (p.FeatureCompatibilityVersion.empty()) p.FeatureCompatibilityVersion = rs.FeatureCompatibilityVersion;
  if (!p.BuildIndexes) p.BuildIndexes = true;
}

// Members that stay keep their _id; new ones count up from the last entry of
// the existing list (0 for an empty list), past every _id already in use.
void RenumberMembers(std::vector<Member>& members, const ReplicaSet& existing) {
  std::set<std::int64_t> used;
  for (const auto& m : existing.Members) used.insert(m.ID);
  std::int64_t next = existing.Members.empty() ? 0 : existing.Members.back().ID + 1;
  for (auto& m : members) {
    auto [at, found] = corvmgr::search::Members(existing.Members, [&](const Member& e) { return e.Host == m.Host; });
    if (found) {
      const Member& kept = existing.Members[at];
      m.ID = kept.ID;
      m.Tags = kept.Tags;
      m.Horizons = kept.Horizons;
      continue;
    }
    while (used.contains(next)) ++next;
    m.ID = next;
    used.insert(next++);
  }
}

// Step S. A replica set already in the document keeps what the description
// does not say (settings, write concern default, unknown keys).
void MergeReplicaSetRecord(ReplicaSet record, AutomationConfig& config) {
  auto [at, found] =
      corvmgr::search::ReplicaSets(config.ReplicaSets, [&](const ReplicaSet& rs) { return rs.ID == record.ID; });
  if (!found) {
    config.ReplicaSets.push_back(std::move(record));
    return;
  }
  ReplicaSet& existing = config.ReplicaSets[at];
  RenumberMembers(record.Members, existing);
  existing.ProtocolVersion = std::move(record.ProtocolVersion);
  existing.Members = std::move(record.Members);
}

}  // namespace

void MergeProcesses(std::vector<Process> built, const std::string& name, AutomationConfig& config) {
  for (auto& existing : config.Processes) {
    auto& replication = existing.Args26.Replication;
    if (replication && replication->ReplSetName == name) {
      existing.Disabled = true;
      replication = corvmgr::Replication{};
    }
    auto same = std::ranges::find_if(built, [&](const Process& b) { return b.Name == existing.Name; });
    if (same == built.end()) continue;
    const auto& old = existing.Args26;
    auto& args = same->Args26;
    if (old.BasisTech.Present()) args.BasisTech = old.BasisTech;
    if (old.OperationProfiling.Present()) args.OperationProfiling = old.OperationProfiling;
    if (old.ProcessManagement.Present()) args.ProcessManagement = old.ProcessManagement;
    if (old.SNMP.Present()) args.SNMP = old.SNMP;
    existing = std::move(*same);
    built.erase(same);
  }
  for (auto& b : built) config.Processes.push_back(std::move(b));
}

Status MergeReplicaSet(RSConfig& rs, const ProcessBuilder& build, const std::vector<std::string>& prefix,
                       AutomationConfig& config) {
  DropNullEntries(rs.Processes);
  auto protocol = ProtocolVersion(rs);
  if (!protocol) return Fail(protocol.error());

  ReplicaSet record;
  record.ID = rs.Name;
  record.ProtocolVersion = *protocol;
  record.Members = wire::List<Member>::Empty();
  std::vector<Process> built;
  std::vector<std::string> used;
  std::vector<std::string> parts = prefix;
  parts.push_back(rs.Name);
  const std::size_t in_document = config.Processes.size();
  for (std::size_t i = 0; i < rs.Processes.size(); ++i) {
    ProcessConfig& p = *rs.Processes[i];
    SetProcessDefaults(p, rs);
    SetProcessName(p, config, parts, i + in_document, used);
    built.push_back(build(p, rs.Name));
    record.Members.push_back(NewMember(p, static_cast<std::int64_t>(i)));
  }
  MergeProcesses(std::move(built), rs.Name, config);
  MergeReplicaSetRecord(std::move(record), config);
  return Ok();
}

}  // namespace tessocli::convert::patch
