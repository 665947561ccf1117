#include "atmcfg/atmcfg.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include <fmt/core.h>

#include "corvmgr/automation_records.h"
#include "corvmgr/search.h"
#include "internal/errors/gofmt.h"
#include "internal/wire/present.h"

namespace tessocli::atmcfg {
namespace {

using corvmgr::AutomationConfig;
using corvmgr::ConfigVersion;
using corvmgr::Process;
using ProcessChange = std::function<void(Process&)>;

// Routers (processes whose `cluster` is the name) are processes of a sharded
// cluster, but compaction does not reach them.
enum class Routers { kInclude, kLeaveOut };

// Removes the present elements that `doomed` accepts; absent ones and the
// rest keep their order, and a list that was present stays present when it
// runs empty.
template <class T, class Predicate>
void EraseIf(wire::List<std::optional<T>>& list, Predicate doomed) {
  const bool present = list.Present();
  std::erase_if(list.Items(), [&](const std::optional<T>& element) { return element && doomed(*element); });
  if (present) list.SetPresent(true);
}

// Removes one element; a list that was present stays present when it runs empty.
template <class T>
void EraseAt(wire::List<T>& list, std::size_t at) {
  const bool present = list.Present();
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
  if (present) list.SetPresent(true);
}

// Removes the elements at the positions marked; the rest keep their order and
// a list that was present stays present when it runs empty.
template <class T>
void EraseMarked(wire::List<T>& list, const std::vector<bool>& marked) {
  const bool present = list.Present();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (marked[i]) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
  if (present) list.SetPresent(true);
}

std::string ProcessKey(const Process& p) {
  return fmt::format("{}:{}", p.Hostname, p.Args26.NET.Port);
}

// The document's replica sets by id (the first of an id) and processes by
// name (all of a name, in document order), found once per edit: an edit that
// scanned the processes for every member would cost the square of a large
// replica set. Names are viewed in place, so the edit may change anything
// but a process's name or the lists' lengths while the index lives.
class Index {
 public:
  explicit Index(AutomationConfig& c) : c_(c) {
    for (std::size_t i = 0; i < c.ReplicaSets.size(); ++i) {
      if (c.ReplicaSets[i]) replica_sets_.try_emplace(c.ReplicaSets[i]->ID, i);
    }
    for (std::size_t i = 0; i < c.Processes.size(); ++i) {
      if (c.Processes[i]) processes_[c.Processes[i]->Name].push_back(i);
    }
  }

  const corvmgr::ReplicaSet* ReplicaSet(std::string_view id) const {
    auto at = replica_sets_.find(id);
    return at == replica_sets_.end() ? nullptr : &*c_.ReplicaSets[at->second];
  }

  // For each member in order, every process named by the member's host.
  void ForEachMember(const corvmgr::ReplicaSet& rs, const ProcessChange& visit) const {
    for (const corvmgr::Member& member : rs.Members) {
      auto named = processes_.find(member.Host);
      if (named == processes_.end()) continue;
      for (std::size_t at : named->second) visit(*c_.Processes[at]);
    }
  }

 private:
  AutomationConfig& c_;
  std::unordered_map<std::string_view, std::size_t> replica_sets_;
  std::unordered_map<std::string_view, std::vector<std::size_t>> processes_;
};

std::optional<std::size_t> ShardedAt(const AutomationConfig& c, std::string_view name) {
  auto [at, found] = corvmgr::search::ShardingConfig(
      c.Sharding, [&](const corvmgr::ShardingConfig& s) { return s.Name == name; });
  return found ? std::optional(at) : std::nullopt;
}

void ForEachReplicaSetProcess(const Index& index, std::string_view id, const ProcessChange& visit) {
  if (const corvmgr::ReplicaSet* rs = index.ReplicaSet(id)) index.ForEachMember(*rs, visit);
}

void ForEachProcess(AutomationConfig& c, std::string_view cluster, Routers routers,
                    const ProcessChange& visit) {
  const Index index(c);
  ForEachReplicaSetProcess(index, cluster, visit);
  auto sharded = ShardedAt(c, cluster);
  if (!sharded) return;
  const corvmgr::ShardingConfig& config = *c.Sharding[*sharded];
  for (const corvmgr::Shard& shard : wire::PresentElements(config.Shards)) {
    ForEachReplicaSetProcess(index, shard.ID, visit);
  }
  ForEachReplicaSetProcess(index, config.ConfigServerReplica, visit);
  if (routers == Routers::kLeaveOut) return;
  for (Process& p : wire::PresentElements(c.Processes)) {
    if (p.Cluster == cluster) visit(p);
  }
}

// An empty list changes every process of the cluster; otherwise only the
// listed ones, and every listed key must name a process of the cluster.
Status ChangeProcesses(AutomationConfig& c, std::string_view cluster, Routers routers,
                       const ProcessKeys& keys, const ProcessChange& change) {
  if (keys.empty()) {
    ForEachProcess(c, cluster, routers, change);
    return Ok();
  }
  std::map<std::string, bool, std::less<>> found;
  for (const std::string& key : keys) found.emplace(key, false);
  ForEachProcess(c, cluster, routers, [&](Process& p) {
    auto entry = found.find(ProcessKey(p));
    if (entry == found.end()) return;
    change(p);
    entry->second = true;
  });
  std::vector<std::string> missing;
  for (const std::string& key : keys) {
    bool& reported = found.find(key)->second;
    if (!reported) missing.push_back(key);
    reported = true;  // a key listed twice is reported once
  }
  if (missing.empty()) return Ok();
  const Error& cause = ErrProcessNotFound();
  return Fail(Wrapf(cause, "{} in {}: {}", cause.Message(), cluster, errors::List(missing)));
}

ProcessChange SetDisabled(bool disabled) {
  return [disabled](Process& p) { p.Disabled = disabled; };
}

ProcessChange SetLastRestart(std::string when) {
  return [when = std::move(when)](Process& p) { p.LastRestart = when; };
}

ProcessChange SetLastCompact(std::string_view timestamp, Clock now) {
  std::string when = timestamp.empty() ? Timestamp(now()) : std::string(timestamp);
  return [when = std::move(when)](Process& p) { p.LastCompact = when; };
}

// One kind of agent entry: its list in the document, the version a new entry
// gets, and the word its messages use.
struct AgentKind {
  wire::List<std::optional<ConfigVersion>> AutomationConfig::*entries;
  std::string_view version;
  std::string_view noun;
};
constexpr AgentKind kMonitoring{&AutomationConfig::MonitoringVersions, "7.2.0.488-1", "monitoring"};
constexpr AgentKind kBackup{&AutomationConfig::BackupVersions, "7.8.1.1109-1", "backup"};

auto OnHost(std::string_view host) {
  return [host](const std::optional<ConfigVersion>& v) { return v && v->Hostname == host; };
}

Status EnableAgent(AutomationConfig& c, const AgentKind& kind, std::string_view host) {
  auto& entries = c.*kind.entries;
  if (std::ranges::any_of(entries, OnHost(host))) {
    return Fail(Errorf("{} already enabled for '{}'", kind.noun, host));
  }
  ConfigVersion entry;
  entry.Name = kind.version;
  entry.Hostname = host;
  entries.push_back(std::move(entry));
  return Ok();
}

Status DisableAgent(AutomationConfig& c, const AgentKind& kind, std::string_view host) {
  auto& entries = c.*kind.entries;
  auto entry = std::ranges::find_if(entries, OnHost(host));
  if (entry == entries.end()) return Fail(Errorf("no {} for '{}'", kind.noun, host));
  EraseAt(entries, static_cast<std::size_t>(entry - entries.begin()));
  return Ok();
}

// Removes, for each id listed, the first replica set of that id still in the
// document (an id listed twice removes two), then every process that a removed
// member names: one pass over each list, however many members and shards.
void RemoveReplicaSets(AutomationConfig& c, const std::vector<std::string>& ids) {
  std::unordered_map<std::string_view, std::size_t> wanted;
  for (const std::string& id : ids) ++wanted[id];
  std::vector<bool> doomed(c.ReplicaSets.size(), false);
  std::unordered_set<std::string_view> hosts;
  for (std::size_t i = 0; i < c.ReplicaSets.size(); ++i) {
    if (!c.ReplicaSets[i]) continue;
    auto left = wanted.find(c.ReplicaSets[i]->ID);
    if (left == wanted.end() || left->second == 0) continue;
    --left->second;
    doomed[i] = true;
    for (const corvmgr::Member& member : c.ReplicaSets[i]->Members) hosts.insert(member.Host);
  }
  EraseIf(c.Processes, [&](const Process& p) { return hosts.contains(p.Name); });
  EraseMarked(c.ReplicaSets, doomed);
}

void RemoveSharded(AutomationConfig& c, std::string_view name) {
  auto sharded = ShardedAt(c, name);
  if (!sharded) return;
  const corvmgr::ShardingConfig removed = std::move(*c.Sharding[*sharded]);
  EraseAt(c.Sharding, *sharded);
  std::vector<std::string> ids;
  for (const corvmgr::Shard& shard : wire::PresentElements(removed.Shards)) ids.push_back(shard.ID);
  ids.push_back(removed.ConfigServerReplica);
  RemoveReplicaSets(c, ids);
  EraseIf(c.Processes, [&](const Process& p) { return p.Cluster == name; });
}

// Element i of a key pair; a short pair has none there, which equals only
// another missing element.
std::optional<std::string_view> PairElement(const corvmgr::Texts& pair, std::size_t i) {
  if (i >= pair.size()) return std::nullopt;
  return pair[i];
}

bool SameKeys(const corvmgr::IndexKey& a, const corvmgr::IndexKey& b) {
  return std::ranges::equal(a, b, [](const corvmgr::Texts& x, const corvmgr::Texts& y) {
    return PairElement(x, 0) == PairElement(y, 0) && PairElement(x, 1) == PairElement(y, 1);
  });
}

bool SameIndex(const corvmgr::IndexConfig& a, const corvmgr::IndexConfig& b) {
  return a.RSName == b.RSName && a.CollectionName == b.CollectionName && a.DBName == b.DBName &&
         SameKeys(a.Key, b.Key);
}

constexpr std::string_view kCR = "TESSERA-CR";
constexpr std::string_view kScramSha256 = "SCRAM-SHA-256";
constexpr std::size_t kGeneratedLength = 500;

void AppendOnce(corvmgr::Texts& list, const std::string& name) {
  if (std::ranges::find(list, name) == list.end()) list.push_back(name);
}

Status ApplyMechanism(corvmgr::Auth& auth, const std::string& name) {
  if (name != kCR && name != kScramSha256) return Fail(Errorf("unsupported mechanism {}", name));
  if (name == kScramSha256 && auth.AutoAuthMechanism.empty()) auth.AutoAuthMechanism = name;
  AppendOnce(auth.DeploymentAuthMechanisms, name);
  AppendOnce(auth.AutoAuthMechanisms, name);
  return Ok();
}

// The automation agent's own user, password, shared key and key files.
Status FillAgentCredentials(corvmgr::Auth& auth, const randgen::ByteSource& source) {
  if (auth.AutoUser.empty() && auth.AutoPwd.empty()) {
    auto password = randgen::GenerateRandomASCIIString(kGeneratedLength, source);
    if (!password) return Fail(password.error());
    auth.AutoUser = "qvs-automation";
    auth.AutoPwd = std::move(*password);
  }
  if (auth.Key.empty()) {
    auto key = randgen::GenerateRandomBase64String(kGeneratedLength, source);
    if (!key) return Fail(key.error());
    auth.Key = std::move(*key);
  }
  if (auth.Keyfile.empty()) auth.Keyfile = "/var/lib/tessera-qvs-automation/keyfile";
  if (auth.KeyfileWindows.empty()) {
    auth.KeyfileWindows = "%SystemDrive%\\QVSAutomation\\versions\\keyfile";
  }
  return Ok();
}

}  // namespace

std::chrono::system_clock::time_point SystemNow() { return std::chrono::system_clock::now(); }

std::string Timestamp(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.tm_year + 1900,
                                 local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                 local.tm_sec);
  const long offset = local.tm_gmtoff;
  if (offset == 0) return text + "Z";
  const long minutes = (offset < 0 ? -offset : offset) / 60;
  return text + fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

const Error& ErrProcessNotFound() {
  static const Error err("process not found");
  return err;
}

void Shutdown(AutomationConfig& c, std::string_view cluster) {
  ForEachProcess(c, cluster, Routers::kInclude, SetDisabled(true));
}

Status ShutdownProcessesByClusterName(AutomationConfig& c, std::string_view cluster,
                                      const ProcessKeys& keys) {
  return ChangeProcesses(c, cluster, Routers::kInclude, keys, SetDisabled(true));
}

void Startup(AutomationConfig& c, std::string_view cluster) {
  ForEachProcess(c, cluster, Routers::kInclude, SetDisabled(false));
}

Status StartupProcessesByClusterName(AutomationConfig& c, std::string_view cluster,
                                     const ProcessKeys& keys) {
  return ChangeProcesses(c, cluster, Routers::kInclude, keys, SetDisabled(false));
}

void Restart(AutomationConfig& c, std::string_view cluster, Clock now) {
  ForEachProcess(c, cluster, Routers::kInclude, SetLastRestart(Timestamp(now())));
}

Status RestartProcessesByClusterName(AutomationConfig& c, std::string_view cluster,
                                     const ProcessKeys& keys, Clock now) {
  return ChangeProcesses(c, cluster, Routers::kInclude, keys, SetLastRestart(Timestamp(now())));
}

void ReclaimFreeSpaceWithLastCompact(AutomationConfig& c, std::string_view cluster,
                                     std::string_view timestamp, Clock now) {
  ForEachProcess(c, cluster, Routers::kLeaveOut, SetLastCompact(timestamp, now));
}

Status ReclaimFreeSpaceForProcessesByClusterName(AutomationConfig& c, std::string_view cluster,
                                                 std::string_view timestamp,
                                                 const ProcessKeys& keys, Clock now) {
  return ChangeProcesses(c, cluster, Routers::kLeaveOut, keys, SetLastCompact(timestamp, now));
}

Status EnableMonitoring(AutomationConfig& c, std::string_view host) {
  return EnableAgent(c, kMonitoring, host);
}

Status DisableMonitoring(AutomationConfig& c, std::string_view host) {
  return DisableAgent(c, kMonitoring, host);
}

Status EnableBackup(AutomationConfig& c, std::string_view host) {
  return EnableAgent(c, kBackup, host);
}

Status DisableBackup(AutomationConfig& c, std::string_view host) {
  return DisableAgent(c, kBackup, host);
}

void RemoveByClusterName(AutomationConfig& c, std::string_view cluster) {
  RemoveReplicaSets(c, {std::string(cluster)});
  RemoveSharded(c, cluster);
}

void AddUser(AutomationConfig& c, corvmgr::TesseraUser user) {
  c.Auth.UsersWanted.push_back(std::move(user));
}

Status RemoveUser(AutomationConfig& c, std::string_view user, std::string_view db) {
  auto& users = c.Auth.UsersWanted;
  auto [at, found] = corvmgr::search::TesseraUsers(users, [&](const corvmgr::TesseraUser& u) {
    return u.Username == user && u.Database == db;
  });
  if (!found) return Fail(Errorf("user '{}' not found for '{}'", user, db));
  EraseAt(users, at);
  return Ok();
}

Status AddIndexConfig(AutomationConfig* c, corvmgr::IndexConfig index) {
  if (c == nullptr) return Fail("the Automation Config has not been initialized");
  auto [at, found] = corvmgr::search::TesseraIndexes(
      c->IndexConfigs, [&](const corvmgr::IndexConfig& existing) { return SameIndex(existing, index); });
  if (found) return Fail("index already exists");
  c->IndexConfigs.push_back(std::move(index));
  return Ok();
}

Status EnableMechanism(AutomationConfig& c, const std::vector<std::string>& mechanisms,
                       const randgen::ByteSource& source) {
  corvmgr::Auth& auth = c.Auth;
  auth.Disabled = false;
  for (const std::string& name : mechanisms) {
    if (auto st = ApplyMechanism(auth, name); !st) return st;
  }
  return FillAgentCredentials(auth, source);
}

}  // namespace tessocli::atmcfg
