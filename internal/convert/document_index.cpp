// The index of the document that one merge of a cluster description keeps.

#include <fmt/format.h>

#include "internal/convert/patch_steps.h"

namespace tessocli::convert::patch {
namespace {

using corvmgr::Process;

// The port comes first: it holds no line break, so no two addresses share a key.
std::string AddressKey(const Process& p) { return fmt::format("{}\n{}", p.Args26.NET.Port, p.Hostname); }

std::string AddressKey(const std::string& hostname, std::int64_t port) {
  return fmt::format("{}\n{}", port, hostname);
}

}  // namespace

void PositionsByKey::Add(std::string_view key, std::size_t at) {
  auto found = by_key_.find(key);
  if (found == by_key_.end()) found = by_key_.emplace(std::string(key), Positions{}).first;
  found->second.insert(at);
}

void PositionsByKey::Remove(std::string_view key, std::size_t at) {
  auto found = by_key_.find(key);
  if (found == by_key_.end()) return;
  found->second.erase(at);
  if (found->second.empty()) by_key_.erase(found);
}

const PositionsByKey::Positions* PositionsByKey::Find(std::string_view key) const {
  auto found = by_key_.find(key);
  return found == by_key_.end() ? nullptr : &found->second;
}

DocumentIndex::DocumentIndex(corvmgr::AutomationConfig& config) : config_(config) {
  names_taken_.reserve(config.Processes.size());
  for (std::size_t at = 0; at < config.Processes.size(); ++at) {
    if (!config.Processes[at]) continue;
    by_name_.Add(config.Processes[at]->Name, at);
    names_taken_.insert(config.Processes[at]->Name);
    IndexProcess(at);
  }
  for (std::size_t at = 0; at < config.ReplicaSets.size(); ++at) {
    if (config.ReplicaSets[at]) replica_set_by_id_.try_emplace(config.ReplicaSets[at]->ID, at);
  }
}

// What a change may alter: the address and the replica set.
void DocumentIndex::IndexProcess(std::size_t at) {
  const Process& p = *config_.Processes[at];
  by_address_.Add(AddressKey(p), at);
  if (p.Args26.Replication) by_replica_set_.Add(p.Args26.Replication->ReplSetName, at);
}

void DocumentIndex::UnindexProcess(std::size_t at) {
  const Process& p = *config_.Processes[at];
  by_address_.Remove(AddressKey(p), at);
  if (p.Args26.Replication) by_replica_set_.Remove(p.Args26.Replication->ReplSetName, at);
}

const std::string* DocumentIndex::NameAt(const std::string& hostname, std::int64_t port) const {
  const auto* at = by_address_.Find(AddressKey(hostname, port));
  return at == nullptr ? nullptr : &config_.Processes[*at->begin()]->Name;
}

std::vector<std::size_t> DocumentIndex::InReplicaSet(const std::string& name) const {
  const auto* at = by_replica_set_.Find(name);
  return at == nullptr ? std::vector<std::size_t>{} : std::vector<std::size_t>(at->begin(), at->end());
}

void DocumentIndex::Change(std::size_t at, const std::function<void(Process&)>& change) {
  UnindexProcess(at);
  change(*config_.Processes[at]);
  IndexProcess(at);
}

void DocumentIndex::Append(Process process) {
  const std::size_t at = config_.Processes.size();
  names_taken_.insert(process.Name);
  by_name_.Add(process.Name, at);
  config_.Processes.push_back(std::move(process));
  IndexProcess(at);
}

corvmgr::ReplicaSet* DocumentIndex::FindReplicaSet(const std::string& id) {
  auto found = replica_set_by_id_.find(id);
  return found == replica_set_by_id_.end() ? nullptr : &*config_.ReplicaSets[found->second];
}

void DocumentIndex::AppendReplicaSet(corvmgr::ReplicaSet rs) {
  replica_set_by_id_.try_emplace(rs.ID, config_.ReplicaSets.size());
  config_.ReplicaSets.push_back(std::move(rs));
}

}  // namespace tessocli::convert::patch
