#include "internal/cli/list_opts.h"

#include <gtest/gtest.h>

#include "internal/wire/query.h"

namespace tessocli::cli {
namespace {

// The query a metrics command sends: paging keys at the top level, one `m`
// per measurement type, and `granularity` even when empty.
TEST(MetricsOpts, ProcessMetricsQuery) {
  MetricsOpts empty;
  EXPECT_EQ(wire::AddQuery("api/m", wire::RefOf(empty.NewProcessMetricsListOptions())).value_or(""),
            "api/m?granularity=");

  MetricsOpts opts;
  opts.PageNum = 2;
  opts.ItemsPerPage = 5;
  opts.Granularity = "PT1M";
  opts.Period = "P1D";
  opts.MeasurementType = {"CONNECTIONS", "OPCOUNTER_CMD"};
  EXPECT_EQ(wire::AddQuery("api/m", wire::RefOf(opts.NewProcessMetricsListOptions())).value_or(""),
            "api/m?granularity=PT1M&itemsPerPage=5&m=CONNECTIONS&m=OPCOUNTER_CMD&pageNum=2&period=P1D");
}

}  // namespace
}  // namespace tessocli::cli
