// Merging one replica set of a cluster description into the document.

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "corvmgr/search.h"
#include "internal/convert/patch_steps.h"
#include "internal/semver/semver.h"
#include "internal/wire/present.h"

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
void MergeReplicaSetRecord(ReplicaSet record, AutomationConfig& config) {
  auto [at, found] =
      corvmgr::search::ReplicaSets(config.ReplicaSets, [&](const ReplicaSet& rs) { return rs.ID == record.ID; });
  if (!found) {
    config.ReplicaSets.push_back(std::move(record));
    return;
  }
  ReplicaSet& existing = *config.ReplicaSets[at];
  RenumberMembers(record.Members.Items(), existing);
  existing.ProtocolVersion = std::move(record.ProtocolVersion);
  existing.Members = std::move(record.Members);
}

// The built processes by name, each taken at most once, the first of a name
// first.
class BuiltByName {
 public:
  explicit BuiltByName(const std::vector<Process>& built) : next_of_name_(built.size(), kNone) {
    for (std::size_t i = built.size(); i-- > 0;) {
      auto [first, added] = first_of_name_.try_emplace(built[i].Name, i);
      if (!added) next_of_name_[i] = std::exchange(first->second, i);
    }
  }

  // The position of the first process of that name not taken yet.
  std::optional<std::size_t> Take(const std::string& name) {
    auto first = first_of_name_.find(name);
    if (first == first_of_name_.end() || first->second == kNone) return std::nullopt;
    return std::exchange(first->second, next_of_name_[first->second]);
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::unordered_map<std::string, std::size_t> first_of_name_;
  std::vector<std::size_t> next_of_name_;
};

}  // namespace

void MergeProcesses(std::vector<Process> built, const std::string& name, AutomationConfig& config) {
  BuiltByName by_name(built);
  std::vector<bool> merged(built.size(), false);
  for (Process& existing : wire::PresentElements(config.Processes)) {
    auto& replication = existing.Args26.Replication;
    if (replication && replication->ReplSetName == name) {
      existing.Disabled = true;
      replication = corvmgr::Replication{};
    }
    auto same = by_name.Take(existing.Name);
    if (!same) continue;
    const auto& old = existing.Args26;
    auto& args = built[*same].Args26;
    if (old.BasisTech.Present()) args.BasisTech = old.BasisTech;
    if (old.OperationProfiling.Present()) args.OperationProfiling = old.OperationProfiling;
    if (old.ProcessManagement.Present()) args.ProcessManagement = old.ProcessManagement;
    if (old.SNMP.Present()) args.SNMP = old.SNMP;
    existing = std::move(built[*same]);
    merged[*same] = true;
  }
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (!merged[i]) config.Processes.push_back(std::move(built[i]));
  }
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
  built.reserve(rs.Processes.size());
  std::vector<std::string> parts = prefix;
  parts.push_back(rs.Name);
  ProcessNamer namer(config, std::move(parts));
  const std::size_t in_document = config.Processes.size();
  for (std::size_t i = 0; i < rs.Processes.size(); ++i) {
    ProcessConfig& p = *rs.Processes[i];
    SetProcessDefaults(p, rs);
    namer.Name(p, i + in_document);
    built.push_back(build(p, rs.Name));
    record.Members.push_back(NewMember(p, static_cast<std::int64_t>(i)));
  }
  MergeProcesses(std::move(built), rs.Name, config);
  MergeReplicaSetRecord(std::move(record), config);
  return Ok();
}

}  // namespace tessocli::convert::patch
