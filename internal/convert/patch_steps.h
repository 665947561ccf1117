#pragma once
// The steps of merging a cluster description into the automation
// configuration document, shared by the files of the merge.

#include <functional>
#include <string>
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

// Settles an empty name: the name of the document process at the same host
// name and port, else parts and n joined with "_", n counted up past every
// name the document or this merge already uses.
void SetProcessName(ProcessConfig& p, const corvmgr::AutomationConfig& config, std::vector<std::string> parts,
                    std::size_t n, std::vector<std::string>& used);

// Null entries of a description's list are skipped.
void DropNullEntries(ProcessConfigs& list);

// Merges one replica set (R1 to R5).
Status MergeReplicaSet(RSConfig& rs, const ProcessBuilder& build, const std::vector<std::string>& prefix,
                       corvmgr::AutomationConfig& config);

// Step P: the built processes into `processes`; name is the replica set's or
// the cluster's.
void MergeProcesses(std::vector<corvmgr::Process> built, const std::string& name, corvmgr::AutomationConfig& config);

}  // namespace tessocli::convert::patch
