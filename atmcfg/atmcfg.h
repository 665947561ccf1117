#pragma once
// Edits of a management-server project's automation configuration document in
// memory, between reading it and writing it back whole. No operation sends a
// request; a failed one may leave part of its change in the document, so the
// caller writes the document back only after a success.
//
// A cluster is named by one text that may name a replica set and a sharded
// cluster at once; both count. Its processes are the members of the replica
// set of that name, then of the sharded cluster of that name: its shards'
// replica sets, its config server's replica set and its routers (the processes
// whose `cluster` is the name). Processes are named "hostname:port".

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "internal/errors/error.h"
#include "internal/randgen/randgen.h"

namespace tessocli::corvmgr {
struct AutomationConfig;
struct TesseraUser;
struct IndexConfig;
}  // namespace tessocli::corvmgr

namespace tessocli::atmcfg {

using ProcessKeys = std::vector<std::string>;  // "host:port"

// Where the time stamps that the edits write come from.
using Clock = std::chrono::system_clock::time_point (*)();
std::chrono::system_clock::time_point SystemNow();

// Local time in RFC 3339 form with whole seconds: "2026-12-14T15:04:05+01:00",
// or a trailing "Z" when the local zone is UTC.
std::string Timestamp(std::chrono::system_clock::time_point when);

// "process not found". The filtered operations wrap it as
// "process not found in <cluster>: [<keys not found>]".
const Error& ErrProcessNotFound();

// An empty key list means every process of the cluster.
void Shutdown(corvmgr::AutomationConfig& c, std::string_view cluster);
Status ShutdownProcessesByClusterName(corvmgr::AutomationConfig& c, std::string_view cluster,
                                      const ProcessKeys& keys);
void Startup(corvmgr::AutomationConfig& c, std::string_view cluster);
Status StartupProcessesByClusterName(corvmgr::AutomationConfig& c, std::string_view cluster,
                                     const ProcessKeys& keys);
// Every process reached gets one time stamp, taken when the operation starts.
void Restart(corvmgr::AutomationConfig& c, std::string_view cluster, Clock now = SystemNow);
Status RestartProcessesByClusterName(corvmgr::AutomationConfig& c, std::string_view cluster,
                                     const ProcessKeys& keys, Clock now = SystemNow);

// Compaction reaches replica-set members only, never routers. An empty time
// stamp means now.
void ReclaimFreeSpaceWithLastCompact(corvmgr::AutomationConfig& c, std::string_view cluster,
                                     std::string_view timestamp, Clock now = SystemNow);
Status ReclaimFreeSpaceForProcessesByClusterName(corvmgr::AutomationConfig& c,
                                                 std::string_view cluster,
                                                 std::string_view timestamp,
                                                 const ProcessKeys& keys, Clock now = SystemNow);

// Agent entries of a host in `monitoringVersions` and `backupVersions`.
Status EnableMonitoring(corvmgr::AutomationConfig& c, std::string_view host);
Status DisableMonitoring(corvmgr::AutomationConfig& c, std::string_view host);
Status EnableBackup(corvmgr::AutomationConfig& c, std::string_view host);
Status DisableBackup(corvmgr::AutomationConfig& c, std::string_view host);

// Removes the cluster's replica sets, sharded cluster and processes; agents,
// users and index entries stay. An unknown name changes nothing.
void RemoveByClusterName(corvmgr::AutomationConfig& c, std::string_view cluster);

// Appends to `auth.usersWanted` without looking for an existing user.
void AddUser(corvmgr::AutomationConfig& c, corvmgr::TesseraUser user);
Status RemoveUser(corvmgr::AutomationConfig& c, std::string_view user, std::string_view db);

// Fails with "index already exists" when an entry of the same replica set,
// database, collection and key pairs exists (options and collation aside).
Status AddIndexConfig(corvmgr::AutomationConfig* c, corvmgr::IndexConfig index);

// Turns authentication on with "TESSERA-CR" and/or "SCRAM-SHA-256" and fills
// in the automation agent's user, password, key and key files where empty.
Status EnableMechanism(corvmgr::AutomationConfig& c, const std::vector<std::string>& mechanisms,
                       const randgen::ByteSource& source = randgen::SystemSource());

}  // namespace tessocli::atmcfg
