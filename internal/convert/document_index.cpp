// The index of the document that one merge of a cluster description keeps.

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "internal/convert/patch_steps.h"

namespace tessocli::convert::patch {
namespace {

using corvmgr::Process;

// The port comes first: it holds no line break, so no two addresses share a key.
std::string AddressKey(const std::string& hostname, std::int64_t port) {
  // Example: host "h1" at port 27017 gives the key "27017\nh1".
  return fmt::format("{}\n{}", port, hostname);
}

// The port is read from args2_6.net.port, the field NewProcess fills from the description's port.
std::string AddressKey(const Process& p) { return AddressKey(p.Hostname, p.Args26.NET.Port); }

// Null when the process has no replication section; the pointer refers into the process record
// itself, which is why Change copies the name before running a change.
const std::string* ReplicaSetOf(const Process& p) {
  return p.Args26.Replication ? &p.Args26.Replication->ReplSetName : nullptr;
}

}  // namespace

// Positions stay sorted and without repeats: with {2, 7}, adding 5 gives {2, 5, 7}, and adding 7
// again leaves it unchanged. A key's list is created on its first Add.
void PositionsByKey::Add(std::string_view key, std::size_t at) {
  auto found = by_key_.find(key);
  if (found == by_key_.end()) found = by_key_.emplace(std::string(key), std::vector<std::size_t>{}).first;
  auto& positions = found->second;
  auto place = std::ranges::lower_bound(positions, at);
  if (place == positions.end() || *place != at) positions.insert(place, at);
}

// An unknown key or position is ignored; a key whose last position goes is erased, so Find returns
// empty for it.
void PositionsByKey::Remove(std::string_view key, std::size_t at) {
  auto found = by_key_.find(key);
  if (found == by_key_.end()) return;
  auto& positions = found->second;
  auto place = std::ranges::lower_bound(positions, at);
  if (place != positions.end() && *place == at) positions.erase(place);
  if (positions.empty()) by_key_.erase(found);
}

// The span views the map's own list, so it is only good until the next Add or Remove of this key.
std::span<const std::size_t> PositionsByKey::Find(std::string_view key) const {
  auto found = by_key_.find(key);
  if (found == by_key_.end()) return {};
  return found->second;
}

// Null process entries are skipped but keep their positions, so every indexed position is an index
// into config.Processes. Names are indexed only here and in Append. For a repeated replica set id,
// try_emplace keeps the first position.
DocumentIndex::DocumentIndex(corvmgr::AutomationConfig& config) : config_(config) {
  for (std::size_t at = 0; at < config.Processes.size(); ++at) {
    if (!config.Processes[at]) continue;
    by_name_.Add(config.Processes[at]->Name, at);
    Index(at);
  }
  for (std::size_t at = 0; at < config.ReplicaSets.size(); ++at) {
    if (config.ReplicaSets[at]) replica_set_by_id_.try_emplace(config.ReplicaSets[at]->ID, at);
  }
}

// What a change may alter: the address and the replica set.
void DocumentIndex::Index(std::size_t at) {
  const Process& p = *config_.Processes[at];
  by_address_.Add(AddressKey(p), at);
  // Pushed without checking for repeats; ChangeReplicaSet sorts and dedupes the list before using
  // it.
  if (const std::string* replica_set = ReplicaSetOf(p)) was_in_replica_set_[*replica_set].push_back(at);
}

// With several processes at one address, front() is the lowest position, the first in document
// order.
const std::string* DocumentIndex::NameAt(const std::string& hostname, std::int64_t port) const {
  auto at = by_address_.Find(AddressKey(hostname, port));
  return at.empty() ? nullptr : &config_.Processes[at.front()]->Name;
}

bool DocumentIndex::NameTaken(const std::string& name) const {
  return !by_name_.Find(name).empty() || given_names_.contains(name);
}

void DocumentIndex::ChangeReplicaSet(const std::string& name, const ProcessChange& change) {
  auto found = was_in_replica_set_.find(name);
  if (found == was_in_replica_set_.end()) return;
  // The list is taken out and rebuilt from the processes still in the set, so positions of
  // processes that left are dropped. Sorting and removing repeats turns {4, 2, 4} into {2, 4}, so
  // each process is changed once, in document order.
  std::vector<std::size_t> candidates = std::move(found->second);
  was_in_replica_set_.erase(found);
  std::ranges::sort(candidates);
  const auto [repeated, end] = std::ranges::unique(candidates);
  candidates.erase(repeated, end);
  std::vector<std::size_t> stayed;
  for (std::size_t at : candidates) {
    const std::string* replica_set = ReplicaSetOf(*config_.Processes[at]);
    if (replica_set == nullptr || *replica_set != name) continue;  // left it since
    Change(at, change);
    // Read again after the change: a process the change moved to another set is not kept here, and
    // Change has already listed it under its new name.
    replica_set = ReplicaSetOf(*config_.Processes[at]);
    if (replica_set != nullptr && *replica_set == name) stayed.push_back(at);
  }
  if (!stayed.empty()) std::ranges::copy(stayed, std::back_inserter(was_in_replica_set_[name]));
}

// The old address key and set name are copied before change(p) overwrites them, and only a moved
// address is reindexed. The name index is left alone. A process whose set changes is listed under
// the new name; ChangeReplicaSet passes it over in the old one.
void DocumentIndex::Change(std::size_t at, const ProcessChange& change) {
  Process& p = *config_.Processes[at];
  const std::string address = AddressKey(p);
  std::optional<std::string> replica_set;
  if (const std::string* was_in = ReplicaSetOf(p)) replica_set = *was_in;
  change(p);
  if (std::string moved = AddressKey(p); moved != address) {
    by_address_.Remove(address, at);
    by_address_.Add(moved, at);
  }
  const std::string* now_in = ReplicaSetOf(p);
  if (now_in != nullptr && (!replica_set || *replica_set != *now_in)) was_in_replica_set_[*now_in].push_back(at);
}

void DocumentIndex::Append(Process process) {
  // The list's size before the push is the new element's index; any name, an empty one included,
  // is indexed.
  const std::size_t at = config_.Processes.size();
  by_name_.Add(process.Name, at);
  config_.Processes.push_back(std::move(process));
  Index(at);
}

corvmgr::ReplicaSet* DocumentIndex::FindReplicaSet(const std::string& id) {
  auto found = replica_set_by_id_.find(id);
  return found == replica_set_by_id_.end() ? nullptr : &*config_.ReplicaSets[found->second];
}

// For a repeated id the earlier position stays, so FindReplicaSet keeps returning the first set of
// that id while the new one is still appended.
void DocumentIndex::AppendReplicaSet(corvmgr::ReplicaSet rs) {
  replica_set_by_id_.try_emplace(rs.ID, config_.ReplicaSets.size());
  config_.ReplicaSets.push_back(std::move(rs));
}

}  // namespace tessocli::convert::patch
