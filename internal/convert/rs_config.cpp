// Merging one replica set of a cluster description into the document.

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "internal/convert/patch_steps.h"
#include "internal/semver/semver.h"

namespace tessocli::convert::patch {
namespace {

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
  std::unordered_map<std::string_view, const Member*> by_host;
  for (const auto& m : existing.Members) {
    used.insert(m.ID);
    by_host.try_emplace(m.Host, &m);
  }
  std::int64_t next = existing.Members.empty() ? 0 : existing.Members.back().ID + 1;
  for (auto& m : members) {
    if (auto kept = by_host.find(m.Host); kept != by_host.end()) {
      m.ID = kept->second->ID;
      m.Tags = kept->second->Tags;
      m.Horizons = kept->second->Horizons;
      continue;
    }
    while (used.contains(next)) ++next;
    m.ID = next;
    used.insert(next++);
  }
}

// Step S. A replica set already in the document keeps what the description
// does not say (settings, write concern default, unknown keys).
void MergeReplicaSetRecord(ReplicaSet record, DocumentIndex& index) {
  ReplicaSet* existing = index.FindReplicaSet(record.ID);
  if (existing == nullptr) {
    index.AppendReplicaSet(std::move(record));
    return;
  }
  RenumberMembers(record.Members.Items(), *existing);
  existing->ProtocolVersion = std::move(record.ProtocolVersion);
  existing->Members = std::move(record.Members);
}

// The document process each built process replaces: the k-th built process
// of a name takes the k-th present document process of that name; none when
// the document has fewer.
std::vector<std::optional<std::size_t>> ReplacedPositions(const std::vector<Process>& built,
                                                          const DocumentIndex& index) {
  std::unordered_map<std::string_view, std::span<const std::size_t>> left_of_name;
  std::vector<std::optional<std::size_t>> replaced(built.size());
  for (std::size_t i = 0; i < built.size(); ++i) {
    auto [left, added] = left_of_name.try_emplace(built[i].Name);
    if (added) left->second = index.Named(built[i].Name);
    if (left->second.empty()) continue;
    replaced[i] = left->second.front();
    left->second = left->second.subspan(1);
  }
  return replaced;
}

}  // namespace

void MergeProcesses(std::vector<Process> built, const std::string& name, DocumentIndex& index) {
  index.ChangeReplicaSet(name, [](Process& left) {
    left.Disabled = true;
    left.Args26.Replication = corvmgr::Replication{};
  });
  const auto replaced = ReplacedPositions(built, index);
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (!replaced[i]) continue;
    index.Change(*replaced[i], [&](Process& existing) {
      const auto& old = existing.Args26;
      auto& args = built[i].Args26;
      if (old.BasisTech.Present()) args.BasisTech = old.BasisTech;
      if (old.OperationProfiling.Present()) args.OperationProfiling = old.OperationProfiling;
      if (old.ProcessManagement.Present()) args.ProcessManagement = old.ProcessManagement;
      if (old.SNMP.Present()) args.SNMP = old.SNMP;
      existing = std::move(built[i]);
    });
  }
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (!replaced[i]) index.Append(std::move(built[i]));
  }
}

Status MergeReplicaSet(RSConfig& rs, const ProcessBuilder& build, const std::vector<std::string>& prefix,
                       DocumentIndex& index) {
  DropNullEntries(rs.Processes);
  auto protocol = ProtocolVersion(rs);
  if (!protocol) return Fail(protocol.error());

  ReplicaSet record;
  record.ID = rs.Name;
  record.ProtocolVersion = *protocol;
  record.Members = wire::List<Member>::Empty();
  std::vector<Process> built;
  built.reserve(rs.Processes.size());
  std::vector<std::string> parts = prefix;
  parts.push_back(rs.Name);
  ProcessNamer namer(index, std::move(parts));
  const std::size_t in_document = index.Document().Processes.size();
  for (std::size_t i = 0; i < rs.Processes.size(); ++i) {
    ProcessConfig& p = *rs.Processes[i];
    SetProcessDefaults(p, rs);
    namer.Name(p, i + in_document);
    built.push_back(build(p, rs.Name));
    record.Members.push_back(NewMember(p, static_cast<std::int64_t>(i)));
  }
  MergeProcesses(std::move(built), rs.Name, index);
  MergeReplicaSetRecord(std::move(record), index);
  return Ok();
}

}  // namespace tessocli::convert::patch
