#pragma once
// The `dataLakes` group of the cirra tree: list, describe, create, delete and
// update the data lakes of a project.

#include <memory>

#include "internal/cmdline/command.h"

namespace tessocli::cirra::datalake {

// The usage texts of --role and --testBucket, shared by create and update.
inline constexpr const char* kRoleUsage =
    "Amazon Resource Name (ARN) of the role which Cirra Data Lake uses for accessing the data stores.";
inline constexpr const char* kTestBucketUsage =
    "Name of an S3 data bucket which Data Lake uses to validate the provided role.";

std::unique_ptr<cmdline::Command> Builder();

std::unique_ptr<cmdline::Command> ListBuilder();
std::unique_ptr<cmdline::Command> DescribeBuilder();
std::unique_ptr<cmdline::Command> CreateBuilder();
std::unique_ptr<cmdline::Command> DeleteBuilder();
std::unique_ptr<cmdline::Command> UpdateBuilder();

}  // namespace tessocli::cirra::datalake
