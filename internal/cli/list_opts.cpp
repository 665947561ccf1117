/*
 * Turns the parsed paging and measurement flag values into the service's list option records. The
 * metrics record nests the plain list options, so both share one paging source.
 */
#include "internal/cli/list_opts.h"

namespace tessocli::cli {

tesseracirra::ListOptions ListOpts::NewListOptions() const {
  tesseracirra::ListOptions options;
  options.PageNum = PageNum;
  options.ItemsPerPage = ItemsPerPage;
  return options;
}

tesseracirra::ProcessMeasurementListOptions MetricsOpts::NewProcessMetricsListOptions() const {
  tesseracirra::ProcessMeasurementListOptions options;
  options.ListOptions = NewListOptions();
  options.Granularity = Granularity;
  options.Period = Period;
  options.Start = Start;
  options.End = End;
  // The --type names go in as given. An empty list sends no m key, and the service then returns
  // every measurement.
  options.M = MeasurementType;
  return options;
}

}  // namespace tessocli::cli
