/*
 * Builds the command that lists log lines of slow queries for a project. SlowQueryLogsOpts adds a
 * namespace filter and a log count to the shared advisor list options and turns them into one
 * request's options. AdvisorListCommand joins those options, the help text, a tab-separated output
 * template and a run step. In that run step, ForProcess hands a process name to a lambda that asks
 * the store for that process's slow queries. The flags are bound to the same options object after
 * the command is made, so the run step reads their parsed values.
 */
#include <fmt/format.h>

#include "internal/cli/flag_names.h"
#include "internal/cli/performanceadvisor/list_opts.h"
#include "internal/cli/performanceadvisor/performanceadvisor.h"
#include "internal/store/performance_advisor.h"

namespace tessocli::performanceadvisor {

namespace {

struct SlowQueryLogsOpts : AdvisorListOpts {
  std::string namespaces;  // --namespaces
  std::int64_t nLog = 0;   // --nLog

  // The namespace options come from the base's NewNamespaceOptions, so the base's flags and these
  // two travel in one request.
  tesseracirra::SlowQueryOptions NewSlowQueryOptions() const {
    return {.Namespaces = namespaces, .NLogs = nLog, .NamespaceOptions = NewNamespaceOptions()};
  }
};

}  // namespace

std::unique_ptr<cmdline::Command> SlowQueryLogsListBuilder() {
  // Shared so that the flag bindings below and the run step work on the same object.
  auto opts = std::make_shared<SlowQueryLogsOpts>();
  auto cmd = AdvisorListCommand(
      opts,
      {.shortText = "Return log lines for slow queries that the Performance Advisor and Query Profiler identified.",
       .longText = fmt::format(
           "The Performance Advisor watches the operations that it considers slow and suggests indexes to make them "
           "faster. The threshold for slow operations follows the average time operations take on your cluster.\n\n{}",
           kReadRoles)},
      "NAMESPACE\tLINE{{range .SlowQuery}}\n{{.Namespace}}\t{{.Line}}{{end}}\n",
      [](store::PerformanceAdvisorSlowQueriesLister& store, SlowQueryLogsOpts& opts) {
        return ForProcess(opts, [&](const std::string& process) {
          return store.PerformanceAdvisorSlowQueries(opts.ConfigProjectID(), process, opts.NewSlowQueryOptions());
        });
      });
  // Unless --nLog is given, 20000 log lines are requested.
  cmd->Flags().Int64Var(&opts->nLog, "nLog", 20000, cli::usage::LogLines);
  cmd->Flags().StringVar(&opts->namespaces, "namespaces", "",
                         "Namespaces from which to retrieve suggested slow query logs, as <database>.<collection>.");
  return cmd;
}

}  // namespace tessocli::performanceadvisor
