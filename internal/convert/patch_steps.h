#pragma once
// The steps of merging a cluster description into the automation
// configuration document, shared by the files of the merge.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "corvmgr/automation_records.h"
#include "internal/convert/cluster_config.h"

namespace tessocli::convert::patch {

// Makes the process record of a description; the text is the replica set's
// name (members) or the cluster's name (routers).
using ProcessBuilder = std::function<corvmgr::Process(const ProcessConfig&, const std::string&)>;

corvmgr::Process NewReplicaSetProcess(const ProcessConfig& p, const std::string& rsName);
corvmgr::Process NewConfigRSProcess(const ProcessConfig& p, const std::string& rsName);
corvmgr::Process NewTessosProcess(const ProcessConfig& p, const std::string& clusterName);

// The member record of a process description at position id.
corvmgr::Member NewMember(const ProcessConfig& p, std::int64_t id);

// A hash of texts that finds a std::string key by a string_view.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

// Positions of a document list's elements under a text key, in list order
// for each key. A key holds few positions (one name or address seldom has
// more than one process), so adding and removing cost little.
class PositionsByKey {
 public:
  void Add(std::string_view key, std::size_t at);
  void Remove(std::string_view key, std::size_t at);
  // Empty when the key has none.
  std::span<const std::size_t> Find(std::string_view key) const;

 private:
  TextMap<std::vector<std::size_t>> by_key_;
};

// The document's processes and replica sets, indexed once for a whole merge:
// processes by address, by name and by replica set, and replica sets by id.
// Each step of the merge changes the document through it, so the index stays
// true from the first shard to the routers and each lookup costs the same
// however large the document.
class DocumentIndex {
 public:
  using ProcessChange = std::function<void(corvmgr::Process&)>;

  explicit DocumentIndex(corvmgr::AutomationConfig& config);

  const corvmgr::AutomationConfig& Document() const { return config_; }

  // The name of the first process at that host name and port; null when none.
  const std::string* NameAt(const std::string& hostname, std::int64_t port) const;
  // Whether a process of the document has the name, or a process of this
  // merge was given it.
  bool NameTaken(const std::string& name) const;
  void TakeName(const std::string& name) { given_names_.insert(name); }

  // The positions of the processes of that name, in document order.
  std::span<const std::size_t> Named(const std::string& name) const { return by_name_.Find(name); }

  // Changes every process of the replica set (args2_6.replication.replSetName),
  // or the process at a position. A change may not rename a process.
  void ChangeReplicaSet(const std::string& name, const ProcessChange& change);
  void Change(std::size_t at, const ProcessChange& change);
  void Append(corvmgr::Process process);

  // The first replica set of that id; null when none.
  corvmgr::ReplicaSet* FindReplicaSet(const std::string& id);
  void AppendReplicaSet(corvmgr::ReplicaSet rs);

 private:
  void Index(std::size_t at);

  corvmgr::AutomationConfig& config_;
  PositionsByKey by_address_;
  PositionsByKey by_name_;
  // Every process that has been in a replica set since the index was made,
  // by that set's name: a process that has left one is passed over there.
  TextMap<std::vector<std::size_t>> was_in_replica_set_;
  TextMap<std::size_t> replica_set_by_id_;
  std::unordered_set<std::string> given_names_;
};

// Names the processes of one replica set (or the routers) of a merge.
class ProcessNamer {
 public:
  ProcessNamer(DocumentIndex& index, std::vector<std::string> parts);

  // Settles an empty name: the name of the first document process at the same
  // host name and port, else the parts and n joined with "_", n counted up past
  // every name the document or this merge already uses. Calls come in rising n.
  void Name(ProcessConfig& p, std::size_t n);

 private:
  std::string Generate(std::size_t n);

  DocumentIndex& index_;
  std::vector<std::string> parts_;
  // Every number from the previous search's start up to here is taken, so a
  // later search starts no lower.
  std::size_t next_free_ = 0;
};

// Null entries of a description's list are skipped.
void DropNullEntries(ProcessConfigs& list);

// Merges one replica set (R1 to R5).
Status MergeReplicaSet(RSConfig& rs, const ProcessBuilder& build, const std::vector<std::string>& prefix,
                       DocumentIndex& index);

// Step P: the built processes into `processes`; name is the replica set's or
// the cluster's.
void MergeProcesses(std::vector<corvmgr::Process> built, const std::string& name, DocumentIndex& index);

}  // namespace tessocli::convert::patch
