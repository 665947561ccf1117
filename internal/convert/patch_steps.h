#pragma once
// The steps of merging a cluster description into the automation
// configuration document, shared by the files of the merge.

#include <functional>
#include <string>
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

// Names the processes of one merge. It indexes the document's processes once,
// so each name costs the same however many processes the document holds; the
// document must not change while it is in use.
class ProcessNamer {
 public:
  ProcessNamer(const corvmgr::AutomationConfig& config, std::vector<std::string> parts);

  // Settles an empty name: the name of the first document process at the same
  // host name and port, else the parts and n joined with "_", n counted up past
  // every name the document or this merge already uses. Calls come in rising n.
  void Name(ProcessConfig& p, std::size_t n);

 private:
  std::string Generate(std::size_t n);

  std::unordered_map<std::string, std::string> by_address_;
  std::unordered_set<std::string> taken_;
  std::vector<std::string> parts_;
  // Every number from the previous search's start up to here is taken, so a
  // later search starts no lower.
  std::size_t next_free_ = 0;
};

// Null entries of a description's list are skipped.
void DropNullEntries(ProcessConfigs& list);

// Merges one replica set (R1 to R5).
Status MergeReplicaSet(RSConfig& rs, const ProcessBuilder& build, const std::vector<std::string>& prefix,
                       corvmgr::AutomationConfig& config);

// Step P: the built processes into `processes`; name is the replica set's or
// the cluster's.
void MergeProcesses(std::vector<corvmgr::Process> built, const std::string& name, corvmgr::AutomationConfig& config);

}  // namespace tessocli::convert::patch
