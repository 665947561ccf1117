#pragma once
// Paging options of list commands: --page and --limit go to the service
// unchanged, 0 leaving the choice to the service.

#include <cstdint>
#include <string>
#include <vector>

#include "tesseracirra/measurements_records.h"
#include "tesseracirra/records_core.h"

namespace tessocli::cli {

struct ListOpts {
  std::int64_t PageNum = 0;       // --page
  std::int64_t ItemsPerPage = 0;  // --limit

  // PageNum and ItemsPerPage copied; IncludeCount stays false.
  tesseracirra::ListOptions NewListOptions() const;
};

// Measurement options of metrics commands.
struct MetricsOpts : ListOpts {
  std::string Granularity;                   // --granularity
  std::string Period;                        // --period
  std::string Start;                         // --start
  std::string End;                           // --end
  std::vector<std::string> MeasurementType;  // --type

  // The list options, then granularity, period, start and end copied and the
  // metric names taken from --type.
  tesseracirra::ProcessMeasurementListOptions NewProcessMetricsListOptions() const;
};

}  // namespace tessocli::cli
