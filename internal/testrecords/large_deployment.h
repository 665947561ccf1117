#pragma once
// Test and benchmark support: a document whose replica set "big" has n
// members, each the host of one process, beside a replica set "small" of one.
// Include only from tests and benchmarks.

#include <fmt/core.h>

#include "corvmgr/automation_records.h"

namespace tessocli::testrecords {

inline corvmgr::AutomationConfig LargeReplicaSet(int n) {
  corvmgr::AutomationConfig c;
  auto add = [&](corvmgr::ReplicaSet& rs, std::string name, int port) {
    corvmgr::Process p;
    p.Name = name;
    p.Hostname = "host";
    p.Args26.NET.Port = port;
    c.Processes.push_back(std::move(p));
    corvmgr::Member m;
    m.Host = std::move(name);
    rs.Members.push_back(std::move(m));
  };
  c.Processes.reserve(static_cast<std::size_t>(n) + 1);
  corvmgr::ReplicaSet big, small;
  big.ID = "big";
  small.ID = "small";
  add(small, "small_1", 1);
  for (int i = 0; i < n; ++i) add(big, fmt::format("big_{}", i), 10000 + i);
  c.ReplicaSets.push_back(std::move(big));
  c.ReplicaSets.push_back(std::move(small));
  return c;
}

}  // namespace tessocli::testrecords
