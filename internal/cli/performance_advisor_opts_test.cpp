/*
 * Checks Host on each mix of process name and host id, and that the pre-run step marks exactly one
 * of the two flags required for each service.
 */
#include "internal/cli/performance_advisor_opts.h"

#include <gtest/gtest.h>

#include "internal/cli/flag_names.h"
#include "internal/cmdline/command.h"
#include "internal/config/profile.h"

namespace tessocli::cli {
namespace {

TEST(PerformanceAdvisorOptsTest, Host) {
  struct Case {
    const char* process;
    const char* host;
    const char* want;  // host, or the error
    bool ok;
  };
  for (const Case& c : {
           Case{"host:27017", "h1", "host:27017", true},
           Case{":27017", "", ":27017", true},
           Case{"", "5e2211c17a3e5a48f5497de3", "5e2211c17a3e5a48f5497de3", true},
           Case{"", "", "", true},
           Case{"host", "h1", "'host' is not valid", false},
           Case{"a:b:27017", "", "'a:b:27017' is not valid", false},
       }) {
    PerformanceAdvisorOpts opts{c.process, c.host};
    auto got = opts.Host();
    ASSERT_EQ(got.has_value(), c.ok) << c.process;
    EXPECT_EQ(c.ok ? *got : got.error().Message(), c.want) << c.process;
  }
}

TEST(PerformanceAdvisorOptsTest, RequiredFlagFollowsTheService) {
  struct Case {
    const char* service;
    const char* required;
  };
  // An empty service counts as a cloud service, as do cloud and cloudgov; corvane and ambrel
  // require the host id.
  for (const Case& c : {Case{"", "processName"}, Case{"cloud", "processName"},
                        Case{"cloudgov", "processName"}, Case{"corvane", "hostId"},
                        Case{"ambrel", "hostId"}}) {
    config::SetService(c.service);
    cmdline::Command command("list");
    PerformanceAdvisorOpts opts;
    command.Flags().StringVar(&opts.ProcessName, flag::ProcessName, "", "");
    command.Flags().StringVar(&opts.HostID, flag::HostID, "", "");
    ASSERT_TRUE(opts.MarkRequiredFlagsByService(command)().has_value());
    for (const char* name : {"processName", "hostId"}) {
      const bool marked = command.LookupFlag(name)->Annotations.contains(cmdline::kRequiredAnnotation);
      EXPECT_EQ(marked, std::string(name) == c.required) << c.service << " " << name;
    }
  }
  // Resets the service so later tests see the default.
  config::SetService("");
}

}  // namespace
}  // namespace tessocli::cli
