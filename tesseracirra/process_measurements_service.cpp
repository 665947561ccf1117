/*
 * Implements the List call of the five process services whose classes the .inc rows expand. Each
 * call checks its arguments first, so a failed check returns an error and sends nothing. It then
 * joins host and port into one "host:port" segment and hands a path tail and its arguments to
 * GetBelowProcess. GetBelowProcess builds the full path below the project's process, adds the
 * options as a query and decodes the answer of a bodiless GET. Only the disk and database lists
 * check the port; the three series calls send whatever port they get.
 */
#include "tesseracirra/process_measurements_service.h"

#include <fmt/format.h>

namespace tessocli::tesseracirra {

// The header expands the same row list with DECLARE; here it is expanded with DEFINE, and the
// macro is undefined at once so the next expansion chooses its own mode.
#define TESSOCLI_SERVICE_ROWS DEFINE
#include "tesseracirra/process_measurements_service.inc"
#undef TESSOCLI_SERVICE_ROWS

namespace {

// The two placeholders take the project and the "host:port" segment in that order; a tail may add
// a third placeholder for a partition or database.
constexpr std::string_view kProcessMeasurementsRoot = "api/cirra/v1.0/groups/{}/processes/{}";

// A GET below a process: the project, then "host:port", then the member (a
// partition or database) when the path has one.
template <class T>
Result<T> GetBelowProcess(RequestDoer& doer, const Context& ctx, std::string_view tail,
                          std::initializer_list<PathArg> args, const std::optional<wire::Ref>& options,
                          Response* response) {
  // fmt::format only joins the root and the tail, and braces inside the tail pass through
  // unchanged. So "/disks/{}/measurements" with p, h:27017 and data becomes
  // "/api/cirra/v1.0/groups/p/processes/h:27017/disks/data/measurements" (the target the test
  // expects), filled from args in order.
  const auto path = Path(fmt::format("{}{}", kProcessMeasurementsRoot, tail), args);
  // There is no request body. The answer is decoded into T, and response receives the call's HTTP
  // details.
  return Call<answer::Decoded<T>>(doer, ctx, "GET", WithQuery(path, options), std::nullopt, response);
}

// A null options pointer yields no query at all (the test's nullptr calls have no "?"); otherwise
// WithQuery reads the record through the reference.
template <class Options>
std::optional<wire::Ref> OptionsRef(const Options* options) {
  if (options == nullptr) return std::nullopt;
  return wire::RefOf(*options);
}

// hostArg is only the name used in the error, so callers report "host" or "hostName". groupID is
// checked first, so when both are empty the error is about groupID.
Status CheckProcess(std::string_view groupID, std::string_view hostArg, std::string_view host) {
  if (groupID.empty()) return Fail(MustBeSet("groupID"));
  if (host.empty()) return Fail(MustBeSet(std::string(hostArg)));
  return {};
}

// Adds the port check of the plain lists: 0 and -1 both fail with "port is invalid because must be
// valid".
Status CheckListedProcess(std::string_view groupID, std::string_view host, std::int64_t port) {
  if (auto status = CheckProcess(groupID, "host", host); !status) return status;
  if (port <= 0) return Fail(NewArgError("port", "must be valid"));
  return {};
}

}  // namespace

Result<ProcessMeasurements> ProcessMeasurementsService::List(const Context& ctx, std::string_view groupID,
                                                             std::string_view host, std::int64_t port,
                                                             const ProcessMeasurementListOptions* options,
                                                             Response* response) {
  // The port is not checked here, so port 0 is sent as "h:0".
  if (auto status = CheckProcess(groupID, "host", host); !status) return Fail(status.error());
  // Host and port form one path segment, e.g. "h" and 27017 give "h:27017".
  const std::string process = fmt::format("{}:{}", host, port);
  return GetBelowProcess<ProcessMeasurements>(*Client, ctx, "/measurements",
                                              {{"groupID", groupID}, {"host", process}}, OptionsRef(options),
                                              response);
}

Result<ProcessDisksResponse> ProcessDisksService::List(const Context& ctx, std::string_view groupID,
                                                       std::string_view host, std::int64_t port,
                                                       const ListOptions* options,
                                                       Response* response) {
  // The list rejects a port of 0 or below before anything is sent.
  if (auto status = CheckListedProcess(groupID, host, port); !status) return Fail(status.error());
  const std::string process = fmt::format("{}:{}", host, port);
  // ListOptions become paging query keys; the test's PageNum 2 alone gives "?pageNum=2".
  return GetBelowProcess<ProcessDisksResponse>(*Client, ctx, "/disks", {{"groupID", groupID}, {"host", process}},
                                               OptionsRef(options), response);
}

Result<ProcessDiskMeasurements> ProcessDiskMeasurementsService::List(
    const Context& ctx, std::string_view groupID, std::string_view hostName, std::int64_t port,
    std::string_view diskName,
    const ProcessMeasurementListOptions* options, Response* response) {
  // The disk name is checked only after the project and host pass.
  if (auto status = CheckProcess(groupID, "hostName", hostName); !status) return Fail(status.error());
  if (diskName.empty()) return Fail(MustBeSet("diskName"));
  const std::string process = fmt::format("{}:{}", hostName, port);
  // The three arguments fill project, process segment and partition, in placeholder order.
  return GetBelowProcess<ProcessDiskMeasurements>(
      *Client, ctx, "/disks/{}/measurements", {{"groupID", groupID}, {"hostName", process}, {"diskName", diskName}},
      OptionsRef(options), response);
}

Result<ProcessDatabasesResponse> ProcessDatabasesService::List(const Context& ctx, std::string_view groupID,
                                                               std::string_view host, std::int64_t port,
                                                               const ListOptions* options, Response* response) {
  // Same port rule as the disk list.
  if (auto status = CheckListedProcess(groupID, host, port); !status) return Fail(status.error());
  const std::string process = fmt::format("{}:{}", host, port);
  return GetBelowProcess<ProcessDatabasesResponse>(*Client, ctx, "/databases",
                                                   {{"groupID", groupID}, {"host", process}}, OptionsRef(options),
                                                   response);
}

Result<ProcessDatabaseMeasurements> ProcessDatabaseMeasurementsService::List(
    const Context& ctx, std::string_view groupID, std::string_view hostName, std::int64_t port,
    std::string_view databaseName,
    const ProcessMeasurementListOptions* options, Response* response) {
  // The database name is checked only after the project and host pass, as in the disk series.
  if (auto status = CheckProcess(groupID, "hostName", hostName); !status) return Fail(status.error());
  if (databaseName.empty()) return Fail(MustBeSet("databaseName"));
  const std::string process = fmt::format("{}:{}", hostName, port);
  // The database name fills the third placeholder, giving e.g.
  // ".../h:27017/databases/sales/measurements".
  return GetBelowProcess<ProcessDatabaseMeasurements>(
      *Client, ctx, "/databases/{}/measurements",
      {{"groupID", groupID}, {"hostName", process}, {"databaseName", databaseName}}, OptionsRef(options), response);
}

}  // namespace tessocli::tesseracirra
