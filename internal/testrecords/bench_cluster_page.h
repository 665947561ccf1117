/*
 * Builds benchmark input: MakeCluster fills one cluster record from its index, MakePage gathers a
 * number of them into one response page with its total count, and ClusterPageText encodes the
 * default page once and hands back the same text on every later call.
 */
#pragma once
// Benchmark support: a page of cluster records (10,000 unless told) such as a
// large project answers, and its JSON text. Include only from benchmarks.

#include <string>

#include <fmt/core.h>

#include "internal/wire/json.h"
#include "tesseracirra/clusters_records.h"

namespace tessocli::testrecords {

inline tesseracirra::Cluster MakeCluster(int i) {
  tesseracirra::Cluster c;
  // The index modulo 16, as one hex digit, ends the id, so ids repeat every 16 clusters.
  c.ID = fmt::format("5e2211c17a3e5a48f5497de{:01x}", i % 16);
  c.GroupID = "5e2211c17a3e5a48f5497de3";
  c.Name = fmt::format("cluster-{}", i);
  c.ClusterType = "REPLICASET";
  c.BackupEnabled = false;
  c.ProviderBackupEnabled = true;
  // Fields taken from i vary between records: PitEnabled alternates, DiskSizeGB cycles from 10.5
  // to 16.5 (i=9 gives 12.5), and every third cluster is labelled prod.
  c.PitEnabled = i % 2 == 0;
  c.Paused = false;
  c.DiskSizeGB = 10.5 + i % 7;
  c.NumShards = 1;
  c.ReplicationFactor = 3;
  c.TesseraVersion = "5.0.14";
  c.TesseraMajorVersion = "5.0";
  c.TessoURI = fmt::format("tesso://cluster-{}-shard-00-00.abcde.example.net:27017", i);
  c.TessoURIUpdated = "2026-12-01T10:00:00Z";
  c.CreateDate = "2026-11-30T09:15:00Z";
  c.SrvAddress = fmt::format("tesso+srv://cluster-{}.abcde.example.net", i);
  c.StateName = "IDLE";
  c.EncryptionAtRestProvider = "NONE";
  c.Labels = {{"team", "storage"}, {"env", i % 3 == 0 ? "prod" : "dev"}};
  // emplace creates the optional sub-record in place and returns a reference, so the lines after
  // it fill the stored value.
  auto& provider = c.ProviderSettings.emplace();
  provider.ProviderName = "AWS";
  provider.RegionName = "US_EAST_1";
  provider.InstanceSizeName = "M10";
  provider.DiskIOPS = 3000;
  provider.EncryptEBSVolume = true;
  provider.VolumeType = "STANDARD";
  auto& scaling = c.AutoScaling.emplace();
  scaling.DiskGBEnabled = true;
  scaling.Compute.emplace().Enabled = false;
  tesseracirra::ReplicationSpec spec;
  spec.ID = "5e2211c17a3e5a48f5497de4";
  spec.NumShards = 1;
  spec.ZoneName = "Zone 1";
  spec.RegionsConfig["US_EAST_1"] = {0, 3, 7, 0};
  c.ReplicationSpecs = {spec};
  c.ReplicationSpec["US_EAST_1"] = {0, 3, 7, 0};
  auto& strings = c.ConnectionStrings.emplace();
  // Built from TessoURI, which must already be set above.
  strings.Standard = c.TessoURI + ",cluster-shard-00-01.abcde.example.net:27017/?ssl=true&authSource=admin";
  strings.StandardSrv = c.SrvAddress;
  c.Links = {{"self", fmt::format("https://cloud.example.net/api/cirra/v1.0/groups/x/clusters/cluster-{}", i)}};
  return c;
}

inline tesseracirra::clustersResponse MakePage(int clusters = 10000) {
  tesseracirra::clustersResponse page;
  for (int i = 0; i < clusters; ++i) page.Results.push_back(MakeCluster(i));
  page.TotalCount = clusters;
  page.Links = {{"self", "https://cloud.example.net/api/cirra/v1.0/groups/x/clusters?pageNum=1"}};
  return page;
}

// The page as the service sends it (compact JSON).
inline const std::string& ClusterPageText() {
  // A function-local static: the page is built and encoded on the first call only, and that text
  // is reused afterwards.
  static const std::string text = *wire::EncodeBody(wire::RefOf(MakePage()));
  return text;
}

}  // namespace tessocli::testrecords
