/*
 * Defines the online archive `create` command. Flags fill CreateOpts. The CheckPartitions step
 * runs before Printing and the request, so more than two partition fields fail without calling the
 * service. The run builds an archive record from the options and passes it, with the cluster name,
 * to CreateOnlineArchive for the configured project.
 */
#include <fmt/core.h>

#include "internal/cli/cirra/onlinearchive/onlinearchive.h"
#include "internal/cli/flag_names.h"
#include "internal/cli/require/require.h"
#include "internal/store/online_archives.h"
#include "tesseracirra/online_archive_records.h"

namespace tessocli::cirra::onlinearchive {

struct CreateOpts : cli::DescribeCommandOpts {
  std::string clusterName;
  std::string dbName;
  std::string collection;
  std::string dateField;
  std::string dateFormat;
  // Days, read from a Float64 flag and sent as ExpireAfterDays. The flag is required, though 0 can
  // still be typed.
  double archiveAfter = 0;
  std::vector<std::string> partitions;

  // E.g. three --partition values fail with "got: 3"; zero, one or two pass.
  Status CheckPartitions() const {
    if (partitions.size() > 2) {
      return Fail(Errorf("can only define up to 2 partition fields, got: {}", partitions.size()));
    }
    return Ok();
  }

  // The date settings go into Criteria. Partition fields keep the order they were given: the first
  // gets Order 0 and the second Order 1, so position on the command line decides rank.
  tesseracirra::OnlineArchive NewOnlineArchive() const {
    tesseracirra::OnlineArchive archive{
        .CollName = collection,
        .Criteria = tesseracirra::OnlineArchiveCriteria{
            .DateField = dateField, .DateFormat = dateFormat, .ExpireAfterDays = archiveAfter},
        .DBName = dbName};
    for (std::size_t i = 0; i < partitions.size(); ++i) {
      archive.PartitionFields.push_back({.FieldName = partitions[i], .Order = static_cast<double>(i)});
    }
    return archive;
  }
};

std::unique_ptr<cmdline::Command> CreateBuilder() {
  auto opts = std::make_shared<CreateOpts>();
  auto cmd = cli::DescribeCommand(
      opts,
      {.use = "create", .shortText = "Create an online archive for a cluster.", .args = require::NoArgs()},
      "Online archive '{{.ID}}' created.\n",
      // Too many partitions are refused before the project is looked at.
      {cli::Check(&CreateOpts::CheckPartitions), cli::Printing},
      [](store::OnlineArchiveCreator& store, CreateOpts& opts) {
        return store.CreateOnlineArchive(opts.ConfigProjectID(), opts.clusterName, opts.NewOnlineArchive());
      });
  AddClusterNameFlag(*cmd, opts->clusterName);
  auto& flags = cmd->Flags();
  flags.StringVar(&opts->dbName, "db", "", cli::usage::Database);
  flags.StringVar(&opts->collection, "collection", "", cli::usage::Collection);
  flags.StringVar(&opts->dateField, "dateField", "", "Name of an already indexed date field from the documents.");
  // ISODATE is the default; other values are passed on without being checked here.
  flags.StringVar(&opts->dateFormat, "dateFormat", "ISODATE",
                  "Date format for the date field. \nValid values: ISODATE|EPOCH_SECONDS|EPOCH_MILLIS|EPOCH_NANOSECONDS.");
  flags.Float64Var(&opts->archiveAfter, "archiveAfter", 0, cli::usage::ArchiveAfterDays);
  // Repeated or comma-separated values add up, and the two-field limit is checked only when the
  // command runs.
  flags.StringSliceVar(&opts->partitions, "partition", {},
                       "Fields to use to partition data. You can specify up to two frequently queried fields to use "
                       "for partitioning data.");
  // The cluster name flag comes from AddClusterNameFlag and is not marked required in this loop;
  // the result of MarkFlagRequired is discarded.
  for (const char* required : {"db", "collection", "dateField", "archiveAfter"}) (void)cmd->MarkFlagRequired(required);
  return cmd;
}

}  // namespace tessocli::cirra::onlinearchive
